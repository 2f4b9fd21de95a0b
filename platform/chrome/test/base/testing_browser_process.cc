/*
 * Manages the global testing browser process behind g_browser_process.
 */
#include "chrome/test/base/testing_browser_process.h"

void TestingBrowserProcess::CreateInstance() {
  // A second call replaces the instance instead of leaking it; with none there, the delete does
  // nothing.
  DeleteInstance();
  g_browser_process = new TestingBrowserProcess();
}

void TestingBrowserProcess::DeleteInstance() {
  delete g_browser_process;
  g_browser_process = nullptr;
}

TestingBrowserProcess* TestingBrowserProcess::GetGlobal() {
  return static_cast<TestingBrowserProcess*>(g_browser_process);
}
