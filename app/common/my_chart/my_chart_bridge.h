#pragma once
// The road from any screen to the home dashboard's My Chart section: the dashboard that can show
// My Chart registers its receiver here, and "Open in My Chart" actions anywhere hand it a coin
// (and optionally a timeframe). One for the whole run; main-loop thread only.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/observable.h"

namespace common {

class MyChartBridge {
 public:
  // Shows the coin in My Chart; the timeframe is none or a trimmed, non-empty text.
  using Receiver =
      std::function<void(const std::string& symbol, const std::optional<std::string>& timeframe)>;

  static MyChartBridge& instance();

  // `owner` names the registering dashboard; `showDashboard` closes whatever stands above the
  // dashboard's page while that page is still open. Replaces any earlier registration.
  void registerReceiver(const void* owner, Receiver receiver, std::function<void()> showDashboard);
  // Drops the registration only when `owner` holds it.
  void unregister(const void* owner);
  bool heldBy(const void* owner) const { return owner_ && owner_ == owner; }

  // A dashboard that can show My Chart is registered.
  bool ready() const { return ready_.value(); }
  [[nodiscard]] Subscription observeReady(std::function<void(const bool&)> listener) {
    return ready_.observe(std::move(listener));
  }
  size_t readyListenerCount() const { return ready_.listenerCount(); }

  // What a registration step of the dashboard `owner` does, where My Chart is `availableHere`
  // or not: nothing, take the bridge, or give it up.
  enum class Step { Nothing, Register, Unregister };
  Step stepFor(const void* owner, bool availableHere) const;

  // The caller side: the coin in the dashboard's My Chart section, after the pages above the
  // dashboard are closed. False (and nothing happens) without a receiver or without a coin
  // (`cardRequestSymbol` empty).
  bool openSymbolInMyChart(std::string_view symbol, std::optional<std::string_view> timeframe);

 private:
  const void* owner_ = nullptr;
  Receiver receiver_;
  std::function<void()> showDashboard_;
  Observable<bool> ready_{false};
};

}  // namespace common
