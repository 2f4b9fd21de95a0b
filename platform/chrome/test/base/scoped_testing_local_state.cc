/*
 * Installs a registered in-memory Local State in the testing browser process and takes it out
 * again.
 */
#include "chrome/test/base/scoped_testing_local_state.h"

#include "chrome/browser/prefs/browser_prefs.h"
#include "chrome/test/base/testing_browser_process.h"

ScopedTestingLocalState::ScopedTestingLocalState() {
  RegisterLocalState(local_state_.registry());
  if (!g_browser_process) {
    TestingBrowserProcess::CreateInstance();
    // Remembered so that the destructor deletes only a process made here, not one the test already
    // had.
    created_browser_process_ = true;
  }
  TestingBrowserProcess::GetGlobal()->SetLocalState(&local_state_);
}

ScopedTestingLocalState::~ScopedTestingLocalState() {
  if (g_browser_process)
    TestingBrowserProcess::GetGlobal()->SetLocalState(nullptr);
  if (created_browser_process_)
    TestingBrowserProcess::DeleteInstance();
}
