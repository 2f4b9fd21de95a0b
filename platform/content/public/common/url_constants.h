// Copyright The Vorn Authors.
// Schemes and URLs that the content layer itself knows.

#ifndef CONTENT_PUBLIC_COMMON_URL_CONSTANTS_H_
#define CONTENT_PUBLIC_COMMON_URL_CONSTANTS_H_

namespace content {

inline constexpr char kChromeDevToolsScheme[] = "devtools";
inline constexpr char kChromeUIScheme[] = "chrome";
inline constexpr char kChromeUIUntrustedScheme[] = "chrome-untrusted";
inline constexpr char kChromeErrorScheme[] = "chrome-error";
inline constexpr char kViewSourceScheme[] = "view-source";

// Pages the renderer handles itself to crash, hang or exhaust memory, for
// testing crash reporting and hang detection.
inline constexpr char kChromeUIBadCastCrashURL[] = "chrome://badcastcrash/";
inline constexpr char kChromeUICheckCrashURL[] = "chrome://checkcrash/";
inline constexpr char kChromeUICrashURL[] = "chrome://crash/";
inline constexpr char kChromeUIDumpURL[] = "chrome://crashdump/";
inline constexpr char kChromeUIHangURL[] = "chrome://hang/";
inline constexpr char kChromeUIKillURL[] = "chrome://kill/";
inline constexpr char kChromeUIMemoryExhaustURL[] = "chrome://memory-exhaust/";
inline constexpr char kChromeUIShorthangURL[] = "chrome://shorthang/";

}  // namespace content

#endif  // CONTENT_PUBLIC_COMMON_URL_CONSTANTS_H_
