/*
 * Keeps the alerts, the last prices and a reference count per watched symbol, and signals
 * listeners when alerts or prices really change. PriceWatch takes and gives back those references,
 * using the monitor's alive_ token to tell whether it still exists. Changes to the watched set
 * send no signal.
 */
#include "alerts/price_alert_monitor.h"

#include <algorithm>
#include <cmath>

namespace alerts {

std::optional<double> PriceAlertMonitor::lastPriceOf(std::string_view symbol) const {
  const auto it = prices_.find(normalizeAlertSymbol(symbol));
  if (it == prices_.end()) return std::nullopt;
  return it->second;
}

void PriceAlertMonitor::setAlerts(std::vector<PriceAlertRecord> alerts) {
  if (alerts == alerts_) return;
  alerts_ = std::move(alerts);
  notifier_.notify();
}

void PriceAlertMonitor::setLastPrice(std::string_view symbol, double price) {
  // A NaN never equals the held price, so storing one would signal a change on each call.
  if (!std::isfinite(price)) return;
  auto& held = prices_[normalizeAlertSymbol(symbol)];
  if (held == price) return;
  held = price;
  notifier_.notify();
}

void PriceAlertMonitor::holdSymbolSubscription(const std::string& symbol) { ++watched_[symbol]; }

void PriceAlertMonitor::releaseSymbolSubscription(const std::string& symbol) {
  const auto it = watched_.find(symbol);
  if (it == watched_.end()) return;
  if (--it->second <= 0) watched_.erase(it);
}

void PriceWatch::watch(PriceAlertMonitor* monitor, std::string_view coin) {
  // Copied before release() clears symbol_, because coin may be a view of that very string.
  auto symbol = coin.empty() ? std::string() : normalizeAlertSymbol(coin);
  // The pointer alone is not enough: a new monitor can sit at the address of one that is gone,
  // along with its counts.
  if (monitor == monitor_ && symbol == symbol_ && !alive_.expired()) return;
  release();
  if (!monitor || symbol.empty()) return;
  monitor_ = monitor;
  alive_ = monitor->alive_;
  symbol_ = std::move(symbol);
  monitor_->holdSymbolSubscription(symbol_);
}

void PriceWatch::release() {
  if (monitor_ && !alive_.expired() && !symbol_.empty())
    monitor_->releaseSymbolSubscription(symbol_);
  monitor_ = nullptr;
  alive_.reset();
  symbol_.clear();
}

}  // namespace alerts
