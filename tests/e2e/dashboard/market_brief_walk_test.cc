// The Market Brief as a member meets it on the overview: the timeframe by mouse and by keyboard,
// another coin in "Your coin" and back through a chip, "See all" and "Show fewer", a coin of
// "Where to look next" to Market Confirmation and back, Explore to Market Pulse, the alert
// history window, "View all alerts" and back, a failed refresh and its Retry, in each of the
// four languages, pictures saved.

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>

#include "analytics/confirmation/brief/brief_card_texts.h"
#include "analytics/confirmation/brief/brief_texts.h"
#include "cards/card_frame_texts.h"
#include "common/ui/controls/shared_control_texts.h"
#include "dashboard/dashboard_data_texts.h"
#include "dashboard/home_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace bt = confirmation::brief_card_texts;
namespace ht = dashboard::home_texts;
namespace dt = dashboard::data_texts;
namespace ctl = common::ui::control_texts;

using Language = AppLanguage;
const auto& kLanguages = kAppLanguages;

constexpr char kAlert[] = "ETH crossed 3,000";

// Seven coins bullish on most cards (more than a side shows at first), and three with no side.
json coinStatus(const std::string& timeframe) {
  json data = json::array();
  const char* bullish[] = {"AAA/USDT", "BBB/USDT", "CCC/USDT", "DDD/USDT",
                           "EEE/USDT", "FFF/USDT", "GGG/USDT"};
  for (const char* coin : bullish)
    data.push_back({{"symbol", coin},
                    {"sides",
                     {{"market_confirmation", "LONG"},
                      {"market_pulse", "LONG"},
                      {"trend_tracker", "LONG"},
                      {"price_oi", "SHORT"}}}});
  for (const char* coin : {"BTC/USDT", "SOL/USDT", "ADA/USDT"})
    data.push_back({{"symbol", coin}, {"sides", json::object()}});
  return {{"data", data}, {"timeframe", timeframe}, {"computed_at", "2025-03-04 10:00"}};
}

class MarketBriefWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    serveEmptyWidgetSettings();
    serveChartCandles();
    service_->route("GET", "/user-coins", FakeService::Response::json(200, "[]"));
    service_->route("GET", "/dashboard/coin-status",
                    [failing = failing_](const FakeService::Request& r) {
                      if (*failing) return FakeService::Response::json(500, R"({"detail":"down"})");
                      const auto tf = r.query.count("timeframe") ? r.query.at("timeframe") : "";
                      return FakeService::Response::json(200, coinStatus(tf).dump());
                    });
    json heat = json::array();
    for (const char* trend : {"BULLISH", "BULLISH", "BEARISH", "NEUTRAL"})
      for (const char* tf : {"15m", "1h", "4h"})
        heat.push_back({{"symbol", "X/USDT"}, {"timeframe", tf}, {"scanner_trend", trend}});
    service_->route(
        "GET", "/dashboard/market-pulse",
        FakeService::Response::json(
            200, json{{"combined_heatmap", heat}, {"timeframes", {"15m", "1h", "4h"}}}.dump()));
    service_->route(
        "GET", "/dashboard/common-announcements",
        FakeService::Response::json(
            200,
            json{{"data", {{{"message", kAlert}, {"timestamp", "2025-03-04T09:58:00"}}}}}.dump()));
    service_->route("GET", "/dashboard/market-confirmation-summary",
                    FakeService::Response::json(200, R"({"data":[]})"));
  }

  bool asked(const std::string& path, const std::string& name, const std::string& value) {
    for (const auto& r : service_->requests())
      if (r.path == path && r.query.count(name) && r.query.at(name) == value) return true;
    return false;
  }
  int countAsked(const std::string& path) {
    int n = 0;
    for (const auto& r : service_->requests()) n += r.path == path ? 1 : 0;
    return n;
  }
  bool waitAsked(const std::string& path, const std::string& name, const std::string& value) {
    for (int i = 0; i < 100 && !asked(path, name, value); ++i) user().settle(100ms);
    return asked(path, name, value);
  }
  // Picks `coin` in "Your coin"'s selector, which shows `shown`, from the picker it opens.
  void pickCoin(const std::string& shown, const std::string& coin) {
    auto selector = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, shown, 10s);
    ASSERT_TRUE(selector) << user().describeShowing();
    user().click(selector);
    // The coin picker's sheet lists every coin of the readings (the coin is not on the page).
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_TEXT, "Search coin", 5s)) << user().describeShowing();
    auto item = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, coin, 5s);
    ASSERT_TRUE(item) << user().describeShowing();
    user().click(item);
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_TEXT, "Search coin", 5s)) << user().describeShowing();
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, coin, 5s)) << user().describeShowing();
  }
  void backToTheBrief(const Language& language) {
    openSidebarEntry(language.text(ht::kOverview));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.text(bt::kSubtitle), 10s))
        << user().describeShowing();
  }

  // A Refresh while `failure` holds fails under the Brief's banner and keeps `kept` shown; Retry,
  // once it is lifted, brings the Brief back.
  void refreshFailsThenRetry(std::atomic<bool>& failure, const std::string& kept,
                             const std::string& screenshot) {
    const auto& en = kLanguages[0];
    failure = true;
    ASSERT_TRUE(
        tabTo(ATSPI_ROLE_PUSH_BUTTON, en.text(cards::card_frame_texts::kRefresh), 200, "shift+Tab"))
        << user().describeShowing();
    user().press("Return");
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, en.text(bt::kRefreshFailed), 10s))
        << user().describeShowing();
    EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, kept, 5s)) << "what was shown stays";
    seePage(screenshot, ATSPI_ROLE_LABEL, en.text(bt::kRefreshFailed));
    // Lifted only once Retry is found: any reload after the lift clears the failure and its Retry.
    auto retry =
        user().waitFor(ATSPI_ROLE_PUSH_BUTTON, en.text(cards::card_frame_texts::kRetry), 5s);
    failure = false;
    ASSERT_TRUE(retry) << user().describeShowing();
    user().click(retry);
    EXPECT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, en.text(bt::kRefreshFailed), 10s))
        << user().describeShowing();
  }

  std::shared_ptr<std::atomic<bool>> failing_ = std::make_shared<std::atomic<bool>>(false);
};

TEST_F(MarketBriefWalk, EveryWayOutOfTheBriefAndBackInFourLanguages) {
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  const auto& en = kLanguages[0];
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, kAlert, 20s)) << user().describeShowing();
  seePage("market_brief_en.png", ATSPI_ROLE_LABEL, kAlert);

  // The timeframe by mouse, then by keyboard.
  auto fourHours = user().waitFor(ATSPI_ROLE_TOGGLE_BUTTON, "4h", 5s);
  ASSERT_TRUE(fourHours) << user().describeShowing();
  user().click(fourHours);
  EXPECT_TRUE(waitAsked("/dashboard/coin-status", "timeframe", "4h"));
  ASSERT_TRUE(tabTo(ATSPI_ROLE_TOGGLE_BUTTON, "15m", 90)) << "Tab does not reach 15m; showing:\n"
                                                          << user().describeShowing();
  user().press("space");
  EXPECT_TRUE(waitAsked("/dashboard/coin-status", "timeframe", "15m"));

  // Another coin, a second one, then the first again through its chip.
  pickCoin("BTC/USDT", "SOL/USDT");
  if (HasFatalFailure()) return;
  pickCoin("SOL/USDT", "ADA/USDT");
  if (HasFatalFailure()) return;
  // The chips stand in a flowing row the accessibility tree shows as one table: the first
  // chip, SOL, is at its start.
  auto chips = user().waitFor(ATSPI_ROLE_TABLE, "", 5s);
  ASSERT_TRUE(chips && chips.box()) << user().describeShowing();
  EXPECT_FALSE(user().find(ATSPI_ROLE_PUSH_BUTTON, "SOL/USDT")) << "SOL is a chip, not chosen";
  user().clickAt(chips, 20.0 / std::max(chips.box()->width, 40), 0.5);
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "SOL/USDT", 5s))
      << "SOL chosen through its chip; showing:\n"
      << user().describeShowing();
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "ADA/USDT", 5s)) << "ADA is a chip now";

  // See all seven bullish coins, then fewer.
  const std::string seeAll = "See all 7";
  // Below the fold: Tab brings it into view, Return presses it.
  ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, seeAll, 200)) << user().describeShowing();
  user().press("Return");
  // The button keeps the focus as the list grows, and turns into "Show fewer".
  const auto fewerText = en.text(confirmation::brief_texts::kShowFewer);
  const auto focusedOn = [&](const std::string& name) {
    for (int i = 0; i < 50; ++i) {
      if (auto focus = user().focusedAnywhere(); focus && focus.name() == name) return true;
      user().settle(100ms);
    }
    return false;
  };
  ASSERT_TRUE(focusedOn(fewerText)) << user().describeShowing();
  // The list scrolled with the button: the picture is taken as it stands.
  user().screenshot(std::string(VANTYR_E2E_SCREENS_DIR) + "/market_brief_see_all_en.png");
  user().press("Return");

  // A coin of "Where to look next" opens Market Confirmation on it; the sidebar brings it back.
  ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, "AAA/USDT", 100, "shift+Tab"))
      << user().describeShowing();
  user().press("Return");
  for (int i = 0; i < 100 && countAsked("/dashboard/market-confirmation-summary") == 0; ++i)
    user().settle(100ms);
  EXPECT_GT(countAsked("/dashboard/market-confirmation-summary"), 0) << user().describeShowing();
  backToTheBrief(en);
  if (HasFatalFailure()) return;

  // Explore: Market Pulse's heat map of every coin.
  auto explore = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, en.text(bt::kExploreLabel), 5s);
  ASSERT_TRUE(explore) << user().describeShowing();
  user().click(explore);
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, kAlert, 10s)) << "still on the Brief";
  backToTheBrief(en);
  if (HasFatalFailure()) return;

  // The alert history window: six hours asked for.
  // The alerts stand below the fold of the right column: Tab brings them into view.
  ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, en.text(dt::kAlertHistory), 200))
      << user().describeShowing();
  user().press("Return");
  auto sixHours = user().waitFor(ATSPI_ROLE_RADIO_MENU_ITEM, en.text(dt::kWindow360), 5s);
  ASSERT_TRUE(sixHours) << user().describeShowing();
  user().activate(sixHours);
  EXPECT_TRUE(waitAsked("/dashboard/common-announcements", "window_minutes", "360"));

  // View all alerts, and back.
  ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, en.text(bt::kViewAllAlerts), 200, "shift+Tab"))
      << user().describeShowing();
  user().press("Return");
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Total: 1", 10s)) << user().describeShowing();
  seePage("market_brief_recent_alerts_en.png", ATSPI_ROLE_LABEL, "Total: 1");
  auto back = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, en.text(ctl::kBack), 5s);
  ASSERT_TRUE(back) << user().describeShowing();
  user().click(back);
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, en.text(bt::kViewAllAlerts), 10s))
      << user().describeShowing();

  // A refresh that fails keeps the Brief under its banner; Retry brings it back.
  refreshFailsThenRetry(*failing_, "More coins are bullish", "market_brief_failed_en.png");
  if (HasFatalFailure()) return;

  // The Brief in each language.
  for (std::size_t i = 1; i < std::size(kLanguages); ++i) {
    const auto& from = kLanguages[i - 1];
    const auto& to = kLanguages[i];
    SCOPED_TRACE(to.tag);
    switchLanguage(from, to, to.text(ht::kOverview), 10s);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, to.text(bt::kSubtitle), 10s))
        << user().describeShowing();
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, to.text(bt::kExploreLabel), 10s))
        << user().describeShowing();
    seePage("market_brief_" + std::string(to.tag) + ".png", ATSPI_ROLE_LABEL,
            to.text(bt::kSubtitle));
  }
}

TEST_F(MarketBriefWalk, AnAnswerOfTheWrongShapeOrDepthLeavesTheProgramAliveAndSaysSo) {
  // "stale" as a text reads as not stale; an answer nested 100,000 deep is one the card cannot
  // read, and says so under its banner while the program goes on.
  auto deep = std::make_shared<std::atomic<bool>>(false);
  service_->route("GET", "/dashboard/coin-status", [deep](const FakeService::Request& r) {
    const auto tf = r.query.count("timeframe") ? r.query.at("timeframe") : "";
    if (*deep)
      return FakeService::Response::json(
          200, R"({"data":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}");
    auto answer = coinStatus(tf);
    answer["stale"] = "yes";
    return FakeService::Response::json(200, answer.dump());
  });
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "More coins are bullish", 20s))
      << user().describeShowing();

  refreshFailsThenRetry(*deep, "More coins are bullish", "market_brief_unreadable_en.png");
}

}  // namespace
}  // namespace e2e
