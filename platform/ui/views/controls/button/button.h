#ifndef UI_VIEWS_CONTROLS_BUTTON_BUTTON_H_
#define UI_VIEWS_CONTROLS_BUTTON_BUTTON_H_

#include "base/functional/callback.h"
#include "ui/views/view.h"

namespace views {

namespace test {
class ButtonTestApi;
}

// A view that runs a callback when pressed. It installs an ink-drop host
// whose mode is off until the owner turns it on.
class Button : public View {
  METADATA_HEADER(Button, View);

 public:
  enum ButtonState {
    STATE_NORMAL = 0,
    STATE_HOVERED,
    STATE_PRESSED,
    STATE_DISABLED,
    STATE_COUNT,
  };

  // What a press runs.
  class PressedCallback {
   public:
    PressedCallback() = default;
    PressedCallback(base::RepeatingClosure closure);  // NOLINT: implicit by design
    PressedCallback(const PressedCallback&);
    PressedCallback(PressedCallback&&);
    PressedCallback& operator=(const PressedCallback&);
    PressedCallback& operator=(PressedCallback&&);
    ~PressedCallback();

    explicit operator bool() const { return !closure_.is_null(); }
    void Run() const { closure_.Run(); }

   private:
    base::RepeatingClosure closure_;
  };

  ~Button() override;

  void SetCallback(PressedCallback callback) { callback_ = std::move(callback); }
  ButtonState GetState() const { return state_; }
  virtual void SetState(ButtonState state);

  // View:
  std::u16string GetTooltipText(const gfx::Point& p = gfx::Point()) const override;
  // A left press arms the button; the release over it runs the press.
  bool OnMousePressed(const ui::MouseEvent& event) override;
  void OnMouseReleased(const ui::MouseEvent& event) override;

 protected:
  explicit Button(PressedCallback callback = PressedCallback());

  virtual void StateChanged(ButtonState old_state) {}
  // Runs the press: the ink drop shows the action, then the callback runs.
  // The callback may delete the button.
  void NotifyClick();

  // View:
  void OnPaint(gfx::Canvas* canvas) override;

 private:
  friend class test::ButtonTestApi;

  PressedCallback callback_;
  ButtonState state_ = STATE_NORMAL;
};

}  // namespace views

#endif  // UI_VIEWS_CONTROLS_BUTTON_BUTTON_H_
