/*
 * Checks which extensions get a side-panel entry, in which windows, and under what title. The
 * fixture builds real extensions from JSON manifests, puts them into a profile's registry and
 * opens browser windows on that profile. Results are read through the window's side-panel UI: a
 * key is resolved, shown, and the title read back from the panel's header. Whether an extension is
 * added before or after a window opens decides which path is tested, the scan at construction or
 * the load notification.
 */
#include "chrome/browser/ui/views/side_panel/extensions/extension_side_panel_manager.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/files/file_path.h"
#include "base/json/json_reader.h"
#include "base/strings/utf_string_conversions.h"
#include "base/test/task_environment.h"
#include "chrome/browser/extensions/test/scoped_chrome_extensions_browser_client.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/side_panel/side_panel_ui.h"
#include "chrome/browser/ui/views/frame/browser_view.h"
#include "chrome/browser/ui/views/side_panel/side_panel.h"
#include "chrome/browser/ui/views/side_panel/side_panel_entry.h"
#include "chrome/browser/ui/views/side_panel/side_panel_registry.h"
#include "chrome/test/base/scoped_testing_local_state.h"
#include "chrome/test/base/testing_profile.h"
#include "extensions/browser/extension_registry.h"
#include "extensions/common/extension.h"
#include "ui/views/widget/widget.h"

namespace {

// What an extension's manifest says beside its name, and whether a window
// gets a side-panel entry for it.
struct ManifestCase {
  const char* declaration;
  bool has_entry;
};

// Each declaration is pasted into a JSON object behind the name and the manifest version, so it is
// a bare run of members without outer braces or a trailing comma.
constexpr ManifestCase kManifests[] = {
    {R"("side_panel": {"default_path": "panel.html"}, "permissions": ["sidePanel"])", true},
    {R"("side_panel": {"default_path": "p.html"}, "permissions": ["storage", "sidePanel"])", true},
    // Nothing declared, or half of it.
    {R"("permissions": ["storage"])", false},
    {R"("permissions": ["sidePanel"])", false},
    {R"("side_panel": {"default_path": "panel.html"})", false},
    {R"("side_panel": {"default_path": "panel.html"}, "permissions": ["storage"])", false},
    // Malformed declarations.
    {R"("side_panel": "panel.html", "permissions": ["sidePanel"])", false},
    {R"("side_panel": ["panel.html"], "permissions": ["sidePanel"])", false},
    {R"("side_panel": {}, "permissions": ["sidePanel"])", false},
    {R"("side_panel": {"default_path": 7}, "permissions": ["sidePanel"])", false},
    {R"("side_panel": {"default_path": null}, "permissions": ["sidePanel"])", false},
    {R"("side_panel": {"default_path": "panel.html"}, "permissions": "sidePanel")", false},
    {R"("side_panel": {"default_path": "panel.html"}, "permissions": {"sidePanel": true})", false},
    {R"("side_panel": {"default_path": "panel.html"}, "permissions": [7, null, ["sidePanel"]])",
     false},
};

// A well-formed id of its own for each case: 32 letters from a to p.
std::string IdFor(size_t n, char first) {
  std::string id(32, first);
  // The last two letters hold n in base 16: n = 17 gives "bb" and n = 3 gives "ad". With n below
  // 256 both stay within a to p, and ids with different first letters never collide.
  id[31] = static_cast<char>('a' + n % 16);
  id[30] = static_cast<char>('a' + n / 16);
  return id;
}

class ExtensionSidePanelManagerTest : public testing::Test {
 protected:
  std::unique_ptr<views::Widget> OpenWindow(TestingProfile* profile) {
    return BrowserView::CreateBrowserWindow(
        Browser::Create(Browser::CreateParams(profile, /*user_gesture=*/true)),
        gfx::Rect(0, 0, 900, 600));
  }
  static BrowserView* ViewOf(views::Widget* widget) {
    return static_cast<BrowserView*>(widget->GetContentsView());
  }
  static SidePanelUI* UiOf(views::Widget* widget) {
    // From finds the coordinator through the browser, where the coordinator's constructor attached
    // itself.
    return SidePanelUI::From(ViewOf(widget)->browser());
  }

  // Adds an extension named |name| with |declaration| in its manifest to
  // |profile| as enabled; |load| also tells the registry's observers it loaded.
  void AddExtension(TestingProfile* profile,
                    const std::string& id,
                    const std::string& name,
                    const std::string& declaration,
                    bool load) {
    // The name is pasted in without escaping, so it must hold no quotes or backslashes. "Mail"
    // gives {"name": "Mail", "manifest_version": 3, ...} with the declaration as the remaining
    // members.
    std::optional<base::Value::Dict> manifest = base::JSONReader::ReadDict(
        "{\"name\": \"" + name + "\", \"manifest_version\": 3, " + declaration + "}");
    // A failed ASSERT leaves only this helper; the calling test carries on and fails later when it
    // looks for the entry.
    ASSERT_TRUE(manifest) << declaration;
    std::string error;
    // The id is given explicitly, so that a test can look the entry up under the same id it passed
    // in.
    scoped_refptr<extensions::Extension> extension = extensions::Extension::Create(
        base::FilePath("/nonexistent"), extensions::mojom::ManifestLocation::kInternal, *manifest,
        extensions::Extension::NO_FLAGS, id, &error);
    ASSERT_TRUE(extension) << error;
    extensions::ExtensionRegistry* registry = extensions::ExtensionRegistry::Get(profile);
    // This puts the extension in the enabled set, which a manager reads only when it is
    // constructed. Windows already open learn of it through TriggerOnLoaded below.
    ASSERT_TRUE(registry->AddEnabled(extension));
    if (load)
      registry->TriggerOnLoaded(extension.get());
  }

  // The entry a window resolves for the extension, and its title once shown.
  static std::optional<std::u16string> ShownTitle(views::Widget* widget, const std::string& id) {
    SidePanelUI* ui = UiOf(widget);
    const SidePanelEntry::Key key(SidePanelEntry::Id::kExtension, id);
    std::optional<SidePanelUI::UniqueKey> unique_key = ui->GetUniqueKeyForKey(key);
    if (!unique_key)
      return std::nullopt;
    // The extension's panel belongs to the window, not to a tab.
    EXPECT_FALSE(unique_key->tab);
    // The key came back without a tab, so the entry behind it has to be in the window's own
    // registry.
    EXPECT_NE(ui->GetWindowRegistry()->GetEntryForKey(key), nullptr);
    ui->Show(*unique_key);
    EXPECT_EQ(ui->GetCurrentEntryId(), SidePanelEntry::Id::kExtension);
    // The title is read while the entry is shown. Close leaves the label's text in place, so it is
    // the Show above that ties this text to this id.
    std::u16string title = ViewOf(widget)->contents_height_side_panel()->GetTitle();
    // Closing puts the panel back to showing nothing, so each call starts from the same state.
    ui->Close();
    return title;
  }

  // Members are destroyed in reverse order, so the profile goes first, while the client, the local
  // state and the task environment it may need still exist.
  base::test::TaskEnvironment task_environment_;
  ScopedTestingLocalState local_state_;
  extensions::ScopedChromeExtensionsBrowserClient client_;
  TestingProfile profile_;
};

// Runs every manifest through both paths, under ids starting with 'a' for the scan and 'b' for the
// load notification, and expects the same outcome from each.
TEST_F(ExtensionSidePanelManagerTest, ADeclaredSidePanelGetsAWindowEntryTitledWithItsName) {
  // Half the extensions are there before the window opens, half load while
  // it is open.
  for (size_t i = 0; i < std::size(kManifests); ++i) {
    AddExtension(&profile_, IdFor(i, 'a'), "Before " + std::to_string(i), kManifests[i].declaration,
                 /*load=*/false);
  }
  // The window must open between the two loops: its manager scans the first group now and observes
  // the second as it loads.
  auto window = OpenWindow(&profile_);
  for (size_t i = 0; i < std::size(kManifests); ++i) {
    AddExtension(&profile_, IdFor(i, 'b'), "After " + std::to_string(i), kManifests[i].declaration,
                 /*load=*/true);
  }
  for (size_t i = 0; i < std::size(kManifests); ++i) {
    SCOPED_TRACE(kManifests[i].declaration);
    for (const auto& [first, name] : {std::pair{'a', "Before "}, std::pair{'b', "After "}}) {
      // For i = 1 and 'b' the id is thirty b's followed by "ab", and the expected title is "After
      // 1".
      const std::optional<std::u16string> title = ShownTitle(window.get(), IdFor(i, first));
      if (kManifests[i].has_entry) {
        // ASSERT rather than EXPECT, because the next line dereferences the title.
        ASSERT_TRUE(title) << name;
        EXPECT_EQ(*title, base::UTF8ToUTF16(name + std::to_string(i)));
      } else {
        EXPECT_FALSE(title) << name;
      }
    }
  }
  EXPECT_FALSE(UiOf(window.get())->IsSidePanelShowing());
}

// The entry is expected by two routes: the first two windows hear the load, while the one opened
// afterwards finds the extension in its scan. The window of the other profile watches a different
// extension registry and gets nothing.
TEST_F(ExtensionSidePanelManagerTest, EveryWindowOfTheProfileAndNoOtherGetsTheEntry) {
  constexpr char kDeclaration[] =
      R"("side_panel": {"default_path": "panel.html"}, "permissions": ["sidePanel"])";
  TestingProfile other_profile;
  auto first = OpenWindow(&profile_);
  auto second = OpenWindow(&profile_);
  auto elsewhere = OpenWindow(&other_profile);
  const std::string id = IdFor(0, 'c');
  AddExtension(&profile_, id, "Mail", kDeclaration, /*load=*/true);
  auto later = OpenWindow(&profile_);

  EXPECT_EQ(ShownTitle(first.get(), id), u"Mail");
  EXPECT_EQ(ShownTitle(second.get(), id), u"Mail");
  EXPECT_EQ(ShownTitle(later.get(), id), u"Mail");
  EXPECT_FALSE(ShownTitle(elsewhere.get(), id));
  // Each window keeps its own entry: one window showing it leaves the other
  // closed.
  SidePanelUI* ui = UiOf(first.get());
  // The key can be dereferenced unchecked only because ShownTitle has already resolved it in this
  // window.
  ui->Show(*ui->GetUniqueKeyForKey(SidePanelEntry::Key(SidePanelEntry::Id::kExtension, id)));
  EXPECT_TRUE(ui->IsSidePanelShowing());
  EXPECT_FALSE(UiOf(second.get())->IsSidePanelShowing());

  // A window that closed before another extension loads hears nothing of it.
  second.reset();
  // A fresh id is needed, since the first one is already enabled and its key is taken in the open
  // windows.
  const std::string next = IdFor(1, 'c');
  AddExtension(&profile_, next, "News", kDeclaration, /*load=*/true);
  EXPECT_EQ(ShownTitle(first.get(), next), u"News");
}

// The manifest declares everything an entry needs, so only the disabled state can keep the
// extension out.
TEST_F(ExtensionSidePanelManagerTest, ADisabledExtensionGetsNone) {
  std::optional<base::Value::Dict> manifest = base::JSONReader::ReadDict(
      R"({"name": "Off", "side_panel": {"default_path": "panel.html"},
          "permissions": ["sidePanel"]})");
  ASSERT_TRUE(manifest);
  std::string error;
  const std::string id = IdFor(0, 'd');
  scoped_refptr<extensions::Extension> extension = extensions::Extension::Create(
      base::FilePath("/nonexistent"), extensions::mojom::ManifestLocation::kInternal, *manifest,
      extensions::Extension::NO_FLAGS, id, &error);
  ASSERT_TRUE(extension) << error;
  ASSERT_TRUE(extensions::ExtensionRegistry::Get(&profile_)->AddDisabled(extension));
  // Opened after AddDisabled, so the manager's scan runs with the extension present; it walks
  // enabled_extensions() alone and passes this one by.
  auto window = OpenWindow(&profile_);
  EXPECT_FALSE(ShownTitle(window.get(), id));
}

}  // namespace
