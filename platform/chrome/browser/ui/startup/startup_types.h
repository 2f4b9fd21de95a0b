// Copyright The Vorn Authors.

#ifndef CHROME_BROWSER_UI_STARTUP_STARTUP_TYPES_H_
#define CHROME_BROWSER_UI_STARTUP_STARTUP_TYPES_H_

namespace chrome::startup {

enum class IsFirstRun {
  kNo,
  kYes,
};

}  // namespace chrome::startup

#endif  // CHROME_BROWSER_UI_STARTUP_STARTUP_TYPES_H_
