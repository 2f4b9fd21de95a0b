/*
 * Names of command-line switches, written without the leading dashes.
 */
#ifndef CHROME_COMMON_CHROME_SWITCHES_H_
#define CHROME_COMMON_CHROME_SWITCHES_H_

namespace switches {

inline constexpr char kUserDataDir[] = "user-data-dir";
inline constexpr char kTestType[] = "test-type";
inline constexpr char kEnableAutomation[] = "enable-automation";
inline constexpr char kKioskMode[] = "kiosk";
inline constexpr char kDisableComponentExtensionsWithBackgroundPages[] =
    "disable-component-extensions-with-background-pages";
inline constexpr char kEnableUserMetrics[] = "enable-user-metrics";
inline constexpr char kProcessType[] = "type";
// A value for the "type" switch above, as in --type=renderer, not a switch of its own.
inline constexpr char kRendererProcess[] = "renderer";

}  // namespace switches

#endif  // CHROME_COMMON_CHROME_SWITCHES_H_
