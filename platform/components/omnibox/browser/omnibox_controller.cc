// Copyright The Vorn Authors.

#include "components/omnibox/browser/omnibox_controller.h"

#include <optional>
#include <utility>

#include "components/omnibox/browser/aim_eligibility_service.h"
#include "components/omnibox/browser/omnibox_client.h"
#include "components/search_engines/template_url_service.h"

OmniboxController::OmniboxController(std::unique_ptr<OmniboxClient> client)
    : client_(std::move(client)) {}

OmniboxController::~OmniboxController() = default;

// Tries the sources in a fixed order and stops at the first that applies: the edit model's own
// text, the AI-mode hint, the client's text, then the fixed default. Neither output pointer may be
// null.
void OmniboxController::GetPlaceholderText(std::u16string* placeholder_text,
                                           std::u16string* ai_mode_entry_name) const {
  placeholder_text->clear();
  ai_mode_entry_name->clear();

  if (!edit_model_.placeholder_text().empty()) {
    *placeholder_text = edit_model_.placeholder_text();
    return;
  }

  TemplateURLService* template_url_service = client_->GetTemplateURLService();

  // The AI-mode hint: for an eligible profile, in a focused omnibox the user
  // has not typed into, when the AI-mode entry exists.
  const AimEligibilityService* aim_service = client_->GetAimEligibilityService();
  // A null service gives a null entry, so the condition below need not test the service itself.
  const TemplateURL* ai_mode_entry = template_url_service
                                         ? template_url_service->FindStarterPackTemplateURL(
                                               TemplateURLService::kAiModeStarterPackId)
                                         : nullptr;
  // The hint comes before the client's text, so a client placeholder shows only when one of these
  // conditions fails.
  if (aim_service && aim_service->IsAimEligible() && edit_model_.has_focus() &&
      !edit_model_.user_input_in_progress() && ai_mode_entry) {
    *placeholder_text = kAiModeHintText;
    *ai_mode_entry_name = ai_mode_entry->short_name();
    return;
  }

  // An engaged optional wins even if its string is empty; the default text is then not used.
  if (std::optional<std::u16string> client_text = client_->GetClientPlaceholderText()) {
    *placeholder_text = std::move(*client_text);
    return;
  }

  // Without a default search provider the placeholder stays empty.
  if (template_url_service && template_url_service->GetDefaultSearchProvider()) {
    // Vorn: one fixed text, whatever the default search engine.
    *placeholder_text = u"Vorn the web or type a URL";
  }
}
