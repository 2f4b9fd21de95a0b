#ifndef CHROME_BROWSER_VORN_VORN_CONSTANTS_H_
#define CHROME_BROWSER_VORN_VORN_CONSTANTS_H_

namespace vorn {

// The companion extension's id. It follows from the public key in the
// manifest of the extension shipped in the application bundle.
inline constexpr char kVornExtensionId[] = "dopehphockekfopobbegdgfcdpgoalbn";

}  // namespace vorn

#endif  // CHROME_BROWSER_VORN_VORN_CONSTANTS_H_
