// A timeframe switch whose answer is slow, as a signed-in member meets it: after choosing 4h on
// the chart's timeframe control the 1h candles stay, dimmed under "Loading", until the 4h
// answer comes; then the note goes and the 4h candles show.

#include <string>

#include "e2e/walk.h"

namespace e2e {
namespace {

constexpr auto kSlowAnswer = 4s;

class StaleCandlesWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    serveNoStoredPreferences({"price_action.chart_tabs", "price_action.indicator_shortcuts"});
    // The asked timeframe's candles (1h by default); the 4h answer takes its time.
    service_->route("GET", "/dashboard/price-candles", [](const FakeService::Request& r) {
      const auto asked = r.query.find("timeframe");
      const std::string timeframe = asked == r.query.end() ? "1h" : asked->second;
      const json rows = chartCandleRows(120, timeframe == "4h" ? 4 * 3'600'000LL : 3'600'000LL,
                                        timeframe == "4h" ? 2000 : 500);
      auto response =
          FakeService::Response::json(200, json{{"symbol", "BTC/USDT"},
                                                {"timeframe", timeframe},
                                                {"data", rows},
                                                {"available_symbols", {"BTC/USDT"}},
                                                {"available_timeframes", {"15m", "1h", "4h"}},
                                                {"has_more_history", false}}
                                               .dump());
      if (timeframe == "4h" && !r.query.contains("before_time_ms")) response.delay = kSlowAnswer;
      return response;
    });
  }
};

TEST_F(StaleCandlesWalk, ASlowTimeframeSwitchShowsThePreviousCandlesAsLoading) {
  openMyChartsPastTheTour();
  ASSERT_FALSE(HasFatalFailure());

  // The window's chart column is below 1280 px: the compact row picks the timeframe from a list.
  auto picker = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "1h");
  ASSERT_TRUE(picker) << user().describeShowing();
  auto chart = priceChart();
  ASSERT_TRUE(chart && chart.box()) << user().describeShowing();
  user().settle(500ms);
  EXPECT_FALSE(user().find(ATSPI_ROLE_LABEL, "Loading")) << "the 1h candles are the chart's";
  const auto fresh = user().brightnessOf(*chart.box());

  user().click(picker);
  auto choice = user().waitFor(ATSPI_ROLE_RADIO_MENU_ITEM, "4h");
  ASSERT_TRUE(choice) << user().describeShowing();
  user().activate(choice);

  // While the 4h answer is on its way: the 1h candles, dimmed, under the loading note.
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Loading", 2s)) << "no sign of loading; showing:\n"
                                                               << user().describeShowing();
  user().settle(200ms);
  EXPECT_NE(user().brightnessOf(*chart.box()), fresh) << "the previous candles are dimmed";
  seePage("stale_candles_loading.png", ATSPI_ROLE_LABEL, "Loading");

  // The answer comes: the note goes.
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, "Loading", kSlowAnswer + 6s))
      << user().describeShowing();
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "4h")) << user().describeShowing();
  seePage("stale_candles_loaded.png", ATSPI_ROLE_PUSH_BUTTON, "4h");
}

}  // namespace
}  // namespace e2e
