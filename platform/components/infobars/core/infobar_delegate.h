// Copyright The Vorn Authors.

#ifndef COMPONENTS_INFOBARS_CORE_INFOBAR_DELEGATE_H_
#define COMPONENTS_INFOBARS_CORE_INFOBAR_DELEGATE_H_

#include <string>

namespace infobars {

// The bar shown above a tab's page: which one it is and what it says.
class InfoBarDelegate {
 public:
  // The bars the stand-in shows. 45 is the platform's number of the
  // missing-API-keys bar; the others are numbered for the stand-in.
  enum InfoBarIdentifier {
    INVALID = -1,
    BAD_FLAGS_INFOBAR_DELEGATE = 38,
    MISSING_API_KEYS_INFOBAR_DELEGATE = 45,
    OBSOLETE_SYSTEM_INFOBAR_DELEGATE = 49,
    DEFAULT_BROWSER_INFOBAR_DELEGATE = 53,
    AUTOMATION_INFOBAR_DELEGATE = 104,
  };

  virtual ~InfoBarDelegate() = default;

  virtual InfoBarIdentifier GetIdentifier() const = 0;
  virtual std::u16string GetMessageText() const = 0;
};

}  // namespace infobars

#endif  // COMPONENTS_INFOBARS_CORE_INFOBAR_DELEGATE_H_
