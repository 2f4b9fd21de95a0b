// Copyright The Vorn Authors.

#ifndef URL_URL_CONSTANTS_H_
#define URL_URL_CONSTANTS_H_

namespace url {

// Spells out the about: URLs, scheme names and separators that URL code compares and builds with.
// Scheme names are lower case and carry no colon, and the char16_t entries repeat a narrow one for
// UTF-16 text. As inline constexpr arrays they share one definition program-wide.
inline constexpr char kAboutBlankURL[] = "about:blank";
inline constexpr char16_t kAboutBlankURL16[] = u"about:blank";
inline constexpr char kAboutSrcdocURL[] = "about:srcdoc";
inline constexpr char kAboutBlankPath[] = "blank";
inline constexpr char kAboutSrcdocPath[] = "srcdoc";

inline constexpr char kAboutScheme[] = "about";
inline constexpr char kBlobScheme[] = "blob";
inline constexpr char kDataScheme[] = "data";
inline constexpr char kFileScheme[] = "file";
inline constexpr char kFileSystemScheme[] = "filesystem";
inline constexpr char kFtpScheme[] = "ftp";
inline constexpr char kHttpScheme[] = "http";
inline constexpr char16_t kHttpScheme16[] = u"http";
inline constexpr char kHttpsScheme[] = "https";
inline constexpr char16_t kHttpsScheme16[] = u"https";
inline constexpr char kJavaScriptScheme[] = "javascript";
inline constexpr char kMailToScheme[] = "mailto";
inline constexpr char kTelScheme[] = "tel";
inline constexpr char kWsScheme[] = "ws";
inline constexpr char kWssScheme[] = "wss";

inline constexpr char kStandardSchemeSeparator[] = "://";
inline constexpr char16_t kStandardSchemeSeparator16[] = u"://";

// Comes to 2,097,152; being an int, it compares with int lengths without a sign conversion.
inline constexpr int kMaxURLChars = 2 * 1024 * 1024;

}  // namespace url

#endif  // URL_URL_CONSTANTS_H_
