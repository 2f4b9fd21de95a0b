// Copyright The Vorn Authors.

#include "url/url_util.h"

#include <algorithm>
#include <optional>

#include "base/check.h"
#include "base/no_destructor.h"
#include "base/strings/string_util.h"
#include "url/url_constants.h"

namespace url {

namespace {

// Keeps the process-wide lists of schemes with special treatment and, guided by them,
// canonicalises, resolves and edits whole URL strings. The lists live in one registry: the Add
// functions fill it, a flag then locks it, and lookups read it without a mutex, so filling must be
// over before other threads read. Canonicalize strips tabs and newlines, finds the scheme and
// applies the file, standard or path rules. ResolveRelative joins base and relative text and
// passes the result to Canonicalize. ReplaceComponents lays out the edited parts with their
// offsets for the matching canonicaliser, after settling any change of scheme.
struct RegisteredScheme {
  std::string scheme;
  SchemeType type;
};

// The lists and the lock flag form one copyable value, so the test scope can save and restore them
// all by plain assignment. Names are stored in lower case, which SchemeEquals relies on; an entry
// written in here by hand must keep to that.
struct SchemeRegistry {
  std::vector<RegisteredScheme> standard_schemes = {
      {kHttpsScheme, SCHEME_WITH_HOST_PORT_AND_USER_INFORMATION},
      {kHttpScheme, SCHEME_WITH_HOST_PORT_AND_USER_INFORMATION},
      // File URLs have a host (usually empty) and nothing else.
      {kFileScheme, SCHEME_WITH_HOST},
      {kFtpScheme, SCHEME_WITH_HOST_PORT_AND_USER_INFORMATION},
      {kWssScheme, SCHEME_WITH_HOST_PORT_AND_USER_INFORMATION},
      {kWsScheme, SCHEME_WITH_HOST_PORT_AND_USER_INFORMATION},
  };
  std::vector<RegisteredScheme> referrer_schemes = {
      {kHttpsScheme, SCHEME_WITH_HOST_PORT_AND_USER_INFORMATION},
      {kHttpScheme, SCHEME_WITH_HOST_PORT_AND_USER_INFORMATION},
  };
  std::vector<std::string> secure_schemes = {kHttpsScheme, kWssScheme,
                                             kAboutScheme, kDataScheme};
  std::vector<std::string> local_schemes = {kFileScheme};
  std::vector<std::string> no_access_schemes = {kAboutScheme,
                                                kJavaScriptScheme, kDataScheme};
  std::vector<std::string> cors_enabled_schemes = {kHttpsScheme, kHttpScheme,
                                                   kDataScheme};
  std::vector<std::string> web_storage_schemes = {kHttpsScheme, kHttpScheme,
                                                  kFileScheme};
  std::vector<std::string> csp_bypassing_schemes;
  std::vector<std::string> empty_document_schemes = {kAboutScheme};
  bool locked = false;
};

// Built on first use, so it does not depend on the order of static initialisers. NoDestructor
// keeps it alive through process exit, so late readers still find it.
SchemeRegistry& GetRegistry() {
  static base::NoDestructor<SchemeRegistry> registry;
  return *registry;
}

// The Add functions reach the registry through here. Once the flag is set the CHECK ends the
// process, so a list cannot grow, and perhaps reallocate, under a reader.
SchemeRegistry& GetRegistryForWrite() {
  SchemeRegistry& registry = GetRegistry();
  CHECK(!registry.locked)
      << "Trying to add a scheme after the lists have been locked.";
  return registry;
}

// A scheme already in the list keeps its first type: adding "HTTP" to the standard list as
// SCHEME_WITH_HOST lowers it to "http", finds the built-in entry and changes nothing.
void AddTypedScheme(const char* new_scheme,
                    SchemeType type,
                    std::vector<RegisteredScheme>* schemes) {
  const std::string scheme = base::ToLowerASCII(new_scheme);
  if (std::any_of(schemes->begin(), schemes->end(),
                  [&](const RegisteredScheme& s) { return s.scheme == scheme; })) {
    return;
  }
  schemes->push_back({scheme, type});
}

void AddScheme(const char* new_scheme, std::vector<std::string>* schemes) {
  const std::string scheme = base::ToLowerASCII(new_scheme);
  if (std::find(schemes->begin(), schemes->end(), scheme) == schemes->end())
    schemes->push_back(scheme);
}

// Registered schemes are lower case; |scheme| may be in any case.
bool SchemeEquals(std::string_view scheme, const std::string& registered) {
  // Equal sizes keep registered[i] in range below and stop "http" from matching "https".
  if (scheme.size() != registered.size())
    return false;
  for (size_t i = 0; i < scheme.size(); ++i) {
    if (base::ToLowerASCII(scheme[i]) != registered[i])
      return false;
  }
  return true;
}

std::optional<SchemeType> LookUp(std::string_view scheme,
                                 const std::vector<RegisteredScheme>& list) {
  for (const RegisteredScheme& registered : list) {
    if (SchemeEquals(scheme, registered.scheme))
      return registered.type;
  }
  return std::nullopt;
}

// An absent scheme (negative length) and an empty one both give an empty view, so callers need a
// single empty() test. The view points into spec and lives no longer than it.
std::string_view SchemeText(const char* spec, const Component& scheme) {
  if (scheme.len <= 0)
    return std::string_view();
  return std::string_view(spec + scheme.begin, static_cast<size_t>(scheme.len));
}

inline bool IsRemovableWhitespace(char c) {
  return c == '\t' || c == '\n' || c == '\r';
}

// Drops tabs and newlines. Returns the text to use (|spec| itself when
// nothing needed removing).
std::string_view RemoveURLWhitespace(std::string_view spec,
                                     std::string* buffer,
                                     bool* potentially_dangling_markup) {
  // This pass only looks, so a URL without tabs or newlines is returned with no copy. The buffer
  // and the flag are then left untouched, which is why callers start the flag at false.
  bool found = false;
  for (char c : spec) {
    if (c == '\t' || c == '\n' || c == '\r') {
      found = true;
      break;
    }
  }
  if (!found)
    return spec;
  // "a\n<b" becomes "a<b" and sets the flag; "a\t<b" gives the same text but leaves it false,
  // because a tab is removed without counting as a newline.
  bool had_newline = false;
  buffer->clear();
  for (char c : spec) {
    if (IsRemovableWhitespace(c))
      had_newline |= c != '\t';
    else
      buffer->push_back(c);
  }
  *potentially_dangling_markup =
      had_newline && buffer->find('<') != std::string::npos;
  // The view points into *buffer, so the caller must keep the buffer alive and unchanged while
  // using it.
  return *buffer;
}

// ResolveRelative uses this to tell a scheme from a colon further along in a path: in
// "foo/bar:baz" the '/' before the colon fails the test, so the text stays relative.
bool IsValidSchemeText(std::string_view scheme) {
  if (scheme.empty() || !base::IsAsciiAlpha(scheme[0]))
    return false;
  return std::all_of(scheme.begin(), scheme.end(), [](char c) {
    return base::IsAsciiAlphaNumeric(c) || c == '+' || c == '-' || c == '.';
  });
}

// Without the check, an absent component's negative length would turn into a huge size_t. Absent
// and empty look alike in the result, so a caller that must tell them apart tests is_valid()
// first, as pick does in ReplaceComponents.
std::string_view ComponentText(const char* spec, const Component& component) {
  if (!component.is_valid())
    return std::string_view();
  return std::string_view(spec + component.begin,
                          static_cast<size_t>(component.len));
}

}  // namespace

// The registry is fetched as an argument, so on a locked registry this ends the process before the
// list is searched, even when the scheme is already present. The other Add functions work the same
// way.
void AddStandardScheme(const char* new_scheme, SchemeType scheme_type) {
  AddTypedScheme(new_scheme, scheme_type,
                 &GetRegistryForWrite().standard_schemes);
}

void AddReferrerScheme(const char* new_scheme, SchemeType scheme_type) {
  AddTypedScheme(new_scheme, scheme_type,
                 &GetRegistryForWrite().referrer_schemes);
}

void AddSecureScheme(const char* new_scheme) {
  AddScheme(new_scheme, &GetRegistryForWrite().secure_schemes);
}
// Hands out the live list, not a copy: a scheme added before the lock may reallocate it and
// invalidate the caller's iterators. This holds for the other getters that return a reference too.
const std::vector<std::string>& GetSecureSchemes() {
  return GetRegistry().secure_schemes;
}
void AddLocalScheme(const char* new_scheme) {
  AddScheme(new_scheme, &GetRegistryForWrite().local_schemes);
}
const std::vector<std::string>& GetLocalSchemes() {
  return GetRegistry().local_schemes;
}
void AddNoAccessScheme(const char* new_scheme) {
  AddScheme(new_scheme, &GetRegistryForWrite().no_access_schemes);
}
const std::vector<std::string>& GetNoAccessSchemes() {
  return GetRegistry().no_access_schemes;
}
void AddCorsEnabledScheme(const char* new_scheme) {
  AddScheme(new_scheme, &GetRegistryForWrite().cors_enabled_schemes);
}
const std::vector<std::string>& GetCorsEnabledSchemes() {
  return GetRegistry().cors_enabled_schemes;
}
void AddWebStorageScheme(const char* new_scheme) {
  AddScheme(new_scheme, &GetRegistryForWrite().web_storage_schemes);
}
const std::vector<std::string>& GetWebStorageSchemes() {
  return GetRegistry().web_storage_schemes;
}
void AddCSPBypassingScheme(const char* new_scheme) {
  AddScheme(new_scheme, &GetRegistryForWrite().csp_bypassing_schemes);
}
const std::vector<std::string>& GetCSPBypassingSchemes() {
  return GetRegistry().csp_bypassing_schemes;
}
void AddEmptyDocumentScheme(const char* new_scheme) {
  AddScheme(new_scheme, &GetRegistryForWrite().empty_document_schemes);
}
const std::vector<std::string>& GetEmptyDocumentSchemes() {
  return GetRegistry().empty_document_schemes;
}

// The vector is the caller's, but each scheme pointer refers to a string inside the registry.
// Adding a standard scheme, or restoring the registry in a test, can leave those pointers
// dangling.
std::vector<SchemeWithType> GetStandardSchemes() {
  std::vector<SchemeWithType> result;
  for (const RegisteredScheme& s : GetRegistry().standard_schemes)
    result.push_back({s.scheme.c_str(), s.type});
  return result;
}

// Call this after the last Add call and before other threads read the lists. The flag is a plain
// bool, so starting those threads afterwards is what makes the lists visible to them.
void LockSchemeRegistries() {
  GetRegistry().locked = true;
}

bool SchemeRegistriesLocked() {
  return GetRegistry().locked;
}

// Defined here because SchemeRegistry is local to this source file; the header can only declare
// the type. It must be complete before the destructor below, where unique_ptr deletes it.
struct ScopedSchemeRegistryForTests::Saved {
  SchemeRegistry registry;
};

// The copy is taken in the initialiser list, before the body clears the flag, so it remembers
// whether the registry was locked.
ScopedSchemeRegistryForTests::ScopedSchemeRegistryForTests()
    : saved_(std::make_unique<Saved>(Saved{GetRegistry()})) {
  GetRegistry().locked = false;
}

// Puts back the lists and the lock flag together, dropping schemes added within the scope. Nested
// scopes must end in reverse order, or an older state is overwritten by a newer one.
ScopedSchemeRegistryForTests::~ScopedSchemeRegistryForTests() {
  GetRegistry() = saved_->registry;
}

bool IsStandard(const char* spec, const Component& scheme) {
  SchemeType unused;
  return GetStandardSchemeType(spec, scheme, &unused);
}

bool IsStandardScheme(std::string_view scheme) {
  return !scheme.empty() &&
         LookUp(scheme, GetRegistry().standard_schemes).has_value();
}

// Writes *type only when it returns true. On false the caller's value stays as it was, so it must
// not be read unless it was initialised.
bool GetStandardSchemeType(const char* spec,
                           const Component& scheme,
                           SchemeType* type) {
  const std::string_view text = SchemeText(spec, scheme);
  if (text.empty())
    return false;
  const std::optional<SchemeType> found =
      LookUp(text, GetRegistry().standard_schemes);
  if (!found)
    return false;
  *type = *found;
  return true;
}

bool IsReferrerScheme(const char* spec, const Component& scheme) {
  const std::string_view text = SchemeText(spec, scheme);
  return !text.empty() &&
         LookUp(text, GetRegistry().referrer_schemes).has_value();
}

// Compares exactly, unlike the registry lookups: "HTTP" gives PORT_UNSPECIFIED, so pass the scheme
// in lower case, as a canonical URL has it.
int DefaultPortForScheme(std::string_view scheme) {
  if (scheme == kHttpScheme || scheme == kWsScheme)
    return 80;
  if (scheme == kHttpsScheme || scheme == kWssScheme)
    return 443;
  if (scheme == kFtpScheme)
    return 21;
  return PORT_UNSPECIFIED;
}

// found_scheme may be null. Otherwise it is set whenever a scheme is found, even if the comparison
// then fails, and reset when there is none, so a caller can tell "another scheme" from "no
// scheme".
bool FindAndCompareScheme(const char* str,
                          int str_len,
                          const char* compare,
                          Component* found_scheme) {
  Component scheme;
  if (!ExtractScheme(str, str_len, &scheme)) {
    if (found_scheme)
      *found_scheme = Component();
    return false;
  }
  if (found_scheme)
    *found_scheme = scheme;
  return base::EqualsCaseInsensitiveASCII(SchemeText(str, scheme), compare);
}

bool FindAndCompareScheme(std::string_view str,
                          const char* compare,
                          Component* found_scheme) {
  return FindAndCompareScheme(str.data(), static_cast<int>(str.size()),
                              compare, found_scheme);
}

bool Canonicalize(const char* spec,
                  int spec_len,
                  bool trim_path_end,
                  std::string* output,
                  Parsed* output_parsed) {
  // The output is cleared before the input is read, so spec must not point into *output.
  output->clear();
  *output_parsed = Parsed();
  std::string buffer;
  bool dangling = false;
  const std::string_view text = RemoveURLWhitespace(
      std::string_view(spec, static_cast<size_t>(spec_len)), &buffer,
      &dangling);
  const char* s = text.data();
  int len = static_cast<int>(text.size());
  output->reserve(text.size() + 8);

  Component scheme;
  if (!ExtractScheme(s, len, &scheme)) {
    // Without a scheme the text is no URL on its own.
    int begin = 0;
    // TrimURL moves begin forward and leaves len as an end position, not a length: for "  a" they
    // become 2 and 3, and the subtraction gives one character. The output holds this trimmed text
    // even though the call fails.
    TrimURL(s, &begin, &len, trim_path_end);
    output->assign(s + begin, static_cast<size_t>(len - begin));
    return false;
  }

  Parsed parsed_input;
  bool success;
  SchemeType scheme_type;
  // File must be tested first: it is also in the standard list, so the next branch would take it
  // and parse it by the general host, port and user rules.
  if (SchemeEquals(SchemeText(s, scheme), kFileScheme)) {
    ParseFileURL(s, len, &parsed_input);
    success = CanonicalizeFileURL(s, parsed_input, output, output_parsed);
  } else if (GetStandardSchemeType(s, scheme, &scheme_type)) {
    ParseStandardURL(s, len, &parsed_input);
    success = CanonicalizeStandardURL(s, parsed_input, scheme_type, output,
                                      output_parsed);
  } else {
    ParsePathURL(s, len, trim_path_end, &parsed_input);
    success = CanonicalizePathURL(s, parsed_input, output, output_parsed);
  }
  // Combined with |= so that a flag set by the canonicaliser is kept. The newlines are gone by
  // now, so only this local value still records them.
  output_parsed->potentially_dangling_markup |= dangling;
  return success;
}

bool ResolveRelative(const char* base_spec,
                     int base_spec_len,
                     const Parsed& base_parsed,
                     const char* relative,
                     int relative_length,
                     std::string* output,
                     Parsed* output_parsed) {
  std::string buffer;
  bool dangling = false;
  std::string_view rel = RemoveURLWhitespace(
      std::string_view(relative, static_cast<size_t>(relative_length)),
      &buffer, &dangling);
  {
    // Trimmed here because the branches below look at the first characters: with a leading space,
    // " /x" would be taken for a path relative to the directory.
    int begin = 0;
    int len = static_cast<int>(rel.size());
    TrimURL(rel.data(), &begin, &len);
    rel = rel.substr(static_cast<size_t>(begin),
                     static_cast<size_t>(len - begin));
  }
  const std::string_view base(base_spec, static_cast<size_t>(base_spec_len));
  const std::string_view base_scheme = SchemeText(base_spec, base_parsed.scheme);
  const bool base_hierarchical =
      !base_scheme.empty() &&
      (IsStandardScheme(base_scheme) ||
       base::EqualsCaseInsensitiveASCII(base_scheme, kFileScheme));

  Component rel_scheme;
  if (ExtractScheme(rel.data(), static_cast<int>(rel.size()), &rel_scheme) &&
      IsValidSchemeText(SchemeText(rel.data(), rel_scheme))) {
    const size_t after_colon = static_cast<size_t>(rel_scheme.end()) + 1;
    const bool same_scheme = base::EqualsCaseInsensitiveASCII(
        SchemeText(rel.data(), rel_scheme), base_scheme);
    // "http:foo" against an http base is relative to it.
    if (base_hierarchical && same_scheme &&
        (after_colon >= rel.size() || !IsURLSlash(rel[after_colon]))) {
      rel = rel.substr(after_colon);
    } else {
      return Canonicalize(rel.data(), static_cast<int>(rel.size()), true,
                          output, output_parsed);
    }
  }

  // Gives the part of the base in front of a component. The calls that pass true also leave out
  // the '?' or '#' that introduces it, since rel brings its own.
  const auto before = [&](Parsed::ComponentType type, bool delimiter) {
    return base.substr(0, static_cast<size_t>(
                              base_parsed.CountCharactersBefore(type, delimiter)));
  };
  std::string assembled;
  if (!base_hierarchical) {
    // Only a fragment resolves against a URL without a hierarchy.
    if (rel.empty() || rel[0] == '#') {
      // "about:blank#x" with "#y" gives "about:blank#y"; an empty rel just drops the old fragment.
      assembled = std::string(before(Parsed::REF, true));
      assembled.append(rel);
    } else {
      // The text is still handed back unresolved, with an empty component table, so the caller
      // must go by the return value.
      output->assign(rel);
      *output_parsed = Parsed();
      return false;
    }
  } else if (rel.size() >= 2 && IsURLSlash(rel[0]) && IsURLSlash(rel[1])) {
    // Two slashes bring a new host, so only the scheme is taken from the base. This has to be
    // tested before the single slash, which would match as well and keep the old host.
    assembled = std::string(base_scheme) + ":";
    assembled.append(rel);
  } else if (!rel.empty() && IsURLSlash(rel[0])) {
    assembled = std::string(before(Parsed::PATH, false));
    assembled.append(rel);
  } else if (rel.empty()) {
    // An empty reference means the base itself, query included, but without its fragment.
    assembled = std::string(before(Parsed::REF, true));
  } else if (rel[0] == '?') {
    assembled = std::string(before(Parsed::QUERY, true));
    assembled.append(rel);
  } else if (rel[0] == '#') {
    assembled = std::string(before(Parsed::REF, true));
    assembled.append(rel);
  } else {
    std::string_view path = ComponentText(base_spec, base_parsed.path);
    // Everything after the last slash is replaced: for path "/b/c" the slash is at 2, the
    // directory is "/b/", and "d" gives "/b/d". A path without a slash counts as "/". Segments
    // such as ".." are joined as they stand and left to Canonicalize.
    const size_t last_slash = path.rfind('/');
    std::string_view directory =
        last_slash == std::string_view::npos ? std::string_view("/")
                                             : path.substr(0, last_slash + 1);
    assembled = std::string(before(Parsed::PATH, false));
    assembled.append(directory);
    assembled.append(rel);
  }
  const bool success =
      Canonicalize(assembled.data(), static_cast<int>(assembled.size()), true,
                   output, output_parsed);
  output_parsed->potentially_dangling_markup |= dangling;
  return success;
}

bool ReplaceComponents(const char* spec,
                       int spec_len,
                       const Parsed& parsed,
                       const Replacements<char>& replacements,
                       std::string* output,
                       Parsed* out_parsed) {
  const URLComponentSource<char>& sources = replacements.sources();
  const Parsed& repl = replacements.components();

  if (replacements.IsSchemeOverridden()) {
    // Read the URL again under the new scheme, then apply the rest.
    std::string rewritten;
    Component new_scheme;
    const bool scheme_ok =
        CanonicalizeScheme(sources.scheme, repl.scheme, &rewritten, &new_scheme);
    const URLComponentSource<char>& s = sources;
    const bool only_scheme = !s.username && !s.password && !s.host &&
                             !s.port && !s.path && !s.query && !s.ref;
    SchemeType old_type;
    SchemeType new_type;
    // This view points into rewritten, so it must not be used after the append further down, which
    // may move the string.
    const std::string_view new_scheme_text(rewritten.data(),
                                           static_cast<size_t>(new_scheme.len));
    const std::string_view old_scheme_text = SchemeText(spec, parsed.scheme);
    if (only_scheme && scheme_ok && parsed.host.is_nonempty() &&
        !SchemeEquals(old_scheme_text, kFileScheme) &&
        !SchemeEquals(new_scheme_text, kFileScheme) &&
        GetStandardSchemeType(spec, parsed.scheme, &old_type) &&
        GetStandardSchemeType(rewritten.data(), new_scheme, &new_type) &&
        old_type == new_type &&
        DefaultPortForScheme(old_scheme_text) ==
            DefaultPortForScheme(new_scheme_text)) {
      // Between standard schemes of one kind the canonical rest of the URL
      // is the same: only the scheme text and the offsets change.
      const int after_colon = parsed.scheme.end() + 1;
      // Nothing after the scheme is checked again, so spec must already be canonical. It must not
      // point into *output either, because the assign would overwrite it before the append reads
      // it.
      output->assign(rewritten);
      output->append(spec + after_colon,
                     static_cast<size_t>(spec_len - after_colon));
      *out_parsed = parsed;
      out_parsed->scheme = Component(0, new_scheme.len);
      const int delta = new_scheme.len - parsed.scheme.len;
      for (Component* component :
           {&out_parsed->username, &out_parsed->password, &out_parsed->host,
            &out_parsed->port, &out_parsed->path, &out_parsed->query,
            &out_parsed->ref}) {
        if (component->is_valid())
          component->begin += delta;
      }
      return true;
    }
    const int after_colon = parsed.scheme.is_valid() ? parsed.scheme.end() + 1 : 0;
    if (spec_len > after_colon)
      rewritten.append(spec + after_colon, static_cast<size_t>(spec_len - after_colon));
    if (only_scheme) {
      // Only the scheme changes: reading the URL again is the whole job.
      return Canonicalize(rewritten.data(), static_cast<int>(rewritten.size()),
                          true, output, out_parsed);
    }
    // The other replacements are held back until the URL has been read under the new scheme,
    // because that reading decides which components it has and where they lie.
    std::string recanonicalized;
    Parsed recanonicalized_parsed;
    Canonicalize(rewritten.data(), static_cast<int>(rewritten.size()), true,
                 &recanonicalized, &recanonicalized_parsed);
    Replacements<char> rest = replacements;
    // With the scheme override cleared, the recursive call passes over this branch, so it goes one
    // level deep.
    rest.SetScheme(nullptr, Component());
    return ReplaceComponents(recanonicalized.data(),
                             static_cast<int>(recanonicalized.size()),
                             recanonicalized_parsed, rest, output, out_parsed);
  }

  // The text of each component after replacement; nullopt when absent.
  const auto pick = [&](const char* source, const Component& replacement,
                        const Component& original) -> std::optional<std::string_view> {
    // The source pointer tells whether the component is touched at all. Null keeps the original; a
    // source with an invalid component removes it; a source with a valid one, even of length 0,
    // replaces it. So an empty query still yields a '?', while a removed one does not.
    if (source) {
      if (!replacement.is_valid())
        return std::nullopt;
      return std::string_view(source + replacement.begin,
                              static_cast<size_t>(replacement.len));
    }
    if (!original.is_valid())
      return std::nullopt;
    return ComponentText(spec, original);
  };
  const auto username = pick(sources.username, repl.username, parsed.username);
  const auto password = pick(sources.password, repl.password, parsed.password);
  const auto host = pick(sources.host, repl.host, parsed.host);
  const auto port = pick(sources.port, repl.port, parsed.port);
  const auto path = pick(sources.path, repl.path, parsed.path);
  const auto query = pick(sources.query, repl.query, parsed.query);
  const auto ref = pick(sources.ref, repl.ref, parsed.ref);

  // Lay the components out in one string with a component table that names
  // them exactly, so each is canonicalised as what it is (a '/' in a new host
  // stays in the host).
  std::string assembled;
  Parsed layout;
  // Records the offset before appending, so delimiters must be pushed between calls to put, never
  // passed to it. Offsets rather than pointers are stored because assembled may move as it grows.
  const auto put = [&](const std::optional<std::string_view>& text,
                       Component* component) {
    if (!text) {
      component->reset();
      return;
    }
    *component = Component(static_cast<int>(assembled.size()),
                           static_cast<int>(text->size()));
    assembled.append(*text);
  };
  put(ComponentText(spec, parsed.scheme), &layout.scheme);
  assembled.push_back(':');

  const std::string_view scheme = ComponentText(spec, parsed.scheme);
  const bool is_file = base::EqualsCaseInsensitiveASCII(scheme, kFileScheme);
  SchemeType scheme_type = SCHEME_WITH_HOST_PORT_AND_USER_INFORMATION;
  const bool is_standard =
      !is_file && GetStandardSchemeType(spec, parsed.scheme, &scheme_type);
  if (is_file || is_standard) {
    assembled.append("//");
    // A password alone still needs this block: it gives ":pw@" in front of the host, with the
    // username left absent.
    if (username || password) {
      put(username, &layout.username);
      if (password) {
        assembled.push_back(':');
        put(password, &layout.password);
      }
      assembled.push_back('@');
    }
    put(host, &layout.host);
    if (port) {
      assembled.push_back(':');
      put(port, &layout.port);
    }
  }
  // For a path URL the block above is skipped, so a new host, port, username or password has no
  // effect; path, query and fragment are still replaced.
  put(path, &layout.path);
  if (query) {
    assembled.push_back('?');
    put(query, &layout.query);
  }
  if (ref) {
    assembled.push_back('#');
    put(ref, &layout.ref);
  }
  layout.potentially_dangling_markup = parsed.potentially_dangling_markup;

  // Cleared only now, since the components picked above may be views into the caller's text and
  // have just been copied into assembled.
  output->clear();
  if (is_file)
    return CanonicalizeFileURL(assembled.data(), layout, output, out_parsed);
  if (is_standard) {
    return CanonicalizeStandardURL(assembled.data(), layout, scheme_type,
                                   output, out_parsed);
  }
  return CanonicalizePathURL(assembled.data(), layout, output, out_parsed);
}

bool DomainIs(std::string_view canonical_host,
              std::string_view canonical_domain) {
  if (canonical_host.empty() || canonical_domain.empty())
    return false;
  // A trailing dot on the host is ignored when the domain has none.
  if (canonical_host.back() == '.' && canonical_domain.back() != '.')
    canonical_host.remove_suffix(1);
  if (canonical_host.size() < canonical_domain.size())
    return false;
  // The match must begin at a label boundary. For domain "example.com", host "a.example.com" gives
  // start 2 with a '.' before it and matches; "badexample.com" gives start 3 with a 'd' before it
  // and does not. A domain that begins with '.' carries the boundary itself.
  const size_t start = canonical_host.size() - canonical_domain.size();
  if (!base::EqualsCaseInsensitiveASCII(canonical_host.substr(start),
                                        canonical_domain)) {
    return false;
  }
  return start == 0 || canonical_domain[0] == '.' ||
         canonical_host[start - 1] == '.';
}

bool HostIsIPAddress(std::string_view host) {
  // Square brackets mark an IPv6 literal in a URL host; the text between them is not examined
  // here.
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
    return true;
  int parts = 0;
  int digits = 0;
  int value = 0;
  for (char c : host) {
    if (c == '.') {
      // An empty group fails at its dot, as in "1..2.3".
      if (digits == 0)
        return false;
      ++parts;
      digits = value = 0;
      continue;
    }
    // The limit of three digits also keeps value from overflowing, since it can reach 999 at most
    // before the range test.
    if (!base::IsAsciiDigit(c) || ++digits > 3)
      return false;
    value = value * 10 + (c - '0');
    if (value > 255)
      return false;
  }
  return digits > 0 && parts == 3;
}

}  // namespace url
