#pragma once
// Child processes for tests that start real programs (the bundled program, Xvfb, a window
// manager). posix_spawn, not fork: a test process has threads, and a forked child may not
// allocate before it execs.

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace support {

// Starts `argv` (searched on PATH) with this process's environment, `env` ("NAME=value")
// replacing or adding entries; `outFd`/`errFd` become its standard output and error when set.
// -1 when it could not be started.
pid_t spawnProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env = {},
                   int outFd = -1, int errFd = -1);

// The exit status (-1 for a signal), or none while the process still runs after `limit`.
std::optional<int> waitExit(pid_t pid, std::chrono::milliseconds limit);

// SIGTERM, then SIGKILL if it has not ended within a few seconds; reaps it either way.
void stopProcess(pid_t pid);

}  // namespace support
