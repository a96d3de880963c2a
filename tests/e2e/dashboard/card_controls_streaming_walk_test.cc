// The home's My Chart card used by its own controls while the exchange streams to it: Tab walks
// the card's controls in order, the timeframe is chosen by the keyboard and an indicator and the
// timeframe by the mouse while ticks arrive; the focus stays on the control used and each choice
// takes effect; the card's Refresh by the keyboard keeps the focus too.

#include <string>
#include <vector>

#include "cards/card_frame_texts.h"
#include "dashboard/home_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace ht = dashboard::home_texts;

std::string english(const texts::TextRow& row) {
  return std::string(row.form(texts::Language::English));
}

class CardControlsStreamingWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    serveChartCandles();
    // The chart's candles on the timeframe asked, as the server answers.
    const json rows = chartCandleRows(80);
    service_->route("GET", "/dashboard/price-candles", [rows](const FakeService::Request& r) {
      const auto asked = r.query.find("timeframe");
      return FakeService::Response::json(
          200, json{{"symbol", "BTC/USDT"},
                    {"timeframe", asked != r.query.end() ? asked->second : "1h"},
                    {"data", rows},
                    {"available_symbols", {"BTC/USDT", "ETH/USDT"}},
                    {"available_timeframes", {"15m", "1h", "4h"}},
                    {"last_updated", "2024-03-05 10:00:00"},
                    {"has_more_history", false}}
                   .dump());
    });
    serveEmptyWidgetSettings();
    serveNoStoredPreferences({"price_action.chart_tabs", "price_action.indicator_shortcuts"});
    run_->storePreference("price_chart_tour_seen", true);
  }

  // The requests for the chart's candles on `timeframe`.
  std::size_t candlesAsked(const std::string& timeframe) const {
    std::size_t n = 0;
    for (const auto& r : service_->requests())
      n += r.path == "/dashboard/price-candles" && r.query.contains("timeframe") &&
           r.query.at("timeframe") == timeframe;
    return n;
  }

  // The focused control, named `name` (and described `description` when given), through a
  // second of ticks: the frames that arrived meanwhile are counted.
  void focusHoldsThroughTicks(const std::string& name, const std::string& description = "") {
    SCOPED_TRACE(name);
    const auto before = market_->streamedFrames();
    for (int i = 0; i < 10; ++i) {
      user().settle(100ms);
      const auto focus = user().focused();
      ASSERT_EQ(focus.name(), name) << "the focus left the control: " << focus.describe();
      if (!description.empty() && i == 9) {
        EXPECT_EQ(focus.description(), description);
      }
    }
    EXPECT_GT(market_->streamedFrames(), before) << "no ticks meanwhile";
  }

  // The push button `name` described `description` (the symbol picker is "Symbol").
  Element button(const std::string& name, const std::string& description) {
    for (int i = 0; i < 50; ++i) {
      for (const auto& e : user().showing())
        if (e.role() == ATSPI_ROLE_PUSH_BUTTON && e.name() == name &&
            (description.empty() || e.description() == description))
          return e;
      user().settle(100ms);
    }
    return {};
  }
};

TEST_F(CardControlsStreamingWalk, TheMyChartCardsControlsKeepTheFocusWhileTicksArrive) {
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  openSidebarEntry(english(ht::kMyChart));
  if (HasFatalFailure()) return;
  ASSERT_TRUE(market_->waitForStream("miniTicker", 30s)) << user().describeShowing();
  ASSERT_TRUE(symbolPicker("BTC/USDT")) << user().describeShowing();
  user().settle(500ms);

  // Tab walks the card's own controls in their order: the header's Refresh, the coin's tab, an
  // indicator, the symbol picker and the timeframes.
  const std::string refresh = english(cards::card_frame_texts::kRefresh);
  ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, refresh)) << "Tab does not reach the card's Refresh";
  const std::vector<std::pair<std::string, std::string>> stops = {{"BTC/USDT", "Active tab"},
                                                                  {"MA", "on"},
                                                                  {"BTC/USDT", "Symbol"},
                                                                  {"1h", "selected"},
                                                                  {"4h", ""}};
  for (const auto& [name, description] : stops) {
    SCOPED_TRACE(name + " " + description);
    bool reached = false;
    for (int i = 0; i < 20 && !reached; ++i) {
      user().press("Tab");
      user().settle(80ms);
      const auto focus = user().focused();
      reached = focus.name() == name && (description.empty() || focus.description() == description);
    }
    ASSERT_TRUE(reached) << "Tab does not reach it; focus on " << user().focused().describe();
  }

  // 4h by the keyboard: chosen, the chart asks its candles, the focus stays on it.
  const auto fourHours = candlesAsked("4h");
  user().press("space");
  focusHoldsThroughTicks("4h", "selected");
  if (HasFatalFailure()) return;
  EXPECT_GT(candlesAsked("4h"), fourHours) << "4h is not asked for";
  seePage("card_controls_streaming_4h.png", ATSPI_ROLE_PUSH_BUTTON, "4h");

  // MA by the mouse: off, the focus on it; and on again.
  auto ma = button("MA", "on");
  ASSERT_TRUE(ma) << user().describeShowing();
  user().click(ma);
  focusHoldsThroughTicks("MA", "off");
  if (HasFatalFailure()) return;
  user().click(button("MA", "off"));
  focusHoldsThroughTicks("MA", "on");
  if (HasFatalFailure()) return;

  // 1h by the mouse: chosen again, the focus on it.
  auto hour = button("1h", "");
  ASSERT_TRUE(hour) << user().describeShowing();
  user().click(hour);
  focusHoldsThroughTicks("1h", "selected");
  if (HasFatalFailure()) return;
  EXPECT_TRUE(button("4h", "")) << "the timeframes are gone";
  EXPECT_NE(button("4h", "").description(), "selected");

  // The card's Refresh by the keyboard: the chart stands again and the focus is on Refresh.
  ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, refresh, 30, "shift+Tab"))
      << "Shift+Tab does not reach Refresh; focus on " << user().focused().describe();
  user().press("space");
  ASSERT_TRUE(symbolPicker("BTC/USDT")) << user().describeShowing();
  focusHoldsThroughTicks(refresh);
  if (HasFatalFailure()) return;
  seePage("card_controls_streaming_refreshed.png", ATSPI_ROLE_PUSH_BUTTON, refresh);
}

}  // namespace
}  // namespace e2e
