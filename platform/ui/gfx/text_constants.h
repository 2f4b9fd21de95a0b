/*
 * Names the horizontal and vertical positions that text can be aligned to.
 */
#ifndef UI_GFX_TEXT_CONSTANTS_H_
#define UI_GFX_TEXT_CONSTANTS_H_

namespace gfx {

enum HorizontalAlignment {
  ALIGN_LEFT = 0,
  ALIGN_CENTER,
  ALIGN_RIGHT,
  ALIGN_TO_HEAD,
};

enum VerticalAlignment {
  ALIGN_TOP = 0,
  ALIGN_MIDDLE,
  ALIGN_BOTTOM,
};

}  // namespace gfx

#endif  // UI_GFX_TEXT_CONSTANTS_H_
