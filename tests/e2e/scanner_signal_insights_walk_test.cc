// Scanner Signal Insights as a member meets it in the scanner workspace: the tab, the tiles and a
// tile's reading by keyboard, older rows asked for at the oldest end, the Trend lanes and the
// popup of the reading under the pointer, full screen and Escape, in each of the four languages,
// pictures saved.

#include <string>

#include "analytics/scanner/insights/signal_insights_texts.h"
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
json insights(int from, int times, bool more) {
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
  return {{"symbol", "BTCUSDT"},
          {"window_hours", 4},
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
    service_->route("GET", "/dashboard/scanner-signal-analysis",
                    [](const FakeService::Request& request) {
                      const bool older = request.query.contains("before_time_ms");
                      return FakeService::Response::json(
                          200, (older ? insights(80, 20, false) : insights(100, 81, true)).dump());
                    });
  }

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
    auto open = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(dt::kOpenFullScreen), 10s);
    ASSERT_TRUE(open) << user().describeShowing();
    user().click(open);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(dt::kExitFullScreen), 10s))
        << user().describeShowing();
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_RADIO_BUTTON, language.text(it::kTileView), 10s))
        << user().describeShowing();
    seePage("scanner_signal_insights_full_screen_" + std::string(language.tag) + ".png",
            ATSPI_ROLE_PUSH_BUTTON, language.text(dt::kExitFullScreen));
    user().press("Escape");
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, language.text(dt::kExitFullScreen), 10s))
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
    lanesByMouse(language);
    if (HasFatalFailure()) return;
    fullScreen(language);
    if (HasFatalFailure()) return;
    if (i + 1 < std::size(kAppLanguages)) {
      switchLanguage(language, kAppLanguages[i + 1],
                     kAppLanguages[i + 1].text(ht::kScannerIntelligence), 10s);
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace e2e
