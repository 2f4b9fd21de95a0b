#ifndef UI_GFX_VECTOR_ICON_TYPES_H_
#define UI_GFX_VECTOR_ICON_TYPES_H_

#include <string_view>

namespace gfx {

// A named icon. The stand-in keeps no path data: the painter draws a simple
// glyph chosen by the name (see paint_vector_icon.cc), enough for a person
// to tell the icons apart in a screenshot.
struct VectorIcon {
  constexpr explicit VectorIcon(const char* icon_name) : name(icon_name) {}
  VectorIcon(const VectorIcon&) = delete;
  VectorIcon& operator=(const VectorIcon&) = delete;

  bool is_empty() const { return !name || !*name; }

  const char* const name;
};

}  // namespace gfx

#endif  // UI_GFX_VECTOR_ICON_TYPES_H_
