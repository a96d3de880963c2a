// A coin's price alerts as a member meets them, in each of the four languages: the chart's bell
// opens the coin's screen; a price typed, the distance slider moved by the arrow keys, a
// frequency from its sheet and Create save an alert; its row switched and deleted; an RSI
// chip saved; All alerts and back; Escape leaves. The search reaches both screens too.

#include <mutex>
#include <string>

#include "alerts/price/price_alert_texts.h"
#include "chart/header/header_texts.h"
#include "chart/model/chart_paint_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace pt = alerts::price_alert_texts;

// The service keeps the member's alerts; the exchange prices BTC at 64,000.
class AlertsWalk : public ChartWalk {
 protected:
  void SetUp() override {
    ChartWalk::SetUp();
    // ASSERT and GTEST_SKIP leave only the function they stand in, so a base SetUp that failed or
    // skipped still returns here. Without this check the lines below would go on with a half-built
    // fixture.
    if (IsSkipped() || HasFatalFailure()) return;
    run_->storePreference("price_chart_tour_seen", true);
    // This quote is what the typed price is measured against: 72000 lies 8000 / 64000 = 12.5 %
    // above it, which gives the far-away warning and the direction UP that the walk expects.
    market_->exchange().rest().route(
        "GET", "/fapi/v1/ticker/price",
        FakeService::Response::json(200, R"([{"symbol":"BTCUSDT","price":"64000"}])"));
    // The member's alerts as the service keeps them: what Create adds, the switch and the
    // delete change.
    auto alerts = alerts_;
    // The handlers capture a copy of the shared pointer instead of `this`, so the list lives as
    // long as a handler holds it. Each of them locks the mutex because the test body reads the
    // same list.
    service_->route("GET", "/users/me/price-alerts", [alerts](const FakeService::Request&) {
      const std::scoped_lock lock(alerts->mutex);
      return FakeService::Response::json(200, json{{"alerts", alerts->list}}.dump());
    });
    service_->route("POST", "/users/me/price-alerts", [alerts](const FakeService::Request& r) {
      const std::scoped_lock lock(alerts->mutex);
      auto body = json::parse(r.body);
      // The id is fixed, and the PATCH and DELETE routes below carry it in their paths. The fake
      // therefore serves one alert at a time; a second Create would get the same id.
      body["id"] = 41;
      body["enabled"] = true;
      body["trigger_count"] = 0;
      // The body is stored as the app sent it, plus the three fields set here, so the walk can
      // check the frequency and direction that were chosen in the form.
      alerts->list.push_back(body);
      return FakeService::Response::json(200, body.dump());
    });
    service_->route("PATCH", "/users/me/price-alerts/41", [alerts](const FakeService::Request& r) {
      const std::scoped_lock lock(alerts->mutex);
      // The list is empty before Create and again after the delete, so this check has to come
      // before list[0] is touched.
      if (alerts->list.empty()) return FakeService::Response::json(404, "{}");
      // Only `enabled` is taken over; other fields in the request are ignored. at() throws if the
      // body has no such field.
      alerts->list[0]["enabled"] = json::parse(r.body).at("enabled");
      return FakeService::Response::json(200, alerts->list[0].dump());
    });
    service_->route("DELETE", "/users/me/price-alerts/41", [alerts](const FakeService::Request&) {
      const std::scoped_lock lock(alerts->mutex);
      // Clearing the whole list is enough with a single alert. It has to stay an array, so that
      // the next GET answers `[]` and not null.
      alerts->list = json::array();
      return FakeService::Response::json(200, "{}");
    });
    // The two RSI routes are fixed answers that share no state: after a PUT the GET still lists
    // nothing. The walk can therefore check that the chip's request was sent, not that it is read
    // back.
    service_->route("GET", "/users/me/rsi-divergence-alerts",
                    FakeService::Response::json(200, R"({"alerts":[]})"));
    service_->route("PUT", "/users/me/rsi-divergence-alerts",
                    FakeService::Response::json(
                        200, R"({"id":9,"symbol":"BTC/USDT","timeframe":"1h","enabled":true})"));
  }

  // Looks through the whole record of requests, so an earlier request with the same method and
  // path counts too. That is enough here, since the walk waits for each such pair once.
  bool sent(const std::string& method, const std::string& path) const {
    for (const auto& r : service_->requests())
      if (r.method == method && r.path == path) return true;
    return false;
  }
  bool waitSent(const std::string& method, const std::string& path) {
    return waitUntil([&] { return sent(method, path); });
  }
  // The leftmost button of that name: the sidebar's entry.
  Element leftmost(const std::string& name) {
    Element found;
    // Starts far to the right of any real screen position, so the first button with a box is
    // taken.
    int left = 1 << 30;
    for (auto& element : user().showing()) {
      if (element.role() != ATSPI_ROLE_PUSH_BUTTON || element.name() != name) continue;
      // An element without a box is passed over. With buttons at x = 12 and x = 480 the one at 12
      // is kept, whatever their order; on a tie the first one found stays. With no match the
      // returned Element is empty.
      if (auto box = element.box(); box && box->x < left) left = box->x, found = element;
    }
    return found;
  }

  struct Alerts {
    std::mutex mutex;
    json list = json::array();
  };
  std::shared_ptr<Alerts> alerts_ = std::make_shared<Alerts>();
};

class PriceAlertsWalk : public AlertsWalk, public testing::WithParamInterface<AppLanguage> {
 protected:
  void SetUp() override {
    AlertsWalk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Stored in SetUp, and so before the test body calls start().
    run_->storePreference("locale_tag", GetParam().tag);
  }
  std::string text(const texts::TextRow& row) const { return GetParam().text(row); }
  // The tag in the name keeps the languages from overwriting each other's pictures: `form` with
  // the tag `en` gives price_alerts_walk_form_en.png.
  std::string picture(const std::string& what) const {
    return std::string("price_alerts_walk_") + what + "_" + GetParam().tag + ".png";
  }
};

TEST_P(PriceAlertsWalk, BellPriceSliderFrequencyCreateSwitchDeleteChipAndAllAlerts) {
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(chart::chart_texts::kMyCharts), 20s))
      << user().describeShowing();
  // leftmost() looks once and does not wait, which is why the wait for a button of that name comes
  // before it.
  user().click(leftmost(text(chart::chart_texts::kMyCharts)));
  auto bell = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(chart::header_texts::kPriceAlerts), 20s);
  ASSERT_TRUE(bell) << user().describeShowing();
  user().click(bell);
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(pt::kAllAlerts), 10s))
      << "the bell opens no alerts screen; showing:\n"
      << user().describeShowing();
  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, text(pt::kNoCoinAlerts), 10s));

  // A price typed, then moved by the slider's arrow keys.
  auto field = tabTo(ATSPI_ROLE_TEXT, "", 40);
  ASSERT_TRUE(field) << "Tab never reaches the price; focus on " << user().focused().describe();
  // Selects what the field already holds, so that the typed price replaces it and is not added to
  // it.
  user().press("ctrl+a");
  user().type("72000");
  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, text(pt::kFarAwayAfter), 5s))
      << "no far-away warning; showing:\n"
      << user().describeShowing();
  auto slider = tabTo(ATSPI_ROLE_SLIDER, text(pt::kDistance), 20);
  ASSERT_TRUE(slider) << user().focused().describe();
  // The two steps have to leave the price above 64000, because the saved alert is expected to say
  // UP.
  user().press("Left");
  user().press("Left");
  user().settle(300ms);
  seePage(picture("form"), ATSPI_ROLE_PUSH_BUTTON, text(pt::kAllAlerts));

  // The frequency from its sheet.
  auto frequency = tabTo(ATSPI_ROLE_PUSH_BUTTON, text(pt::kFrequency), 20);
  ASSERT_TRUE(frequency) << user().focused().describe();
  user().press("space");
  auto everyTime = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(pt::kEveryTime), 5s);
  ASSERT_TRUE(everyTime) << user().describeShowing();
  seePage(picture("frequency_sheet"), ATSPI_ROLE_PUSH_BUTTON, text(pt::kEveryTime));
  user().click(everyTime);
  // The sheet has to be gone before the Tab walk to Create begins, or the keys could still land in
  // the sheet.
  ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, text(pt::kEveryTime), 5s));

  // Create: the alert is saved and listed.
  auto create = tabTo(ATSPI_ROLE_PUSH_BUTTON, text(pt::kCreate), 20);
  ASSERT_TRUE(create) << user().focused().describe();
  user().press("space");
  ASSERT_TRUE(waitSent("POST", "/users/me/price-alerts"));
  {
    // The block ends the lock before the waits that follow. The service's handlers need the same
    // mutex, so holding it longer would block the list's GET and the PATCH.
    const std::scoped_lock lock(alerts_->mutex);
    ASSERT_EQ(alerts_->list.size(), 1u);
    // These are the codes sent to the service, the same in all languages, unlike the labels the
    // walk looks for.
    EXPECT_EQ(alerts_->list[0].at("frequency"), "EVERY_TIME");
    EXPECT_EQ(alerts_->list[0].at("direction"), "UP");
  }
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(pt::kDeleteAlert), 10s))
      << user().describeShowing();

  // The row switched off, then deleted.
  auto toggle = user().waitForContaining(ATSPI_ROLE_TOGGLE_BUTTON, text(pt::kRisesTo), 5s);
  ASSERT_TRUE(toggle) << user().describeShowing();
  user().click(toggle);
  EXPECT_TRUE(waitSent("PATCH", "/users/me/price-alerts/41"));
  seePage(picture("created"), ATSPI_ROLE_PUSH_BUTTON, text(pt::kDeleteAlert));
  user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, text(pt::kDeleteAlert)));
  EXPECT_TRUE(waitSent("DELETE", "/users/me/price-alerts/41"));
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, text(pt::kDeleteAlert), 10s));

  // An RSI-divergence chip.
  auto chip = user().waitFor(ATSPI_ROLE_TOGGLE_BUTTON, "1h", 5s);
  ASSERT_TRUE(chip) << user().describeShowing();
  user().click(chip);
  EXPECT_TRUE(waitSent("PUT", "/users/me/rsi-divergence-alerts"));

  // All alerts, and back; Escape leaves the screen.
  user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, text(pt::kAllAlerts)));
  // The list is empty again because the delete above cleared it, so this step depends on the
  // delete having gone through.
  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, text(pt::kNoPriceAlerts), 10s))
      << user().describeShowing();
  seePage(picture("all_alerts"), ATSPI_ROLE_LABEL, text(pt::kNoPriceAlerts));
  // The first Escape goes back from the full list to the coin's screen, where the All alerts
  // button shows again; the second one leaves that screen.
  user().press("Escape");
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(pt::kAllAlerts), 5s));
  user().press("Escape");
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, text(pt::kAllAlerts), 5s))
      << user().describeShowing();
}

// The search's coin bell opens that coin's alerts, its "All alerts" entry every alert.
TEST_F(AlertsWalk, TheSearchOpensACoinsAlertsAndAllAlerts) {
  service_->route("GET", "/user-coins",
                  FakeService::Response::json(200, R"([{"symbol":"ETHUSDT"}])"));
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  // The lambda returns an Element, and ASSERT works only in functions returning void. It reports
  // with EXPECT and hands back an empty Element instead, which the callers then assert on.
  const auto searchFor = [&](const std::string& typed, const std::string& found) {
    auto search = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Search", 20s);
    EXPECT_TRUE(search) << user().describeShowing();
    if (!search) return Element{};
    user().click(search);
    auto field = user().waitFor(ATSPI_ROLE_TEXT, "", 10s);
    EXPECT_TRUE(field) << user().describeShowing();
    if (!field) return Element{};
    user().click(field);
    user().type(typed);
    auto result = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, found, 10s);
    EXPECT_TRUE(result) << user().describeShowing();
    return result;
  };
  // This fixture stores no language, unlike the parameterised one, and the names are matched as
  // literal English texts.
  auto bell = searchFor("eth", "Price alerts: ETH/USDT");
  ASSERT_TRUE(bell);
  user().click(bell);
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "All alerts", 10s))
      << user().describeShowing();
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "ETH/USDT", 5s)) << user().describeShowing();
  seePage("price_alerts_walk_search_coin.png", ATSPI_ROLE_LABEL, "ETH/USDT");
  user().press("Escape");
  // The next search looks for a result that is also called "All alerts". If this screen's button
  // were still showing, it could be taken for that result.
  ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "All alerts", 10s));

  auto all = searchFor("alerts", "All alerts");
  ASSERT_TRUE(all);
  user().click(all);
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "No price alerts yet.", 10s))
      << user().describeShowing();
  seePage("price_alerts_walk_search_all.png", ATSPI_ROLE_LABEL, "No price alerts yet.");
  user().press("Escape");
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, "No price alerts yet.", 10s));
}

INSTANTIATE_TEST_SUITE_P(FourLanguages, PriceAlertsWalk, testing::ValuesIn(kAppLanguages),
                         [](const testing::TestParamInfo<AppLanguage>& info) {
                           // The tag becomes the end of the test's name. GoogleTest accepts only
                           // letters, digits and underscores there, and each name must be unique,
                           // so a tag with a hyphen would not do.
                           return std::string(info.param.tag);
                         });

}  // namespace
}  // namespace e2e
