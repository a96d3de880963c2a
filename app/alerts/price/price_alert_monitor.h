#pragma once
// The member's price alerts and the last polled price of each watched symbol, with a change
// signal the screens that show them follow. Symbols are kept by their normalised form
// (normalizeAlertSymbol), so "btc/usdt", "BTC" and "BTCUSDT" are one coin. A PriceWatch holds one
// reference on a coin among the symbols whose prices are polled while it lives.
// Once connected and started with a session, it reloads the alerts every minute and checks them
// against every futures price every 3 s: a crossing is reported to the service, which answers
// whether it may notify; each trigger key notifies once in a run, across sign-ins. Triggers the
// service already knows of (another device, an earlier run) are listed, never notified.
// Main-loop thread only.

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <chrono>
#include <functional>
#include <set>

#include <nlohmann/json.hpp>

#include "alerts/price/alert_price_source.h"
#include "alerts/price/price_alert_record.h"
#include "common/observable.h"
#include "core/rest/api_client.h"
#include "core/session/session_api.h"
#include "market_data/market_data_context.h"
#include "platform/clock.h"

namespace alerts {

inline constexpr std::chrono::seconds kPriceAlertCheckPeriod{3};
inline constexpr std::chrono::seconds kPriceAlertReloadPeriod{60};
inline constexpr std::chrono::microseconds kRecentTriggerAge{1'800'000'000};  // 30 min
inline constexpr std::size_t kRecentTriggerLimit = 20;

struct PriceAlertTrigger {
  PriceAlertRecord alert;
  double price = 0;
  int triggerCount = 0;
  common::Instant time{};
  bool live = false;  // seen in this run, not restored from the service's record
};
// "price-alert:<id>:<count>"
std::string priceAlertKey(int id, int triggerCount);
// The key, ":" and the symbol.
std::string priceAlertPayload(int id, int triggerCount, std::string_view symbol);

// How a monitor reaches the service (through the session's own client) and the exchanges.
struct PriceAlertConnections {
  std::shared_ptr<platform::Clock> clock;
  core::SessionApi api;
  market_data::MarketDataContext market;
};

class PriceAlertMonitor {
 public:
  // Called for a trigger the service allows to notify, with the alert as it was before.
  using TriggerHook = std::function<void(const PriceAlertRecord&, double price, int count)>;

  // Unconnected: start() only holds the session key.
  PriceAlertMonitor();
  explicit PriceAlertMonitor(PriceAlertConnections connections);
  ~PriceAlertMonitor();
  PriceAlertMonitor(const PriceAlertMonitor&) = delete;
  PriceAlertMonitor& operator=(const PriceAlertMonitor&) = delete;

  const std::vector<PriceAlertRecord>& alerts() const { return alerts_; }
  // The last polled price of the symbol, by its normalised form, or none.
  std::optional<double> lastPriceOf(std::string_view symbol) const;
  // The normalised symbols at least one watch holds, with their reference counts.
  const std::map<std::string, int, std::less<>>& watchedSymbols() const { return watched_; }

  void setAlerts(std::vector<PriceAlertRecord> alerts);
  void setLastPrice(std::string_view symbol, double price);

  // A new session key (the session's, never its token) resets and starts the timers and a
  // load; the held one changes nothing.
  void start(const std::string& sessionKey);
  // Forgets the session, its alerts, prices and recent triggers; the notified keys, watched
  // symbols and any back-off stay.
  void reset();
  const std::optional<std::string>& sessionKey() const { return sessionKey_; }
  int limitPerSymbol() const { return limitPerSymbol_; }
  std::optional<std::chrono::system_clock::time_point> backoffUntil() const { return backoff_; }
  const std::vector<PriceAlertTrigger>& recentTriggers() const { return recent_; }
  void setTriggerHook(TriggerHook hook) { onTriggered_ = std::move(hook); }

  void loadPriceAlerts();
  // Ignored without a session; at most kMaxPriceAlerts are kept.
  void applyPriceAlertList(const nlohmann::json& answer);
  // Replaces the alert of the same id; an unknown id changes nothing.
  void applyPriceAlertUpdate(const nlohmann::json& record);
  void checkPriceAlerts();
  void recordPriceAlertTrigger(const PriceAlertRecord& alert, int triggerCount, bool live,
                               double price, std::optional<common::Instant> time = std::nullopt);

  // The member's changes. Each fails as signed out (core::kSignedOut) without a session; an
  // answer that comes after a reset or another start applies nothing and ends as cancelled.
  // Create and delete-for-coin then reload the list and are done once it is in; remove drops the
  // alert from the list; the switch takes the service's record.
  using EditDone = std::function<void(platform::Result<void>)>;
  void createPriceAlert(PriceAlertFrequency frequency, bool rising, std::string_view symbol,
                        std::string_view targetText, EditDone done);
  void deletePriceAlertsForCoin(std::string_view symbol, EditDone done);
  void removePriceAlert(const PriceAlertRecord& alert, EditDone done);
  void changePriceAlertEnabled(const PriceAlertRecord& alert, bool enabled, EditDone done);

  std::vector<PriceAlertRecord> priceAlertsForCoin(std::string_view coin) const;
  std::optional<PriceAlertRecord> findSamePriceAlert(std::string_view coin, bool rising,
                                                     double price, std::optional<int> skipId) const;

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return notifier_.observe(std::move(listener));
  }

 private:
  friend class PriceWatch;
  void holdSymbolSubscription(const std::string& symbol);
  void releaseSymbolSubscription(const std::string& symbol);

  struct Running;
  void catchUp();
  void reportTrigger(const PriceAlertRecord& alert, double price);
  void rearm(const PriceAlertRecord& alert);
  // Sends a change; on success `apply` takes the answer, then the list reloads when asked to.
  void edit(core::ApiRequest request, std::function<void(const nlohmann::json&)> apply, bool reload,
            EditDone done);
  common::Instant now() const;

  std::optional<PriceAlertConnections> connections_;
  std::optional<AlertPriceSource> source_;
  std::unique_ptr<Running> running_;  // timers and calls of the current session
  std::optional<std::string> sessionKey_;
  std::uint64_t generation_ = 0;  // changes with every start and reset
  int limitPerSymbol_ = 10;
  bool busy_ = false;
  std::optional<std::chrono::system_clock::time_point> backoff_;
  std::set<int> inFlight_;
  std::map<std::uint64_t, core::ApiCall> edits_;  // outlive a reset, so each caller hears back
  std::uint64_t nextEdit_ = 0;
  std::set<std::string> notifiedKeys_;
  std::vector<PriceAlertTrigger> recent_;
  TriggerHook onTriggered_;

  std::vector<PriceAlertRecord> alerts_;
  std::map<std::string, double, std::less<>> prices_;
  std::map<std::string, int, std::less<>> watched_;
  common::ChangeNotifier notifier_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// One reference on a coin's normalised symbol in a monitor's polled set, taken when made and
// moved by watch(); released when it goes. A monitor that went first is left alone.
class PriceWatch {
 public:
  PriceWatch() = default;
  PriceWatch(PriceAlertMonitor* monitor, std::string_view coin) { watch(monitor, coin); }
  PriceWatch(const PriceWatch&) = delete;
  PriceWatch& operator=(const PriceWatch&) = delete;
  ~PriceWatch() { release(); }

  // The same coin and monitor keep the reference; another one moves it. An empty coin holds none.
  void watch(PriceAlertMonitor* monitor, std::string_view coin);
  void release();
  const std::string& symbol() const { return symbol_; }

 private:
  PriceAlertMonitor* monitor_ = nullptr;
  std::weak_ptr<bool> alive_;
  std::string symbol_;
};

}  // namespace alerts
