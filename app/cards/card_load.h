#pragma once
// The run counter under every card's load cycle (cards/load_cycle.h). Each run of a load takes the
// next number of its CardLoad; an answer is applied only while its run is still the newest, so an
// older, slower answer never overwrites a newer one. The calls of the runs are owned here:
// when the load goes (its screen closed) no answer is delivered at all.
// RefreshTimer is the cards' periodic refresh: its period spread once at random by ±20 %, and
// its ticks skipped while the member is away. Main-loop thread only.

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/rest/api_client.h"
#include "core/startup/app_foreground_state.h"
#include "platform/clock.h"

namespace cards {

class CardLoad {
 public:
  using Run = std::uint64_t;

  // A new run; every earlier one is stale from now on.
  Run begin() { return ++newest_; }
  bool current(Run run) const { return run == newest_; }
  Run newest() const { return newest_; }
  // Keeps `call` until it is answered or the load goes.
  void keep(core::ApiCall call);
  // Every run so far is stale and its calls are dropped unanswered.
  void dropAll() {
    calls_.clear();
    ++newest_;
  }

 private:
  Run newest_ = 0;
  std::vector<core::ApiCall> calls_;
};

class RefreshTimer {
 public:
  // Starts at once; `random` gives r in [0, 1] (GLib's generator when empty) for
  // common::jitterDuration, taken to the millisecond. A tick that
  // finds `foreground` away does nothing.
  RefreshTimer(platform::Clock& clock, const core::AppForegroundState& foreground,
               std::chrono::milliseconds period, std::function<void()> tick,
               std::function<double()> random = {});
  std::chrono::milliseconds period() const { return period_; }
  bool running() const { return static_cast<bool>(timer_); }
  void stop() { timer_.cancel(); }

 private:
  std::chrono::milliseconds period_;
  platform::Timer timer_;
};

}  // namespace cards
