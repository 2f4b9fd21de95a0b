#ifndef CONTENT_PUBLIC_BROWSER_BROWSER_CONTEXT_H_
#define CONTENT_PUBLIC_BROWSER_BROWSER_CONTEXT_H_

#include "base/files/file_path.h"
#include "base/supports_user_data.h"

namespace content {

// The content layer's view of a profile: where its data lives and whether it
// is off the record.
class BrowserContext : public base::SupportsUserData {
 public:
  BrowserContext() = default;
  ~BrowserContext() override = default;

  virtual base::FilePath GetPath() const = 0;
  virtual bool IsOffTheRecord() const = 0;
};

}  // namespace content

#endif  // CONTENT_PUBLIC_BROWSER_BROWSER_CONTEXT_H_
