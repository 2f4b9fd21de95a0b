/*
 * Spawns a child with its output and error streams on two pipes, collects both at once, then reaps
 * it and folds its wait status into one number. Reading comes before waitpid because a child
 * blocked on a full pipe would never exit.
 */
#include "chrome/browser/vorn/shell/test/browser_run.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string_view>

#include "base/check.h"

extern char** environ;

BrowserRun RunBrowserProgram(const std::string& executable,
                             const std::vector<std::string>& args,
                             const base::FilePath& tmp_dir) {
  std::vector<std::string> argv_strings = {executable};
  argv_strings.insert(argv_strings.end(), args.begin(), args.end());
  // These pointers lead into argv_strings, which must not change until the spawn is done.
  std::vector<char*> argv;
  for (std::string& arg : argv_strings)
    argv.push_back(arg.data());
  argv.push_back(nullptr);

  std::vector<std::string> env_strings;
  for (char** e = environ; *e; ++e) {
    // The inherited entry is dropped only when a replacement follows, so the child never sees two.
    if (tmp_dir.empty() || !std::string_view(*e).starts_with("TMPDIR="))
      env_strings.push_back(*e);
  }
  if (!tmp_dir.empty())
    env_strings.push_back("TMPDIR=" + tmp_dir.value());
  std::vector<char*> env;
  for (std::string& entry : env_strings)
    env.push_back(entry.data());
  env.push_back(nullptr);

  int out_pipe[2];
  int err_pipe[2];
  // The child loses these descriptors at exec, while the dup2 copies on 1 and 2 stay open.
  CHECK_EQ(0, pipe2(out_pipe, O_CLOEXEC));
  CHECK_EQ(0, pipe2(err_pipe, O_CLOEXEC));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out_pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err_pipe[1], STDERR_FILENO);
  pid_t pid = 0;
  CHECK_EQ(0, posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.data()));
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held a write end, read would never return 0 and the loop below would not
  // finish.
  close(out_pipe[1]);
  close(err_pipe[1]);

  BrowserRun run;
  pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
  std::string* sinks[2] = {&run.out, &run.err};
  int open_streams = 2;
  while (open_streams) {
    if (poll(fds, 2, -1) < 0) {
      CHECK_EQ(EINTR, errno);
      continue;
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !fds[i].revents)
        continue;
      char buffer[4096];
      ssize_t n = read(fds[i].fd, buffer, sizeof(buffer));
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        close(fds[i].fd);
        // poll skips negative descriptors and zeroes their revents.
        fds[i].fd = -1;
        --open_streams;
      }
    }
  }
  int status = 0;
  CHECK_EQ(pid, waitpid(pid, &status, 0));
  // Exit code 3 stays 3; death by SIGKILL (9) gives 137.
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}
