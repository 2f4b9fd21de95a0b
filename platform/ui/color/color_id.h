#ifndef UI_COLOR_COLOR_ID_H_
#define UI_COLOR_COLOR_ID_H_

namespace ui {

// Colour ids are plain integers; each layer (ui, chrome) owns a range.
using ColorId = int;

// The ui layer's ids that the stand-in serves.
inline constexpr ColorId kColorPrimaryBackground = 300;
inline constexpr ColorId kColorPrimaryForeground = 301;
inline constexpr ColorId kColorIcon = 310;
inline constexpr ColorId kColorLabelForeground = 320;
inline constexpr ColorId kColorButtonForeground = 330;
inline constexpr ColorId kColorSeparator = 414;

// Ids below this are the ui layer's; chrome's start here.
inline constexpr ColorId kUiColorsEnd = 1000;

}  // namespace ui

#endif  // UI_COLOR_COLOR_ID_H_
