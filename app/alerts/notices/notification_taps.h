#pragma once
// What a click on an alert notification does: the window comes forward, and a payload that names
// a coin opens it in My Chart, which closes the pages above the dashboard. A payload of another
// form only brings the window forward, so a form being filled stays. A click while nobody is
// signed in is kept until the next sign-in; a newer click replaces it.
// Main-loop thread only.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace alerts {

// The coin of "price-alert:<id>:<count>:<coin>" or "rsi-divergence:<id>:<ms>:<coin>", trimmed;
// none for another form or a blank coin.
std::optional<std::string> parseAlertPayloadSymbol(std::optional<std::string_view> payload);

class NotificationTaps {
 public:
  struct Hooks {
    std::function<void()> raiseWindow;
    std::function<bool()> signedIn;
    std::function<void(std::string symbol)> openInMyChart;
  };

  explicit NotificationTaps(Hooks hooks);

  void tapped(std::string payload);
  // At a sign-in: the kept click, if any, opens now.
  void openPending();

  const std::optional<std::string>& pendingPayload() const { return pending_; }
  int tapCount() const { return taps_; }

 private:
  Hooks hooks_;
  std::optional<std::string> pending_;
  int taps_ = 0;
};

}  // namespace alerts
