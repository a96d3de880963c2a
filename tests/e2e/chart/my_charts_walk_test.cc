// My Charts as a member meets it from home: the entry opens a titled page that Escape and its
// back button leave, the watch list joins the page from a 1000-pixel-wide window on, and a drag
// of the chart to its left edge brings one page of older candles.

#include <cmath>
#include <cstdint>
#include <string>

#include "e2e/walk.h"

namespace e2e {
namespace {

class MyChartsWalk : public Walk {
 protected:
  Element openMyCharts() {
    auto entry = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "My Charts");
    EXPECT_TRUE(entry) << "home has no My Charts entry; showing:\n" << user().describeShowing();
    if (!entry) return {};
    user().click(entry);
    auto back = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Back", 5s);
    // The one-time tour of a first visit is skipped, as a member who knows the page does.
    EXPECT_TRUE(skipTourIfShown(2s)) << "Skip does not close the tour; showing:\n"
                                     << user().describeShowing();
    return back;
  }
  // Starts the program, signs in by keyboard and opens My Charts from home; false, with the
  // failure recorded, when a step does not happen.
  bool startAtMyCharts() {
    if (!start()) return false;
    signInWithKeyboard();
    if (HasFatalFailure()) return false;
    if (!user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Hi Ann Lee") || !openMyCharts()) {
      ADD_FAILURE() << "not on My Charts; showing:\n" << user().describeShowing();
      return false;
    }
    return true;
  }
  bool backHome(const std::string& how) {
    const bool home = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Settings", 5s) &&
                      user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "Back", 2s);
    EXPECT_TRUE(home) << how << " does not go home; showing:\n" << user().describeShowing();
    return home;
  }
};

TEST_F(MyChartsWalk, OpensFromHomeAndLeavesByEscapeAndBack) {
  if (!startAtMyCharts()) return;
  seePage("my_charts.png", ATSPI_ROLE_PUSH_BUTTON, "Back");
  user().press("Escape");
  if (!backHome("Escape")) return;
  ASSERT_TRUE(openMyCharts()) << user().describeShowing();
  user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, "Back"));
  if (!backHome("The back button")) return;
  ASSERT_TRUE(openMyCharts()) << user().describeShowing();
  user().press("alt+Left");
  backHome("Alt+Left");
}

// With candles to show: the pointer over the chart draws its read-out, and the values toggle
// says what it does and flips.
TEST_F(MyChartsWalk, PointerOverTheChartAndTheValuesToggle) {
  serveChartCandles();
  if (!startAtMyCharts()) return;
  waitForTheStreams();
  auto hide = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Hide price and indicator values", 10s);
  ASSERT_TRUE(hide) << "no values toggle; showing:\n" << user().describeShowing();

  auto chart = priceChart();
  ASSERT_TRUE(chart) << user().describeShowing();
  const auto before = user().windowBrightness();
  user().pointAt(chart);
  user().settle(300ms);
  EXPECT_NE(user().windowBrightness(), before) << "the pointer over the chart draws nothing";
  seePage("my_charts_pointer.png", ATSPI_ROLE_PUSH_BUTTON, "Back");

  user().click(hide);
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Show price and indicator values", 3s))
      << user().describeShowing();
  seePage("my_charts_values_hidden.png", ATSPI_ROLE_PUSH_BUTTON, "Back");
  user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, "Show price and indicator values"));
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Hide price and indicator values", 3s))
      << user().describeShowing();
}

TEST_F(MyChartsWalk, TheWatchListJoinsFromAThousandPixels) {
  if (!startAtMyCharts()) return;
  const struct {
    int width;
    bool watchList;
    const char* picture;
  } cases[] = {{1000, true, "my_charts_1000.png"},
               {999, false, "my_charts_999.png"},
               {1200, true, "my_charts_1200.png"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    ASSERT_TRUE(run_->resizeWindow(c.width, 720)) << "the window did not take the size";
    if (c.watchList) {
      EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Watch List", 3s)) << user().describeShowing();
      EXPECT_TRUE(user().find(ATSPI_ROLE_PUSH_BUTTON, "Hide Watch List"))
          << user().describeShowing();
    } else {
      EXPECT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, "Watch List", 3s)) << user().describeShowing();
    }
    seePage(c.picture, ATSPI_ROLE_PUSH_BUTTON, "Back");
  }
  // The panel hides and comes back with its buttons.
  auto hide = user().find(ATSPI_ROLE_PUSH_BUTTON, "Hide Watch List");
  ASSERT_TRUE(hide) << user().describeShowing();
  user().click(hide);
  auto show = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Show Watch List", 3s);
  ASSERT_TRUE(show) << user().describeShowing();
  EXPECT_FALSE(user().find(ATSPI_ROLE_LABEL, "Watch List"));
  user().click(show);
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Watch List", 3s)) << user().describeShowing();
}

// The service keeps older hours: the chart asks one page at once after its first, and a drag
// towards the older candles at the left edge asks exactly one more, which the chart puts in
// front of what it shows.
TEST_F(MyChartsWalk, ADragToTheLeftEdgeLoadsOnePage) {
  serveChartCandles();
  constexpr std::int64_t kHourMs = 3'600'000;
  service_->route("GET", "/dashboard/price-candles", [](const FakeService::Request& r) {
    json rows = chartCandleRows(80);
    if (const auto before = r.query.find("before_time_ms"); before != r.query.end()) {
      const std::int64_t end = std::stoll(before->second);
      rows = json::array();
      for (int i = 120; i >= 1; --i) {
        const double close = 63500 + 300 * std::sin(i / 5.0);
        rows.push_back({{"open_time_ms", end - i * kHourMs},
                        {"timestamp", ""},
                        {"open", close - 40},
                        {"high", close + 90},
                        {"low", close - 120},
                        {"close", close},
                        {"volume", 5}});
      }
    }
    return FakeService::Response::json(200, json{{"symbol", "BTC/USDT"},
                                                 {"timeframe", "1h"},
                                                 {"data", rows},
                                                 {"available_symbols", {"BTC/USDT", "ETH/USDT"}},
                                                 {"available_timeframes", {"15m", "1h", "4h"}},
                                                 {"has_more_history", true}}
                                                .dump());
  });
  const auto olderPages = [&] {
    std::vector<std::string> pages;
    for (const auto& request : service_->requests())
      if (request.path == "/dashboard/price-candles" && request.query.contains("before_time_ms"))
        pages.push_back(request.query.at("before_time_ms"));
    return pages;
  };
  const auto waitForPages = [&](std::size_t count) {
    for (int i = 0; i < 100 && olderPages().size() < count; ++i) user().settle(100ms);
    return olderPages().size() == count;
  };
  if (!startAtMyCharts()) return;
  waitForTheStreams();
  ASSERT_TRUE(waitForPages(1)) << "no page after the first one";
  EXPECT_EQ(olderPages()[0], std::to_string(1'709'251'200'000LL)) << "before the oldest candle";
  user().settle(1500ms);  // the page is in, and a second has passed since it was asked

  auto chart = priceChart();
  ASSERT_TRUE(chart) << user().describeShowing();
  ASSERT_TRUE(user().pan(chart, 120));
  ASSERT_TRUE(waitForPages(2)) << "the drag to the left edge asked nothing";
  EXPECT_EQ(olderPages()[1], std::to_string(1'709'251'200'000LL - 120 * kHourMs))
      << "before the oldest candle of the first page";
  user().settle(1000ms);
  EXPECT_EQ(olderPages().size(), 2u) << "one page a drag";
  seePage("my_charts_older_page.png", ATSPI_ROLE_PUSH_BUTTON, "Back");
}

// On a light theme the panel column under the chart's header is clear, so the light page shows
// in its margin beside the sub-panels (a dark theme fills it black); Escape leaves.
TEST_F(MyChartsWalk, ThePanelColumnShowsTheLightPageOnALightTheme) {
  serveChartCandles();
  run_->storePreference("theme_mode", "light");
  if (!startAtMyCharts()) return;
  // The volume panel's header, on by default.
  auto fullScreen = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Open full screen", 10s);
  ASSERT_TRUE(fullScreen) << "no sub-panel shows; showing:\n" << user().describeShowing();
  seePage("my_charts_light_theme.png", ATSPI_ROLE_PUSH_BUTTON, "Back");
  const auto window = user().windowBox();
  const auto header = fullScreen.box();
  ASSERT_TRUE(window && header);
  const auto margin = user().brightnessOf({window->x + 6, header->y, 10, header->height});
  EXPECT_GT(margin.value_or(0), 0.6) << "the column beside the panel's header is not the page's";
  user().press("Escape");
  backHome("Escape");
}

}  // namespace
}  // namespace e2e
