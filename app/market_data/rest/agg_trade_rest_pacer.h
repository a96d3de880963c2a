#pragma once
// Process-wide pacing of the aggregated-trade history pages: at most 15 in any 60 s, one a minute
// while the exchange reports a used weight of 1800 or more, none while a retry-after block runs.

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/clock.h"

namespace market_data {

class AggTradeRestPacer {
 public:
  static constexpr int kMaxRequestsPerWindow = 15;
  static constexpr std::chrono::seconds kWindow{60};
  static constexpr long long kHeavyWeight = 1800;

  explicit AggTradeRestPacer(std::shared_ptr<platform::Clock> clock);

  // The one pacer of the run, on the GLib clock.
  static AggTradeRestPacer& shared();

  // True records the request.
  bool mayRequestAggTrades();
  // The "x-mbx-used-weight-1m" value of an answer; empty or unreadable records no weight.
  void recordUsedWeight(std::optional<std::string_view> header);
  void blockAggTradeRequests(std::chrono::milliseconds duration);

 private:
  std::shared_ptr<platform::Clock> clock_;
  std::optional<std::chrono::system_clock::time_point> blockedUntil_;
  std::optional<long long> lastUsedWeight_;
  std::deque<std::chrono::system_clock::time_point> recent_;  // oldest first
};

}  // namespace market_data
