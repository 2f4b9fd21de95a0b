/*
 * Keeps a view pointer and its accessible name; SetName just replaces the stored string.
 */
#include "ui/views/accessibility/view_accessibility.h"

namespace views {

ViewAccessibility::ViewAccessibility(View* view) : view_(view) {}
ViewAccessibility::~ViewAccessibility() = default;

void ViewAccessibility::SetName(const std::u16string& name) {
  name_ = name;
}

}  // namespace views
