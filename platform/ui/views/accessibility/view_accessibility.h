/*
 * Holds the name by which assistive technology knows one view.
 */
#ifndef UI_VIEWS_ACCESSIBILITY_VIEW_ACCESSIBILITY_H_
#define UI_VIEWS_ACCESSIBILITY_VIEW_ACCESSIBILITY_H_

#include <string>

namespace views {

class View;

// What assistive technology is told about a view.
class ViewAccessibility {
 public:
  explicit ViewAccessibility(View* view);
  ViewAccessibility(const ViewAccessibility&) = delete;
  ViewAccessibility& operator=(const ViewAccessibility&) = delete;
  ~ViewAccessibility();

  void SetName(const std::u16string& name);
  // Returns a reference to the member, so a later SetName changes what the caller sees.
  const std::u16string& GetCachedName() const { return name_; }
  View* view() const { return view_; }

 private:
  // Not owned; set once at construction.
  View* const view_;
  std::u16string name_;
};

}  // namespace views

#endif  // UI_VIEWS_ACCESSIBILITY_VIEW_ACCESSIBILITY_H_
