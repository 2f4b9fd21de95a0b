#ifndef BASE_APPLE_BUNDLE_LOCATIONS_H_
#define BASE_APPLE_BUNDLE_LOCATIONS_H_

#include "base/files/file_path.h"

namespace base::apple {

// The application bundle the user launched ("/Applications/Vorn.app"), also
// when the calling code runs in a helper application nested inside it. Taken
// from where the executable lies: the outermost folder ending in ".app" on
// its path; for an executable that is not in a bundle, its own folder.
FilePath OuterBundlePath();

// Makes OuterBundlePath return |file_path|; an empty path brings back the
// executable's bundle.
void SetOverrideOuterBundlePath(const FilePath& file_path);

// The outer bundle of an executable at |executable|, as OuterBundlePath
// derives it.
FilePath OuterBundlePathForExecutable(const FilePath& executable);

}  // namespace base::apple

#endif  // BASE_APPLE_BUNDLE_LOCATIONS_H_
