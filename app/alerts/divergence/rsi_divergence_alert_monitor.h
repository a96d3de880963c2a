#pragma once
// The member's RSI-divergence alerts and their checks at each candle close. Once started with a
// session it reloads the alerts every minute and every 10 s checks each enabled alert whose
// candle closed (3 s after its end): 200 candles of the coin, the divergences the closed candle
// confirms; while that candle's RSI is an extreme, each closed candle of the shorter timeframe
// tests the forming candle early. A divergence is reported to the service, which answers whether
// it may notify; an early and a confirmed find of one pivot share a key, and each key notifies
// once in a run, across sign-ins. A report lost to the network or a time-out is made again at
// the next cycles, with the same signal time, until its candle's period ends; one the service
// refuses is not. Main-loop thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "alerts/divergence/rsi_divergence_alert_record.h"
#include "alerts/price/price_alert_monitor.h"
#include "common/observable.h"
#include "core/rest/api_client.h"
#include "core/session/session_api.h"
#include "indicators/rsi_divergence.h"
#include "market_data/candle.h"
#include "market_data/market_data_context.h"
#include "market_data/rest/exchange_kline_client.h"
#include "platform/clock.h"

namespace alerts {

inline constexpr std::chrono::seconds kRsiDivergenceCheckPeriod{10};
inline constexpr std::chrono::seconds kRsiDivergenceReloadPeriod{60};
inline constexpr std::int64_t kRsiCandleSettleMs = 3000;
inline constexpr int kRsiDivergenceCandles = 200;

struct RsiDivergenceTrigger {
  RsiDivergenceAlertRecord alert;
  bool early = false;  // confirmed before its candle closed
  bool up = false;
  std::int64_t signalMs = 0;
  common::Instant time{};
  bool live = false;  // seen in this run, not restored from the service's record
};

// The candles of a normalised symbol and a timeframe.
using RsiCandleSource = std::function<market_data::FetchHandle(
    const std::string& symbol, const std::string& timeframe, market_data::CandlesDone done)>;

struct RsiDivergenceConnections {
  std::shared_ptr<platform::Clock> clock;
  core::SessionApi api;
  market_data::MarketDataContext market;
  // None: a new exchange client per fetch, kRsiDivergenceCandles candles.
  RsiCandleSource candles{};
};

// What a closed candle's check finds in the closed candles up to it: whether that candle's RSI
// is an extreme (the forming candle is then watched early) and the divergences it confirms,
// those whose second pivot is the candle before it.
struct RsiConfirmedFind {
  bool extreme = false;
  std::vector<indicators::RsiDivergenceSignal> signals;
};
RsiConfirmedFind findConfirmedRsiDivergences(const market_data::Candles& closed);
// The divergence whose second pivot is the last closed candle, with a shorter candle's close as
// the forming one.
std::optional<indicators::RsiDivergenceSignal> findEarlyRsiDivergence(
    const market_data::Candles& closed, double formingClose);

// Which check one alert is due at the cycle's time `t` (now less the settle delay), from the
// candle its confirmed check last completed, the candle of its early candidate and the shorter
// candle its early check last examined.
struct RsiCheckState {
  std::optional<std::int64_t> confirmedMs{};
  std::optional<std::int64_t> candidateMs{};
  std::optional<std::int64_t> earlyMs{};
};
struct RsiDueCheck {
  enum class Kind { none, confirmed, early };
  Kind kind = Kind::none;
  std::int64_t closedMs = 0;   // the last closed candle
  std::int64_t formingMs = 0;  // the forming one
  std::int64_t earlyMs = 0;    // the last closed shorter candle, for an early check
};
RsiDueCheck rsiDivergenceCheckDue(const RsiDivergenceTimeframe& frame, std::int64_t t,
                                  const RsiCheckState& state);

class RsiDivergenceAlertMonitor {
 public:
  // Called for a divergence the service allows to notify, with the alert as it was before.
  using TriggerHook = std::function<void(const RsiDivergenceAlertRecord&, bool up,
                                         std::int64_t signalMs, bool early)>;
  using SaveDone = std::function<void(platform::Result<void>)>;

  explicit RsiDivergenceAlertMonitor(RsiDivergenceConnections connections);
  ~RsiDivergenceAlertMonitor();
  RsiDivergenceAlertMonitor(const RsiDivergenceAlertMonitor&) = delete;
  RsiDivergenceAlertMonitor& operator=(const RsiDivergenceAlertMonitor&) = delete;

  // A new session key (the session's, never its token) resets and starts the timers and a
  // load; the held one changes nothing.
  void start(const std::string& sessionKey);
  // Forgets the session, its alerts, check state and recent triggers; the notified keys stay.
  void reset();
  const std::optional<std::string>& sessionKey() const { return sessionKey_; }
  bool signedIn() const { return sessionKey_.has_value(); }
  const std::vector<RsiDivergenceAlertRecord>& alerts() const { return alerts_; }
  const std::vector<RsiDivergenceTrigger>& recentTriggers() const { return recent_; }
  void setTriggerHook(TriggerHook hook) { onTriggered_ = std::move(hook); }

  void loadRsiDivergenceAlerts();
  // Ignored without a session.
  void applyRsiDivergenceAlertList(const nlohmann::json& answer);
  void checkRsiDivergenceAlerts();
  void recordRsiDivergenceTrigger(const RsiDivergenceAlertRecord& alert, bool up,
                                  std::int64_t signalMs, bool live, bool early = false,
                                  std::optional<common::Instant> time = std::nullopt);
  // The first alert of the coin (by its normalised form) and timeframe.
  std::optional<RsiDivergenceAlertRecord> findRsiDivergenceAlert(std::string_view coin,
                                                                 std::string_view timeframe) const;
  // Switches the coin's timeframe on or off at the service; the saved record takes the place of
  // its id at the end of the list. Fails at once without a session.
  [[nodiscard]] core::ApiCall saveRsiDivergenceAlert(std::string_view symbol,
                                                     std::string_view timeframe, bool enabled,
                                                     SaveDone done);

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return notifier_.observe(std::move(listener));
  }

 private:
  struct Running;
  struct Candidate {
    std::int64_t candleMs = 0;
    market_data::Candles candles;
  };
  using Signals = std::vector<indicators::RsiDivergenceSignal>;
  // Whether the candle's reports count as done: false when one was lost on the way.
  using Settled = std::function<void(bool done)>;

  void runConfirmedCheck(std::uint64_t asked, const RsiDivergenceAlertRecord& alert,
                         std::int64_t closedMs);
  void runEarlyCheck(std::uint64_t asked, const RsiDivergenceAlertRecord& alert,
                     std::string_view earlyTimeframe, std::int64_t earlyMs, std::int64_t formingMs);
  void reportSignals(std::uint64_t asked, const RsiDivergenceAlertRecord& alert,
                     std::shared_ptr<const Signals> signals, std::size_t index,
                     std::int64_t signalMs, bool early, Settled settled);
  void finishCheck(int id);
  void catchUp();
  market_data::FetchHandle fetchCandles(const std::string& symbol, const std::string& timeframe,
                                        market_data::CandlesDone done) const;
  common::Instant now() const;
  std::int64_t nowMs() const;

  RsiDivergenceConnections connections_;
  std::unique_ptr<Running> running_;
  std::optional<std::string> sessionKey_;
  std::uint64_t generation_ = 0;  // changes with every start and reset
  std::vector<RsiDivergenceAlertRecord> alerts_;
  std::map<int, std::int64_t> lastConfirmedCandle_;
  std::map<int, Candidate> earlyCandidates_;
  std::map<int, std::int64_t> lastEarlyCandle_;
  std::set<int> inFlight_;
  std::set<std::string> notifiedKeys_;
  std::vector<RsiDivergenceTrigger> recent_;
  TriggerHook onTriggered_;
  common::ChangeNotifier notifier_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace alerts
