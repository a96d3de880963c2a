// The dashboard's alerts bar as a member meets it: a price alert's recent trigger and the
// service's announcements scrolling, the alarm of the first poll silenced with "Stop sound", an
// early signal opened by the keyboard and left with Back, the trigger's coin tapped with the
// mouse, the bar hidden and shown again; a trigger's coin opened in My Chart by the keyboard and
// by the mouse while the exchange streams; then the bar in each of the four languages, pictures
// saved.

#include <chrono>
#include <string>
#include <vector>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "alerts/notices/alert_entry_texts.h"
#include "cards/card_titles.h"
#include "common/ui/controls/shared_control_texts.h"
#include "dashboard/home_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace et = alerts::alert_entry_texts;
namespace ht = dashboard::home_texts;
namespace ctl = common::ui::control_texts;

// A time a few minutes back, as the service writes it.
std::string minutesAgo(int minutes) {
  const auto at = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now() -
                                                           std::chrono::minutes(minutes));
  return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", at);
}

json announcements() {
  return {{"data",
           {{{"alert_key", "early-signal:7"},
             {"id", 7},
             {"timestamp", minutesAgo(1)},
             {"message", "Early signal on SOL"},
             {"symbol", "SOL"}},
            {{"alert_key", "manual-trade:3"},
             {"id", 3},
             {"timestamp", minutesAgo(2)},
             {"message", "A manual trade was opened"}},
            {{"id", 9}, {"timestamp", minutesAgo(3)}, {"message", "Maintenance tonight"}}}}};
}

class AlertsBarWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    serveEmptyWidgetSettings();
    serveChartCandles();
    serveQuietHome();
    service_->route("GET", "/dashboard/common-announcements",
                    FakeService::Response::json(200, announcements().dump()));
    // Slow enough that an entry stays where the pointer meets it.
    service_->route("GET", "/app-display-settings",
                    FakeService::Response::json(200, R"({"announcement_ticker_speed":0.01})"));
    service_->route("GET", "/tenant/notifications",
                    FakeService::Response::json(200, R"({"alert_sound_enabled":true})"));
    const json alert = {{"id", 5},
                        {"symbol", "BTC"},
                        {"direction", "UP"},
                        {"target_price", "100"},
                        {"frequency", "ONCE"},
                        {"enabled", false},
                        {"trigger_count", 1},
                        {"last_triggered_at", minutesAgo(4)},
                        {"last_triggered_price", "101"}};
    service_->route("GET", "/users/me/price-alerts",
                    FakeService::Response::json(200, json({{"alerts", {alert}}}).dump()));
  }

  // Two price alerts' triggers (ETH and SOL) instead of one, and the chart's candles of whichever
  // coin is asked, so the coin My Chart shows can only have come from the tap.
  void serveTwoTriggers() {
    const auto alert = [](int id, const char* symbol, int minutes) {
      return json{{"id", id},
                  {"symbol", symbol},
                  {"direction", "UP"},
                  {"target_price", "100"},
                  {"frequency", "ONCE"},
                  {"enabled", false},
                  {"trigger_count", 1},
                  {"last_triggered_at", minutesAgo(minutes)},
                  {"last_triggered_price", "101"}};
    };
    service_->route("GET", "/users/me/price-alerts",
                    FakeService::Response::json(
                        200, json({{"alerts", {alert(5, "ETH", 4), alert(6, "SOL", 5)}}}).dump()));
    const json rows = chartCandleRows(80);
    market_->serveCandles("SOLUSDT", rows, 3'600'000LL);
    service_->route("GET", "/dashboard/price-candles", [rows](const FakeService::Request& r) {
      const auto asked = r.query.find("symbol");
      std::string coin = asked == r.query.end() ? "BTC" : asked->second;
      std::erase(coin, '/');
      if (coin.ends_with("USDT")) coin.resize(coin.size() - 4);
      if (coin.empty()) coin = "BTC";
      return FakeService::Response::json(
          200, json{{"symbol", coin + "/USDT"},
                    {"timeframe", "1h"},
                    {"data", rows},
                    {"available_symbols", {"BTC/USDT", "ETH/USDT", "SOL/USDT"}},
                    {"available_timeframes", {"15m", "1h", "4h"}},
                    {"last_updated", "2024-03-05 10:00:00"},
                    {"has_more_history", false}}
                   .dump());
    });
  }

  // Which of `coins` My Chart's symbol picker shows, waiting up to `limit`; empty when none.
  std::string coinShown(const std::vector<std::string>& coins,
                        std::chrono::milliseconds limit = 15s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    do {
      for (const auto& e : user().showing())
        if (e.role() == ATSPI_ROLE_PUSH_BUTTON && e.description() == "Symbol")
          for (const auto& coin : coins)
            if (e.name() == coin) return coin;
      user().settle(100ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return {};
  }

  // The exchange streams to the page showing: its tickers' stream taken and frames arriving.
  void seeTheExchangeStreaming() {
    ASSERT_TRUE(market_->waitForStream("miniTicker", 30s)) << user().describeShowing();
    const auto before = market_->streamedFrames();
    user().settle(1500ms);
    EXPECT_GT(market_->streamedFrames(), before) << "no ticks while the coin shows";
  }

  // Back to the overview, where the bar shows and no My Chart.
  void backToTheOverview(const AppLanguage& language) {
    openSidebarEntry(language.text(ht::kOverview));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(bar(language, 10s)) << user().describeShowing();
    EXPECT_EQ(coinShown({"BTC/USDT", "ETH/USDT", "SOL/USDT"}, 1s), "") << user().describeShowing();
  }

  Element bar(const AppLanguage& language, std::chrono::milliseconds limit = 20s) {
    return user().waitFor(ATSPI_ROLE_DRAWING_AREA, language.text(et::kAlertsBar), limit);
  }
};

TEST_F(AlertsBarWalk, ScrollsSilencesOpensAndHides) {
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  const auto& en = kAppLanguages[0];
  ASSERT_TRUE(bar(en)) << user().describeShowing();
  seePage("alerts_bar_en.png", ATSPI_ROLE_DRAWING_AREA, en.text(et::kAlertsBar));

  // By the keyboard: the strip takes the focus on its first entry (the trigger), Right moves to
  // the early signal, Enter opens its page, Back returns.
  ASSERT_TRUE(tabTo(ATSPI_ROLE_DRAWING_AREA, en.text(et::kAlertsBar), 60))
      << user().describeShowing();
  user().press("Right");
  user().press("Return");
  const std::string page =
      std::string(en.text(cards::card_titles::kMarketConfirmation)) + " · SOL/USDT";
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, page, 10s)) << user().describeShowing();
  seePage("alerts_bar_early_signal_en.png", ATSPI_ROLE_LABEL, page);
  ASSERT_TRUE(clickControl(en.text(ctl::kBack))) << user().describeShowing();
  ASSERT_TRUE(bar(en, 10s)) << user().describeShowing();

  // A new announcement at the next poll sounds the alarm; the bar offers to stop it.
  json more = announcements();
  more["data"].push_back({{"id", 11}, {"timestamp", minutesAgo(0)}, {"message", "New notice"}});
  service_->route("GET", "/dashboard/common-announcements",
                  FakeService::Response::json(200, more.dump()));
  auto stop = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, en.text(et::kStopSound), 45s);
  ASSERT_TRUE(stop) << user().describeShowing();
  EXPECT_TRUE(user().screenshot(screenshotPath("alerts_bar_alarm_en.png")));
  user().click(stop);
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, en.text(et::kStopSound), 5s))
      << user().describeShowing();

  // With the mouse: the strip shows the entry the keyboard chose at its start, and the
  // pointer meets it there once the keyboard has moved on.
  auto strip = bar(en);
  ASSERT_TRUE(strip);
  const auto box = strip.box().value_or(ScreenBox{});
  ASSERT_GT(box.width, 0);
  ASSERT_TRUE(tabTo(ATSPI_ROLE_DRAWING_AREA, en.text(et::kAlertsBar), 60))
      << user().describeShowing();
  user().press("Left");
  user().press("Right");
  user().press("Tab");
  user().settle(200ms);
  ASSERT_TRUE(user().clickAt(strip, 40.0 / box.width, 0.5));
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, page, 10s)) << user().describeShowing();
  ASSERT_TRUE(clickControl(en.text(ctl::kBack))) << user().describeShowing();
  ASSERT_TRUE(bar(en, 10s)) << user().describeShowing();

  // Hide and Show.
  ASSERT_TRUE(clickControl(en.text(ht::kHideAnnouncements))) << user().describeShowing();
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_DRAWING_AREA, en.text(et::kAlertsBar), 5s));
  ASSERT_TRUE(clickControl(en.text(ht::kShowAnnouncements))) << user().describeShowing();
  EXPECT_TRUE(bar(en, 10s)) << user().describeShowing();
}

TEST_F(AlertsBarWalk, ATriggerOpensItsCoinInMyChartByKeyboardAndMouse) {
  serveTwoTriggers();
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  const auto& en = kAppLanguages[0];
  ASSERT_TRUE(bar(en)) << user().describeShowing();
  ASSERT_EQ(coinShown({"BTC/USDT", "ETH/USDT", "SOL/USDT"}, 1s), "")
      << "the home already shows My Chart; showing:\n"
      << user().describeShowing();

  // By the keyboard: Enter on the strip's first entry, a trigger, opens its coin in My Chart.
  ASSERT_TRUE(tabTo(ATSPI_ROLE_DRAWING_AREA, en.text(et::kAlertsBar), 60))
      << user().describeShowing();
  user().press("Return");
  const std::string first = coinShown({"ETH/USDT", "SOL/USDT"});
  ASSERT_FALSE(first.empty()) << "no trigger's coin in My Chart; showing:\n"
                              << user().describeShowing();
  seeTheExchangeStreaming();
  if (HasFatalFailure()) return;
  seePage("alerts_bar_trigger_coin_keyboard_en.png", ATSPI_ROLE_PUSH_BUTTON, first);
  backToTheOverview(en);
  if (HasFatalFailure()) return;

  // With the mouse: the keyboard brings the next entry, the other trigger, to the strip's start and
  // leaves, and
  // a click there opens that coin instead.
  auto strip = bar(en);
  ASSERT_TRUE(strip);
  const auto box = strip.box().value_or(ScreenBox{});
  ASSERT_GT(box.width, 0);
  ASSERT_TRUE(tabTo(ATSPI_ROLE_DRAWING_AREA, en.text(et::kAlertsBar), 60))
      << user().describeShowing();
  user().press("Right");
  user().press("Tab");
  user().settle(200ms);
  ASSERT_TRUE(user().clickAt(strip, 40.0 / box.width, 0.5));
  const std::string second = first == "ETH/USDT" ? "SOL/USDT" : "ETH/USDT";
  EXPECT_EQ(coinShown({second}), second) << user().describeShowing();
  seeTheExchangeStreaming();
  if (HasFatalFailure()) return;
  seePage("alerts_bar_trigger_coin_mouse_en.png", ATSPI_ROLE_PUSH_BUTTON, second);
  backToTheOverview(en);
}

TEST_F(AlertsBarWalk, TheBarInEachLanguage) {
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(bar(kAppLanguages[0])) << user().describeShowing();
  inEveryLanguage(ht::kOverview, [&](const AppLanguage& language) {
    ASSERT_TRUE(bar(language, 10s)) << user().describeShowing();
    seePage("alerts_bar_" + std::string(language.tag) + ".png", ATSPI_ROLE_DRAWING_AREA,
            language.text(et::kAlertsBar));
  });
}

}  // namespace
}  // namespace e2e
