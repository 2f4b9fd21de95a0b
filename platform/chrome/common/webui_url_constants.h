// Copyright The Vorn Authors.
// Hosts and URLs of the internal (WebUI) pages.

#ifndef CHROME_COMMON_WEBUI_URL_CONSTANTS_H_
#define CHROME_COMMON_WEBUI_URL_CONSTANTS_H_

namespace chrome {

// Bare hosts, for comparing with the host part of a parsed URL; they carry no scheme or slash.
inline constexpr char kChromeUIAboutHost[] = "about";
inline constexpr char kChromeUIChromeURLsHost[] = "chrome-urls";
inline constexpr char kChromeUINewTabHost[] = "newtab";
inline constexpr char kChromeUINewTabPageHost[] = "new-tab-page";
inline constexpr char kChromeUISettingsHost[] = "settings";
inline constexpr char kChromeUIVersionHost[] = "version";

inline constexpr char kChromeUINewTabURL[] = "chrome://newtab/";
inline constexpr char kChromeUINewTabPageURL[] = "chrome://new-tab-page/";
inline constexpr char kChromeUISettingsURL[] = "chrome://settings/";
inline constexpr char kChromeUIVersionURL[] = "chrome://version/";

}  // namespace chrome

#endif  // CHROME_COMMON_WEBUI_URL_CONSTANTS_H_
