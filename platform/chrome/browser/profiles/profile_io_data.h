// Copyright The Vorn Authors.

#ifndef CHROME_BROWSER_PROFILES_PROFILE_IO_DATA_H_
#define CHROME_BROWSER_PROFILES_PROFILE_IO_DATA_H_

#include <string>

class ProfileIOData {
 public:
  // Whether the browser loads |scheme| (lower case) itself.
  static bool IsHandledProtocol(const std::string& scheme);
};

#endif  // CHROME_BROWSER_PROFILES_PROFILE_IO_DATA_H_
