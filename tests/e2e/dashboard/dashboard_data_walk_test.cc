// The home dashboard with data, in each of the four languages: the Market Brief shows the
// service's alerts, the lean of its coins and the BTC price, and loads again for a timeframe
// the member picks; Trends Info shows the open trades of the member's own coins and the daily
// report; a card opens full screen and is left by keyboard and by mouse; from the full-screen
// Trend Tracker a coin goes to the Scanner Signal Insights view, and from Market Pulse a
// reading to the MACD view.

#include <string>

#include "cards/card_frame_texts.h"
#include "dashboard/dashboard_data_texts.h"
#include "dashboard/home_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace ht = dashboard::home_texts;
namespace dt = dashboard::data_texts;

using Language = AppLanguage;
const auto& kLanguages = kAppLanguages;

// The app's own text, so that the walk reads what the program shows.
std::string in(const Language& language, const texts::TextRow& row) {
  return std::string(row.form(language.language));
}

std::string english(const texts::TextRow& row) { return in(kLanguages[0], row); }

constexpr char kAlert[] = "BTC broke above 65,000";

class DashboardDataWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // An administrator: the trading cards are hers to see.
    serveAnAdministrator();
    serveEmptyWidgetSettings();
    serveChartCandles();
    service_->route(
        "GET", "/trading/pnl-report",
        FakeService::Response::json(200, R"({"total_pnl":1234.5,"total_trades":14,"period_days":30,
                                 "days":[{"pnl":1234.5,"margin":5000,"trades":14}]})"));
    service_->route(
        "GET", "/generic/data/strategy_trades",
        FakeService::Response::json(
            200, json{{"data",
                       {{{"symbol", "ETH/USDT"}, {"side", "LONG"}, {"entry_price", 3100.5}},
                        {{"symbol", "DOGE/USDT"}, {"side", "SHORT"}, {"entry_price", 0.12}}}}}
                     .dump()));
    service_->route("GET", "/user-coins",
                    FakeService::Response::json(200, R"([{"symbol":"ETHUSDT"},{"symbol":"BTC"}])"));
    service_->route("GET", "/dashboard/coin-status", [](const FakeService::Request& r) {
      const auto tf = r.query.count("timeframe") ? r.query.at("timeframe") : "";
      return FakeService::Response::json(
          200, json{{"data", json::array()}, {"timeframe", tf}, {"computed_at", "2024-03-05 10:00"}}
                   .dump());
    });
    // Four coins at 1h: the Brief counts their scanner trends, Market Pulse shows their tiles.
    json heat = json::array();
    const std::pair<const char*, const char*> coins[] = {{"BTC/USDT", "BULLISH"},
                                                         {"ETH/USDT", "BULLISH"},
                                                         {"SOL/USDT", "BULLISH"},
                                                         {"XRP/USDT", "BEARISH"}};
    for (const auto& [symbol, trend] : coins)
      heat.push_back({{"symbol", symbol},
                      {"timeframe", "1h"},
                      {"scanner_trend", trend},
                      {"source_status", "COMPLETE"},
                      {"alignment", std::string(trend) + "_ALIGNED"}});
    service_->route(
        "GET", "/dashboard/market-pulse",
        FakeService::Response::json(
            200, json{{"combined_heatmap", heat}, {"timeframes", {"15m", "1h", "4h"}}}.dump()));
    service_->route("GET", "/dashboard/common-announcements",
                    FakeService::Response::json(
                        200, json{{"data", {{{"message", kAlert}}, {{"message", "  "}}}}}.dump()));
  }

  bool askedFor(const std::string& path, const std::string& name, const std::string& value) {
    for (const auto& r : service_->requests())
      if (r.path == path && r.query.count(name) && r.query.at(name) == value) return true;
    return false;
  }

  // Opens the current card full screen with the keyboard and leaves with Escape; then with the
  // mouse, leaving by "Exit full screen".
  void fullScreenByKeyboardAndMouse(const Language& language, const std::string& card) {
    auto open =
        tabTo(ATSPI_ROLE_PUSH_BUTTON, in(language, cards::card_frame_texts::kOpenFullScreen));
    ASSERT_TRUE(open) << "Tab does not reach "
                      << in(language, cards::card_frame_texts::kOpenFullScreen) << "; showing:\n"
                      << user().describeShowing();
    user().press("Return");
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON,
                               in(language, cards::card_frame_texts::kExitFullScreen), 10s))
        << user().describeShowing();
    seePage("dashboard_data_full_screen_" + card + "_" + language.tag + ".png",
            ATSPI_ROLE_PUSH_BUTTON, in(language, cards::card_frame_texts::kExitFullScreen));
    EXPECT_TRUE(
        tabTo(ATSPI_ROLE_PUSH_BUTTON, in(language, cards::card_frame_texts::kExitFullScreen), 20))
        << "Tab does not reach the way out";
    user().press("Escape");
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON,
                                in(language, cards::card_frame_texts::kExitFullScreen), 10s))
        << user().describeShowing();
    auto button = user().waitFor(ATSPI_ROLE_PUSH_BUTTON,
                                 in(language, cards::card_frame_texts::kOpenFullScreen), 10s);
    ASSERT_TRUE(button) << user().describeShowing();
    user().click(button);
    auto exit = user().waitFor(ATSPI_ROLE_PUSH_BUTTON,
                               in(language, cards::card_frame_texts::kExitFullScreen), 10s);
    ASSERT_TRUE(exit) << user().describeShowing();
    user().click(exit);
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON,
                                in(language, cards::card_frame_texts::kExitFullScreen), 10s))
        << user().describeShowing();
  }

  void nextLanguage(const Language& from, const Language& to) {
    switchLanguage(from.settings, from.languageRow, from.entry, to.settings, in(to, ht::kOverview),
                   10s);
  }
};

TEST_F(DashboardDataWalk, BriefTradesAndFullScreenCardsInFourLanguages) {
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  // The Brief with the service's data: the alert (the blank one dropped), the lean of the
  // hour's coins and the price with its day's change.
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, kAlert, 20s)) << user().describeShowing();
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, english(dt::kMostlyBullish), 5s))
      << user().describeShowing();
  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "BTC/USDT", 5s))
      << user().describeShowing();
  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "in 24h", 5s)) << user().describeShowing();
  seePage("dashboard_data_brief_en.png", ATSPI_ROLE_LABEL, kAlert);
  // A timeframe the member picks is loaded.
  auto fourHours = user().waitFor(ATSPI_ROLE_TOGGLE_BUTTON, "4h", 5s);
  ASSERT_TRUE(fourHours) << user().describeShowing();
  user().click(fourHours);
  for (int i = 0; i < 100 && !askedFor("/dashboard/coin-status", "timeframe", "4h"); ++i)
    user().settle(100ms);
  EXPECT_TRUE(askedFor("/dashboard/coin-status", "timeframe", "4h"));

  // Trends Info: the open trades of the member's coins, then the daily report.
  openSidebarEntry(english(ht::kTrendsInfo));
  if (HasFatalFailure()) return;
  auto trades = user().waitFor(ATSPI_ROLE_RADIO_BUTTON, english(ht::kOpenTrades), 10s);
  ASSERT_TRUE(trades) << user().describeShowing();
  user().click(trades);
  // The symbol is the way to the trade's record.
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "ETH/USDT", 10s)) << user().describeShowing();
  EXPECT_FALSE(user().find(ATSPI_ROLE_PUSH_BUTTON, "DOGE/USDT")) << "a trade of a coin not listed";
  seePage("dashboard_data_open_trades_en.png", ATSPI_ROLE_PUSH_BUTTON, "ETH/USDT");
  auto report = user().waitFor(ATSPI_ROLE_RADIO_BUTTON, english(ht::kDailyReport), 5s);
  ASSERT_TRUE(report) << user().describeShowing();
  user().click(report);
  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "1234.5", 10s))
      << user().describeShowing();
  seePage("dashboard_data_daily_report_en.png", ATSPI_ROLE_RADIO_BUTTON, english(ht::kDailyReport));

  // Market Pulse full screen hands a reading (a tile of one coin) to its MACD view.
  openSidebarEntry(english(ht::kMarketPulse));
  if (HasFatalFailure()) return;
  auto pulseFull = user().waitFor(ATSPI_ROLE_PUSH_BUTTON,
                                  english(cards::card_frame_texts::kOpenFullScreen), 10s);
  ASSERT_TRUE(pulseFull) << user().describeShowing();
  user().click(pulseFull);
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON,
                             english(cards::card_frame_texts::kExitFullScreen), 10s));
  // On the page: the heat map, BTC's card, then its 1h tile.
  auto heatmap = user().waitFor(ATSPI_ROLE_RADIO_BUTTON, "Heat map", 10s);
  ASSERT_TRUE(heatmap) << user().describeShowing();
  user().click(heatmap);
  auto btc = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "BTC", 10s);
  ASSERT_TRUE(btc) << user().describeShowing();
  user().click(btc);
  auto reading = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, "BTC 1h\n", 10s);
  ASSERT_TRUE(reading) << user().describeShowing();
  user().click(reading);
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON,
                              english(cards::card_frame_texts::kExitFullScreen), 10s));
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, english(ht::kMacdSignalInsights), 10s))
      << "not on the MACD view; showing:\n"
      << user().describeShowing();

  for (std::size_t i = 0; i < std::size(kLanguages); ++i) {
    const auto& language = kLanguages[i];
    SCOPED_TRACE(language.tag);
    openSidebarEntry(in(language, ht::kOverview));
    if (HasFatalFailure()) return;
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, in(language, dt::kRecentAlerts), 10s))
        << user().describeShowing();
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, kAlert, 10s)) << user().describeShowing();
    seePage("dashboard_data_brief_" + std::string(language.tag) + "_home.png", ATSPI_ROLE_LABEL,
            in(language, dt::kRecentAlerts));
    // Trend Tracker full screen, by keyboard and by mouse, then its hand-off of a coin.
    openSidebarEntry(in(language, ht::kTrendTracker));
    if (HasFatalFailure()) return;
    fullScreenByKeyboardAndMouse(language, "trend_tracker");
    if (HasFatalFailure()) return;
    auto open = user().waitFor(ATSPI_ROLE_PUSH_BUTTON,
                               in(language, cards::card_frame_texts::kOpenFullScreen), 10s);
    ASSERT_TRUE(open) << user().describeShowing();
    user().click(open);
    auto handOff = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON,
                                            in(language, ht::kScannerSignalInsights) + " · ", 10s);
    ASSERT_TRUE(handOff) << user().describeShowing();
    user().click(handOff);
    EXPECT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON,
                                in(language, cards::card_frame_texts::kExitFullScreen), 10s));
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, in(language, ht::kScannerSignalInsights), 10s))
        << "not on the Scanner Signal Insights view; showing:\n"
        << user().describeShowing();
    seePage("dashboard_data_hand_off_" + std::string(language.tag) + ".png", ATSPI_ROLE_LABEL,
            in(language, ht::kScannerSignalInsights));
    if (i + 1 < std::size(kLanguages)) {
      nextLanguage(language, kLanguages[i + 1]);
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace e2e
