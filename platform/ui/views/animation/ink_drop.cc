/*
 * Attaches an InkDropHost to a view as a property and paints its highlight. A host starts in mode
 * OFF, where state changes are dropped and nothing is painted; in the other modes AnimateToState
 * makes the InkDrop when needed, and Paint draws according to its state.
 */
#include "ui/views/animation/ink_drop.h"

#include "ui/gfx/canvas.h"
#include "ui/gfx/geometry/rect_f.h"
#include "ui/views/animation/ink_drop_host.h"
#include "ui/views/controls/highlight_path_generator.h"
#include "ui/views/view.h"
#include "ui/views/view_class_properties.h"

namespace views {

InkDrop::InkDrop() = default;
InkDrop::~InkDrop() = default;

// static
InkDropHost* InkDrop::Get(View* host) {
  return host->GetProperty(kInkDropKey);
}

// static
const InkDropHost* InkDrop::Get(const View* host) {
  return host->GetProperty(kInkDropKey);
}

// static
void InkDrop::Install(View* host, std::unique_ptr<InkDropHost> ink_drop_host) {
  host->SetProperty(kInkDropKey, std::move(ink_drop_host));
}

// static
void InkDrop::Remove(View* host) {
  host->ClearProperty(kInkDropKey);
}

InkDropHost::InkDropHost(View* host) : host_(host) {}
InkDropHost::~InkDropHost() = default;

void InkDropHost::SetMode(InkDropMode mode) {
  mode_ = mode;
  // Hiding the ripple here keeps an old state from reappearing when the mode is turned on again.
  // The hover flag is left as it was.
  if (mode_ == InkDropMode::OFF && ink_drop_)
    ink_drop_->SnapToHidden();
}

InkDrop* InkDropHost::GetInkDrop() {
  if (!ink_drop_)
    ink_drop_ = std::make_unique<InkDrop>();
  return ink_drop_.get();
}

void InkDropHost::AnimateToState(InkDropState state) {
  if (mode_ != InkDropMode::OFF)
    GetInkDrop()->AnimateToState(state);
}

void InkDropHost::Paint(gfx::Canvas* canvas) const {
  if (mode_ == InkDropMode::OFF || !ink_drop_ || !ink_drop_->IsVisible())
    return;
  // A translucent dark wash in the highlight shape.
  constexpr SkColor kInkColor = SkColorSetARGB(0x29, 0x1F, 0x1F, 0x1F);
  const std::optional<gfx::RRectF> shape = HighlightPathGenerator::GetRoundRectForView(host_);
  const gfx::Rect local = host_->GetLocalBounds();
  // Without a highlight shape the wash covers the view's whole bounds.
  if (!shape) {
    canvas->FillRect(local, kInkColor);
    return;
  }
  const gfx::RectF& r = shape->rect();
  // The canvas takes whole pixels here, so fractions are cut off: a width of 20.5 paints as 20.
  canvas->FillRoundRect(gfx::Rect(static_cast<int>(r.x()), static_cast<int>(r.y()),
                                  static_cast<int>(r.width()), static_cast<int>(r.height())),
                        shape->radius(), kInkColor);
}

}  // namespace views
