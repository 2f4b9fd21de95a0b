/*
 * Swaps the scheme of vorn URLs in place and leaves other URLs untouched.
 */
#include "chrome/browser/vorn/vorn_scheme.h"

#include "content/public/common/url_constants.h"
#include "url/gurl.h"

namespace vorn {

bool RewriteVornURL(GURL* url, content::BrowserContext* browser_context) {
  if (!url->SchemeIs(kVornScheme))
    return false;
  GURL::Replacements replacements;
  // The component spans the six letters of "chrome".
  replacements.SetScheme(content::kChromeUIScheme, url::Component(0, 6));
  *url = url->ReplaceComponents(replacements);
  return false;
}

}  // namespace vorn
