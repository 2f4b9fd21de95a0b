#include "base/process/launch.h"

#include <signal.h>
#include <spawn.h>
#include <sys/types.h>

extern char** environ;

namespace base {

Process LaunchProcess(const CommandLine& cmdline, const LaunchOptions& options) {
  return LaunchProcess(cmdline.argv(), options);
}

Process LaunchProcess(const std::vector<std::string>& argv, const LaunchOptions& options) {
  if (argv.empty() || argv[0].empty())
    return Process();

  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& arg : argv)
    args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);

  // The browser's threads may block signals or catch them; a child must not
  // inherit either, or it could not be stopped the ordinary way.
  posix_spawnattr_t attr;
  if (posix_spawnattr_init(&attr) != 0)
    return Process();
  sigset_t empty_mask;
  sigemptyset(&empty_mask);
  sigset_t defaults;
  sigemptyset(&defaults);
  for (int sig : {SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGTERM, SIGCHLD, SIGUSR1, SIGUSR2, SIGALRM})
    sigaddset(&defaults, sig);
  posix_spawnattr_setsigmask(&attr, &empty_mask);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  pid_t pid = 0;
  // glibc's posix_spawnp reports a failed exec as its result, so a missing
  // program never leaves a half-started child behind.
  int result = posix_spawnp(&pid, args[0], nullptr, &attr, args.data(), environ);
  posix_spawnattr_destroy(&attr);
  if (result != 0 || pid <= 0)
    return Process();
  return Process(pid);
}

}  // namespace base
