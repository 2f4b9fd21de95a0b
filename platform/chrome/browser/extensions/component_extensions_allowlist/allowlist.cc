/*
 * Decides which component extension ids may load, by binary search in a fixed table checked at
 * compile time. ComponentLoader asks before it registers a component.
 */
#include "chrome/browser/extensions/component_extensions_allowlist/allowlist.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/logging.h"
#include "chrome/browser/vorn/vorn_constants.h"

namespace extensions {
namespace {

// Sorted by bytes: looked up with a binary search.
constexpr std::array<std::string_view, 11> kAllowed = {
    "admccjkmockfdflocgggjfgdacdodkdf",
    vorn::kVornExtensionId,  // Vorn: the companion extension.
    "gcgachbpjjonjloecffgdajegokngglh",
    "gjjabgpgjpampikjhjpfhneeoapjbjaf",
    "glbjnfimcajjenihimblfaponejbkoph",
    "hejfefaejbacaldempbfhnjlknekjbja",
    "kabpfonokkamggpgbldambnmkliehlbh",
    "kbglekiebdohdafflpmiejhbfdmjdbbe",
    "kfgdcmdikpmgdjhgfpbfgkomboamacbb",
    "mhjfbmdgcfjbbpaeojofohoefgiehjai",
    "nmmhkkegccagdldgiimedpiccmgmieda",
};
// An unsorted entry would make the search miss ids that are listed, so a misplaced one stops the
// build.
static_assert(std::is_sorted(kAllowed.begin(), kAllowed.end()),
              "the component allow-list must stay sorted");

}  // namespace

bool IsComponentExtensionAllowlisted(const std::string& extension_id) {
  auto it = std::lower_bound(kAllowed.begin(), kAllowed.end(), std::string_view(extension_id));
  // lower_bound gives the first entry not less than the id, which need not be equal: "a" lands on
  // "admc...", so the comparison refuses it.
  if (it != kAllowed.end() && *it == extension_id)
    return true;
  LOG(ERROR) << "Component extension with id " << extension_id << " not in "
             << "allowlist and is not being loaded as a result.";
  return false;
}

}  // namespace extensions
