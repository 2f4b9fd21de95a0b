#ifndef CHROME_BROWSER_EXTENSIONS_CHROME_EXTENSION_SYSTEM_H_
#define CHROME_BROWSER_EXTENSIONS_CHROME_EXTENSION_SYSTEM_H_

#include <memory>

#include "base/one_shot_event.h"
#include "extensions/browser/extension_system.h"

class Profile;

namespace extensions {

class ComponentLoader;

// The extension system of a regular profile; its off-the-record profile
// uses the same one.
class ChromeExtensionSystem : public ExtensionSystem {
 public:
  // The part of the system that a regular profile and its off-the-record
  // profile share: the component loader and the start-up of extensions.
  class Shared {
   public:
    explicit Shared(Profile* profile);
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;
    ~Shared();

    // Adds the default component extensions, loads every registered
    // component extension, then becomes ready.
    void Init(bool extensions_enabled);

    bool initialized() const { return initialized_; }
    bool is_ready() const { return is_ready_; }
    const base::OneShotEvent& ready() const { return ready_; }
    ComponentLoader* component_loader() { return component_loader_.get(); }

   private:
    Profile* const profile_;
    std::unique_ptr<ComponentLoader> component_loader_;
    bool initialized_ = false;
    bool is_ready_ = false;
    base::OneShotEvent ready_;
  };

  explicit ChromeExtensionSystem(Profile* profile);
  ChromeExtensionSystem(const ChromeExtensionSystem&) = delete;
  ChromeExtensionSystem& operator=(const ChromeExtensionSystem&) = delete;
  ~ChromeExtensionSystem() override;

  // ExtensionSystem:
  void InitForRegularProfile(bool extensions_enabled) override;
  bool is_ready() const override;
  const base::OneShotEvent& ready() const override;

  ComponentLoader* component_loader();
  Shared* shared() { return shared_.get(); }

 private:
  Profile* const profile_;
  std::unique_ptr<Shared> shared_;
};

}  // namespace extensions

#endif  // CHROME_BROWSER_EXTENSIONS_CHROME_EXTENSION_SYSTEM_H_
