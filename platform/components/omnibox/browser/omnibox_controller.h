// Copyright The Vorn Authors.

#ifndef COMPONENTS_OMNIBOX_BROWSER_OMNIBOX_CONTROLLER_H_
#define COMPONENTS_OMNIBOX_BROWSER_OMNIBOX_CONTROLLER_H_

#include <memory>
#include <string>

#include "components/omnibox/browser/omnibox_edit_model.h"

class OmniboxClient;

// One omnibox: its client and its edit model.
class OmniboxController {
 public:
  // The platform's AI-mode hint in the empty omnibox.
  static constexpr char16_t kAiModeHintText[] = u"Ask AI Mode";

  explicit OmniboxController(std::unique_ptr<OmniboxClient> client);
  OmniboxController(const OmniboxController&) = delete;
  OmniboxController& operator=(const OmniboxController&) = delete;
  ~OmniboxController();

  OmniboxClient* client() const { return client_.get(); }
  OmniboxEditModel* edit_model() { return &edit_model_; }

  // The grey text of the empty omnibox, and the name of the AI-mode entry
  // when (only) the AI-mode hint applies. Both are cleared first; both stay
  // empty when no text applies.
  void GetPlaceholderText(std::u16string* placeholder_text,
                          std::u16string* ai_mode_entry_name) const;

 private:
  std::unique_ptr<OmniboxClient> client_;
  OmniboxEditModel edit_model_;
};

#endif  // COMPONENTS_OMNIBOX_BROWSER_OMNIBOX_CONTROLLER_H_
