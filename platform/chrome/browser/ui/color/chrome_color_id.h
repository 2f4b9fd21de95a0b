/*
 * Numbers the colours that AddChromeColors() in chrome_color_mixers.cc sets for dark and light
 * mode. The values are lookup keys, so each must stay distinct.
 */
#ifndef CHROME_BROWSER_UI_COLOR_CHROME_COLOR_ID_H_
#define CHROME_BROWSER_UI_COLOR_CHROME_COLOR_ID_H_

#include "ui/color/color_id.h"

// The chrome layer's colour ids.
inline constexpr ui::ColorId kColorToolbar = 1615;
inline constexpr ui::ColorId kColorToolbarInkDropHover = 1618;
inline constexpr ui::ColorId kColorToolbarButtonIcon = 1620;
inline constexpr ui::ColorId kColorTabStripBackground = 1630;
inline constexpr ui::ColorId kColorSidePanelBackground = 1640;

#endif  // CHROME_BROWSER_UI_COLOR_CHROME_COLOR_ID_H_
