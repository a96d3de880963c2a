// Recent Alerts as a member meets it: from the Market Brief's "View all alerts", pages by the
// keyboard, another window, one coin, a Market Collapse entry paused from its tile's sheet, and
// Back; then the Market Collapse alerts switch of Settings; the screen in each of the four
// languages, pictures saved.

#include <atomic>
#include <memory>
#include <string>

#include "alerts/alerts_texts.h"
#include "alerts/notices/market_collapse_texts.h"
#include "analytics/confirmation/brief/brief_card_texts.h"
#include "common/texts/placeholder_format.h"
#include "common/ui/controls/shared_control_texts.h"
#include "dashboard/dashboard_data_texts.h"
#include "dashboard/home_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace at = alerts::alerts_texts;
namespace mt = alerts::market_collapse_texts;
namespace bt = confirmation::brief_card_texts;
namespace dt = dashboard::data_texts;
namespace ht = dashboard::home_texts;
namespace ctl = common::ui::control_texts;

// Shared by the GET and PUT routes and by written(), which finds the switch's and the pause's
// requests by this path.
constexpr char kPreference[] = "/users/me/ui-preferences/alerts.market_collapse";

// Gives the total label as the screen should show it in that language. The tests wait for this
// exact text to know how many entries are listed.
std::string total(const AppLanguage& language, int count) {
  const texts::TextParam n[] = {{"count", count}};
  return texts::fillPlaceholders(language.text(at::kRecentAlertsTotal), n);
}

// One Market Collapse alert, then 55 notices on BTC and 5 on ETH.
json announcements() {
  json data = json::array();
  data.push_back({{"message", "collapse"},
                  {"alert_key", "market-collapse:1"},
                  {"message_code", "market_collapse_alert"},
                  {"message_params",
                   {{"symbol", "BTCUSDT"}, {"timeframe", "1h"}, {"reason", "Collapse Mode on"}}},
                  {"symbol", "BTC/USDT"},
                  {"timestamp", "2027-01-03 09:59:00"}});
  // With the collapse entry this makes 61 in all: i from 0 to 54 gives 55 for BTC, i from 55 to 59
  // gives 5 for ETH. The spaces around ETH/USDT are deliberate input: the coin filter must still
  // count all 5. The expected totals in the tests rest on these numbers.
  for (int i = 0; i < 60; ++i)
    data.push_back(
        {{"message", "server text " + std::to_string(i)},
         {"message_code", "coin_unlisted"},
         {"message_params", {{"symbol", i < 55 ? "BTCUSDT" : "ETHUSDT"}, {"reason", "low volume"}}},
         {"symbol", i < 55 ? "BTC/USDT" : " ETH/USDT "},
         {"timestamp", "2027-01-03 09:58:00"}});
  return {{"data", data}};
}

class RecentAlertsWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    serveEmptyWidgetSettings();
    serveChartCandles();
    service_->route("GET", "/user-coins", FakeService::Response::json(200, "[]"));
    service_->route("GET", "/dashboard/coin-status",
                    FakeService::Response::json(200, R"({"data":[],"timeframe":"1h"})"));
    service_->route("GET", "/dashboard/market-pulse",
                    FakeService::Response::json(200, R"({"combined_heatmap":[]})"));
    service_->route("GET", "/dashboard/market-confirmation-summary",
                    FakeService::Response::json(200, R"({"data":[]})"));
    // The answer is the same whatever the query says, so a changed window leaves the total at 61.
    // That is why the test looks at the recorded query through asked().
    service_->route("GET", "/dashboard/common-announcements",
                    FakeService::Response::json(200, announcements().dump()));
    service_->route("GET", kPreference, FakeService::Response::json(200, R"({"value":true})"));
    // The PUT is accepted but not kept, and a later GET still answers true. What was saved can be
    // seen only in the bodies from written().
    service_->route("PUT", kPreference, FakeService::Response::json(200, "{}"));
  }

  // The bodies keep the order of the service's record, so in the first test index 0 is the pause
  // and index 1 the settings switch.
  std::vector<std::string> written() {
    std::vector<std::string> bodies;
    for (const auto& r : service_->requests())
      if (r.method == "PUT" && r.path == kPreference) bodies.push_back(r.body);
    return bodies;
  }
  // count() is checked before at(), which throws for a parameter the request does not have. Values
  // are compared as text, hence "360".
  bool asked(const std::string& name, const std::string& value) {
    for (const auto& r : service_->requests())
      if (r.path == "/dashboard/common-announcements" && r.query.count(name) &&
          r.query.at(name) == value)
        return true;
    return false;
  }
  // From the Brief to Recent Alerts by the keyboard, waiting for `count` entries.
  void openRecentAlerts(const AppLanguage& language, int count) {
    ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, language.text(bt::kViewAllAlerts), 200))
        << user().describeShowing();
    user().press("Return");
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, total(language, count), 15s))
        << user().describeShowing();
  }
};

TEST_F(RecentAlertsWalk, FromTheBriefThroughPagesWindowsCoinsAndTheMuteSheet) {
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  const auto& en = kAppLanguages[0];
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, en.text(bt::kViewAllAlerts), 20s))
      << user().describeShowing();
  openRecentAlerts(en, 61);
  if (HasFatalFailure()) return;
  seePage("recent_alerts_en.png", ATSPI_ROLE_LABEL, total(en, 61));

  // The next page by the keyboard.
  ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, en.text(at::kRecentAlertsNext), 200))
      << user().describeShowing();
  user().press("Return");
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Page 2", 5s)) << user().describeShowing();

  // Another window starts over on its first page.
  ASSERT_TRUE(clickControl(en.text(dt::kWindow360))) << user().describeShowing();
  // Polls for up to 100 x 100 ms = 10 s, and stops as soon as the request is recorded.
  for (int i = 0; i < 100 && !asked("window_minutes", "360"); ++i) user().settle(100ms);
  EXPECT_TRUE(asked("window_minutes", "360"));
  // This proves a reset only because the walk was on page 2 just before.
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Page 1", 10s)) << user().describeShowing();

  // The Market Collapse entry paused from its sheet: the tile goes, nothing else is asked.
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "Market risk alert: BTCUSDT 1h", 10s))
      << user().describeShowing();
  ASSERT_TRUE(clickControl(en.text(mt::kMuteTooltip))) << user().describeShowing();
  ASSERT_TRUE(clickControl(texts::fillPlaceholders(
      en.text(mt::kPauseFor), std::initializer_list<texts::TextParam>{{"minutes", 10}})))
      << user().describeShowing();
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "Paused until ", 10s))
      << user().describeShowing();
  // Exactly one write: the pause must be saved once, and choosing pages or a window must not have
  // written the preference.
  ASSERT_EQ(written().size(), 1u);
  // Only the field's name is checked, since the time in it depends on when the test runs.
  EXPECT_NE(written()[0].find("paused_until"), std::string::npos) << written()[0];
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, en.text(mt::kMuteTooltip), 5s))
      << "the paused entry shows nothing";
  // The total stays at 61 after the pause: the entry's tile is hidden, yet it still counts.
  seePage("recent_alerts_paused_en.png", ATSPI_ROLE_LABEL, total(en, 61));

  // One coin.
  auto chip = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, en.text(at::kRecentAlertsAllCoins), 5s);
  ASSERT_TRUE(chip) << user().describeShowing();
  user().click(chip);
  auto eth = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, "ETH", 5s);
  // The coin's entry may be exposed as a button, a menu item or a radio menu item, so the roles
  // are tried in turn. The later waits are shorter because the picker has had time to open by
  // then.
  if (!eth) eth = user().waitForContaining(ATSPI_ROLE_MENU_ITEM, "ETH", 2s);
  if (!eth) eth = user().waitForContaining(ATSPI_ROLE_RADIO_MENU_ITEM, "ETH", 2s);
  ASSERT_TRUE(eth) << user().describeShowing();
  user().activate(eth);
  // Five is the number of ETH notices, which are the ones with spaces around their symbol.
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, total(en, 5), 10s)) << user().describeShowing();

  // Back to the Brief.
  ASSERT_TRUE(clickControl(en.text(ctl::kBack))) << user().describeShowing();
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, en.text(bt::kViewAllAlerts), 10s))
      << user().describeShowing();

  // The settings switch: on while paused; off sends false.
  ASSERT_TRUE(clickControl(en.settings)) << user().describeShowing();
  auto toggle = user().waitFor(ATSPI_ROLE_TOGGLE_BUTTON, en.text(mt::kTitle), 10s);
  ASSERT_TRUE(toggle) << user().describeShowing();
  seePage("recent_alerts_settings_switch_en.png", ATSPI_ROLE_TOGGLE_BUTTON, en.text(mt::kTitle));
  user().click(toggle);
  // Waits up to 50 x 100 ms = 5 s for the second write; the first was the pause.
  for (int i = 0; i < 50 && written().size() < 2; ++i) user().settle(100ms);
  ASSERT_EQ(written().size(), 2u);
  // The whole body is compared, so switching off must send the value alone, with no `paused_until`
  // left from the pause.
  EXPECT_EQ(json::parse(written()[1]), json({{"value", false}}));
  user().press("Escape");
}

TEST_F(RecentAlertsWalk, TheScreenInEachLanguage) {
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(
      user().waitFor(ATSPI_ROLE_PUSH_BUTTON, kAppLanguages[0].text(bt::kViewAllAlerts), 20s))
      << user().describeShowing();
  inEveryLanguage(ht::kOverview, [&](const AppLanguage& language) {
    openRecentAlerts(language, 61);
    // Leaves only the lambda, for this language.
    if (HasFatalFailure()) return;
    seePage("recent_alerts_" + std::string(language.tag) + ".png", ATSPI_ROLE_LABEL,
            total(language, 61));
    auto back = control(language.text(ctl::kBack), 5s);
    ASSERT_TRUE(back) << user().describeShowing();
    // The walk has to end on the Brief again, because openRecentAlerts() starts from its button in
    // the next language.
    user().click(back);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(bt::kViewAllAlerts), 10s))
        << user().describeShowing();
  });
}

}  // namespace
}  // namespace e2e
