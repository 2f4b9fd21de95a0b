#include <gtest/gtest.h>

#include "base/command_line.h"
#include "base/logging.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Death tests fork from a process with threads (the thread pool).
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  base::CommandLine::Init(argc, argv);
  return RUN_ALL_TESTS();
}
