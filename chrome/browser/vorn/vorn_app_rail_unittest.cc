/*
 * Tests the app rail inside browser windows: what it shows, when it hides, how it shares the width
 * with the page and what it paints. Tests write item lists or account JSON to Local State and look
 * at the rail straight afterwards, as it rebuilds within the preference write. Buttons, the active
 * app and ink drops are reached through VornAppRailTestApi, whose static methods also make single
 * buttons without a window. A rebuild makes new buttons, so they are fetched again after a change.
 * Layout and ripple clearing do not take effect at once: they need a layout pass or an idle run
 * loop.
 */
#include "chrome/browser/vorn/vorn_app_rail.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/base64.h"
#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/json/json_reader.h"
#include "base/strings/utf_string_conversions.h"
#include "base/test/task_environment.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/color/chrome_color_id.h"
#include "chrome/browser/ui/exclusive_access/exclusive_access_manager.h"
#include "chrome/browser/ui/views/frame/browser_view.h"
#include "chrome/browser/ui/views/frame/contents_container_view.h"
#include "chrome/browser/ui/views/frame/multi_contents_background_view.h"
#include "chrome/browser/ui/views/frame/multi_contents_drop_target_view.h"
#include "chrome/browser/ui/views/frame/multi_contents_view.h"
#include "chrome/browser/vorn/test/vorn_app_rail_test_api.h"
#include "chrome/browser/vorn/vorn_app_rail_prefs.h"
#include "chrome/test/base/scoped_testing_local_state.h"
#include "chrome/test/base/testing_profile.h"
#include "components/vector_icons/vector_icons.h"
#include "third_party/skia/include/core/SkBitmap.h"
#include "ui/gfx/codec/png_codec.h"
#include "ui/gfx/test/png_suite.h"
#include "ui/native_theme/native_theme.h"
#include "ui/views/accessibility/view_accessibility.h"
#include "ui/views/animation/ink_drop.h"
#include "ui/views/animation/ink_drop_host.h"
#include "ui/views/background.h"
#include "ui/views/controls/button/image_button.h"
#include "ui/views/controls/button/label_button.h"
#include "ui/views/controls/separator.h"
#include "ui/views/test/button_test_api.h"
#include "ui/views/test/views_test_utils.h"
#include "ui/views/widget/widget.h"
#include "ui/views/widget/widget_screenshot.h"

namespace vorn {
namespace {

// Text that is malformed or not a list records a failure and yields an empty list, so the test
// carries on instead of reading a missing value.
base::Value::List ParseList(const std::string& json) {
  std::optional<base::Value> value = base::JSONReader::Read(json);
  EXPECT_TRUE(value && value->is_list()) << json;
  return value && value->is_list() ? std::move(*value).TakeList() : base::Value::List();
}

// Builds an icon as the app list carries it: a one-colour PNG in base64 behind a 22-character
// prefix. Tests cut the payload out again with substr(22), so a change to the prefix must be made
// there too. The size is passed explicitly because PNG bytes contain zeros, which would end a C
// string early.
std::string PngDataUrl(int width, int height, SkColor color) {
  SkBitmap bitmap;
  bitmap.allocN32Pixels(width, height);
  bitmap.eraseColor(color);
  const auto png = gfx::PNGCodec::EncodeBGRASkBitmap(bitmap, false);
  return "data:image/png;base64," + base::Base64Encode(std::string_view(
                                        reinterpret_cast<const char*>(png->data()), png->size()));
}

std::u16string TooltipOf(views::View* view) {
  return view->GetTooltipText();
}

// The cast is unchecked, so a caller must first establish that the view is a LabelButton.
std::u16string LetterOf(views::View* view) {
  auto* label = static_cast<views::LabelButton*>(view);
  return label->GetText();
}

// The shape of the rail's children: "L" letter button, "I" image button,
// "+" the add button, "_" spacer, "-" separator, "A" account item.
std::string Shape(VornAppRail* rail) {
  std::string shape;
  for (views::View* child : rail->children()) {
    // The add and account buttons are recognised by address before class names are tried, because
    // by class they would read as a plain "I" or "L". Without an account item the pointer is null
    // and matches no child.
    if (child == VornAppRailTestApi(rail).add_button())
      shape += '+';
    else if (child == VornAppRailTestApi(rail).account_button())
      shape += 'A';
    else if (child->GetClassName() == "Separator")
      shape += '-';
    else if (child->GetClassName() == "LabelButton")
      shape += 'L';
    else if (child->GetClassName() == "ImageButton")
      shape += 'I';
    else if (child->GetClassName() == "View")
      shape += '_';
    else
      shape += '?';
  }
  return shape;
}

// Gives a test its own Local State and profile. Windows are local variables of the test bodies, so
// they are destroyed before these members, which they use.
class VornAppRailTest : public testing::Test {
 protected:
  // A height of 600 leaves 560 for the contents below the top container; the numbers in the layout
  // test rest on that.
  std::unique_ptr<views::Widget> OpenWindow(
      BrowserWindowInterface::Type type = BrowserWindowInterface::TYPE_NORMAL,
      const gfx::Rect& bounds = gfx::Rect(0, 0, 800, 600)) {
    return BrowserView::CreateBrowserWindow(
        Browser::Create(Browser::CreateParams(type, &profile_, true)), bounds);
  }
  static BrowserView* ViewOf(views::Widget* widget) {
    return static_cast<BrowserView*>(widget->GetContentsView());
  }
  static VornAppRail* RailOf(views::Widget* widget) {
    return ViewOf(widget)->multi_contents_view()->vorn_app_rail();
  }
  PrefService* local_state() { return local_state_.Get(); }
  void SetApps(const std::string& json) { local_state()->SetList(kSidebarApps, ParseList(json)); }
  void SetEarn(const std::string& json) { local_state()->SetList(kSidebarEarn, ParseList(json)); }
  void SetAccount(const std::string& json) { local_state()->SetString(kSidebarAccount, json); }

  // Declared first and so destroyed last: the preferences and the profile go while the task
  // environment still exists.
  base::test::TaskEnvironment task_environment_{base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  ScopedTestingLocalState local_state_;
  TestingProfile profile_;
};

// An app needs a non-empty string id and a string name, which may be empty; an icon or url of the
// wrong type does not drop it. An earn item needs a string url as well. Entries that are not
// dictionaries are skipped without harm to their neighbours, and duplicate ids are kept, so {"a",
// "a"} gives two buttons.
TEST_F(VornAppRailTest, ItemRules) {
  struct Case {
    const char* apps;
    const char* earn;
    std::vector<std::string> app_ids;
    std::vector<std::string> earn_ids;
  } cases[] = {
      {R"([{"id":"a","name":""}])", "[]", {"a"}, {}},
      {R"([{"id":"","name":"x"},{"name":"x"},{"id":"b"},{"id":5,"name":"x"}])", "[]", {}, {}},
      {R"([5,"str",[],{"id":"c","name":"C","icon":7,"url":3}])", "[]", {"c"}, {}},
      {R"([{"id":"a","name":"A"},{"id":"a","name":"again"}])", "[]", {"a", "a"}, {}},
      {"[]", R"([{"id":"e","name":"E"}])", {}, {}},
      {"[]", R"([{"id":"e","name":"E","url":5},{"id":"","name":"E","url":"https://x"}])", {}, {}},
      {"[]", R"([{"id":"e","name":"","url":"https://x"},"e"])", {}, {"e"}},
  };
  auto window = OpenWindow();
  VornAppRail* rail = RailOf(window.get());
  // One window serves the whole table, so a row also shows that the buttons of the row before are
  // gone.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.apps) + " " + c.earn);
    SetApps(c.apps);
    SetEarn(c.earn);
    std::vector<std::string> app_ids, earn_ids;
    for (const auto& entry : VornAppRailTestApi(rail).app_buttons())
      app_ids.push_back(entry.id);
    for (const auto& entry : VornAppRailTestApi(rail).earn_buttons())
      earn_ids.push_back(entry.id);
    EXPECT_EQ(c.app_ids, app_ids);
    EXPECT_EQ(c.earn_ids, earn_ids);
  }
  SetApps(R"([{"id":"a","name":""}])");
  EXPECT_EQ(u"", TooltipOf(VornAppRailTestApi(rail).app_buttons()[0].button));
}

// The add button is there in every row, after the apps. An earn or account item brings the spacer
// and separator with it, and without either both are left out, as in "L+". The rail is visible as
// soon as it holds something besides the add button, so "+" alone stays hidden.
TEST_F(VornAppRailTest, ChildrenAfterARebuild) {
  struct Case {
    const char* apps;
    const char* earn;
    const char* account;
    const char* shape;
    bool visible;
  } cases[] = {
      {"[]", "[]", "", "+", false},
      {"[]", R"([{"id":"e","name":"Earn","url":"https://e.example"}])", "", "+_-L", true},
      {"[]", "[]", R"({"url":"https://acc.example"})", "+_-A", true},
      {R"([{"id":"a","name":"Alpha"},{"id":"b","name":"Beta"}])",
       R"([{"id":"e","name":"Earn","url":"panel:a"}])", R"({"url":"https://acc","initial":"V"})",
       "LL+_-LA", true},
      {R"([{"id":"a","name":"Alpha"}])", "[]", "", "L+", true},
  };
  auto window = OpenWindow();
  VornAppRail* rail = RailOf(window.get());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    SetApps(c.apps);
    SetEarn(c.earn);
    // The three writes are separate changes, so the rail passes through mixed states; the checks
    // apply to the state after the last one.
    SetAccount(c.account);
    EXPECT_EQ(c.shape, Shape(rail));
    EXPECT_EQ(c.visible, rail->GetVisible());
    EXPECT_EQ(u"Add to the sidebar", TooltipOf(VornAppRailTestApi(rail).add_button()));
    EXPECT_EQ(u"Add to the sidebar",
              VornAppRailTestApi(rail).add_button()->GetViewAccessibility().GetCachedName());
  }
}

TEST_F(VornAppRailTest, AddButtonShowsTheAddIcon) {
  auto window = OpenWindow();
  auto* add =
      static_cast<views::ImageButton*>(VornAppRailTestApi(RailOf(window.get())).add_button());
  const ui::ImageModel& model = add->GetImageModel(views::Button::STATE_NORMAL);
  ASSERT_TRUE(model.IsVectorIcon());
  EXPECT_EQ(&vector_icons::kAddWeight500CustomIcon, model.GetVectorIcon().vector_icon());
  EXPECT_EQ(ui::ColorVariant(kColorToolbarButtonIcon), model.GetVectorIcon().color());
  EXPECT_EQ(20, model.GetVectorIcon().icon_size());
  // The 20-pixel icon is centred in a 36-pixel square, which leaves 8 pixels on each side.
  EXPECT_EQ(gfx::Size(36, 36), add->GetPreferredSize());
  EXPECT_EQ(views::InkDropHost::InkDropMode::ON, views::InkDrop::Get(add)->GetMode());
  EXPECT_EQ(views::ImageButton::ALIGN_CENTER, add->GetImageHorizontalAlignment());
  EXPECT_EQ(views::ImageButton::ALIGN_MIDDLE, add->GetImageVerticalAlignment());
}

// "Character" means a code point, not a byte or a UTF-16 unit: the four bytes F0 9F 98 80 give one
// emoji that takes two UTF-16 units. A name that starts with malformed UTF-8 gives a single
// U+FFFD. The rows cover a byte that cannot start a character, sequences cut short, a wrong
// continuation byte, and ED A0 80, which would encode the surrogate D800 that UTF-8 forbids.
TEST_F(VornAppRailTest, LetterIsTheFirstWholeCharacterOfTheName) {
  // "\xFF" and "abc" are separate literals because a, b and c are hex digits and would otherwise
  // be read as part of the escape.
  struct Case {
    std::string name;
    std::u16string letter;
  } cases[] = {
      {"mail", u"m"},
      {"Élan", u"É"},
      {"Почта", u"П"},
      {"微信", u"微"},
      {"\xF0\x9F\x98\x80 smile", u"\U0001F600"},
      {"", u""},
      {"\xFF"
       "abc",
       u"\uFFFD"},
      {"\xC3", u"\uFFFD"},
      {"\xE5\xBE", u"\uFFFD"},
      {"\xC3(", u"\uFFFD"},
      {"\xED\xA0\x80x", u"\uFFFD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.letter, VornAppRailTestApi::FirstCharacter(c.name));
    // Passing no icon selects the letter form of the button.
    std::unique_ptr<views::Button> button =
        VornAppRailTestApi::MakeAppButton(c.name, std::nullopt, base::RepeatingClosure());
    ASSERT_EQ("LabelButton", button->GetClassName());
    EXPECT_EQ(c.letter, LetterOf(button.get()));
    // The tooltip and the accessible name carry the whole name, not just the letter; malformed
    // bytes go through the same conversion on both sides.
    EXPECT_EQ(base::UTF8ToUTF16(c.name), button->GetTooltipText());
    EXPECT_EQ(base::UTF8ToUTF16(c.name), button->GetViewAccessibility().GetCachedName());
    EXPECT_EQ(gfx::Size(36, 36), button->GetPreferredSize());
    EXPECT_EQ(gfx::ALIGN_CENTER,
              static_cast<views::LabelButton*>(button.get())->GetHorizontalAlignment());
    EXPECT_EQ(views::InkDropHost::InkDropMode::ON, views::InkDrop::Get(button.get())->GetMode());
    // The highlight of the active app is drawn as a background, so a fresh button must have none.
    EXPECT_FALSE(button->GetBackground());
  }
}

// The kind of button depends on the prefix and the base64 text, not on whether the PNG decodes.
// The prefix is matched exactly: "DATA:" and "image/jpeg" fall back to the letter although their
// payload is the good red PNG. Broken base64 and an empty payload fall back too.
TEST_F(VornAppRailTest, IconsAndTheirFallbacks) {
  const std::string red_png = PngDataUrl(256, 256, SK_ColorRED);
  struct Case {
    std::string icon;
    bool image;
  } cases[] = {
      {red_png, true},
      {PngDataUrl(3, 50, SK_ColorBLUE), true},
      {"DATA:image/png;base64," + red_png.substr(22), false},
      {"data:image/png;base64,!!!not base64", false},
      {"data:image/png;base64,", false},
      {"data:image/jpeg;base64," + red_png.substr(22), false},
      // Decodes from base64 but is no PNG: the platform's conversion shows
      // its error image.
      {"data:image/png;base64," + base::Base64Encode("hello"), true},
  };
  for (const Case& c : cases) {
    // The URLs are long, so the trace shows their first 40 characters.
    SCOPED_TRACE(c.icon.substr(0, 40));
    std::unique_ptr<views::Button> button =
        VornAppRailTestApi::MakeAppButton("Name", c.icon, base::RepeatingClosure());
    EXPECT_EQ(c.image ? "ImageButton" : "LabelButton", button->GetClassName());
    EXPECT_EQ(u"Name", button->GetTooltipText());
    if (!c.image) {
      EXPECT_EQ(u"N", LetterOf(button.get()));
      // A letter button has no image, and the cast below would be wrong for it.
      continue;
    }
    const gfx::ImageSkia image =
        static_cast<views::ImageButton*>(button.get())->GetImage(views::Button::STATE_NORMAL);
    // The size is the same for the 256 by 256 source, the 3 by 50 one and the error image, so an
    // odd source cannot disturb the rail's layout.
    EXPECT_EQ(gfx::Size(24, 24), image.size());
  }
  std::unique_ptr<views::Button> red =
      VornAppRailTestApi::MakeAppButton("Name", red_png, base::RepeatingClosure());
  const gfx::ImageSkia image =
      static_cast<views::ImageButton*>(red.get())->GetImage(views::Button::STATE_NORMAL);
  // Pixel (12, 12) lies in the middle of the 24-pixel image, away from edges that scaling could
  // blend.
  EXPECT_EQ(SK_ColorRED, image.bitmap()->getColor(12, 12));
}

// Every PngSuite file, good or broken on purpose, gives a button; none
// crashes the rail.
TEST_F(VornAppRailTest, PngSuiteIconsNeverCrash) {
  const std::vector<gfx::test::PngSuiteFile> suite =
      gfx::test::ReadPngSuite(base::FilePath(VORN_SHARED_TESTDATA_DIR));
  // The suite is optional data: without it the test is skipped, not failed.
  if (suite.empty())
    GTEST_SKIP() << "PngSuite not present in " << VORN_SHARED_TESTDATA_DIR;
  int count = 0;
  for (const gfx::test::PngSuiteFile& file : suite) {
    SCOPED_TRACE(file.name);
    std::unique_ptr<views::Button> button = VornAppRailTestApi::MakeAppButton(
        "Suite", "data:image/png;base64," + base::Base64Encode(file.bytes),
        base::RepeatingClosure());
    // This must be an assertion that stops the test, since the cast below relies on the class.
    ASSERT_EQ("ImageButton", button->GetClassName());
    EXPECT_EQ(gfx::Size(24, 24), static_cast<views::ImageButton*>(button.get())
                                     ->GetImage(views::Button::STATE_NORMAL)
                                     .size());
    ++count;
  }
  // Guards against a test that passes on a nearly empty directory: at least 151 files must have
  // been tried.
  EXPECT_GT(count, 150);
}

// The item needs a JSON object with a string url; malformed text, including a trailing comma,
// gives no item. A missing or empty initial selects the icon, otherwise the first character is
// shown: "Zed" gives "Z". A label that is missing or not a string becomes "Account", while an
// empty one is kept, so that row expects an empty tooltip.
TEST_F(VornAppRailTest, AccountItem) {
  struct Case {
    const char* account;
    const char* kind;  // "", "L" or "I"
    std::u16string tooltip;
    std::u16string letter;
  } cases[] = {
      {"", "", u"", u""},
      {"[]", "", u"", u""},
      {"{}", "", u"", u""},
      {R"({"label":"Me"})", "", u"", u""},
      {R"({"url":5,"initial":"Q"})", "", u"", u""},
      {"not json", "", u"", u""},
      {R"({"url":"https://a",})", "", u"", u""},
      {R"({"url":"https://a"})", "I", u"Account", u""},
      {R"({"url":"https://a","initial":"","label":"Me"})", "I", u"Me", u""},
      {R"({"url":"https://a","initial":"Zed","label":""})", "L", u"", u"Z"},
      {R"({"url":"https://a","initial":"Élodie","label":7})", "L", u"Account", u"É"},
  };
  auto window = OpenWindow();
  VornAppRail* rail = RailOf(window.get());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.account);
    SetAccount(c.account);
    views::Button* account = VornAppRailTestApi(rail).account_button();
    // An empty kind marks the rows in which no item may appear.
    if (!*c.kind) {
      EXPECT_FALSE(account);
      // A rejected account must not leave a spacer or separator behind either.
      EXPECT_EQ("+", Shape(rail));
      continue;
    }
    ASSERT_TRUE(account);
    EXPECT_EQ(c.tooltip, account->GetTooltipText());
    EXPECT_EQ(c.tooltip, account->GetViewAccessibility().GetCachedName());
    EXPECT_EQ(gfx::Size(28, 28), account->GetPreferredSize());
    // The account item keeps its button kind's ink drop: off.
    EXPECT_EQ(views::InkDropHost::InkDropMode::OFF, views::InkDrop::Get(account)->GetMode());
    if (std::string(c.kind) == "I") {
      ASSERT_EQ("ImageButton", account->GetClassName());
      const ui::ImageModel& model =
          static_cast<views::ImageButton*>(account)->GetImageModel(views::Button::STATE_NORMAL);
      ASSERT_TRUE(model.IsVectorIcon());
      EXPECT_EQ(&vector_icons::kAccountCircleIcon, model.GetVectorIcon().vector_icon());
      EXPECT_EQ(24, model.GetVectorIcon().icon_size());
      continue;
    }
    ASSERT_EQ("LabelButton", account->GetClassName());
    auto* letter = static_cast<views::LabelButton*>(account);
    EXPECT_EQ(c.letter, letter->GetText());
    ASSERT_TRUE(letter->GetBackground());
    EXPECT_EQ(ui::ColorVariant(SkColor{0xFFE2551B}), letter->GetBackground()->color());
    EXPECT_EQ(12, letter->GetBackground()->GetCornerRadius());
    // A label button can have a text colour per state, so hovering or pressing could change the
    // letter; it must stay white on the orange background.
    for (auto state : {views::Button::STATE_NORMAL, views::Button::STATE_HOVERED,
                       views::Button::STATE_PRESSED}) {
      letter->SetState(state);
      EXPECT_EQ(SK_ColorWHITE, letter->GetCurrentTextColor());
    }
  }
}

// The active id lights the app with that id and an earn item whose url is "panel:" plus the id.
// With "b" active, the second app and e1 light up. e2 stays plain because its url is an address,
// e3 because the prefix is case-sensitive. The account item is not highlighted although its url is
// "panel:b".
TEST_F(VornAppRailTest, HighlightOfTheActiveAppAndItsPanelEarnItem) {
  SetApps(R"([{"id":"a","name":"A"},{"id":"b","name":"B"}])");
  SetEarn(R"([{"id":"e1","name":"E","url":"panel:b"},{"id":"e2","name":"F","url":"https://b"},
              {"id":"e3","name":"G","url":"Panel:b"}])");
  SetAccount(R"({"url":"panel:b","initial":"V"})");
  auto window = OpenWindow();
  VornAppRail* rail = RailOf(window.get());
  // Checks the colour and the radius, not just that a background exists, because the account
  // letter has an orange background of its own. A radius of 18 is half of the 36-pixel button and
  // makes the highlight a circle.
  auto highlighted = [](views::Button* button) {
    const views::Background* background = button->GetBackground();
    return background && background->color() == ui::ColorVariant(kColorToolbarInkDropHover) &&
           background->GetCornerRadius() == 18;
  };
  // The empty id and "zzz" match no item, so they must also clear the highlight of the turn
  // before.
  for (const std::string active : {"", "a", "b", "zzz"}) {
    SCOPED_TRACE(active);
    VornAppRailTestApi(rail).set_active_app_id(active);
    VornAppRailTestApi(rail).UpdateSelection();
    EXPECT_EQ(active == "a", highlighted(VornAppRailTestApi(rail).app_buttons()[0].button));
    EXPECT_EQ(active == "b", highlighted(VornAppRailTestApi(rail).app_buttons()[1].button));
    EXPECT_EQ(active == "b", highlighted(VornAppRailTestApi(rail).earn_buttons()[0].button));
    EXPECT_FALSE(highlighted(VornAppRailTestApi(rail).earn_buttons()[1].button));
    EXPECT_FALSE(highlighted(VornAppRailTestApi(rail).earn_buttons()[2].button));
    EXPECT_FALSE(highlighted(VornAppRailTestApi(rail).add_button()));
    EXPECT_FALSE(highlighted(VornAppRailTestApi(rail).account_button()));
  }
  // A rebuild reapplies the highlight to the new buttons.
  VornAppRailTestApi(rail).set_active_app_id("b");
  // UpdateSelection is not called after the id was set to "b", so the highlight seen here can come
  // only from the rebuild.
  SetApps(R"([{"id":"b","name":"B2"}])");
  EXPECT_TRUE(highlighted(VornAppRailTestApi(rail).app_buttons()[0].button));
}

// Items alone would make the rail visible, so the window type is what keeps it hidden here.
TEST_F(VornAppRailTest, OnlyNormalWindowsShowTheRail) {
  SetApps(R"([{"id":"a","name":"A"}])");
  for (auto type :
       {BrowserWindowInterface::TYPE_POPUP, BrowserWindowInterface::TYPE_APP,
        BrowserWindowInterface::TYPE_DEVTOOLS, BrowserWindowInterface::TYPE_APP_POPUP}) {
    SCOPED_TRACE(type);
    auto window = OpenWindow(type);
    VornAppRail* rail = RailOf(window.get());
    // The rail exists, second after the background, but stays hidden.
    EXPECT_EQ(rail, ViewOf(window.get())->multi_contents_view()->children()[1]);
    EXPECT_FALSE(rail->GetVisible());
    // Tries the other events that recompute visibility: new items, then the preference going off
    // and on again. None of them may reveal the rail.
    SetEarn(R"([{"id":"e","name":"E","url":"https://e"}])");
    local_state()->SetBoolean(kSidebarRail, false);
    local_state()->SetBoolean(kSidebarRail, true);
    EXPECT_FALSE(rail->GetVisible());
    // Restores the empty list, so that setting the item is a real change for the next window type
    // too.
    SetEarn("[]");
  }
}

// Covers both ways into fullscreen, the browser's own and the one a tab asks for; leaving either
// brings the rail back.
TEST_F(VornAppRailTest, FullscreenHidesTheRail) {
  SetApps(R"([{"id":"a","name":"A"}])");
  auto window = OpenWindow();
  VornAppRail* rail = RailOf(window.get());
  FullscreenController* fullscreen =
      ViewOf(window.get())->exclusive_access_manager()->fullscreen_controller();
  EXPECT_TRUE(rail->GetVisible());
  fullscreen->ToggleBrowserFullscreenMode();
  EXPECT_FALSE(rail->GetVisible());
  fullscreen->ToggleBrowserFullscreenMode();
  EXPECT_TRUE(rail->GetVisible());
  fullscreen->EnterFullscreenModeForTab();
  EXPECT_FALSE(rail->GetVisible());
  // Still hidden after a rebuild while in fullscreen.
  SetApps(R"([{"id":"b","name":"B"}])");
  EXPECT_FALSE(rail->GetVisible());
  // The items set during fullscreen were kept, so leaving it shows the rail without another
  // preference write.
  fullscreen->ExitFullscreenModeForTab();
  EXPECT_TRUE(rail->GetVisible());
}

// The preference lives in Local State, which the windows share, so one write reaches both rails.
TEST_F(VornAppRailTest, RailPreferenceHidesTheRailInEveryWindow) {
  SetApps(R"([{"id":"a","name":"A"}])");
  auto first = OpenWindow();
  auto second = OpenWindow();
  EXPECT_TRUE(RailOf(first.get())->GetVisible());
  EXPECT_TRUE(RailOf(second.get())->GetVisible());
  local_state()->SetBoolean(kSidebarRail, false);
  EXPECT_FALSE(RailOf(first.get())->GetVisible());
  EXPECT_FALSE(RailOf(second.get())->GetVisible());
  local_state()->SetBoolean(kSidebarRail, true);
  EXPECT_TRUE(RailOf(first.get())->GetVisible());
  EXPECT_TRUE(RailOf(second.get())->GetVisible());
  // True shows it only where there are items.
  SetApps("[]");
  // The preference is already true, and writing an equal value notifies nobody. Going through
  // false makes the second write a real change that the rail has to handle.
  local_state()->SetBoolean(kSidebarRail, false);
  local_state()->SetBoolean(kSidebarRail, true);
  EXPECT_FALSE(RailOf(first.get())->GetVisible());
}

// The visible rail takes 44 pixels and leaves 800 - 44 = 756. In a 30-pixel window the rail keeps
// its 44, and the contents get width 0 rather than -14. In a split, 8 pixels go to the handle and
// the rest is halved: (756 - 8) / 2 = 374, so the second half starts at 44 + 374 + 8 = 426 and
// ends at 800.
TEST_F(VornAppRailTest, LayoutGivesTheRailItsColumn) {
  struct Case {
    int width;
    bool items;
    bool split;
    gfx::Rect rail;
    bool rail_visible;
    gfx::Rect first;
  } cases[] = {
      {800, true, false, gfx::Rect(0, 0, 44, 560), true, gfx::Rect(44, 0, 756, 560)},
      {800, false, false, gfx::Rect(0, 0, 0, 560), false, gfx::Rect(0, 0, 800, 560)},
      {30, true, false, gfx::Rect(0, 0, 44, 560), true, gfx::Rect(44, 0, 0, 560)},
      {800, true, true, gfx::Rect(0, 0, 44, 560), true, gfx::Rect(44, 0, 374, 560)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    // The items are set before the window opens, so its rail is built with them from the start.
    SetApps(c.items ? R"([{"id":"a","name":"A"}])" : "[]");
    auto window = OpenWindow(BrowserWindowInterface::TYPE_NORMAL, gfx::Rect(0, 0, c.width, 600));
    MultiContentsView* contents = ViewOf(window.get())->multi_contents_view();
    VornAppRail* rail = RailOf(window.get());
    if (c.split)
      contents->ShowSplitView(0.5);
    // Applies the layout now, so that the views' actual bounds can be compared with the proposed
    // ones below.
    views::test::RunScheduledLayout(window.get());
    const views::ProposedLayout layout =
        contents->CalculateProposedLayout(views::SizeBounds(contents->size()));
    // The rail has an entry even when hidden, with width 0 and visible false, so the index holds
    // for every row.
    ASSERT_EQ(rail, layout.child_layouts[0].child_view);
    EXPECT_EQ(c.rail_visible, layout.child_layouts[0].visible);
    EXPECT_EQ(c.rail, layout.child_layouts[0].bounds);
    EXPECT_EQ(views::SizeBounds(), layout.child_layouts[0].available_size);
    const views::ChildLayout* first = layout.GetLayoutFor(contents->contents_container_views()[0]);
    ASSERT_TRUE(first);
    EXPECT_EQ(c.first, first->bounds);
    EXPECT_EQ(c.first, contents->contents_container_views()[0]->bounds());
    // For a hidden rail only the proposal is checked, not the bounds of the view itself.
    if (c.rail_visible) {
      EXPECT_EQ(c.rail, rail->bounds());
    }
    if (c.split) {
      // The second half starts after the first and the handle.
      EXPECT_EQ(gfx::Rect(426, 0, 374, 560), contents->contents_container_views()[1]->bounds());
    }
    // The background sits in the inset area; the overlay and the host keep
    // the full one.
    EXPECT_EQ(c.first.x(), layout.GetLayoutFor(contents->background_view())->bounds.x());
    // The drop target starts at x 0, over the rail's column, unlike the background and the
    // contents.
    EXPECT_EQ(gfx::Rect(0, 0, c.width, 560),
              layout.GetLayoutFor(contents->drop_target_view())->bounds);
    EXPECT_EQ(gfx::Size(c.width, 560), layout.host_size);
  }
  // Unbounded space proposes nothing.
  auto window = OpenWindow();
  EXPECT_TRUE(ViewOf(window.get())
                  ->multi_contents_view()
                  ->CalculateProposedLayout(views::SizeBounds())
                  .child_layouts.empty());
}

TEST_F(VornAppRailTest, HidingTheRailGivesTheContentsTheFullWidthOnTheNextLayout) {
  SetApps(R"([{"id":"a","name":"A"}])");
  auto window = OpenWindow();
  MultiContentsView* contents = ViewOf(window.get())->multi_contents_view();
  EXPECT_EQ(44, contents->contents_container_views()[0]->x());
  local_state()->SetBoolean(kSidebarRail, false);
  // Hiding the rail schedules a layout instead of running one; until the posted work has run, the
  // contents would still start at 44.
  task_environment_.RunUntilIdle();
  EXPECT_EQ(0, contents->contents_container_views()[0]->x());
  EXPECT_EQ(800, contents->contents_container_views()[0]->width());
}

// Clearing is deferred: the request posts a task, so the ripple is unchanged right after the call
// and hidden once the loop has run.
TEST_F(VornAppRailTest, ClearInkDropsSoonClearsTheRippleOfAClick) {
  SetApps(R"([{"id":"a","name":"A"}])");
  auto window = OpenWindow();
  VornAppRail* rail = RailOf(window.get());
  views::Button* button = VornAppRailTestApi(rail).app_buttons()[0].button;
  views::test::ButtonTestApi(button).NotifyClick();
  views::InkDrop* ink = views::InkDrop::Get(button)->GetInkDrop();
  EXPECT_EQ(views::InkDropState::ACTION_TRIGGERED, ink->GetTargetInkDropState());
  // Forces the hover state without a cursor there, so that the test can see it being corrected.
  ink->SetHovered(true);
  VornAppRailTestApi(rail).ClearInkDropsSoon();
  EXPECT_EQ(views::InkDropState::ACTION_TRIGGERED, ink->GetTargetInkDropState());
  task_environment_.RunUntilIdle();
  EXPECT_EQ(views::InkDropState::HIDDEN, ink->GetTargetInkDropState());
  // The cursor is not over the button.
  EXPECT_FALSE(ink->IsHovered());
}

// The posted task can outlive the rail when its window closes first, and it must then do nothing.
TEST_F(VornAppRailTest, ClearInkDropsSoonAfterTheRailIsGoneDoesNothing) {
  SetApps(R"([{"id":"a","name":"A"}])");
  auto window = OpenWindow();
  VornAppRailTestApi(RailOf(window.get())).ClearInkDropsSoon();
  // Makes sure that something is queued, since otherwise the test would prove nothing. Other tasks
  // may be waiting too, hence "at least one".
  EXPECT_GE(task_environment_.GetPendingMainThreadTaskCount(), 1u);
  // Destroys the rail along with its window while the task is still pending.
  window.reset();
  task_environment_.RunUntilIdle();  // ASan reports a use after free if it ran.
  EXPECT_EQ(0u, task_environment_.GetPendingMainThreadTaskCount());
}

// Paints a whole window and samples pixels, which catches a rail that is laid out correctly but
// drawn wrongly or not at all.
TEST_F(VornAppRailTest, APersonCanSeeTheRail) {
  // The theme object is shared by the process, so this setting reaches beyond the test and has to
  // be undone. It is made before the window opens.
  ui::NativeTheme::GetInstanceForNativeUi()->set_use_dark_colors(true);
  // The data URL can be pasted into the JSON as it is, because base64 text holds no quotes or
  // backslashes.
  SetApps(R"([{"id":"a","name":"Alpha"},{"id":"m","name":"Mail","icon":")" +
          PngDataUrl(256, 256, SkColorSetRGB(0x20, 0xA0, 0x40)) + R"("}])");
  SetEarn(R"([{"id":"e","name":"Earn","url":"panel:a"}])");
  SetAccount(R"({"url":"https://account.example","initial":"V"})");
  auto window = OpenWindow(BrowserWindowInterface::TYPE_NORMAL, gfx::Rect(0, 0, 400, 400));
  VornAppRail* rail = RailOf(window.get());
  // The window's origin is (0, 0), so the screen bounds used below serve as bitmap coordinates as
  // well.
  const SkBitmap shot = views::PaintWidgetToBitmap(window.get());
  // Dark colours are switched off before the first assertion, because a failed assertion returns
  // early and would leave them on for later tests.
  ui::NativeTheme::GetInstanceForNativeUi()->set_use_dark_colors(false);
  ASSERT_EQ(400, shot.width());

  const int top = BrowserView::kTopContainerHeight;
  // The 44-pixel column in the dark toolbar colour, then the page.
  constexpr SkColor kRail = 0xFF35363A;
  const int y_gap = top + 300;
  // Columns 0 and 43 are the first and last of the rail, and 44 is the first of the page, so a
  // column one pixel too wide or too narrow fails.
  EXPECT_EQ(kRail, shot.getColor(0, y_gap));
  EXPECT_EQ(kRail, shot.getColor(43, y_gap));
  EXPECT_NE(kRail, shot.getColor(44, y_gap));
  EXPECT_EQ(SkColor{0xFF1F1F1F}, shot.getColor(44, y_gap));

  // The orange account circle at the bottom, 28 pixels, centred.
  const gfx::Rect account = VornAppRailTestApi(rail).account_button()->GetBoundsInScreen();
  // The left edge is (44 - 28) / 2 = 8. The top is 364, which leaves 8 pixels below the item.
  EXPECT_EQ(gfx::Rect(8, 400 - 8 - 28, 28, 28), account);
  // Sampled 3 pixels in from the left at mid height: inside the circle, but clear of the white
  // letter in its middle.
  const SkColor centre = shot.getColor(account.x() + 3, account.CenterPoint().y());
  EXPECT_EQ(SkColor{0xFFE2551B}, centre);
  EXPECT_EQ(kRail, shot.getColor(account.x(), account.y()));  // outside the circle

  // The separator's line, 24 pixels wide, above the earn item.
  views::View* separator = nullptr;
  // The separator is found by its class name; this rail has one, because it has earn and account
  // items.
  for (views::View* child : rail->children()) {
    if (child->GetClassName() == "Separator")
      separator = child;
  }
  ASSERT_TRUE(separator);
  const gfx::Rect line = separator->GetBoundsInScreen();
  // The left edge is (44 - 24) / 2 = 10. The y value is taken from the line itself, so this checks
  // position across the rail, length and thickness, not height in the window.
  EXPECT_EQ(gfx::Rect(10, line.y(), 24, 1), line);
  EXPECT_EQ(SkColor{0xFF444746}, shot.getColor(line.x() + 12, line.y()));
  EXPECT_EQ(kRail, shot.getColor(line.x() + 12, line.y() - 1));

  // The icon app shows its green icon, 24 pixels centred in its button.
  const gfx::Rect mail = VornAppRailTestApi(rail).app_buttons()[1].button->GetBoundsInScreen();
  EXPECT_EQ(SkColorSetRGB(0x20, 0xA0, 0x40),
            shot.getColor(mail.CenterPoint().x(), mail.CenterPoint().y()));
  // A 24-pixel icon centred in a 36-pixel button starts 6 pixels in, so 2 pixels from the corner
  // the bare rail shows. No app is active, so no highlight covers it.
  EXPECT_EQ(kRail, shot.getColor(mail.x() + 2, mail.y() + 2));
}

}  // namespace
}  // namespace vorn
