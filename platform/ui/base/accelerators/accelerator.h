#ifndef UI_BASE_ACCELERATORS_ACCELERATOR_H_
#define UI_BASE_ACCELERATORS_ACCELERATOR_H_

namespace ui {

// A keyboard shortcut shown beside a menu item: a key code and modifier
// flags.
class Accelerator {
 public:
  Accelerator() = default;
  Accelerator(int key_code, int modifiers) : key_code_(key_code), modifiers_(modifiers) {}

  int key_code() const { return key_code_; }
  int modifiers() const { return modifiers_; }
  bool operator==(const Accelerator& other) const = default;

 private:
  int key_code_ = 0;
  int modifiers_ = 0;
};

}  // namespace ui

#endif  // UI_BASE_ACCELERATORS_ACCELERATOR_H_
