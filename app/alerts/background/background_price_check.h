#pragma once
// The price alerts while the screens are not in front: the list kept fresh (at most one load a
// minute), the alerts' coins priced in one batch, every armed alert whose target was crossed
// reported, every-time alerts whose price moved back rearmed, and the notification raised when
// the server's trigger answer says so. The alerts stay the server's JSON objects.

#include <chrono>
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

namespace alerts::background {

using TickerPrices = std::map<std::string, double, std::less<>>;

struct BackgroundPriceCheckState {
  std::vector<nlohmann::json> alerts;
  std::optional<std::chrono::system_clock::time_point> lastLoad;
  bool busy = false;
  std::optional<std::chrono::system_clock::time_point> pricesBlockedUntil;
};

class BackgroundPriceCheck {
 public:
  using Done = std::function<void(bool stop)>;

  explicit BackgroundPriceCheck(DataSyncConnections connections)
      : connections_(std::move(connections)) {}

  BackgroundPriceCheckState& state() { return state_; }
  // `done` with true when the service must stop (no session, or the stored one was refused).
  void run(Done done);

  // The last prices of `symbols` ("BTCUSDT"): one request a symbol for up to five, else one for
  // all; none when the exchange limited the batch (418, 429).
  void fetchBatchTickerPrices(const DataSyncSession& session, std::set<std::string> symbols,
                              std::function<void(std::optional<TickerPrices>)> done);

 private:
  void listed();
  void step(std::size_t index);
  void replaceAlert(const nlohmann::json& alert);

  DataSyncConnections connections_;
  BackgroundPriceCheckState state_;
  BackgroundCheckEnd end_{state_.busy, "Background price alert check failed: "};
  // The check under way.
  DataSyncSession session_;
  std::vector<nlohmann::json> enabled_;
  TickerPrices prices_;
  platform::RequestHandle request_;
  std::vector<platform::RequestHandle> tickerRequests_;
};

}  // namespace alerts::background
