#ifndef CHROME_BROWSER_VORN_VORN_EXTENSION_H_
#define CHROME_BROWSER_VORN_VORN_EXTENSION_H_

#include <string>

#include "base/files/file.h"

namespace extensions {
class ComponentLoader;
}

namespace vorn {

// Switch naming a folder to load the companion extension from, as it is.
inline constexpr char kVornExtensionDirSwitch[] = "vorn-extension-dir";
// The profile's copy of the bundled extension and its stamp file.
inline constexpr char kVornExtensionCopyFolder[] = "Vorn Extension";
inline constexpr char kVornInstallStampFile[] = "vorn-install-stamp";

// "size:milliseconds" of the bundled manifest: its byte size and its
// last-modified time in whole milliseconds since the Unix epoch (a null time
// gives 0, an infinite one the 64-bit extremes). No line end.
std::string MakeInstallStamp(const base::File::Info& manifest_info);

// Runs last in the profile's default component extensions: drops an install
// record of the companion id that no component location made, keeps the
// profile's copy of the bundled extension up to date, and adds that copy (or
// the "vorn-extension-dir" folder) as a component extension.
void LoadVornExtension(extensions::ComponentLoader* loader);

}  // namespace vorn

#endif  // CHROME_BROWSER_VORN_VORN_EXTENSION_H_
