#ifndef CHROME_APP_CHROME_COMMAND_IDS_H_
#define CHROME_APP_CHROME_COMMAND_IDS_H_

// Browser command ids, as the platform numbers them. Only the commands that
// this tree runs are listed.

// Tab commands.
#define IDC_RESTORE_TAB 34028
#define IDC_NEW_SPLIT_TAB 34057
#define IDC_TOGGLE_VERTICAL_TABS 34058
#define IDC_CREATE_NEW_TAB_GROUP 34101
#define IDC_GROUP_UNGROUPED_TABS 34105

// Tab search.
#define IDC_TAB_SEARCH 52500

#endif  // CHROME_APP_CHROME_COMMAND_IDS_H_
