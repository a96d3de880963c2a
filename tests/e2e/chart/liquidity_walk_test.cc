// The order-book liquidity overlay as a member meets it: switched on from its shortcut chip,
// the chart draws the heat behind the candles from the book the loopback exchange streams and
// the service's recorded hours, which reach back to the oldest candles; its settings sheet opens
// from the legend's and the panel's buttons by mouse and from the keyboard, Escape leaves it
// keeping nothing, Done keeps the change.

#include <glib.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "e2e/walk.h"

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
    // The member keeps the overlay among the shortcuts.
    const std::string tabs = "/users/me/ui-preferences/price_action.chart_tabs";
    const std::string shortcuts = "/users/me/ui-preferences/price_action.indicator_shortcuts";
    service_->route("GET", tabs, FakeService::Response::json(404, R"({"detail":"none"})"));
    service_->route(
        "GET", shortcuts,
        FakeService::Response::json(200, json{{"value", {"ma", "rsi", "liquidity"}}}.dump()));
    for (const auto& path : {tabs, shortcuts})
      service_->route("PUT", path, FakeService::Response::json(200, "{}"));
    service_->route("GET", "/dashboard/liquidity-history",
                    FakeService::Response::json(200, recordedHistory()));
  }

  bool startSignedIn() {
    if (!start()) return false;
    signInWithKeyboard();
    if (HasFatalFailure()) return false;
    auto charts = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "My Charts", 20s);
    EXPECT_TRUE(charts) << user().describeShowing();
    if (!charts) return false;
    user().click(charts);
    EXPECT_TRUE(skipTourIfShown(5s)) << user().describeShowing();
    return static_cast<bool>(
        user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Hide price and indicator values", 10s));
  }

  // The shortcut row's Liquidity chip.
  void switchTheOverlayOn() {
    auto chip = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Liquidity");
    ASSERT_TRUE(chip) << "no Liquidity shortcut; showing:\n" << user().describeShowing();
    user().click(chip);
  }

  std::vector<Element> settingsButtons() {
    std::vector<Element> out;
    for (auto& element : user().showing())
      if (element.role() == ATSPI_ROLE_PUSH_BUTTON && element.name() == "Liquidity settings")
        out.push_back(element);
    return out;
  }

  // The sheet's "Mark pulled walls" box, below the fold: Tab brings it into view.
  Element pulledBox() {
    auto box = tabTo(ATSPI_ROLE_CHECK_BOX, "Mark pulled walls", 80);
    EXPECT_TRUE(box) << "Tab does not reach the box; showing:\n" << user().describeShowing();
    return box;
  }

  bool sheetOpens() {
    const bool open = static_cast<bool>(user().waitFor(ATSPI_ROLE_LABEL, "Liquidity heatmap"));
    EXPECT_TRUE(open) << user().describeShowing();
    return open;
  }

  bool sheetCloses() {
    const bool closed = user().waitGone(ATSPI_ROLE_CHECK_BOX, "Mark pulled walls", 3s) &&
                        user().waitGone(ATSPI_ROLE_LABEL, "Liquidity heatmap", 3s);
    EXPECT_TRUE(closed) << user().describeShowing();
    return closed;
  }
};

TEST_F(LiquidityWalk, HeatFromTheStreamAndTheSettingsSheet) {
  ASSERT_TRUE(startSignedIn()) << user().describeShowing();
  const auto before = user().windowBrightness();
  // The oldest quarter of the plot: only the recorded hours reach it, never the live book.
  const auto chartBox = priceChart().box();
  ASSERT_TRUE(chartBox) << user().describeShowing();
  const ScreenBox oldest{chartBox->x + chartBox->width / 16, chartBox->y + chartBox->height / 4,
                         chartBox->width / 4, chartBox->height / 2};
  const auto oldestBefore = user().brightnessOf(oldest);
  switchTheOverlayOn();
  ASSERT_FALSE(HasFatalFailure());

  // Both ways into the sheet show once the book is attached: the legend's and the panel's.
  bool both = false;
  for (int i = 0; i < 100 && !both; ++i) {
    both = settingsButtons().size() == 2;
    if (!both) user().settle(100ms);
  }
  ASSERT_TRUE(both) << user().describeShowing();
  EXPECT_TRUE(market_->waitForStream("btcusdt@depth@100ms"))
      << "a wide window streams the faster depth";
  user().settle(1500ms);  // the recorded history lands and the heat is drawn
  EXPECT_NE(user().windowBrightness(), before) << "the heat layer draws nothing";
  EXPECT_NE(user().brightnessOf(oldest), oldestBefore) << "the recorded hours are not drawn";
  std::vector<FakeService::Request> history;
  for (const auto& request : service_->requests())
    if (request.path == "/dashboard/liquidity-history") history.push_back(request);
  ASSERT_EQ(history.size(), 1u) << "asked once for the stream";
  EXPECT_EQ(history[0].query.at("hours"), "3.0");
  EXPECT_EQ(history[0].query.at("symbol"), "BTC/USDT");
  seePage("liquidity_walk_heat.png", ATSPI_ROLE_PUSH_BUTTON, "Liquidity settings");

  // From the legend's button by mouse; a change by keyboard keeps the focus in its place;
  // Escape leaves and keeps nothing.
  user().click(settingsButtons().front());
  ASSERT_TRUE(sheetOpens());
  seePage("liquidity_walk_sheet.png", ATSPI_ROLE_LABEL, "Liquidity heatmap");
  auto box = pulledBox();
  ASSERT_TRUE(box);
  EXPECT_TRUE(box.has(ATSPI_STATE_CHECKED)) << "marked by default";
  user().press("space");
  user().settle(300ms);
  auto focus = user().focused();
  EXPECT_TRUE(focus && focus.name() == "Mark pulled walls" && !focus.has(ATSPI_STATE_CHECKED))
      << "the focus stays on the changed box; showing:\n"
      << user().describeShowing();
  user().press("Escape");
  ASSERT_TRUE(sheetCloses());

  // From the panel's button; the change made by mouse and Done keeps it.
  user().click(settingsButtons().back());
  ASSERT_TRUE(sheetOpens());
  box = pulledBox();
  ASSERT_TRUE(box);
  EXPECT_TRUE(box.has(ATSPI_STATE_CHECKED)) << "Escape kept nothing";
  user().click(box);
  user().settle(300ms);
  auto done = tabTo(ATSPI_ROLE_PUSH_BUTTON, "Done", 40);
  ASSERT_TRUE(done) << user().describeShowing();
  user().click(done);
  ASSERT_TRUE(sheetCloses());

  // The keyboard is back on the button that opened the sheet: Space opens it again, with the
  // kept change.
  focus = user().focused();
  ASSERT_TRUE(focus && focus.name() == "Liquidity settings") << user().describeShowing();
  user().press("space");
  ASSERT_TRUE(sheetOpens());
  box = pulledBox();
  ASSERT_TRUE(box);
  EXPECT_FALSE(box.has(ATSPI_STATE_CHECKED)) << "Done kept the change";
  user().press("Escape");
  ASSERT_TRUE(sheetCloses());
  user().press("Escape");
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "My Charts")) << user().describeShowing();
}

}  // namespace
}  // namespace e2e
