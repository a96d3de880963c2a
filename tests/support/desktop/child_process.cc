/*
 * Starts a program, polls for its exit and ends it on request. The pid from the first function is
 * the only state, and the caller passes it to the other two. A successful wait also reaps the
 * child, so that pid must not be waited on again.
 */
#include "support/desktop/child_process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

extern char** environ;

namespace support {

pid_t spawnProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                   int outFd, int errFd) {
  std::vector<std::string> entries = env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    // Keeps the "=" in the name, so an override of "HOME=" replaces HOME but leaves "HOMEPAGE=x"
    // alone.
    const auto name = entry.substr(0, entry.find('=') + 1);
    const bool replaced = std::any_of(env.begin(), env.end(),
                                      [&](const std::string& x) { return x.starts_with(name); });
    if (!replaced) entries.push_back(entry);
  }
  // These arrays point into `argv` and `entries`, which must stay unchanged until the spawn call
  // returns.
  std::vector<char*> args, envp;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  for (const auto& e : entries) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (outFd >= 0) posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
  if (errFd >= 0) posix_spawn_file_actions_adddup2(&actions, errFd, STDERR_FILENO);
  pid_t pid = -1;
  if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

std::optional<int> waitExit(pid_t pid, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // Checks before looking at the clock, so a zero limit still gives one check.
  do {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  } while (std::chrono::steady_clock::now() < deadline);
  return std::nullopt;
}

void stopProcess(pid_t pid) {
  // Guards against the -1 of a failed start: `kill` takes 0 as the caller's process group and -1
  // as every process it may signal.
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  if (!waitExit(pid, std::chrono::seconds(3))) {
    kill(pid, SIGKILL);
    waitExit(pid, std::chrono::seconds(3));
  }
}

}  // namespace support
