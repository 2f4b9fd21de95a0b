#ifndef EXTENSIONS_COMMON_MANIFEST_LOCATION_H_
#define EXTENSIONS_COMMON_MANIFEST_LOCATION_H_

namespace extensions {
namespace mojom {

// Where an extension was loaded from. The values are stored in the profile's
// install records, so they never change.
enum class ManifestLocation {
  kInvalidLocation = 0,
  kInternal = 1,
  kExternalPref = 2,
  kExternalRegistry = 3,
  kUnpacked = 4,
  kComponent = 5,
  kExternalPrefDownload = 6,
  kExternalPolicyDownload = 7,
  kCommandLine = 8,
  kExternalPolicy = 9,
  kExternalComponent = 10,
};

}  // namespace mojom
}  // namespace extensions

#endif  // EXTENSIONS_COMMON_MANIFEST_LOCATION_H_
