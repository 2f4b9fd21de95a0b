// Copyright The Vorn Authors.

#ifndef CHROME_BROWSER_VORN_VORN_OMNIBOX_PLACEHOLDER_H_
#define CHROME_BROWSER_VORN_VORN_OMNIBOX_PLACEHOLDER_H_

namespace vorn {

// The empty omnibox's text whenever a default search engine exists: the
// same for every engine and interface language.
inline constexpr char16_t kOmniboxPlaceholderText[] =
    u"Vorn the web or type a URL";

}  // namespace vorn

#endif  // CHROME_BROWSER_VORN_VORN_OMNIBOX_PLACEHOLDER_H_
