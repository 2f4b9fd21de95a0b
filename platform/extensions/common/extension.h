#ifndef EXTENSIONS_COMMON_EXTENSION_H_
#define EXTENSIONS_COMMON_EXTENSION_H_

#include <string>

#include "base/files/file_path.h"
#include "base/memory/ref_counted.h"
#include "base/memory/scoped_refptr.h"
#include "base/values.h"
#include "extensions/common/extension_id.h"
#include "extensions/common/manifest_location.h"

namespace extensions {

// A loaded extension: its id, the folder it runs from, where it was
// installed from and its parsed manifest. Immutable once created.
class Extension : public base::RefCountedThreadSafe<Extension> {
 public:
  enum InitFromValueFlags { NO_FLAGS = 0 };

  // Null, with |error| set, when |explicit_id| is not a well-formed id.
  static scoped_refptr<Extension> Create(const base::FilePath& path,
                                         mojom::ManifestLocation location,
                                         const base::Value::Dict& value,
                                         int flags,
                                         const ExtensionId& explicit_id,
                                         std::string* error);

  // True for 32 lower-case letters a to p.
  static bool IdIsValid(const std::string& id);

  Extension(const Extension&) = delete;
  Extension& operator=(const Extension&) = delete;

  const ExtensionId& id() const { return id_; }
  const base::FilePath& path() const { return path_; }
  mojom::ManifestLocation location() const { return location_; }
  const std::string& name() const { return name_; }
  const base::Value::Dict& manifest_dict() const { return manifest_; }

 private:
  friend class base::RefCountedThreadSafe<Extension>;

  Extension(const base::FilePath& path,
            mojom::ManifestLocation location,
            base::Value::Dict manifest,
            ExtensionId id);
  ~Extension();

  const base::FilePath path_;
  const mojom::ManifestLocation location_;
  const base::Value::Dict manifest_;
  const ExtensionId id_;
  std::string name_;
};

}  // namespace extensions

#endif  // EXTENSIONS_COMMON_EXTENSION_H_
