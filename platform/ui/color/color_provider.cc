/*
 * Stores colours by id and builds each theme's set when it is first asked for. The manager runs
 * its initializers in order on a new provider, so a later one can replace a colour set by an
 * earlier one. A colour variant resolves through the provider it is given or, without one, through
 * the manager's light theme.
 */
#include "ui/color/color_provider.h"

#include "base/functional/bind.h"
#include "ui/color/color_variant.h"

namespace ui {
namespace {

// The ui layer's own colours.
void AddUiColors(ColorProvider* provider, ColorProviderManager::ColorMode mode) {
  const bool dark = mode == ColorProviderManager::ColorMode::kDark;
  provider->SetColor(kColorPrimaryBackground, dark ? 0xFF1F1F1F : 0xFFFFFFFF);
  provider->SetColor(kColorPrimaryForeground, dark ? 0xFFE3E3E3 : 0xFF1F1F1F);
  provider->SetColor(kColorIcon, dark ? 0xFFC7C7C7 : 0xFF474747);
  provider->SetColor(kColorLabelForeground, dark ? 0xFFE3E3E3 : 0xFF1F1F1F);
  provider->SetColor(kColorButtonForeground, dark ? 0xFFA8C7FA : 0xFF0B57D0);
  provider->SetColor(kColorSeparator, dark ? 0xFF444746 : 0xFFC4C7C5);
}

}  // namespace

ColorProvider::ColorProvider() = default;
ColorProvider::~ColorProvider() = default;

SkColor ColorProvider::GetColor(ColorId id) const {
  auto it = colors_.find(id);
  return it == colors_.end() ? kPlaceholderColor : it->second;
}

void ColorProvider::SetColor(ColorId id, SkColor color) {
  colors_[id] = color;
}

bool ColorProvider::HasColor(ColorId id) const {
  return colors_.count(id) != 0;
}

// static
ColorProviderManager& ColorProviderManager::Get() {
  static base::NoDestructor<ColorProviderManager> manager;
  return *manager;
}

ColorProviderManager::ColorProviderManager() {
  // Registered in the constructor so that the ui colours are in place before any appended
  // initializer runs.
  initializers_.push_back(base::BindRepeating(&AddUiColors));
}

ColorProviderManager::~ColorProviderManager() = default;

void ColorProviderManager::AppendColorProviderInitializer(Initializer initializer) {
  initializers_.push_back(std::move(initializer));
  // Dropping the cache makes the next request rebuild with the new initializer. It also destroys
  // the providers already handed out, so callers must ask for them again.
  providers_.clear();
}

const ColorProvider* ColorProviderManager::GetColorProviderFor(ColorMode mode) {
  // The first request for a mode inserts an empty pointer, which is filled in place through this
  // reference.
  std::unique_ptr<ColorProvider>& provider = providers_[mode];
  if (!provider) {
    provider = std::make_unique<ColorProvider>();
    for (const Initializer& initializer : initializers_)
      initializer.Run(provider.get(), mode);
  }
  return provider.get();
}

SkColor ColorVariant::ResolveToSkColor(const ColorProvider* provider) const {
  // A fixed colour returns early and needs no provider.
  if (IsFixed())
    return GetSkColor();
  if (!provider) {
    provider = ColorProviderManager::Get().GetColorProviderFor(
        ColorProviderManager::ColorMode::kLight);
  }
  return provider->GetColor(GetColorId());
}

}  // namespace ui
