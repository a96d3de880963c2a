// The MACD Signal Insights card's three charts as a member meets them in Market Pulse's MACD
// Signal Insights tab: the MACD Profiles chart whose readout follows the pointer, a wheel zoom,
// a drag to the oldest end that asks the server for the rows before the oldest one, the Market
// Breadth columns' tooltip and the Signal Timeline; in each of the four languages, pictures
// saved. The pointer is driven with the X test extension, as a mouse moves.

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "analytics/macd/chart/chart_texts.h"
#include "analytics/macd/signal_history/signal_insights_texts.h"
#include "dashboard/home_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace mt = macd::texts;
namespace ht = dashboard::home_texts;

using Language = AppLanguage;

const auto& kLanguages = kAppLanguages;

std::string stamp(int minute) {
  char text[40];
  std::snprintf(text, sizeof text, "2025-03-%02dT%02d:%02d:00Z", 10 + minute / 1440,
                (minute / 60) % 24, minute % 60);
  return text;
}

// 48 rows of 15 minutes from `first`, two profiles, prices 100 + row, breadth and signals.
json history(int first, bool more) {
  json data = json::array(), prices = json::array();
  for (int i = 0; i < 48; ++i) {
    const int minute = (first + i) * 15;
    const double h = ((first + i) % 12 - 6) * 0.1;
    data.push_back({{"timestamp", stamp(minute)},
                    {"timestamp_ms", 1741564800000LL + 60000LL * minute},
                    {"bullish", 20 + i % 5},
                    {"neutral", 8},
                    {"bearish", 12 - i % 4},
                    {"trend", i < 24 ? "BULLISH" : "BEARISH"},
                    {"confidence_score", 40 + i},
                    {"price", 100 + first + i},
                    {"rsi_value", 55},
                    {"macd_tag", "bullish_cross"},
                    {"macd_profiles",
                     {{"Swift", {{"histogram", h}, {"direction", h > 0 ? "LONG" : "SHORT"}}},
                      {"Macro", {{"histogram", h / 2}, {"direction", "LONG"}}}}}});
    prices.push_back({{"timestamp", stamp(minute)}, {"close", 100 + first + i}});
  }
  return {{"symbol", "BTCUSDT"},
          {"timeframe", "15m"},
          {"last_updated", "2025-03-10 12:00"},
          {"has_more_history", more},
          {"available_symbols", {"BTCUSDT"}},
          {"available_timeframes", {"15m", "1h"}},
          {"profiles", {"Swift", "Macro"}},
          {"data", data},
          {"price_data", prices}};
}

json pulseAnswer() {
  return {{"combined_heatmap", json::array()},
          {"macd_profiles", json::array()},
          {"timeframes", {"15m"}},
          {"summary_top_limit", 10},
          {"last_updated", "2025-03-10T12:00:00Z"}};
}

// A mouse on the test display: moves, presses, drags and wheel notches.
class Mouse {
 public:
  Mouse() : display_(XOpenDisplay(std::getenv("DISPLAY"))) {}
  ~Mouse() {
    if (display_) XCloseDisplay(display_);
  }
  bool ok() const { return display_ != nullptr; }
  void moveTo(int x, int y) {
    XTestFakeMotionEvent(display_, -1, x, y, 0);
    XFlush(display_);
  }
  void button(unsigned int button, bool down) {
    XTestFakeButtonEvent(display_, button, down, 0);
    XFlush(display_);
  }
  void wheel(bool up, int notches) {
    for (int i = 0; i < notches; ++i) {
      button(up ? 4 : 5, true);
      button(up ? 4 : 5, false);
    }
  }

 private:
  Display* display_;
};

class MacdChartsWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    service_->route("GET", "/dashboard/scanner-signal-history",
                    [](const FakeService::Request& request) {
                      const bool older = request.query.contains("before_time_ms");
                      return FakeService::Response::json(
                          200, (older ? history(0, false) : history(48, true)).dump());
                    });
    service_->route("GET", "/dashboard/market-pulse",
                    FakeService::Response::json(200, pulseAnswer().dump()));
  }

  std::size_t olderRequests() const {
    std::size_t count = 0;
    for (const auto& request : service_->requests())
      if (request.path == "/dashboard/scanner-signal-history" &&
          request.query.contains("before_time_ms"))
        ++count;
    return count;
  }

  void chooseView(const Language& language, const ::texts::TextRow& view) {
    auto button = user().waitFor(ATSPI_ROLE_RADIO_BUTTON, language.text(view), 20s);
    ASSERT_TRUE(button) << "no view choice; showing:\n" << user().describeShowing();
    if (!button.has(ATSPI_STATE_CHECKED)) user().click(button);
  }

  void openCard(const Language& language) {
    openSidebarEntry(language.text(ht::kMarketPulse));
    if (HasFatalFailure()) return;
    auto tab = user().waitFor(ATSPI_ROLE_RADIO_BUTTON, language.text(ht::kMacdSignalInsights), 20s);
    ASSERT_TRUE(tab) << user().describeShowing();
    if (!tab.has(ATSPI_STATE_CHECKED)) user().click(tab);
    chooseView(language, mt::kMacdView);
  }

  Element chart(const Language& language, const ::texts::TextRow& view) {
    return user().waitFor(ATSPI_ROLE_DRAWING_AREA, language.text(view), 20s);
  }

  // The readout names the newest close; the pointer over the chart's left part names an older
  // one; a wheel notch zooms; the drag to the oldest end asks for older rows once.
  void macdProfiles(const Language& language, bool firstTime) {
    const std::string tag = language.tag;
    auto area = chart(language, mt::kMacdView);
    ASSERT_TRUE(area && area.box()) << user().describeShowing();
    const auto box = *area.box();
    const std::string price = language.text(mt::kReadoutAgreement);
    ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_DRAWING_AREA, price, 10s))
        << "no readout; showing:\n"
        << user().describeShowing();
    ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_DRAWING_AREA, " 195", 10s))
        << "the readout does not show the newest close";
    EXPECT_TRUE(user().screenshot(screenshotPath("macd_charts_profiles_" + tag + ".png")));
    Mouse mouse;
    ASSERT_TRUE(mouse.ok());
    const int y = box.y + box.height / 3;
    mouse.moveTo(box.x + box.width / 2, y);
    user().settle(200ms);
    mouse.moveTo(box.x + 80, y);
    // Near the oldest end: a close of 149 or 150 (102 once the older page came in).
    bool followed = false;
    for (int i = 0; i < 30 && !followed; ++i) {
      user().settle(100ms);
      for (const char* close : {" 149", " 150", " 151", " 101", " 102", " 103"})
        if (user().waitForContaining(ATSPI_ROLE_DRAWING_AREA, close, 0ms)) followed = true;
    }
    EXPECT_TRUE(followed) << "the readout does not follow the pointer";
    EXPECT_TRUE(user().screenshot(screenshotPath("macd_charts_profiles_hover_" + tag + ".png")));
    // A wheel notch zooms in about the pointer; another out again.
    mouse.moveTo(box.x + box.width - 60, y);
    mouse.wheel(true, 3);
    user().settle(300ms);
    EXPECT_TRUE(user().screenshot(screenshotPath("macd_charts_profiles_zoomed_" + tag + ".png")));
    mouse.wheel(false, 6);
    user().settle(300ms);
    if (!firstTime) return;
    // At zoom 1 the chart cannot pan: a drag to the right asks for the older page.
    const auto before = olderRequests();
    mouse.moveTo(box.x + box.width / 2, y);
    mouse.button(1, true);
    for (int step = 1; step <= 6; ++step) {
      mouse.moveTo(box.x + box.width / 2 + step * 6, y);
      user().settle(40ms);
    }
    mouse.button(1, false);
    for (int i = 0; i < 50 && olderRequests() == before; ++i) user().settle(100ms);
    ASSERT_EQ(olderRequests(), before + 1) << "the drag to the oldest end asks nothing";
    EXPECT_TRUE(service_->requests().back().query.contains("before_time_ms"));
    ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_DRAWING_AREA, price, 10s));
    EXPECT_TRUE(user().screenshot(screenshotPath("macd_charts_profiles_older_" + tag + ".png")));
  }

  void marketBreadth(const Language& language) {
    const std::string tag = language.tag;
    chooseView(language, mt::kBreadthView);
    if (HasFatalFailure()) return;
    auto area = chart(language, mt::kBreadthView);
    ASSERT_TRUE(area && area.box()) << user().describeShowing();
    const auto box = *area.box();
    Mouse mouse;
    mouse.moveTo(box.x + box.width / 2, box.y + box.height / 2);
    user().settle(200ms);
    mouse.moveTo(box.x + box.width / 2 + 2, box.y + box.height / 2 + 1);
    const std::string bullish = language.text(mt::kBreadthBullish) + ": ";
    bool told = false;
    for (int i = 0; i < 40 && !told; ++i) {
      user().settle(100ms);
      told = area.description().find(bullish) != std::string::npos;
    }
    EXPECT_TRUE(told) << "no breadth tooltip: " << area.description();
    EXPECT_TRUE(user().screenshot(screenshotPath("macd_charts_breadth_tooltip_" + tag + ".png")));
  }

  void signalTimeline(const Language& language) {
    const std::string tag = language.tag;
    chooseView(language, mt::kSignalsView);
    if (HasFatalFailure()) return;
    auto area = chart(language, mt::kSignalsView);
    ASSERT_TRUE(area && area.box()) << user().describeShowing();
    // The readout shows the newest row's confidence, 87.
    EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_DRAWING_AREA, "  87", 10s))
        << user().describeShowing();
    const auto box = *area.box();
    Mouse mouse;
    mouse.moveTo(box.x + box.width / 2, box.y + box.height / 2);
    user().settle(200ms);
    mouse.moveTo(box.x + box.width / 2 + 3, box.y + box.height / 2);
    // The middle row's confidence, about 64.
    EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_DRAWING_AREA, "  6", 5s))
        << "the timeline's readout does not follow the pointer";
    EXPECT_TRUE(user().screenshot(screenshotPath("macd_charts_timeline_" + tag + ".png")));
    chooseView(language, mt::kMacdView);
  }
};

TEST_F(MacdChartsWalk, AMemberReadsZoomsAndPagesTheChartsInFourLanguages) {
  if (!start()) return;
  ASSERT_TRUE(run_->resizeWindow(1280, 900));
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  for (std::size_t i = 0; i < std::size(kLanguages); ++i) {
    const auto& language = kLanguages[i];
    SCOPED_TRACE(language.tag);
    openCard(language);
    if (HasFatalFailure()) return;
    macdProfiles(language, i == 0);
    if (HasFatalFailure()) return;
    marketBreadth(language);
    if (HasFatalFailure()) return;
    signalTimeline(language);
    if (HasFatalFailure()) return;
    if (i + 1 < std::size(kLanguages)) {
      switchLanguage(language, kLanguages[i + 1], kLanguages[i + 1].text(ht::kMarketPulse), 10s);
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace e2e
