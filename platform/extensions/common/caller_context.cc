/*
 * Builds the description of an API caller that ExtensionAPI checks its features against. Each
 * factory starts from a default context, an ordinary web page with no extension id, and fills in
 * what its kind of caller has. Pages keep the empty id, which is what makes is_extension() false
 * for them.
 */
#include "extensions/common/caller_context.h"

#include "base/strings/string_util.h"

namespace extensions {

// static
CallerContext CallerContext::ForPage(std::string_view url) {
  CallerContext context;
  context.url = std::string(url);
  context.context_type = base::StartsWith(url, "chrome://", base::CompareCase::INSENSITIVE_ASCII)
                             ? mojom::ContextType::kWebUi
                             : mojom::ContextType::kWebPage;
  return context;
}

// static
CallerContext CallerContext::ForExtension(std::string extension_id,
                                          std::set<std::string> api_permissions,
                                          mojom::ManifestLocation location) {
  CallerContext context;
  context.context_type = mojom::ContextType::kPrivilegedExtension;
  // Built before the id is moved from on the next line.
  context.url = "chrome-extension://" + extension_id + "/";
  context.extension_id = std::move(extension_id);
  context.api_permissions = std::move(api_permissions);
  context.location = location;
  return context;
}

// static
CallerContext CallerContext::ForContentScript(std::string extension_id,
                                              std::set<std::string> api_permissions,
                                              mojom::ManifestLocation location,
                                              std::string_view page_url) {
  // Takes over the id, permissions and location, then replaces the context type and URL, since the
  // script runs in the page's document.
  CallerContext context = ForExtension(std::move(extension_id), std::move(api_permissions),
                                       location);
  context.context_type = mojom::ContextType::kContentScript;
  context.url = std::string(page_url);
  return context;
}

CallerContext::CallerContext() = default;
CallerContext::CallerContext(const CallerContext&) = default;
CallerContext::CallerContext(CallerContext&&) = default;
CallerContext& CallerContext::operator=(const CallerContext&) = default;
CallerContext& CallerContext::operator=(CallerContext&&) = default;
CallerContext::~CallerContext() = default;

}  // namespace extensions
