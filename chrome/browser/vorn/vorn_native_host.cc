#include "chrome/browser/vorn/vorn_native_host.h"

#include <optional>
#include <string>

#include "base/apple/bundle_locations.h"
#include "base/files/file.h"
#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/functional/bind.h"
#include "base/json/json_writer.h"
#include "base/location.h"
#include "base/path_service.h"
#include "base/task/task_traits.h"
#include "base/task/thread_pool.h"
#include "base/values.h"
#include "chrome/browser/vorn/vorn_file_util.h"
#include "chrome/common/chrome_paths.h"

namespace vorn {

void WriteNativeHostManifest(const base::FilePath& helper_path, const base::FilePath& host_dir) {
  // A manifest for a missing helper would only make the extension's connect
  // fail later; an older manifest stays for when the helper comes back.
  if (!base::PathExists(helper_path))
    return;

  base::Value::List origins;
  origins.Append(kClidHostAllowedOrigin);
  base::Value::Dict manifest;
  manifest.Set("name", kClidHostName);
  manifest.Set("description", kClidHostDescription);
  manifest.Set("path", helper_path.value());
  manifest.Set("type", "stdio");
  manifest.Set("allowed_origins", std::move(origins));

  std::string json;
  if (!base::JSONWriter::WriteWithOptions(manifest, base::JSONWriter::OPTIONS_PRETTY_PRINT,
                                          &json)) {
    return;
  }

  const base::FilePath manifest_path = host_dir.Append(kClidHostManifestFileName);
  // Rewriting identical bytes would only touch the file's modification time.
  // Only a regular file is compared, and one longer than the text differs
  // anyway.
  std::string existing;
  if (ReadRegularFileNoFollow(manifest_path, json.size(), &existing) && existing == json)
    return;

  // Anything else in the file's place (a FIFO, a link, a device) goes first:
  // opening it to write could wait for ever, with shutdown waiting on this
  // task, or write where the link leads.
  if (!RemoveUnlessRegularFile(manifest_path))
    return;

  base::File::Error error;
  if (!base::CreateDirectoryAndGetError(host_dir, &error))
    return;
  base::WriteFile(manifest_path, json);
}

void RegisterNativeHosts() {
  base::FilePath host_dir;
  if (!base::PathService::Get(chrome::DIR_USER_NATIVE_MESSAGING, &host_dir))
    return;
  base::FilePath helper_path =
      base::apple::OuterBundlePath().Append("Contents").Append("Helpers").Append(kClidHelperName);
  // Blocking file work stays off the UI thread, at the lowest priority since
  // nothing waits for the manifest; a task not started when shutdown comes is
  // skipped, one under way is finished.
  base::ThreadPool::PostTask(FROM_HERE, {base::TaskPriority::BEST_EFFORT, base::MayBlock()},
                             base::BindOnce(&WriteNativeHostManifest, helper_path, host_dir));
}

}  // namespace vorn
