#ifndef EXTENSIONS_COMMON_CALLER_CONTEXT_H_
#define EXTENSIONS_COMMON_CALLER_CONTEXT_H_

#include <set>
#include <string>
#include <string_view>

#include "extensions/common/manifest_location.h"

namespace extensions {
namespace mojom {

// The kind of script context an API call or an event listener comes from.
enum class ContextType {
  // An extension's own pages: background page, popup, options page.
  kPrivilegedExtension,
  // An extension's script running inside a web page.
  kContentScript,
  // An ordinary web page.
  kWebPage,
  // One of the browser's own chrome:// pages.
  kWebUi,
};

}  // namespace mojom

// Who calls an extension API: a page, known by its URL, or a context of an
// extension, known by the extension's id, the API permissions its manifest
// declares and where it was loaded from. The browser fills this in from what
// it knows of the calling frame; the caller cannot choose it.
struct CallerContext {
  // A page: a WebUI context for a chrome:// URL, a web page otherwise.
  static CallerContext ForPage(std::string_view url);
  // One of the extension's own pages.
  static CallerContext ForExtension(std::string extension_id,
                                    std::set<std::string> api_permissions,
                                    mojom::ManifestLocation location);
  // The extension's script injected into the page at |page_url|.
  static CallerContext ForContentScript(std::string extension_id,
                                        std::set<std::string> api_permissions,
                                        mojom::ManifestLocation location,
                                        std::string_view page_url);

  CallerContext();
  CallerContext(const CallerContext&);
  CallerContext(CallerContext&&);
  CallerContext& operator=(const CallerContext&);
  CallerContext& operator=(CallerContext&&);
  ~CallerContext();

  bool is_extension() const { return !extension_id.empty(); }

  mojom::ContextType context_type = mojom::ContextType::kWebPage;
  // The URL of the calling document.
  std::string url;
  // Empty for pages.
  std::string extension_id;
  // The manifest's "permissions" that name APIs ("settingsPrivate", ...).
  std::set<std::string> api_permissions;
  mojom::ManifestLocation location = mojom::ManifestLocation::kInvalidLocation;
};

}  // namespace extensions

#endif  // EXTENSIONS_COMMON_CALLER_CONTEXT_H_
