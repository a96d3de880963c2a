// A click on an alert notification: which payloads open a coin in My Chart, that the window comes
// forward every time, and that a click while signed out waits for the sign-in.

#include "alerts/notices/notification_taps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Recorder {
  bool signedIn = true;
  int raised = 0;
  std::vector<std::string> opened;
  alerts::NotificationTaps taps{{
      .raiseWindow = [this] { ++raised; },
      .signedIn = [this] { return signedIn; },
      .openInMyChart = [this](std::string symbol) { opened.push_back(std::move(symbol)); },
  }};
};

TEST(NotificationTaps, APayloadOpensItsCoinOnlyInEitherAlertForm) {
  struct Case {
    const char* payload;
    const char* opens;  // null: nothing
  };
  const Case cases[] = {
      {"price-alert:12:3:BTC", "BTC"},
      {"rsi-divergence:7:1767225600000: eth/usdt ", "eth/usdt"},
      {"price-alert:12:3", nullptr},
      {"price-alert:12:3:BTC:extra", nullptr},
      {"price-alert:12:3:  ", nullptr},
      {"market-collapse:1:2:BTC", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.payload);
    Recorder r;
    r.taps.tapped(c.payload);
    EXPECT_EQ(r.raised, 1) << "the window comes forward for every click";
    EXPECT_EQ(r.opened, c.opens ? std::vector<std::string>{c.opens} : std::vector<std::string>{});
    EXPECT_FALSE(r.taps.pendingPayload()) << "taken, whatever it named";
    EXPECT_EQ(alerts::parseAlertPayloadSymbol(std::string_view(c.payload)),
              c.opens ? std::optional<std::string>(c.opens) : std::nullopt);
  }
  EXPECT_FALSE(alerts::parseAlertPayloadSymbol(std::nullopt));
}

TEST(NotificationTaps, AClickWhileSignedOutWaitsForTheSignInAndTheNewestWins) {
  Recorder r;
  r.signedIn = false;
  r.taps.tapped("price-alert:1:1:BTC");
  r.taps.tapped("price-alert:2:1:SOL");
  r.taps.openPending();  // a start without a member opens nothing
  EXPECT_TRUE(r.opened.empty());
  EXPECT_EQ(r.raised, 2);
  EXPECT_EQ(r.taps.pendingPayload(), "price-alert:2:1:SOL");
  EXPECT_EQ(r.taps.tapCount(), 2);
  r.signedIn = true;
  r.taps.openPending();
  r.taps.openPending();
  EXPECT_EQ(r.opened, std::vector<std::string>{"SOL"}) << "once";
}

}  // namespace
