#pragma once
// The RSI-divergence alerts while the screens are not in front: each newly closed candle of an
// alert's timeframe checked once (the confirmed check, 200 candles), and while the candle after
// it is still open, each newly closed candle of the shorter timeframe (the early check, 3
// candles) against the last confirmed candles when they ended on an RSI extreme. A divergence is
// reported; the server's answer decides whether it notifies. Boundaries count 3 s late.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "alerts/background/background_check_end.h"
#include "alerts/background/data_sync_connections.h"
#include "alerts/background/data_sync_session.h"
#include "indicators/rsi_divergence.h"

namespace alerts::background {

struct RsiCandles {
  std::vector<double> highs, lows, closes;
};

struct BackgroundRsiCheckState {
  std::vector<nlohmann::json> alerts;
  std::optional<std::chrono::system_clock::time_point> lastLoad;
  bool busy = false;
  // By alert id: the open time of the last closed candle checked, the candles of that check
  // while an early check may follow, and the last shorter candle checked early.
  std::map<std::int64_t, std::int64_t> evaluatedBar;
  std::map<std::int64_t, std::pair<std::int64_t, RsiCandles>> snapshot;
  std::map<std::int64_t, std::int64_t> earlyBar;
  std::set<std::string, std::less<>> notifiedKeys;
};

class BackgroundRsiCheck {
 public:
  using Done = std::function<void(bool stop)>;

  explicit BackgroundRsiCheck(DataSyncConnections connections)
      : connections_(std::move(connections)) {}

  BackgroundRsiCheckState& state() { return state_; }
  // `done` with true when the service must stop.
  void run(Done done);

 private:
  struct Report {
    indicators::RsiDivergenceKind kind;
    std::int64_t signalMs;
    bool early;
  };
  void listed();
  void check(std::size_t index);
  void confirmed(std::size_t index, std::int64_t open, std::int64_t closed);
  void early(std::size_t index, std::int64_t open, std::int64_t closed);
  void report(std::size_t index, std::vector<Report> reports, std::size_t at);

  DataSyncConnections connections_;
  BackgroundRsiCheckState state_;
  BackgroundCheckEnd end_{state_.busy, "Background RSI divergence check failed: "};
  DataSyncSession session_;
  std::vector<nlohmann::json> enabled_;
  std::int64_t lateNowMs_ = 0;
  platform::RequestHandle request_;
};

}  // namespace alerts::background
