// Scanner Signal Insights as a member meets it in the scanner workspace: the tab, the tiles and a
// tile's reading by keyboard, older rows asked for at the oldest end by keyboard and by a drag of
// a lane, a coin and a lookback chosen, every control reached by Tab with its focus showing, the
// Trend lanes and the popup of the reading under the pointer, full screen and Escape, in each of
// the four languages, and the compact filters of a narrow window; pictures saved. The header's
// "Remove widget" switches the scanner workspace off in "Dashboard widgets", where it comes back.

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "analytics/scanner/insights/signal_insights_texts.h"
#include "app/common/settings_hub/settings_hub_texts.h"
#include "cards/card_frame_texts.h"
#include "dashboard/dashboard_data_texts.h"
#include "dashboard/home_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace it = scanner::insights_texts;
namespace ht = dashboard::home_texts;
namespace dt = dashboard::data_texts;

using Language = AppLanguage;

constexpr long long kStart = 1'798'848'000'000LL;  // 2027-01-02T00:00:00Z

// 5m and 1h over `times` minutes from minute `from`, bearish at 22: a lane's points stand at the
// height of its middle, where the pointer comes to rest on it.
json insights(int from, int times, bool more, const std::string& symbol = "BTCUSDT",
              int window = 4) {
  json rows = json::array();
  for (int i = from; i < from + times; ++i)
    for (const char* timeframe : {"5m", "1h"}) {
      char stamp[32];
      std::snprintf(stamp, sizeof stamp, "2027-01-02T%02d:%02d:00Z", i / 60, i % 60);
      rows.push_back({{"timeframe", timeframe},
                      {"timestamp", stamp},
                      {"timestamp_ms", kStart + i * 60'000LL},
                      {"trend", "BEARISH"},
                      {"confidence_score", 22},
                      {"price", 64000.5},
                      {"ema_tag", "<i>EMA</i>"}});
    }
  return {{"symbol", symbol},
          {"window_hours", window},
          {"has_more_history", more},
          {"available_symbols", {"BTCUSDT", "ETHUSDT"}},
          {"available_timeframes", {"5m", "1h"}},
          {"latest", rows.back()},
          {"latest_by_timeframe", {{"5m", rows[rows.size() - 2]}, {"1h", rows.back()}}},
          {"last_updated", "2027-01-02T03:00:00Z"},
          {"data", rows}};
}

class ScannerSignalInsightsWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The newest 81 minutes; before them, one older page of 20.
    service_->route(
        "GET", "/dashboard/scanner-signal-analysis", [](const FakeService::Request& request) {
          const bool older = request.query.contains("before_time_ms");
          // The coin and the window asked for are the ones answered.
          const auto symbol = request.query.contains("symbol") ? request.query.at("symbol")
                                                               : std::string("BTCUSDT");
          const int window = request.query.contains("window_hours")
                                 ? std::atoi(request.query.at("window_hours").c_str())
                                 : 4;
          return FakeService::Response::json(200, (older ? insights(80, 20, false, symbol, window)
                                                         : insights(100, 81, true, symbol, window))
                                                      .dump());
        });
    x_ = XOpenDisplay(desktop_->display().c_str());
  }
  void TearDown() override {
    if (x_) XCloseDisplay(x_);
    Walk::TearDown();
  }

  // The requests for the card whose query holds every one of `parts` ("key=value").
  std::size_t asked(const std::vector<std::string>& parts) const {
    std::size_t count = 0;
    for (const auto& request : service_->requests()) {
      if (request.path != "/dashboard/scanner-signal-analysis") continue;
      bool all = true;
      for (const auto& part : parts) {
        const auto equals = part.find('=');
        const auto key = part.substr(0, equals);
        all = all && request.query.contains(key) &&
              (equals == std::string::npos || request.query.at(key) == part.substr(equals + 1));
      }
      count += all;
    }
    return count;
  }
  // Waits up to 10 s for `count` such requests.
  bool waitAsked(const std::vector<std::string>& parts, std::size_t count) {
    for (int i = 0; i < 100 && asked(parts) < count; ++i) user().settle(100ms);
    return asked(parts) >= count;
  }

  // A hand on the mouse: held down at (x, y), moved by `dx` in `steps` small moves, let go.
  void holdAndDrag(int x, int y, int dx, int steps) {
    XTestFakeMotionEvent(x_, -1, x, y, CurrentTime);
    XFlush(x_);
    user().settle(60ms);
    XTestFakeButtonEvent(x_, 1, True, CurrentTime);
    XFlush(x_);
    user().settle(60ms);
    for (int i = 1; i <= steps; ++i) {
      XTestFakeMotionEvent(x_, -1, x + dx * i / steps, y, CurrentTime);
      XFlush(x_);
      user().settle(30ms);
    }
    XTestFakeButtonEvent(x_, 1, False, CurrentTime);
    XFlush(x_);
    user().settle(200ms);
  }

  // Another coin asks once for it; the lookback 12h once for that; the same coin again asks
  // nothing.
  void coinAndLookback(const Language& language) {
    auto chip =
        user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, language.text(it::kCoinSymbol), 10s);
    ASSERT_TRUE(chip) << "no coin chip; showing:\n" << user().describeShowing();
    user().click(chip);
    // The choices stand as the server names the coins.
    auto eth = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "ETHUSDT", 10s);
    ASSERT_TRUE(eth) << user().describeShowing();
    user().click(eth);
    ASSERT_TRUE(waitAsked({"symbol=ETHUSDT"}, 1)) << "the new coin is not asked for";
    ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, "ETHUSDT", 10s))
        << user().describeShowing();
    auto lookback = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(it::kLookback), 10s);
    ASSERT_TRUE(lookback) << "no lookback; showing:\n" << user().describeShowing();
    user().click(lookback);
    auto twelve = user().waitFor(ATSPI_ROLE_RADIO_MENU_ITEM, "12h", 10s);
    ASSERT_TRUE(twelve) << user().describeShowing();
    user().click(twelve);
    ASSERT_TRUE(waitAsked({"symbol=ETHUSDT", "window_hours=12"}, 1))
        << "the lookback is not asked for";
    ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "ETHUSDT · 12h", 10s))
        << user().describeShowing();
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_DRAWING_AREA, language.text(it::kTileView), 10s))
        << user().describeShowing();
    seePage("scanner_signal_insights_coin_lookback_en.png", ATSPI_ROLE_DRAWING_AREA,
            language.text(it::kTileView));
  }

  // Tab walks the card's controls, each showing its focus.
  void tabThroughControls(const Language& language) {
    struct Stop {
      AtspiRole role;
      std::string name;
    };
    // The view switch is one stop, at its chosen segment (arrows move within it).
    const Stop stops[] = {{ATSPI_ROLE_RADIO_BUTTON, language.text(it::kTileView)},
                          {ATSPI_ROLE_PUSH_BUTTON, language.text(it::kCoinSymbol)},
                          {ATSPI_ROLE_PUSH_BUTTON, language.text(it::kLookback)}};
    auto first = user().find(stops[0].role, stops[0].name);
    ASSERT_TRUE(first);
    user().click(first);
    // The pointer away from the controls: no hover for a focus ring to hide behind.
    XTestFakeMotionEvent(x_, -1, 5, 890, CurrentTime);
    XFlush(x_);
    // The header's actions stand before the switch: Shift+Tab walks back through them.
    const std::string header[] = {language.text(cards::card_frame_texts::kRefresh),
                                  language.text(cards::card_frame_texts::kOpenFullScreen),
                                  language.text(cards::card_frame_texts::kHideLegends),
                                  language.text(cards::card_frame_texts::kHowToRead)};
    for (const auto& name : header) {
      SCOPED_TRACE(name);
      auto reached = tabTo(ATSPI_ROLE_PUSH_BUTTON, name, 10, "shift+Tab");
      ASSERT_TRUE(reached) << "Shift+Tab does not reach it; focus on "
                           << user().focused().describe();
      const auto contrast = focusRingContrast(reached);
      ASSERT_TRUE(contrast);
      EXPECT_GT(*contrast, 0.002) << "no focus shows on it";
    }
    user().click(first);
    XTestFakeMotionEvent(x_, -1, 5, 890, CurrentTime);
    XFlush(x_);
    for (const auto& stop : stops) {
      SCOPED_TRACE(stop.name);
      auto reached = tabTo(stop.role, stop.name, 40);
      ASSERT_TRUE(reached) << "Tab does not reach it; focus on " << user().focused().describe();
      const auto contrast = focusRingContrast(reached);
      ASSERT_TRUE(contrast);
      EXPECT_GT(*contrast, 0.002) << "no focus shows on it";
    }
    // The grid: its ring stands along the part in view; measured at its right end's corner.
    auto grid = tabTo(ATSPI_ROLE_DRAWING_AREA, language.text(it::kTileView), 40);
    ASSERT_TRUE(grid && grid.box())
        << "Tab does not reach the tiles; focus on " << user().focused().describe();
    const auto box = *grid.box();
    const ScreenBox corner{box.x + box.width - 40, box.y, 40, 40};
    user().settle(300ms);
    const auto ringed = user().brightnessOf(corner);
    EXPECT_TRUE(user().screenshot(screenshotPath("scanner_signal_insights_focus_en.png")));
    user().press("shift+Tab");
    user().settle(300ms);
    const auto plain = user().brightnessOf(corner);
    ASSERT_TRUE(ringed && plain);
    EXPECT_GT(std::abs(*ringed - *plain), 0.002) << "no focus shows on the tiles";
  }

  // A drag of a lane towards its oldest end pulls the older page in.
  void olderByDrag(const Language& language) {
    auto lanes = user().waitFor(ATSPI_ROLE_RADIO_BUTTON, language.text(it::kTrendLanes), 10s);
    ASSERT_TRUE(lanes) << user().describeShowing();
    user().click(lanes);
    auto lane = user().waitFor(ATSPI_ROLE_DRAWING_AREA, "5m", 10s);
    ASSERT_TRUE(lane && lane.box()) << user().describeShowing();
    const auto before = asked({"symbol=ETHUSDT", "before_time_ms"});
    const auto box = *lane.box();
    for (int i = 0; i < 4 && asked({"symbol=ETHUSDT", "before_time_ms"}) == before; ++i)
      holdAndDrag(box.x + box.width / 4, box.y + box.height / 3, box.width / 2, 24);
    ASSERT_TRUE(waitAsked({"symbol=ETHUSDT", "before_time_ms"}, before + 1))
        << "a drag to the oldest end asks for no older rows";
    EXPECT_EQ(
        asked({"symbol=ETHUSDT", "before_time_ms=" + std::to_string(kStart + 100 * 60'000LL)}),
        before + 1)
        << "the page is not asked before the oldest row";
    // The older rows are the lane's oldest end now.
    user().settle(1s);
    lane = user().waitFor(ATSPI_ROLE_DRAWING_AREA, "5m", 10s);
    ASSERT_TRUE(lane && lane.box()) << user().describeShowing();
    bool older = false;
    for (int i = 0; i < 30 && !older; ++i) {
      const auto at = *lane.box();
      XTestFakeMotionEvent(x_, -1, at.x + 1 + i / 3, at.y + at.height / 2, CurrentTime);
      XFlush(x_);
      older =
          static_cast<bool>(user().waitForContaining(ATSPI_ROLE_LABEL, "5m  01-02T01:2", 300ms));
    }
    EXPECT_TRUE(older) << "the oldest point is not one of the older rows; showing:\n"
                       << user().describeShowing();
    seePage("scanner_signal_insights_dragged_en.png", ATSPI_ROLE_RADIO_BUTTON,
            language.text(it::kTrendLanes));
    auto tiles = user().find(ATSPI_ROLE_RADIO_BUTTON, language.text(it::kTileView));
    ASSERT_TRUE(tiles);
    user().click(tiles);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_DRAWING_AREA, language.text(it::kTileView), 10s));
  }

  // Below 600 px the filters fold into the compact line: its lookback chip asks for the window.
  void narrowFilters(const Language& language) {
    ASSERT_TRUE(run_->resizeWindow(560, 900)) << "the window did not take the size";
    auto chip = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "12h", 15s);
    ASSERT_TRUE(chip) << "no compact lookback chip; showing:\n" << user().describeShowing();
    EXPECT_TRUE(user().find(ATSPI_ROLE_PUSH_BUTTON, language.text(it::kFilterAndSort)))
        << "no button opens the filters";
    EXPECT_FALSE(user().find(ATSPI_ROLE_PUSH_BUTTON, language.text(it::kLookback)))
        << "the inline lookback stands in a narrow window";
    seePage("scanner_signal_insights_narrow_" + std::string(language.tag) + ".png",
            ATSPI_ROLE_PUSH_BUTTON, "12h");
    user().click(chip);
    auto day = user().waitFor(ATSPI_ROLE_RADIO_MENU_ITEM, "24h", 10s);
    ASSERT_TRUE(day) << user().describeShowing();
    user().click(day);
    EXPECT_TRUE(waitAsked({"window_hours=24"}, 1)) << "the compact chip asks for no window";
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "24h", 10s)) << user().describeShowing();
    ASSERT_TRUE(run_->resizeWindow(1280, 900)) << "the window did not take the size";
  }

  Display* x_ = nullptr;

  void openInsights(const Language& language) {
    openSidebarEntry(language.text(ht::kScannerIntelligence));
    if (HasFatalFailure()) return;
    auto tab = user().waitFor(ATSPI_ROLE_RADIO_BUTTON, language.text(ht::kScannerSignalInsights));
    ASSERT_TRUE(tab) << user().describeShowing();
    user().click(tab);
    auto tiles = user().waitFor(ATSPI_ROLE_RADIO_BUTTON, language.text(it::kTileView), 20s);
    ASSERT_TRUE(tiles) << user().describeShowing();
    if (!tiles.has(ATSPI_STATE_CHECKED)) user().click(tiles);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_DRAWING_AREA, language.text(it::kTileView), 20s))
        << user().describeShowing();
  }

  // The keyboard walks the tiles: the reached tile's reading names the grid; Left at the oldest
  // end asks for the older page.
  void tilesByKeyboard(const Language& language) {
    auto grid = user().find(ATSPI_ROLE_DRAWING_AREA, language.text(it::kTileView));
    ASSERT_TRUE(grid);
    user().click(grid);
    user().press("Down");
    auto reading = user().waitForContaining(ATSPI_ROLE_DRAWING_AREA, "5m  01-02T03:00", 10s);
    ASSERT_TRUE(reading) << user().describeShowing();
    // Markup from the server stands as text.
    EXPECT_NE(reading.name().find("<i>EMA</i>"), std::string::npos) << reading.name();
    seePage("scanner_signal_insights_tiles_" + std::string(language.tag) + ".png",
            ATSPI_ROLE_RADIO_BUTTON, language.text(it::kTileView));
    const auto before = service_->requestCount();
    for (int i = 0; i < 85; ++i) user().press("Left");
    for (int i = 0; i < 100 && service_->requestCount() == before; ++i) user().settle(100ms);
    EXPECT_GT(service_->requestCount(), before) << "no older page asked for";
    bool asked = false;
    for (const auto& request : service_->requests())
      asked = asked || request.query.contains("before_time_ms");
    EXPECT_TRUE(asked);
    // The grid is made again with the older columns at its left: walked to the oldest one.
    user().settle(1s);
    auto again = user().find(ATSPI_ROLE_DRAWING_AREA, language.text(it::kTileView));
    if (!again) again = user().waitForContaining(ATSPI_ROLE_DRAWING_AREA, "5m  01-02T", 5s);
    ASSERT_TRUE(again) << user().describeShowing();
    user().click(again);
    user().press("Down");
    for (int i = 0; i < 110; ++i) user().press("Left");
    EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_DRAWING_AREA, "  01-02T01:20", 10s))
        << "the older rows are not in the grid; showing:\n"
        << user().describeShowing();
  }

  // The lanes: the reading under the pointer in the popup.
  void lanesByMouse(const Language& language) {
    auto lanes = user().waitFor(ATSPI_ROLE_RADIO_BUTTON, language.text(it::kTrendLanes), 10s);
    ASSERT_TRUE(lanes) << user().describeShowing();
    user().click(lanes);
    auto lane = user().waitFor(ATSPI_ROLE_DRAWING_AREA, "5m", 10s);
    ASSERT_TRUE(lane) << user().describeShowing();
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.text(it::kEarly), 5s));
    ASSERT_TRUE(user().pointAt(lane));
    auto popup = user().waitForContaining(ATSPI_ROLE_LABEL, "5m  01-02T", 10s);
    ASSERT_TRUE(popup) << user().describeShowing();
    EXPECT_NE(popup.name().find("<i>EMA</i>"), std::string::npos);
    seePage("scanner_signal_insights_lanes_" + std::string(language.tag) + ".png",
            ATSPI_ROLE_RADIO_BUTTON, language.text(it::kTrendLanes));
    // Back to the tiles for the next language.
    auto tiles = user().find(ATSPI_ROLE_RADIO_BUTTON, language.text(it::kTileView));
    ASSERT_TRUE(tiles);
    user().click(tiles);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_DRAWING_AREA, language.text(it::kTileView), 10s));
  }

  void fullScreen(const Language& language) {
    auto open = user().waitFor(ATSPI_ROLE_PUSH_BUTTON,
                               language.text(cards::card_frame_texts::kOpenFullScreen), 10s);
    ASSERT_TRUE(open) << user().describeShowing();
    user().click(open);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON,
                               language.text(cards::card_frame_texts::kExitFullScreen), 10s))
        << user().describeShowing();
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_RADIO_BUTTON, language.text(it::kTileView), 10s))
        << user().describeShowing();
    seePage("scanner_signal_insights_full_screen_" + std::string(language.tag) + ".png",
            ATSPI_ROLE_PUSH_BUTTON, language.text(cards::card_frame_texts::kExitFullScreen));
    user().press("Escape");
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON,
                                language.text(cards::card_frame_texts::kExitFullScreen), 10s))
        << user().describeShowing();
  }
};

TEST_F(ScannerSignalInsightsWalk,
       AMemberReadsTilesAndLanesPagesOlderAndGoesFullScreenInFourLanguages) {
  if (!start()) return;
  ASSERT_TRUE(run_->resizeWindow(1280, 900));
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  for (std::size_t i = 0; i < std::size(kAppLanguages); ++i) {
    const auto& language = kAppLanguages[i];
    SCOPED_TRACE(language.tag);
    openInsights(language);
    if (HasFatalFailure()) return;
    tilesByKeyboard(language);
    if (HasFatalFailure()) return;
    if (i == 0) {
      ASSERT_TRUE(x_) << "no connection to the walk's display";
      coinAndLookback(language);
      if (HasFatalFailure()) return;
      olderByDrag(language);
      if (HasFatalFailure()) return;
      tabThroughControls(language);
      if (HasFatalFailure()) return;
    }
    lanesByMouse(language);
    if (HasFatalFailure()) return;
    fullScreen(language);
    if (HasFatalFailure()) return;
    if (i + 1 == std::size(kAppLanguages)) {
      narrowFilters(language);
      if (HasFatalFailure()) return;
    }
    if (i + 1 < std::size(kAppLanguages)) {
      switchLanguage(language, kAppLanguages[i + 1],
                     kAppLanguages[i + 1].text(ht::kScannerIntelligence), 10s);
      if (HasFatalFailure()) return;
    }
  }
}

TEST_F(ScannerSignalInsightsWalk, RemoveWidgetSwitchesTheWorkspaceOffInDashboardWidgets) {
  namespace st = common::settings_hub::settings_texts;
  const auto& en = kAppLanguages[0];
  const auto section = en.text(ht::kScannerIntelligence);
  serveEmptyWidgetSettings();
  if (!start()) return;
  ASSERT_TRUE(run_->resizeWindow(1280, 900));
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  openInsights(en);
  if (HasFatalFailure()) return;
  auto remove =
      user().waitFor(ATSPI_ROLE_PUSH_BUTTON, en.text(cards::card_frame_texts::kRemoveWidget), 10s);
  ASSERT_TRUE(remove) << "no Remove widget; showing:\n" << user().describeShowing();
  user().click(remove);
  // The section leaves the sidebar with its card.
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, section, 10s))
      << "the section stays; showing:\n"
      << user().describeShowing();
  EXPECT_FALSE(user().find(ATSPI_ROLE_RADIO_BUTTON, en.text(it::kTileView)));
  seePage("scanner_signal_insights_removed.png", ATSPI_ROLE_PUSH_BUTTON, en.settings);

  // "Dashboard widgets" shows it switched off; switched on there, it comes back.
  user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, en.settings));
  auto row = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, en.text(st::kDashboardWidgets), 10s);
  ASSERT_TRUE(row) << user().describeShowing();
  user().click(row);
  auto toggle = user().waitFor(ATSPI_ROLE_TOGGLE_BUTTON, section, 10s);
  ASSERT_TRUE(toggle) << user().describeShowing();
  EXPECT_FALSE(toggle.has(ATSPI_STATE_CHECKED)) << "the removed widget is still on";
  seePage("scanner_signal_insights_removed_widgets.png", ATSPI_ROLE_TOGGLE_BUTTON, section);
  user().click(toggle);
  for (int i = 0; i < 50 && !toggle.has(ATSPI_STATE_CHECKED); ++i) {
    user().settle(100ms);
    toggle = user().find(ATSPI_ROLE_TOGGLE_BUTTON, section);
  }
  ASSERT_TRUE(toggle && toggle.has(ATSPI_STATE_CHECKED)) << user().describeShowing();
  user().press("Escape");
  ASSERT_TRUE(user().waitGone(ATSPI_ROLE_TOGGLE_BUTTON, section, 10s));
  user().press("Escape");
  EXPECT_TRUE(leftmostButton(section, 15s)) << "the section does not come back; showing:\n"
                                            << user().describeShowing();
}

}  // namespace
}  // namespace e2e
