/*
 * Holds a single registration, made of an owner, a receiver and a way to show the dashboard, and
 * publishes through ready_ whether it can be used.
 */
#include "common/my_chart/my_chart_bridge.h"

#include <utility>

#include "common/markets/dashboard_symbols.h"
#include "common/text_utilities.h"

namespace common {

MyChartBridge& MyChartBridge::instance() {
  static MyChartBridge bridge;
  return bridge;
}

void MyChartBridge::registerReceiver(const void* owner, Receiver receiver,
                                     std::function<void()> showDashboard) {
  owner_ = owner;
  receiver_ = std::move(receiver);
  showDashboard_ = std::move(showDashboard);
  // Set last, because listeners run inside this call and may open a coin at once. Replacing one
  // usable registration with another leaves the value true, so listeners hear nothing.
  ready_.set(owner_ != nullptr && static_cast<bool>(receiver_));
}

void MyChartBridge::unregister(const void* owner) {
  // A dashboard that was already replaced must not remove its successor's registration.
  if (!heldBy(owner)) return;
  owner_ = nullptr;
  receiver_ = nullptr;
  showDashboard_ = nullptr;
  ready_.set(false);
}

MyChartBridge::Step MyChartBridge::stepFor(const void* owner, bool availableHere) const {
  // Nothing to do when available and already the holder, or when unavailable and nobody is
  // registered. An available dashboard takes over from another holder.
  if (availableHere == ready() && (!ready() || heldBy(owner))) return Step::Nothing;
  if (availableHere) return Step::Register;
  return heldBy(owner) ? Step::Unregister : Step::Nothing;
}

bool MyChartBridge::openSymbolInMyChart(std::string_view symbol,
                                        std::optional<std::string_view> timeframe) {
  const auto coin = cardRequestSymbol(symbol);
  if (!receiver_ || coin.empty()) return false;
  // Both are copied: closing the pages may end the screen that asked, and the receiver may
  // register again.
  auto show = showDashboard_;
  auto receiver = receiver_;
  if (show) show();
  std::optional<std::string> chosen;
  if (timeframe) {
    auto trimmed = trimText(*timeframe);
    if (!trimmed.empty()) chosen = std::move(trimmed);
  }
  receiver(coin, chosen);
  return true;
}

}  // namespace common
