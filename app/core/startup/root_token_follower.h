#pragma once
// What the root does with the session token at every build: the alert monitors follow the
// token, and the release check runs once for every new non-empty token. Both act after the
// current frame, on the tree the build produced.

#include <functional>
#include <optional>
#include <string>

namespace core {

// The two foreground alert monitors as the root drives them.
struct AlertMonitorControl {
  std::function<std::optional<std::string>()> priceMonitorToken;
  std::function<void()> reset;                    // price monitor, then RSI-divergence monitor
  std::function<void(const std::string&)> start;  // price monitor, then RSI-divergence monitor
};

class RootTokenFollower {
 public:
  using AfterFrame = std::function<void(std::function<void()>)>;

  RootTokenFollower(AlertMonitorControl monitors, std::function<void()> runReleaseCheck,
                    AfterFrame afterFrame);

  void follow(const std::optional<std::string>& token);
  const std::optional<std::string>& lastReleaseCheckToken() const { return lastReleaseToken_; }

 private:
  AlertMonitorControl monitors_;
  std::function<void()> runReleaseCheck_;
  AfterFrame afterFrame_;
  std::optional<std::string> lastReleaseToken_;
};

}  // namespace core
