#pragma once
// The member's Market Collapse alerts setting, kept by the service as the interface preference
// "alerts.market_collapse" and mirrored here for the run: true or none is on, false is off, an
// object {"paused_until": ms since the epoch} is paused until then (on afterwards); anything
// else counts as on. Every change goes through apply(), which tells the listeners and arms a
// timer for the end of a pause, so views notice it without a request. Writes are optimistic: a
// failed one puts the earlier value back only while no later change was applied, so changes
// from the row, the sheet and tiles never undo each other. Main-loop thread only.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "common/observable.h"
#include "core/session/session_api.h"
#include "platform/clock.h"
#include "platform/failure.h"

namespace alerts {

inline constexpr char kMarketCollapsePreferenceKey[] = "alerts.market_collapse";
inline constexpr int kMarketCollapsePauseChoices[] = {5, 10, 15};

class MarketCollapseAlertSetting {
 public:
  using Instant = std::chrono::system_clock::time_point;
  using Done = std::function<void(platform::Result<void>)>;

  explicit MarketCollapseAlertSetting(std::shared_ptr<platform::Clock> clock);

  // The one holder of the run, made on first use on the real clock.
  static MarketCollapseAlertSetting& shared();

  // The session the reads and writes go through; none: nothing is sent.
  void bind(std::optional<core::SessionApi> api);
  bool canSend() const { return api_ && api_->signedIn(); }

  const nlohmann::json& value() const { return value_; }
  std::optional<Instant> pausedUntil() const;
  bool isOff() const { return value_.is_boolean() && !value_.get<bool>(); }
  bool isSilenced() const { return isOff() || pausedUntil().has_value(); }

  // The one way the value changes.
  void apply(nlohmann::json value);
  // Signed out: back to none, writes in flight dropped.
  void clear();

  // Reads the stored value and applies it, unless a change was applied meanwhile. Without a
  // session nothing is sent and `done` is not called.
  void load(Done done = {});
  // Applies the value at once and stores it; `done` gets the write's outcome after any rollback.
  // Without a session nothing changes and `done` is not called.
  void write(nlohmann::json value, Done done = {});
  void turnOff(Done done = {}) { write(false, std::move(done)); }
  void turnOn(Done done = {}) { write(true, std::move(done)); }
  void pause(int minutes, Done done = {});

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return notifier_.observe(std::move(listener));
  }

 private:
  std::shared_ptr<platform::Clock> clock_;
  std::optional<core::SessionApi> api_;
  nlohmann::json value_;
  std::uint64_t applied_ = 0;  // counts every apply
  platform::Timer resume_;
  std::uint64_t nextCall_ = 0;
  std::map<std::uint64_t, core::ApiCall> calls_;
  common::ChangeNotifier notifier_;
};

// The local time of the instant as "HH:MM".
std::string formatPauseUntil(MarketCollapseAlertSetting::Instant instant);

}  // namespace alerts
