// The rail's nudge: an orange pill that the companion extension asks for
// through "vorn.sidebar.nudge", slid out beside one earn item of the active
// window's rail, and the user's answer to it.

#include "chrome/browser/vorn/vorn_app_rail.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "base/functional/bind.h"
#include "base/json/json_reader.h"
#include "base/location.h"
#include "base/strings/utf_string_conversions.h"
#include "base/task/sequenced_task_runner.h"
#include "base/time/time.h"
#include "base/values.h"
#include "chrome/browser/vorn/vorn_app_rail_prefs.h"
#include "chrome/browser/vorn/vorn_local_state.h"
#include "chrome/browser/vorn/vorn_nudge.h"
#include "components/prefs/pref_service.h"
#include "ui/views/accessibility/view_accessibility.h"
#include "ui/views/background.h"
#include "ui/views/border.h"
#include "ui/views/controls/button/label_button.h"
#include "ui/views/layout/box_layout.h"
#include "ui/views/style/typography.h"

namespace vorn {
namespace {

// The pill: 30 pixels high with half-circle ends, 8 pixels right of its earn
// item, shown for 8 seconds.
constexpr int kNudgeHeight = 30;
constexpr int kNudgeGap = 8;
constexpr base::TimeDelta kNudgeShownTime = base::Seconds(8);

}  // namespace

void VornAppRail::ShowNudge() {
  const std::string raw = LocalStateString(kSidebarNudge);
  const std::optional<base::Value::Dict> nudge =
      base::JSONReader::ReadDict(raw, base::JSON_PARSE_RFC);
  if (!nudge)
    return;
  // One pill at a time, shown or sliding back; a value that comes meanwhile
  // is dropped, not kept for later.
  if (nudge_widget_)
    return;
  if (!GetVisible())
    return;
  const views::Widget* widget = GetWidget();
  if (!widget || !widget->IsActive())
    return;
  if (raw == last_nudge_json_)
    return;
  const std::string* text = nudge->FindString("text");
  const std::string* id = nudge->FindString("id");
  if (!text || !id)
    return;
  views::Button* anchor = FindEarnButton(*id);
  if (!anchor)
    return;

  last_nudge_json_ = raw;
  nudge_panel_id_ = kPanelAddressPrefix + *id;
  OpenNudgePopup(*text);
  PlaceNudge(anchor);
  nudge_animation_.Reset(0);
  nudge_animation_.Show();
  // Counted from now, not from the end of the slide.
  nudge_hide_timer_.Start(FROM_HERE, kNudgeShownTime,
                          base::BindOnce([](gfx::SlideAnimation* animation) { animation->Hide(); },
                                         base::Unretained(&nudge_animation_)));
}

views::Button* VornAppRail::FindEarnButton(const std::string& id) const {
  // The last earn item with the id carries the pill.
  views::Button* found = nullptr;
  for (const RailButtonEntry& entry : earn_buttons_) {
    if (entry.id == id)
      found = entry.button;
  }
  return found;
}

void VornAppRail::OpenNudgePopup(const std::string& text) {
  views::Widget::InitParams params(views::Widget::InitParams::CLIENT_OWNS_WIDGET,
                                   views::Widget::InitParams::TYPE_POPUP);
  params.opacity = views::Widget::InitParams::WindowOpacity::kTranslucent;
  params.activatable = views::Widget::InitParams::Activatable::kNo;
  params.shadow_type = views::Widget::InitParams::ShadowType::kNone;
  params.parent = GetWidget()->GetNativeView();
  nudge_widget_ = CreateNudgeWidget(std::move(params));
  nudge_widget_->SetContentsView(BuildNudgeView(
      base::UTF8ToUTF16(text),
      base::BindRepeating(&VornAppRail::OnNudgeResult, base::Unretained(this), true),
      base::BindRepeating(&VornAppRail::OnNudgeResult, base::Unretained(this), false)));
}

void VornAppRail::PlaceNudge(const views::Button* anchor) {
  // 8 pixels right of the earn item, centred on it.
  const gfx::Rect anchor_bounds = anchor->GetBoundsInScreen();
  nudge_origin_ = gfx::Point(anchor_bounds.right() + kNudgeGap,
                             anchor_bounds.y() + anchor_bounds.height() / 2 - kNudgeHeight / 2);
  nudge_full_size_ =
      gfx::Size(nudge_widget_->GetContentsView()->GetPreferredSize().width(), kNudgeHeight);
  nudge_widget_->SetBounds(gfx::Rect(nudge_origin_, gfx::Size(1, kNudgeHeight)));
  nudge_widget_->Show();
}

void VornAppRail::OnNudgeResult(bool accepted) {
  // A press queued before the slid-back pill's deletion ran has no pill left
  // to answer for.
  if (!nudge_widget_)
    return;
  base::Value::Dict request;
  request.Set("action", "nudge");
  request.Set("result", accepted ? "accepted" : "dismissed");
  SendSidebarRequest(request);
  nudge_hide_timer_.Stop();
  nudge_animation_.Hide();
  // A pill that has not grown yet has no slide back, so nothing would end
  // it: it goes at once.
  if (!nudge_animation_.is_animating())
    AnimationEnded(&nudge_animation_);
  if (accepted)
    OnEarnItemPressed(nudge_panel_id_);
}

void VornAppRail::OnNudgeAnimationProgressed(const gfx::Animation* animation) {
  if (!nudge_widget_)
    return;
  const int width =
      std::max(1, static_cast<int>(animation->GetCurrentValue() * nudge_full_size_.width()));
  // The origin stays: the pill grows and shrinks at its right end.
  nudge_widget_->SetBounds(gfx::Rect(nudge_origin_, gfx::Size(width, kNudgeHeight)));
}

void VornAppRail::AnimationEnded(const gfx::Animation* animation) {
  OnNudgeAnimationProgressed(animation);
  if (!nudge_animation_.IsShowing() && nudge_widget_) {
    // Soon, not now: the pill's own button may be what slid it back.
    base::SequencedTaskRunner::GetCurrentDefault()->DeleteSoon(FROM_HERE, std::move(nudge_widget_));
  }
}

std::unique_ptr<views::Widget> VornAppRail::CreateNudgeWidget(views::Widget::InitParams params) {
  return std::make_unique<views::Widget>(std::move(params));
}

std::unique_ptr<VornNudgeView> VornAppRail::BuildNudgeView(std::u16string text,
                                                           base::RepeatingClosure on_accept,
                                                           base::RepeatingClosure on_dismiss) {
  auto view = std::make_unique<VornNudgeView>();
  auto layout = std::make_unique<views::BoxLayout>(views::BoxLayout::Orientation::kHorizontal,
                                                   gfx::Insets::TLBR(0, 12, 0, 4), 2);
  layout->SetMainAxisAlignment(views::BoxLayout::MainAxisAlignment::kStart);
  layout->SetCrossAxisAlignment(views::BoxLayout::CrossAxisAlignment::kCenter);
  view->SetLayoutManager(std::move(layout));
  view->SetBackground(views::CreateRoundedRectBackground(kAccentColor, kNudgeHeight / 2));

  auto text_button = std::make_unique<views::LabelButton>(std::move(on_accept), std::move(text),
                                                          views::style::CONTEXT_BUTTON);
  text_button->SetEnabledTextColors(SK_ColorWHITE);
  text_button->SetTextColor(views::Button::STATE_HOVERED, SK_ColorWHITE);
  text_button->SetBorder(nullptr);
  view->AddChildView(std::move(text_button));

  auto close_button = std::make_unique<views::LabelButton>(std::move(on_dismiss), u"\u00D7",
                                                           views::style::CONTEXT_BUTTON);
  close_button->SetEnabledTextColors(SK_ColorWHITE);
  close_button->SetTooltipText(u"Not now");
  close_button->GetViewAccessibility().SetName(u"Not now");
  close_button->SetBorder(views::CreateEmptyBorder(gfx::Insets::TLBR(0, 6, 0, 6)));
  view->AddChildView(std::move(close_button));
  return view;
}

void VornAppRail::AnimationProgressed(const gfx::Animation* animation) {
  OnNudgeAnimationProgressed(animation);
}

}  // namespace vorn
