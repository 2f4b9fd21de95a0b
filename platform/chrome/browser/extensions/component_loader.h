#ifndef CHROME_BROWSER_EXTENSIONS_COMPONENT_LOADER_H_
#define CHROME_BROWSER_EXTENSIONS_COMPONENT_LOADER_H_

#include <map>
#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/values.h"
#include "extensions/common/extension_id.h"

class Profile;

namespace content {
class BrowserContext;
}

namespace extensions {

// The component extensions of one profile: the browser's own extensions,
// registered here by manifest and folder and loaded with the profile's
// extension system.
class ComponentLoader {
 public:
  struct ComponentExtensionInfo {
    // A relative |root_directory| is taken relative to the browser's
    // resources folder.
    ComponentExtensionInfo(base::Value::Dict manifest_param,
                           const base::FilePath& root_directory);
    ComponentExtensionInfo(ComponentExtensionInfo&&);
    ComponentExtensionInfo& operator=(ComponentExtensionInfo&&);
    ~ComponentExtensionInfo();

    base::Value::Dict manifest;
    base::FilePath root_directory;
    // Empty when the manifest has no usable "key".
    ExtensionId extension_id;
  };

  explicit ComponentLoader(Profile* profile);
  ComponentLoader(const ComponentLoader&) = delete;
  ComponentLoader& operator=(const ComponentLoader&) = delete;
  ~ComponentLoader();

  // The loader of |context|'s regular profile.
  static ComponentLoader* Get(content::BrowserContext* context);

  Profile* profile() const { return profile_; }

  // The registered component extensions, in the order they were added.
  const std::vector<ComponentExtensionInfo>& component_extensions() const {
    return component_extensions_;
  }
  size_t registered_extensions_count() const { return component_extensions_.size(); }
  bool Exists(const ExtensionId& id) const;

  // Registers a component extension; the id comes from the manifest's "key".
  // Returns the id, or an empty id with nothing registered when the manifest
  // has no usable key or the component allow-list refuses the id. The
  // extension is loaded at once when the extension system is ready, else
  // with the others by LoadAll().
  ExtensionId Add(base::Value::Dict parsed_manifest, const base::FilePath& root_directory);

  // Loads every registered component extension.
  void LoadAll();

  // Adds the browser's default component extensions.
  void AddDefaultComponentExtensions(bool skip_session_components);

  // Gives a manifest whose "key" is |key| the id |id| instead of the one its
  // key hashes to, so tests can stand in for a signing key they don't have.
  void SetIdForKeyForTesting(const std::string& key, const ExtensionId& id);

 private:
  ExtensionId Add(base::Value::Dict parsed_manifest,
                  const base::FilePath& root_directory,
                  bool skip_allowlist);
  void AddDefaultComponentExtensionsWithBackgroundPages(bool skip_session_components);
  void Load(const ComponentExtensionInfo& info);

  Profile* const profile_;
  std::vector<ComponentExtensionInfo> component_extensions_;
  std::map<std::string, ExtensionId> id_for_key_for_testing_;
};

}  // namespace extensions

#endif  // CHROME_BROWSER_EXTENSIONS_COMPONENT_LOADER_H_
