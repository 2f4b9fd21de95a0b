#ifndef CHROME_BROWSER_VORN_VORN_NATIVE_HOST_H_
#define CHROME_BROWSER_VORN_VORN_NATIVE_HOST_H_

namespace base {
class FilePath;
}

namespace vorn {

// The device-identifier helper's native messaging host, which only the
// companion extension may start.
inline constexpr char kClidHostName[] = "com.vorn.clid";
inline constexpr char kClidHostManifestFileName[] = "com.vorn.clid.json";
inline constexpr char kClidHelperName[] = "vorn-clid-helper";
inline constexpr char kClidHostDescription[] = "Vorn device CLID helper";
inline constexpr char kClidHostAllowedOrigin[] =
    "chrome-extension://dopehphockekfopobbegdgfcdpgoalbn/";

// Posts the write of the helper's manifest into the user-level native
// messaging host folder to the thread pool and returns at once. Browser
// start-up calls it on the UI thread; nothing happens when the folder is
// unknown.
void RegisterNativeHosts();

// Writes the manifest for the helper at |helper_path| into |host_dir|
// ("com.vorn.clid.json"), creating the folder when needed. Leaves the file
// alone when the helper is missing or the file already holds the same text.
// Whatever stands in the file's place that is not a regular file is replaced,
// or left alone when it can't be removed. Blocks on the file system but never
// waits on a FIFO; every failure is quiet.
void WriteNativeHostManifest(const base::FilePath& helper_path, const base::FilePath& host_dir);

}  // namespace vorn

#endif  // CHROME_BROWSER_VORN_VORN_NATIVE_HOST_H_
