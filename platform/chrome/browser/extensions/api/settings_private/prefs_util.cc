/*
 * Reads and writes preferences for the settings API, limited to a fixed list of names. Each access
 * first checks the list, then finds the store that registers the name, the profile's before Local
 * State. The type registered there, not the one in the list, decides how a value is converted or
 * refused; the list's type matters only for telling URLs from plain strings. SetPref() finishes
 * all its checks before it writes, so a refused value leaves the store unchanged.
 */
#include "chrome/browser/extensions/api/settings_private/prefs_util.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/json/json_common.h"
#include "base/no_destructor.h"
#include "chrome/browser/browser_process.h"
#include "chrome/browser/profiles/profile.h"
#include "components/prefs/pref_service.h"
#include "components/url_formatter/url_fixer.h"
#include "url/gurl.h"

namespace extensions {

namespace settings_api = api::settings_private;

namespace {

// Numbers arrive as JavaScript numbers; an integer preference keeps the
// integer part, saturated to its range.
int SaturatedToInt(double value) {
  // NaN fails both comparisons below, and converting it or an out-of-range double to int is
  // undefined behavior. So 3.9 gives 3, -3.9 gives -3 and 1e12 gives 2147483647.
  if (std::isnan(value))
    return 0;
  if (value >= static_cast<double>(std::numeric_limits<int>::max()))
    return std::numeric_limits<int>::max();
  if (value <= static_cast<double>(std::numeric_limits<int>::min()))
    return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

// A "URL" preference stores the address the text stands for, as the
// address bar would fix it up, or nothing when it stands for none.
std::string FixupUrlPref(const std::string& text) {
  GURL fixed = url_formatter::FixupURL(text, std::string());
  return fixed.is_valid() ? fixed.spec() : std::string();
}

// Whether |value| nests no deeper than |levels| lists and dictionaries.
// Stops descending once the answer is known, so a hostile value costs no
// more than the limit.
bool NestsWithin(const base::Value& value, size_t levels) {
  if (!value.is_list() && !value.is_dict())
    return true;
  // |levels| counts |value| itself, so even an empty list needs one. [1, [2]] needs two: the outer
  // list uses one, the inner list the other, and the number 2 needs none.
  if (levels == 0)
    return false;
  if (value.is_list()) {
    for (const base::Value& item : value.GetList()) {
      if (!NestsWithin(item, levels - 1))
        return false;
    }
    return true;
  }
  for (const auto [key, item] : value.GetDict()) {
    if (!NestsWithin(item, levels - 1))
      return false;
  }
  return true;
}

// The store keeps a dotted key as nested dictionaries inside the file's top
// dictionary ("a.b.c" sits three levels down), and its file can't be written
// once anything nests deeper than the JSON writer allows. Such a value would
// stop every later write of the store, so it is not taken.
bool FitsInStoreFile(const std::string& name, const base::Value& value) {
  // Dots plus one gives the dictionaries around the value: "vorn.limits.status" has two dots, so
  // three levels are taken off what the value may use.
  const size_t key_levels = static_cast<size_t>(std::count(name.begin(), name.end(), '.')) + 1;
  // This comparison has to come first: the subtraction is unsigned and would wrap to a huge
  // allowance if the key alone went past the limit.
  return key_levels <= base::internal::kAbsoluteMaxDepth &&
         NestsWithin(value, base::internal::kAbsoluteMaxDepth - key_levels);
}

}  // namespace

// |profile| may be null; lookups then go to Local State alone.
PrefsUtil::PrefsUtil(Profile* profile) : profile_(profile) {}

PrefsUtil::~PrefsUtil() = default;

// static
const PrefsUtil::TypedPrefMap& PrefsUtil::GetAllowlistedKeys() {
  // Filled on the first call and never destroyed, so the returned reference stays valid for the
  // rest of the process. A name missing here can be neither read nor written, even if a store
  // registers it.
  static base::NoDestructor<TypedPrefMap> s_allowlist;
  if (!s_allowlist->empty())
    return *s_allowlist;

  // Appearance: the home page.
  (*s_allowlist)["homepage"] = settings_api::PrefType::kUrl;
  (*s_allowlist)["homepage_is_newtabpage"] = settings_api::PrefType::kBoolean;

  // Media router.
  (*s_allowlist)["media_router.media_remoting.enabled"] = settings_api::PrefType::kBoolean;

  // Vorn: the product's Local State preferences, the companion extension's channel.
  (*s_allowlist)["vorn.limits.ram_enabled"] = settings_api::PrefType::kBoolean;
  (*s_allowlist)["vorn.limits.ram_mb"] = settings_api::PrefType::kNumber;
  (*s_allowlist)["vorn.limits.cpu_enabled"] = settings_api::PrefType::kBoolean;
  (*s_allowlist)["vorn.limits.cpu_percent"] = settings_api::PrefType::kNumber;
  (*s_allowlist)["vorn.limits.network_enabled"] = settings_api::PrefType::kBoolean;
  (*s_allowlist)["vorn.limits.network_kbps"] = settings_api::PrefType::kNumber;
  (*s_allowlist)["vorn.limits.status"] = settings_api::PrefType::kDictionary;
  (*s_allowlist)["vorn.sidebar.apps"] = settings_api::PrefType::kList;
  (*s_allowlist)["vorn.sidebar.rail"] = settings_api::PrefType::kBoolean;
  (*s_allowlist)["vorn.sidebar.open_app"] = settings_api::PrefType::kString;
  (*s_allowlist)["vorn.sidebar.earn"] = settings_api::PrefType::kList;
  (*s_allowlist)["vorn.sidebar.request"] = settings_api::PrefType::kString;
  (*s_allowlist)["vorn.sidebar.expand"] = settings_api::PrefType::kString;
  (*s_allowlist)["vorn.sidebar.open_mode"] = settings_api::PrefType::kString;
  (*s_allowlist)["vorn.sidebar.split"] = settings_api::PrefType::kString;
  (*s_allowlist)["vorn.sidebar.nudge"] = settings_api::PrefType::kString;
  (*s_allowlist)["vorn.sidebar.account"] = settings_api::PrefType::kString;
  (*s_allowlist)["vorn.workspaces"] = settings_api::PrefType::kString;
  (*s_allowlist)["vorn.workspace_request"] = settings_api::PrefType::kString;
  (*s_allowlist)["vorn.crash_reports"] = settings_api::PrefType::kBoolean;
  (*s_allowlist)["vorn.network.cost"] = settings_api::PrefType::kNumber;

  // Performance.
  (*s_allowlist)["performance_tuning.high_efficiency_mode.state"] = settings_api::PrefType::kNumber;

  return *s_allowlist;
}

// static
settings_api::PrefType PrefsUtil::GetType(const std::string& name, base::Value::Type type) {
  switch (type) {
    case base::Value::Type::BOOLEAN:
      return settings_api::PrefType::kBoolean;
    case base::Value::Type::INTEGER:
    case base::Value::Type::DOUBLE:
      return settings_api::PrefType::kNumber;
    // The store knows only strings, so the list decides: "homepage" is reported as kUrl,
    // "vorn.sidebar.split" as kString.
    case base::Value::Type::STRING: {
      const TypedPrefMap& keys = GetAllowlistedKeys();
      auto it = keys.find(name);
      return it != keys.end() && it->second == settings_api::PrefType::kUrl
                 ? settings_api::PrefType::kUrl
                 : settings_api::PrefType::kString;
    }
    case base::Value::Type::LIST:
      return settings_api::PrefType::kList;
    case base::Value::Type::DICT:
      return settings_api::PrefType::kDictionary;
    case base::Value::Type::NONE:
    case base::Value::Type::BINARY:
      return settings_api::PrefType::kNone;
  }
  // Reached only by a value outside the enumerators, as each case above returns.
  return settings_api::PrefType::kNone;
}

std::optional<settings_api::PrefObject> PrefsUtil::GetPref(const std::string& name) {
  if (!GetAllowlistedKeys().contains(name))
    return std::nullopt;
  // A listed name may still be registered in neither store; it is then reported as absent, like an
  // unlisted one.
  PrefService* service = FindServiceForPref(name);
  if (!service)
    return std::nullopt;
  const PrefService::Preference* pref = service->FindPreference(name);
  if (!pref)
    return std::nullopt;

  settings_api::PrefObject pref_object;
  pref_object.key = name;
  pref_object.type = GetType(name, pref->GetType());
  // A copy, so the result doesn't change or dangle when the store's value does.
  pref_object.value = pref->GetValue()->Clone();
  // Otherwise both fields keep their defaults, which leaves the preference without a controller.
  if (pref->IsManaged()) {
    pref_object.controlled_by = settings_api::ControlledBy::kUserPolicy;
    pref_object.enforcement = settings_api::Enforcement::kEnforced;
  }
  return pref_object;
}

settings_private::SetPrefResult PrefsUtil::SetPref(const std::string& name,
                                                   const base::Value* value) {
  using settings_private::SetPrefResult;
  if (!GetAllowlistedKeys().contains(name))
    return SetPrefResult::PREF_NOT_FOUND;
  if (!value)
    return SetPrefResult::PREF_TYPE_MISMATCH;
  PrefService* service = FindServiceForPref(name);
  // A managed or otherwise locked preference is refused here, before its type is looked at.
  if (!service || !IsPrefUserModifiable(name))
    return SetPrefResult::PREF_NOT_MODIFIABLE;
  // Not null: IsPrefUserModifiable() has just found the preference through the same lookup.
  const PrefService::Preference* pref = service->FindPreference(name);

  switch (pref->GetType()) {
    case base::Value::Type::BOOLEAN:
    case base::Value::Type::LIST:
    case base::Value::Type::DICT:
      // No conversion for these types: the number 1 is refused for a boolean. The depth check
      // matters for lists and dictionaries and passes for a boolean under any listed name.
      if (value->type() != pref->GetType() || !FitsInStoreFile(name, *value))
        return SetPrefResult::PREF_TYPE_MISMATCH;
      service->Set(name, *value);
      break;
    case base::Value::Type::INTEGER: {
      // GetIfDouble() takes integers and doubles alike, so 2048 and 2048.7 are both accepted and
      // both stored as 2048.
      std::optional<double> number = value->GetIfDouble();
      if (!number)
        return SetPrefResult::PREF_TYPE_MISMATCH;
      service->SetInteger(name, SaturatedToInt(*number));
      break;
    }
    case base::Value::Type::DOUBLE: {
      // An integer from the caller is the same number; the store keeps
      // doubles only.
      std::optional<double> number = value->GetIfDouble();
      if (!number)
        return SetPrefResult::PREF_TYPE_MISMATCH;
      service->SetDouble(name, *number);
      break;
    }
    case base::Value::Type::STRING: {
      const std::string* text = value->GetIfString();
      if (!text)
        return SetPrefResult::PREF_TYPE_MISMATCH;
      // Only names listed as kUrl are fixed up; other strings are stored exactly as given, the
      // empty one included.
      service->SetString(name, IsPrefTypeURL(name) ? FixupUrlPref(*text) : *text);
      break;
    }
    case base::Value::Type::NONE:
    case base::Value::Type::BINARY:
      return SetPrefResult::PREF_TYPE_UNSUPPORTED;
  }
  return SetPrefResult::SUCCESS;
}

// A name that isn't listed counts as no URL.
bool PrefsUtil::IsPrefTypeURL(const std::string& name) const {
  const TypedPrefMap& keys = GetAllowlistedKeys();
  auto it = keys.find(name);
  return it != keys.end() && it->second == settings_api::PrefType::kUrl;
}

bool PrefsUtil::IsPrefUserModifiable(const std::string& name) {
  PrefService* service = FindServiceForPref(name);
  if (!service)
    return false;
  const PrefService::Preference* pref = service->FindPreference(name);
  // Judges the store only and doesn't consult the list, so callers that need the limit check it
  // themselves, as SetPref() does.
  return pref && pref->IsUserModifiable();
}

PrefService* PrefsUtil::FindServiceForPref(const std::string& name) {
  // The profile wins when both stores register a name. Registration decides, not whether a value
  // was ever set, so a preference still at its default is found too.
  if (profile_) {
    PrefService* user_prefs = profile_->GetPrefs();
    if (user_prefs && user_prefs->FindPreference(name))
      return user_prefs;
  }
  // The global is null before the browser is built and after shutdown; names that only Local State
  // registers are then not found.
  PrefService* local_state = g_browser_process ? g_browser_process->local_state() : nullptr;
  if (local_state && local_state->FindPreference(name))
    return local_state;
  return nullptr;
}

}  // namespace extensions
