#ifndef CHROME_BROWSER_VORN_VORN_FILE_UTIL_H_
#define CHROME_BROWSER_VORN_VORN_FILE_UTIL_H_

#include <cstddef>
#include <string>

namespace base {
class FilePath;
}

namespace vorn {

// Files the product finds on disk are outside input: anyone may have put a
// FIFO, a device or a link in their place. These look at the path itself,
// never through a final link, and never wait on what they find.

// True when |path| itself is a regular file (a link to one is not).
bool IsRegularFileNoFollow(const base::FilePath& path);

// Reads |path| into |contents| when it is a regular file (not a link) of at
// most |max_size| bytes. False, with |contents| empty, for anything else:
// missing, unreadable, larger, a link, a FIFO, a device or a folder.
bool ReadRegularFileNoFollow(const base::FilePath& path, size_t max_size, std::string* contents);

// Removes what stands at |path| when it is not a regular file (a link, a
// FIFO, a device, an empty folder), so that a write that follows makes a
// regular file there rather than waiting on or following what it found.
// False when such a thing stays in the way.
bool RemoveUnlessRegularFile(const base::FilePath& path);

}  // namespace vorn

#endif  // CHROME_BROWSER_VORN_VORN_FILE_UTIL_H_
