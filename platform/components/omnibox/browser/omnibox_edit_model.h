// Copyright The Vorn Authors.

#ifndef COMPONENTS_OMNIBOX_BROWSER_OMNIBOX_EDIT_MODEL_H_
#define COMPONENTS_OMNIBOX_BROWSER_OMNIBOX_EDIT_MODEL_H_

#include <string>

// The omnibox's editing state, as far as the placeholder depends on it.
class OmniboxEditModel {
 public:
  OmniboxEditModel() = default;
  OmniboxEditModel(const OmniboxEditModel&) = delete;
  OmniboxEditModel& operator=(const OmniboxEditModel&) = delete;
  ~OmniboxEditModel() = default;

  // A placeholder that the model holds for the moment (a keyword mode, for
  // one); empty when none.
  const std::u16string& placeholder_text() const { return placeholder_text_; }
  void set_placeholder_text(std::u16string text) {
    placeholder_text_ = std::move(text);
  }

  bool has_focus() const { return has_focus_; }
  void set_has_focus(bool focus) { has_focus_ = focus; }
  bool user_input_in_progress() const { return user_input_in_progress_; }
  void set_user_input_in_progress(bool in_progress) {
    user_input_in_progress_ = in_progress;
  }

 private:
  std::u16string placeholder_text_;
  bool has_focus_ = false;
  bool user_input_in_progress_ = false;
};

#endif  // COMPONENTS_OMNIBOX_BROWSER_OMNIBOX_EDIT_MODEL_H_
