// The empty omnibox's placeholder: one fixed text whenever a default search
// engine exists, unless the platform's own texts apply.

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "chrome/browser/search_engines/template_url_service_factory.h"
#include "chrome/browser/ui/omnibox/chrome_omnibox_client.h"
#include "chrome/test/base/testing_profile.h"
#include "components/omnibox/browser/omnibox_controller.h"
#include "components/search_engines/template_url_service.h"

namespace vorn {
namespace {

// A client that may carry a placeholder of its own.
class TestOmniboxClient : public ChromeOmniboxClient {
 public:
  // The raw profile pointer is handed to the base class, so the profile must outlive this client.
  explicit TestOmniboxClient(Profile* profile) : ChromeOmniboxClient(profile) {}
  std::optional<std::u16string> GetClientPlaceholderText() const override { return client_text_; }
  // Unset means the client offers no text of its own, which is the state a test starts in.
  std::optional<std::u16string> client_text_;
};

class OmniboxPlaceholderTest : public testing::Test {
 protected:
  // The controller takes ownership of the client, so the raw pointer has to be saved before the
  // move. It stays usable as long as controller_ lives.
  OmniboxPlaceholderTest() {
    auto client = std::make_unique<TestOmniboxClient>(&profile_);
    client_ = client.get();
    controller_ = std::make_unique<OmniboxController>(std::move(client));
  }

  TemplateURLService* service() { return TemplateURLServiceFactory::GetForProfile(&profile_); }

  // Asks the controller for both texts. They start as "stale", so an output that the call leaves
  // untouched fails the comparison instead of passing as empty.
  std::u16string Placeholder(std::u16string* second = nullptr) {
    std::u16string text = u"stale";
    std::u16string entry = u"stale";
    controller_->GetPlaceholderText(&text, &entry);
    if (second)
      *second = entry;
    return text;
  }

  // Adds the entry that the AI-mode hint depends on: the starter pack id marks it, and its short
  // name comes back as the second text.
  void AddAiModeEntry() {
    TemplateURLData data;
    data.short_name = u"AI Mode";
    data.keyword = u"@aimode";
    data.starter_pack_id = TemplateURLService::kAiModeStarterPackId;
    service()->Add(std::make_unique<TemplateURL>(data));
  }

  // Declared first and so destroyed last, because the client inside controller_ was built with a
  // pointer to this profile.
  TestingProfile profile_;
  TestOmniboxClient* client_ = nullptr;
  std::unique_ptr<OmniboxController> controller_;
};

TEST_F(OmniboxPlaceholderTest, FixedTextWhateverTheEngine) {
  std::u16string second;
  EXPECT_EQ(u"Vorn the web or type a URL", Placeholder(&second));
  EXPECT_TRUE(second.empty());
  ASSERT_NE(nullptr, service()->GetDefaultSearchProvider());
  EXPECT_EQ(u"Google", service()->GetDefaultSearchProvider()->short_name());

  // Makes each known engine the default in turn; the check on the provider proves that the switch
  // took effect before the text is read.
  for (TemplateURL* engine : service()->GetTemplateURLs()) {
    service()->SetUserSelectedDefaultSearchProvider(engine);
    EXPECT_EQ(engine, service()->GetDefaultSearchProvider());
    EXPECT_EQ(u"Vorn the web or type a URL", Placeholder());
  }
}

TEST_F(OmniboxPlaceholderTest, NoDefaultSearchProviderNoPlaceholder) {
  service()->SetDefaultSearchProviderEnabledByPolicy(false);
  std::u16string second;
  // With the default provider switched off, both outputs must be overwritten with empty text, not
  // left at "stale".
  EXPECT_EQ(u"", Placeholder(&second));
  EXPECT_EQ(u"", second);
  service()->SetDefaultSearchProviderEnabledByPolicy(true);
  EXPECT_EQ(u"Vorn the web or type a URL", Placeholder());
}

TEST_F(OmniboxPlaceholderTest, PlatformRulesComeFirst) {
  // The AI-mode hint, with the entry's name as second text.
  AddAiModeEntry();
  // Entry, eligibility, focus and no typing in progress together bring up the hint.
  static_cast<ChromeOmniboxClient*>(client_)->GetAimEligibilityService()->set_eligible(true);
  controller_->edit_model()->set_has_focus(true);
  std::u16string second;
  EXPECT_EQ(OmniboxController::kAiModeHintText, Placeholder(&second));
  EXPECT_EQ(u"AI Mode", second);
  // Not while the user types.
  controller_->edit_model()->set_user_input_in_progress(true);
  EXPECT_EQ(u"Vorn the web or type a URL", Placeholder(&second));
  EXPECT_EQ(u"", second);
  controller_->edit_model()->set_user_input_in_progress(false);

  // The edit model's own text beats the hint.
  controller_->edit_model()->set_placeholder_text(u"Search tabs");
  // The hint's conditions hold again at this point, so this text wins by rank.
  EXPECT_EQ(u"Search tabs", Placeholder(&second));
  EXPECT_EQ(u"", second);
  controller_->edit_model()->set_placeholder_text(u"");

  // The client's text, when the hint does not apply.
  controller_->edit_model()->set_has_focus(false);
  // Losing focus rules out the hint although the entry and eligibility remain, which leaves room
  // for the client's text.
  client_->client_text_ = u"Search this page";
  EXPECT_EQ(u"Search this page", Placeholder());
  client_->client_text_.reset();
  EXPECT_EQ(u"Vorn the web or type a URL", Placeholder());
}

TEST_F(OmniboxPlaceholderTest, NoHintWithoutEligibilityOrEntry) {
  controller_->edit_model()->set_has_focus(true);
  static_cast<ChromeOmniboxClient*>(client_)->GetAimEligibilityService()->set_eligible(true);
  // No AI-mode entry yet.
  EXPECT_EQ(u"Vorn the web or type a URL", Placeholder());
  AddAiModeEntry();
  // The entry now exists, so eligibility is the one condition missing here.
  static_cast<ChromeOmniboxClient*>(client_)->GetAimEligibilityService()->set_eligible(false);
  EXPECT_EQ(u"Vorn the web or type a URL", Placeholder());
}

}  // namespace
}  // namespace vorn
