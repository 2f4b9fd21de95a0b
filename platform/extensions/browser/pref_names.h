#ifndef EXTENSIONS_BROWSER_PREF_NAMES_H_
#define EXTENSIONS_BROWSER_PREF_NAMES_H_

namespace extensions {
namespace pref_names {

// Dictionary of install records, keyed by extension id.
inline constexpr char kExtensions[] = "extensions.settings";
// List of extension ids pinned to the toolbar, in toolbar order.
inline constexpr char kPinnedExtensions[] = "extensions.pinned_extensions";

}  // namespace pref_names
}  // namespace extensions

#endif  // EXTENSIONS_BROWSER_PREF_NAMES_H_
