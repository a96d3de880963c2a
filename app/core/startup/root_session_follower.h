#pragma once
// What the root does with the session at every build: the alert monitors follow the session's
// key (`SessionApi::sessionKey`, new at every sign-in, restore and workspace switch), and the
// release check runs once for every new session. Both act after the current frame, on the tree
// the build produced. The token itself never leaves the session.

#include <functional>
#include <optional>
#include <string>

namespace core {

// The two foreground alert monitors as the root drives them.
struct AlertMonitorControl {
  std::function<std::optional<std::string>()> priceMonitorSession;
  std::function<void()> reset;                    // price monitor, then RSI-divergence monitor
  std::function<void(const std::string&)> start;  // price monitor, then RSI-divergence monitor
};

class RootSessionFollower {
 public:
  using AfterFrame = std::function<void(std::function<void()>)>;

  RootSessionFollower(AlertMonitorControl monitors, std::function<void()> runReleaseCheck,
                      AfterFrame afterFrame);

  // `sessionKey`: none (or empty) while signed out.
  void follow(const std::optional<std::string>& sessionKey);
  const std::optional<std::string>& lastReleaseCheckSession() const { return lastReleaseSession_; }

 private:
  AlertMonitorControl monitors_;
  std::function<void()> runReleaseCheck_;
  AfterFrame afterFrame_;
  std::optional<std::string> lastReleaseSession_;
};

}  // namespace core
