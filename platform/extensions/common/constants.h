#ifndef EXTENSIONS_COMMON_CONSTANTS_H_
#define EXTENSIONS_COMMON_CONSTANTS_H_

namespace extensions {

// The manifest at the top of every extension folder.
inline constexpr char kManifestFilename[] = "manifest.json";

// The folder of installed (non-component) extensions in a profile.
inline constexpr char kInstallDirectoryName[] = "Extensions";

}  // namespace extensions

#endif  // EXTENSIONS_COMMON_CONSTANTS_H_
