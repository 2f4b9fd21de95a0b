/*
 * Supplies the chrome layer's colours by registering an initializer with the process's
 * ColorProviderManager. The manager runs it with a provider and a colour mode, and it sets one
 * value per id for that mode.
 */
#include "chrome/browser/ui/color/chrome_color_mixers.h"

#include "base/functional/bind.h"
#include "chrome/browser/ui/color/chrome_color_id.h"
#include "ui/color/color_provider.h"

namespace {

void AddChromeColors(ui::ColorProvider* provider, ui::ColorProviderManager::ColorMode mode) {
  // Any mode other than kDark gets the second, light value. Values are ARGB, and the leading FF
  // makes them opaque.
  const bool dark = mode == ui::ColorProviderManager::ColorMode::kDark;
  provider->SetColor(kColorToolbar, dark ? 0xFF35363A : 0xFFFFFFFF);
  provider->SetColor(kColorToolbarInkDropHover, dark ? 0xFF4A4C50 : 0xFFE3E6EA);
  provider->SetColor(kColorToolbarButtonIcon, dark ? 0xFFC7C7C7 : 0xFF474747);
  provider->SetColor(kColorTabStripBackground, dark ? 0xFF202124 : 0xFFDEE1E6);
  provider->SetColor(kColorSidePanelBackground, dark ? 0xFF292A2D : 0xFFF8F9FA);
}

}  // namespace

void AddChromeColorMixers() {
  // A function-local static is initialized once, even with concurrent callers, so the initializer
  // is appended a single time.
  static const bool added = [] {
    ui::ColorProviderManager::Get().AppendColorProviderInitializer(
        base::BindRepeating(&AddChromeColors));
    return true;
  }();
  (void)added;
}
