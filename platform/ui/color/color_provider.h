#ifndef UI_COLOR_COLOR_PROVIDER_H_
#define UI_COLOR_COLOR_PROVIDER_H_

#include <map>
#include <memory>
#include <vector>

#include "base/functional/callback.h"
#include "base/no_destructor.h"
#include "third_party/skia/include/core/SkColor.h"
#include "ui/color/color_id.h"

namespace ui {

// The colours of one theme. Unknown ids answer the placeholder colour, so a
// missing mapping shows up in a screenshot.
class ColorProvider {
 public:
  static constexpr SkColor kPlaceholderColor = SK_ColorMAGENTA;

  ColorProvider();
  ColorProvider(const ColorProvider&) = delete;
  ColorProvider& operator=(const ColorProvider&) = delete;
  ~ColorProvider();

  SkColor GetColor(ColorId id) const;
  void SetColor(ColorId id, SkColor color);
  bool HasColor(ColorId id) const;

 private:
  std::map<ColorId, SkColor> colors_;
};

// Builds and keeps the provider of each theme. Layers above ui add their
// colours through an initializer, as the platform's colour mixers do.
class ColorProviderManager {
 public:
  enum class ColorMode { kLight, kDark };
  using Initializer = base::RepeatingCallback<void(ColorProvider*, ColorMode)>;

  static ColorProviderManager& Get();

  ColorProviderManager(const ColorProviderManager&) = delete;
  ColorProviderManager& operator=(const ColorProviderManager&) = delete;

  // Rebuilds the providers with |initializer| run after those added before.
  void AppendColorProviderInitializer(Initializer initializer);
  const ColorProvider* GetColorProviderFor(ColorMode mode);

 private:
  friend class base::NoDestructor<ColorProviderManager>;
  ColorProviderManager();
  ~ColorProviderManager();

  std::vector<Initializer> initializers_;
  std::map<ColorMode, std::unique_ptr<ColorProvider>> providers_;
};

}  // namespace ui

#endif  // UI_COLOR_COLOR_PROVIDER_H_
