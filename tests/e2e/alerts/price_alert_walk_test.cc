// A price alert as a member meets it, in two of the four languages: signed in, the loopback
// exchange's ETH price crosses the alert's target, the service allows the trigger, and the
// desktop's notification server (a stand-in on the walk's bus) shows one silent notice in the
// member's language; its click brings the member from the settings hub to My Chart on ETH, and a
// click after a sign-out waits for the next sign-in.

#include <atomic>
#include <memory>
#include <ostream>
#include <string>

#include "e2e/walk.h"
#include "e2e/watch_list_market.h"
#include "support/desktop/fake_notification_server.h"

namespace e2e {
namespace {

struct Language {
  const char* tag;
  const char* title;  // the notice's
  const char* body;
  const char* settings;    // home's entry to the settings hub
  const char* fullScreen;  // My Chart card's "Open full screen"
  const char* logout;      // the hub's
  const char* login;
};

const Language kLanguages[] = {
    {"en", "ETH/USDT price alert", "ETH/USDT has risen to 3100.00 (now 3150.00)", "Settings",
     "Open full screen", "Logout", "Login"},
    {"zh_Hant", "ETH/USDT 價格提醒", "ETH/USDT 已漲到 3100.00（現價 3150.00）", "設定",
     "以全螢幕開啟", "登出", "登入"},
};

void PrintTo(const Language& language, std::ostream* out) { *out << language.tag; }

constexpr char kListPath[] = "/users/me/price-alerts";
constexpr char kTriggerPath[] = "/users/me/price-alerts/7/trigger";

class PriceAlertWalk : public Walk, public testing::WithParamInterface<Language> {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    serveCoinCandles({{"BTC/USDT", 64000}, {"ETH/USDT", 3050}});
    serveNoStoredPreferences({"price_action.chart_tabs", "price_action.indicator_shortcuts",
                              "dashboard.widget_settings", "price_action.drawings",
                              "price_action.sketches"});
    serveWatchListMarket(*market_, {{"BTCUSDT", 64000, 63000}, {"ETHUSDT", 3050, 3000}});
    run_->storePreference("price_chart_tour_seen", true);
    run_->storePreference("locale_tag", GetParam().tag);

    const json alert = {{"id", 7},
                        {"symbol", "ETH"},
                        {"direction", "UP"},
                        {"target_price", "3100"},
                        {"frequency", "ONCE"},
                        {"enabled", true},
                        {"armed", true},
                        {"trigger_count", 0}};
    service_->route("GET", kListPath,
                    FakeService::Response::json(200, json{{"alerts", {alert}}}.dump()));
    json fired = alert;
    fired["armed"] = false;
    fired["trigger_count"] = 1;
    service_->route(
        "POST", kTriggerPath,
        FakeService::Response::json(200, json{{"notify", true}, {"alert", fired}}.dump()));
    // ETH stands below the target until the walk moves it.
    market_->exchange().rest().route(
        "GET", "/fapi/v1/ticker/price", [ethPrice = ethPrice_](const FakeService::Request&) {
          return FakeService::Response::json(
              200, json::array({{{"symbol", "BTCUSDT"}, {"price", "64000.0"}},
                                {{"symbol", "ETHUSDT"}, {"price", ethPrice->load()}}})
                       .dump());
        });

    notices_ = support::FakeNotificationServer::start(desktop_->busAddress());
    ASSERT_TRUE(notices_) << "the walk's bus has a notification server already";
  }

  void TearDown() override {
    Walk::TearDown();
    notices_.reset();
  }

  size_t requestsTo(const std::string& path) const {
    size_t count = 0;
    for (const auto& r : service_->requests()) count += r.path == path;
    return count;
  }
  size_t ethCandleRequests() const {
    size_t count = 0;
    for (const auto& r : service_->requests())
      count += r.path == "/dashboard/price-candles" && r.query.contains("symbol") &&
               r.query.at("symbol").starts_with("ETH");
    return count;
  }
  size_t priceRequests() const {
    size_t count = 0;
    for (const auto& r : market_->exchange().rest().requests())
      count += r.path == "/fapi/v1/ticker/price";
    return count;
  }
  // Waits on the walk's own loop, where the stand-in server answers.
  bool within(std::chrono::milliseconds limit, const std::function<bool()>& done) {
    for (auto waited = 0ms; waited < limit; waited += 100ms) {
      if (done()) return true;
      user().settle(100ms);
    }
    return done();
  }

  // Signed in on the settings hub, the walk's crossing shows its one notice, checked here.
  // (Fatal failures here end the caller's walk too: check HasFatalFailure.)
  void crossAndSeeTheNotice(const std::string& walk,
                            support::FakeNotificationServer::Received& notice) {
    const auto& language = GetParam();
    signInWithKeyboard();
    if (HasFatalFailure()) return;

    // Signed in: the list is loaded and the prices checked, below the target nothing is reported.
    ASSERT_TRUE(within(20s, [&] { return requestsTo(kListPath) > 0 && priceRequests() > 0; }))
        << "the alerts were never loaded or the prices never asked; showing:\n"
        << user().describeShowing();
    EXPECT_EQ(requestsTo(kTriggerPath), 0u);

    // The member goes to the settings hub, a page above the dashboard.
    auto settings = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.settings, 20s);
    ASSERT_TRUE(settings) << user().describeShowing();
    user().click(settings);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.settings, 10s))
        << user().describeShowing();
    seePage(picture(walk + "_before_crossing"), ATSPI_ROLE_LABEL, language.settings);
    EXPECT_TRUE(notices_->received().empty());

    // ETH crosses the target: one report, one silent notice in the member's language.
    ethPrice_->store("3150.0");
    ASSERT_TRUE(within(20s, [&] { return !notices_->received().empty(); }))
        << "no notice; reports: " << requestsTo(kTriggerPath);
    notice = notices_->received().front();
    EXPECT_EQ(notice.summary, language.title);
    EXPECT_EQ(notice.body, language.body);
    EXPECT_EQ(notice.hints.at("suppress-sound"), "true");
    EXPECT_EQ(notice.actions.size(), 2u);
    EXPECT_EQ(requestsTo(kTriggerPath), 1u);
    for (const auto& r : service_->requests()) {
      if (r.path != kTriggerPath) continue;
      EXPECT_EQ(json::parse(r.body), (json{{"price", "3150.0"}}));
    }
    user().settle(4s);  // a later check: disarmed, so no second report and no second notice
    EXPECT_EQ(notices_->received().size(), 1u);
    EXPECT_EQ(requestsTo(kTriggerPath), 1u);
  }

  // My Chart on ETH, asked for only since the click.
  void seeMyChartOnTheCoin(const std::string& what) {
    const auto& language = GetParam();
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.fullScreen, 20s))
        << "not on My Chart; showing:\n"
        << user().describeShowing();
    EXPECT_TRUE(within(15s,
                       [&] {
                         for (const auto& element : user().showing())
                           if (element.name() == "ETH/USDT") return true;
                         return false;
                       }))
        << "My Chart shows another coin; showing:\n"
        << user().describeShowing();
    EXPECT_GT(ethCandleRequests(), 0u) << "My Chart never asked for the coin";
    seePage(picture(what), ATSPI_ROLE_PUSH_BUTTON, language.fullScreen);
  }

  std::string picture(const std::string& what) const {
    return "price_alert_" + what + "_" + GetParam().tag + ".png";
  }

  std::shared_ptr<std::atomic<const char*>> ethPrice_ =
      std::make_shared<std::atomic<const char*>>("3050.0");
  std::unique_ptr<support::FakeNotificationServer> notices_;
};

TEST_P(PriceAlertWalk, ACrossingNotifiesInTheMembersLanguageAndItsClickOpensMyChart) {
  const auto& language = GetParam();
  if (!start()) return;
  support::FakeNotificationServer::Received notice;
  crossAndSeeTheNotice("click", notice);
  if (HasFatalFailure()) return;

  // Its click: the hub closes and My Chart shows ETH.
  EXPECT_EQ(ethCandleRequests(), 0u) << "My Chart was on ETH before the click";
  notices_->invokeAction(notice.id, "default");
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, language.settings, 10s))
      << "the page above the dashboard stays; showing:\n"
      << user().describeShowing();
  seeMyChartOnTheCoin("my_chart_on_the_coin");
}

TEST_P(PriceAlertWalk, AClickAfterTheSignOutOpensTheCoinOnceSignedInAgain) {
  const auto& language = GetParam();
  if (!start()) return;
  support::FakeNotificationServer::Received notice;
  crossAndSeeTheNotice("signed_out", notice);
  if (HasFatalFailure()) return;

  auto logout = tabTo(ATSPI_ROLE_PUSH_BUTTON, language.logout);
  ASSERT_TRUE(logout) << user().describeShowing();
  user().click(logout);
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.login, 10s))
      << user().describeShowing();
  notices_->invokeAction(notice.id, "default");
  user().settle(1s);
  EXPECT_TRUE(user().find(ATSPI_ROLE_PUSH_BUTTON, language.login)) << "the sign-in page stays";
  EXPECT_EQ(ethCandleRequests(), 0u);

  signInWithKeyboard();
  if (HasFatalFailure()) return;
  seeMyChartOnTheCoin("kept_click_after_sign_in");
}

INSTANTIATE_TEST_SUITE_P(TwoLanguages, PriceAlertWalk, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<Language>& info) {
                           return std::string(info.param.tag);
                         });

}  // namespace
}  // namespace e2e
