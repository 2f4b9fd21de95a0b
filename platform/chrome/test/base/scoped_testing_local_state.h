#ifndef CHROME_TEST_BASE_SCOPED_TESTING_LOCAL_STATE_H_
#define CHROME_TEST_BASE_SCOPED_TESTING_LOCAL_STATE_H_

#include "components/prefs/testing_pref_service.h"

// An in-memory Local State with every key of the browser's registration list,
// installed in the testing browser process while alive (which it creates if
// there is none).
class ScopedTestingLocalState {
 public:
  ScopedTestingLocalState();
  ScopedTestingLocalState(const ScopedTestingLocalState&) = delete;
  ScopedTestingLocalState& operator=(const ScopedTestingLocalState&) = delete;
  ~ScopedTestingLocalState();

  TestingPrefServiceSimple* Get() { return &local_state_; }

 private:
  TestingPrefServiceSimple local_state_;
  bool created_browser_process_ = false;
};

#endif  // CHROME_TEST_BASE_SCOPED_TESTING_LOCAL_STATE_H_
