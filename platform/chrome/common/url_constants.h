// Copyright The Vorn Authors.
// Schemes of the chrome layer.

#ifndef CHROME_COMMON_URL_CONSTANTS_H_
#define CHROME_COMMON_URL_CONSTANTS_H_

namespace chrome {

inline constexpr char kChromeNativeScheme[] = "chrome-native";
inline constexpr char kChromeSearchScheme[] = "chrome-search";
inline constexpr char kIsolatedAppScheme[] = "isolated-app";
// extensions::kExtensionScheme in the extensions layer.
inline constexpr char kExtensionScheme[] = "chrome-extension";

}  // namespace chrome

#endif  // CHROME_COMMON_URL_CONSTANTS_H_
