#pragma once
// The member's price alerts and the last polled price of each watched symbol, with a change
// signal the screens that show them follow. Symbols are kept by their normalised form
// (normalizeAlertSymbol), so "btc/usdt", "BTC" and "BTCUSDT" are one coin. A PriceWatch holds one
// reference on a coin among the symbols whose prices are polled while it lives. The monitor
// holds no alerts and polls nothing yet: its records and prices are set by what fills it.
// Main-loop thread only.

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "alerts/price_alert_record.h"
#include "common/observable.h"

namespace alerts {

class PriceAlertMonitor {
 public:
  PriceAlertMonitor() = default;
  PriceAlertMonitor(const PriceAlertMonitor&) = delete;
  PriceAlertMonitor& operator=(const PriceAlertMonitor&) = delete;

  const std::vector<PriceAlertRecord>& alerts() const { return alerts_; }
  // The last polled price of the symbol, by its normalised form, or none.
  std::optional<double> lastPriceOf(std::string_view symbol) const;
  // The normalised symbols at least one watch holds, with their reference counts.
  const std::map<std::string, int, std::less<>>& watchedSymbols() const { return watched_; }

  void setAlerts(std::vector<PriceAlertRecord> alerts);
  void setLastPrice(std::string_view symbol, double price);

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return notifier_.observe(std::move(listener));
  }

 private:
  friend class PriceWatch;
  void holdSymbolSubscription(const std::string& symbol);
  void releaseSymbolSubscription(const std::string& symbol);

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
