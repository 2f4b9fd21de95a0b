#ifndef UI_VIEWS_TEST_BUTTON_TEST_API_H_
#define UI_VIEWS_TEST_BUTTON_TEST_API_H_

#include "ui/views/controls/button/button.h"

namespace views::test {

// Presses a button as a click would.
class ButtonTestApi {
 public:
  explicit ButtonTestApi(Button* button) : button_(button) {}
  void NotifyClick() { button_->NotifyClick(); }

 private:
  Button* const button_;
};

}  // namespace views::test

#endif  // UI_VIEWS_TEST_BUTTON_TEST_API_H_
