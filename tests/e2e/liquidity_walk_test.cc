// The order-book liquidity overlay as a member meets it: switched on in the Indicators dialog,
// the chart draws the heat behind the candles from the book the loopback exchange streams and
// the service's recorded history; its settings sheet opens from the legend's and the panel's
// buttons by mouse and with Tab and Space, Escape leaves it keeping nothing, Done keeps the change.

#include <glib.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "e2e/walk.h"
#include "support/fake_exchange.h"

namespace e2e {
namespace {

std::string floatsBase64(const std::vector<float>& values) {
  std::string bytes(values.size() * 4, '\0');
  std::memcpy(bytes.data(), values.data(), bytes.size());  // little-endian, as the service sends
  gchar* text = g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
  std::string out(text);
  g_free(text);
  return out;
}

// Recorded book over the walk's eighty candles, a sample every 200 s, a wall every 19 buckets.
std::string recordedHistory() {
  const std::int64_t firstOpen = 1'709'251'200'000LL;
  json samples = json::array();
  for (int i = 0; i < 1440; ++i) {
    const double mid = 64000 + 300 * std::sin(i / 90.0);
    const double bucket = 50;
    const auto base = static_cast<std::int64_t>(std::floor(0.95 * mid / bucket));
    const int n = static_cast<int>(std::floor(1.05 * mid / bucket) - double(base)) + 1;
    const int midIndex = static_cast<int>(mid / bucket) - static_cast<int>(base);
    std::vector<float> bids(n, 0), asks(n, 0);
    for (int k = 0; k < n; ++k)
      (k < midIndex ? bids : asks)[k] = 2 + float((k * 13 + i) % 17) + (k % 19 == 0 ? 200.f : 0.f);
    samples.push_back({{"t", firstOpen + i * 200'000LL},
                       {"mid", mid},
                       {"bucket", bucket},
                       {"base", base},
                       {"bids", floatsBase64(bids)},
                       {"asks", floatsBase64(asks)}});
  }
  return json{{"samples", samples}}.dump();
}

class LiquidityWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    serveChartCandles(true);
    for (const char* key : {"price_action.chart_tabs", "price_action.indicator_shortcuts"}) {
      const std::string path = std::string("/users/me/ui-preferences/") + key;
      service_->route("GET", path, FakeService::Response::json(404, R"({"detail":"none"})"));
      service_->route("PUT", path, FakeService::Response::json(200, "{}"));
    }
    service_->route("GET", "/dashboard/liquidity-history",
                    FakeService::Response::json(200, recordedHistory()));
    auto started = support::FakeExchange::start();
    ASSERT_TRUE(started) << started.error().message;
    exchange_ = std::move(*started);
    // One diff that continues the snapshot, sent on connection: the book goes live.
    const std::string diff =
        R"({"stream":"btcusdt@depth","data":{"e":"depthUpdate","E":1,"T":1,"s":"BTCUSDT",)"
        R"("U":100,"u":101,"pu":99,"b":[["63990.0","5"]],"a":[["64010.0","4"]]}})";
    for (const char* speed : {"100ms", "500ms"})
      exchange_->addStream(std::string("/public/ws/btcusdt@depth@") + speed, {diff});
    json bids = json::array(), asks = json::array();
    for (int k = 1; k <= 200; ++k) {
      bids.push_back({std::to_string(64000 - 10 * k), std::to_string(1 + k % 7)});
      asks.push_back({std::to_string(64000 + 10 * k), std::to_string(1 + k % 5)});
    }
    exchange_->rest().route(
        "GET", "/fapi/v1/depth",
        FakeService::Response::json(
            200, json{{"lastUpdateId", 100}, {"E", 1}, {"T", 1}, {"bids", bids}, {"asks", asks}}
                     .dump()));
  }

  bool startSignedIn() {
    if (!start({"VANTYR_E2E_EXCHANGE_PORT=" + std::to_string(exchange_->rest().port())}))
      return false;
    signInWithKeyboard();
    if (HasFatalFailure()) return false;
    auto charts = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "My Charts", 20s);
    EXPECT_TRUE(charts) << user().describeShowing();
    if (!charts) return false;
    user().click(charts);
    if (auto skip = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Skip", 5s)) {
      user().click(skip);
      EXPECT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "Skip", 3s)) << user().describeShowing();
    }
    return user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Hide price and indicator values", 10s);
  }

  // The Indicators dialog's Liquidity box, reached with Tab and ticked with Space.
  void switchTheOverlayOn() {
    auto indicators = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Indicators");
    ASSERT_TRUE(indicators) << user().describeShowing();
    user().click(indicators);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Done")) << user().describeShowing();
    auto box = tabTo(ATSPI_ROLE_CHECK_BOX, "Liquidity", 150);
    ASSERT_TRUE(box) << "Tab does not reach the Liquidity box; showing:\n"
                     << user().describeShowing();
    user().press("space");
    user().settle(200ms);
    user().press("Escape");
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "Done")) << user().describeShowing();
  }

  std::vector<Element> settingsButtons() {
    std::vector<Element> out;
    for (auto& element : user().showing())
      if (element.role() == ATSPI_ROLE_PUSH_BUTTON && element.name() == "Liquidity settings")
        out.push_back(element);
    return out;
  }

  bool pulledMarked() {
    auto box = user().waitFor(ATSPI_ROLE_CHECK_BOX, "Mark pulled walls", 5s);
    EXPECT_TRUE(box) << user().describeShowing();
    return box && box.has(ATSPI_STATE_CHECKED);
  }

  std::unique_ptr<support::FakeExchange> exchange_;
};

TEST_F(LiquidityWalk, HeatFromTheStreamAndTheSettingsSheet) {
  ASSERT_TRUE(startSignedIn()) << user().describeShowing();
  const auto before = user().windowBrightness();
  switchTheOverlayOn();
  ASSERT_FALSE(HasFatalFailure());

  // Both ways into the sheet show once the book is attached: the legend's and the panel's.
  bool both = false;
  for (int i = 0; i < 100 && !both; ++i) {
    both = settingsButtons().size() == 2;
    if (!both) user().settle(100ms);
  }
  ASSERT_TRUE(both) << user().describeShowing();
  EXPECT_TRUE(exchange_->waitForConnections("/public/ws/btcusdt@depth@100ms", 1))
      << "a wide window streams the faster depth";
  user().settle(1500ms);  // the recorded history lands and the heat is drawn
  EXPECT_NE(user().windowBrightness(), before) << "the heat layer draws nothing";
  seePage("liquidity_walk_heat.png", ATSPI_ROLE_PUSH_BUTTON, "Liquidity settings");

  // By mouse from the legend; Escape leaves it and keeps nothing.
  user().click(settingsButtons().front());
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Liquidity heatmap")) << user().describeShowing();
  seePage("liquidity_walk_sheet.png", ATSPI_ROLE_PUSH_BUTTON, "Reset");
  EXPECT_TRUE(pulledMarked());
  user().click(user().find(ATSPI_ROLE_CHECK_BOX, "Mark pulled walls"));
  user().settle(200ms);
  user().press("Escape");
  ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, "Liquidity heatmap")) << user().describeShowing();

  // From the panel's button; the change is made again and Done keeps it.
  user().click(settingsButtons().back());
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Liquidity heatmap")) << user().describeShowing();
  EXPECT_TRUE(pulledMarked()) << "Escape kept nothing";
  user().click(user().find(ATSPI_ROLE_CHECK_BOX, "Mark pulled walls"));
  user().settle(200ms);
  auto done = user().find(ATSPI_ROLE_PUSH_BUTTON, "Done");
  ASSERT_TRUE(done) << user().describeShowing();
  user().click(done);
  ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, "Liquidity heatmap")) << user().describeShowing();

  // Reached with Tab and opened with Space, the sheet shows the kept change.
  ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, "Liquidity settings", 150)) << user().describeShowing();
  user().press("space");
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Liquidity heatmap")) << user().describeShowing();
  EXPECT_FALSE(pulledMarked()) << "Done kept the change";
  user().press("Escape");
  ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, "Liquidity heatmap")) << user().describeShowing();
  user().press("Escape");
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "My Charts")) << user().describeShowing();
}

}  // namespace
}  // namespace e2e
