// The alert rows, the All alerts screen and the RSI-divergence card under Xvfb, against the
// loopback service: the rows' words, the switch that follows the service's record, the delete,
// the rows that a price poll leaves standing, and the chips' states.

#include <gtest/gtest.h>

#include "alerts/price/price_alert_texts.h"
#include "alerts/ui/all_price_alerts_screen.h"
#include "alerts/ui/price_alert_tile.h"
#include "alerts/ui/rsi_divergence_alert_card.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"
#include "support/screens/widgets.h"

namespace {

using support::FakeService;
using namespace std::chrono_literals;

// Checks the words of an alert row first without any window, then the list screen and the
// divergence card against the loopback service. The fixture owns one monitor for price alerts and
// one for divergence alerts; the widgets show what the monitors hold, and a tap goes through the
// monitor to the service. A test routes its answers, starts the monitor and waits until the alerts
// are in before it taps. Delayed answers show the state between a tap and the service's record.
// The records are built as JSON text with the target as a string, so "100" and "100.0" can be told
// apart.
std::string alertJson(int id, const char* target, bool enabled, int fired = 0,
                      const char* frequency = "ONCE") {
  return R"({"id":)" + std::to_string(id) + R"(,"symbol":"BTC","direction":"UP","target_price":")" +
         target + R"(","frequency":")" + frequency + R"(","enabled":)" +
         (enabled ? "true" : "false") + R"(,"trigger_count":)" + std::to_string(fired) + "}";
}

TEST(PriceAlertRowWords, FrequencyThenTheTimesItFired) {
  // An alert that has not fired leaves out the second part with its dot, as the "Once only" case
  // shows.
  const struct {
    alerts::PriceAlertFrequency frequency;
    int fired;
    texts::Language language;
    const char* subtitle;
  } cases[] = {
      {alerts::PriceAlertFrequency::everyTime, 3, texts::Language::English,
       "Every time · Fired 3×"},
      {alerts::PriceAlertFrequency::once, 0, texts::Language::English, "Once only"},
      {alerts::PriceAlertFrequency::daily, 1, texts::Language::SimplifiedChinese,
       "每天一次 · 已触发 1 次"},
  };
  for (const auto& c : cases) {
    alerts::PriceAlertRecord alert;
    alert.frequency = c.frequency;
    alert.triggerCount = c.fired;
    EXPECT_EQ(alerts::ui::priceAlertSubtitle(alert, c.language), c.subtitle);
  }
  // The bare symbol gains its quote currency and the target is padded to two decimals: "2500.5"
  // becomes "2500.50".
  alerts::PriceAlertRecord alert;
  alert.symbol = "ETH";
  alert.targetPrice = "2500.5";
  EXPECT_EQ(alerts::ui::priceAlertTitle(alert, true, texts::Language::English),
            "ETH/USDT · Price falls to 2500.50");
}

class PriceAlertRowsTest : public support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    session_->update([](core::SessionState::Fields& f) { f.token = "member-token"; });
    prices_ = std::make_unique<alerts::PriceAlertMonitor>(alerts::PriceAlertConnections{
        clock_, core::SessionApi(*session_), market_data::MarketDataContext::make(clock_, {})});
    rsi_ = std::make_unique<alerts::RsiDivergenceAlertMonitor>(alerts::RsiDivergenceConnections{
        clock_, core::SessionApi(*session_), market_data::MarketDataContext::make(clock_, {})});
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(480, 700);
  }
  // The screens hold references to the monitors, so the window goes before them. The session and
  // clock the monitors were given are left to the base fixture.
  void TearDown() override {
    window_.reset();
    prices_.reset();
    rsi_.reset();
    ScreenTest::TearDown();
  }
  // Takes the objects joined by commas and without brackets; an empty string gives an empty list.
  void list(const std::string& alerts) {
    service_->route("GET", "/users/me/price-alerts",
                    FakeService::Response::json(200, R"({"alerts":[)" + alerts + "]}"));
  }
  size_t requests(const std::string& method, const std::string& path) const {
    size_t count = 0;
    for (const auto& request : service_->requests())
      count += request.method == method && request.path == path;
    return count;
  }
  // Reads the switch's state and not its active flag: active moves with the tap, while state is
  // the value that has been accepted. A switch that is not found counts as off.
  bool switchedOn(int id) const {
    auto* widget = find("price-alert-switch:" + std::to_string(id));
    return widget && gtk_switch_get_state(GTK_SWITCH(widget));
  }
  void tapSwitch(int id) {
    auto* widget = find("price-alert-switch:" + std::to_string(id));
    ASSERT_NE(widget, nullptr);
    // What the end of the switch's slide does (the slide itself waits for frames).
    gtk_switch_set_active(GTK_SWITCH(widget), !gtk_switch_get_active(GTK_SWITCH(widget)));
    support::pumpFor(20ms);
  }
  // The caller starts the monitor and waits for its alerts first, since this pumps for a short
  // time and waits for no row.
  void showAll() {
    auto* screen = Gtk::make_managed<alerts::ui::AllPriceAlertsScreen>(*scope_, *prices_, [] {});
    screen_ = screen;
    window_->add(*screen);
    window_->show_all();
    support::pumpFor(30ms);
  }

  std::unique_ptr<alerts::PriceAlertMonitor> prices_;
  std::unique_ptr<alerts::RsiDivergenceAlertMonitor> rsi_;
  // Not owned: the window holds the managed screen, so this is valid as long as the window is.
  alerts::ui::AllPriceAlertsScreen* screen_ = nullptr;
};

TEST_F(PriceAlertRowsTest, TheSwitchFollowsTheServiceAndADuplicateSendsNothing) {
  if (IsSkipped()) return;
  // Alerts 1 and 2 have the same direction and the same target written in two ways, so finding the
  // duplicate takes a comparison by value and not by text.
  list(alertJson(1, "100", false) + "," + alertJson(2, "100.0", true) + "," +
       alertJson(3, "200", false, 3, "EVERY_TIME"));
  auto slow = FakeService::Response::json(200, alertJson(3, "200", true, 3, "EVERY_TIME"));
  // Longer than the 20 ms that tapSwitch() pumps, so the check straight after the tap still falls
  // before the answer.
  slow.delay = 300ms;
  service_->route("PATCH", "/users/me/price-alerts/3", slow);
  service_->route("DELETE", "/users/me/price-alerts/2", FakeService::Response::json(200, "{}"));
  prices_->start("member-token");
  ASSERT_TRUE(support::pumpUntil([&] { return prices_->alerts().size() == 3; }));
  showAll();
  EXPECT_EQ(labelText("price-alert-title:1"), "BTC/USDT · Price rises to 100.00");
  EXPECT_EQ(labelText("price-alert-subtitle:3"), "Every time · Fired 3×");

  tapSwitch(1);  // alert 2 already fires at that price
  EXPECT_EQ(bar_->currentText(), "An active alert with this price already exists.");
  // The refused tap must also put the switch back, and the count of PATCH requests further down
  // shows that nothing was sent for alert 1.
  EXPECT_FALSE(switchedOn(1));
  tapSwitch(3);
  EXPECT_FALSE(switchedOn(3)) << "not before the service's record";
  ASSERT_TRUE(support::pumpUntil([&] { return switchedOn(3); }));
  EXPECT_EQ(requests("PATCH", "/users/me/price-alerts/3"), 1u);
  EXPECT_EQ(requests("PATCH", "/users/me/price-alerts/1"), 0u);
  support::pumpFor(100ms);  // the new row laid out before the picture
  support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                         support::screenshotPath("all_price_alerts.png"));

  click("price-alert-delete:2");
  ASSERT_TRUE(support::pumpUntil([&] { return find("price-alert:2") == nullptr; }));
  EXPECT_NE(find("price-alert:3"), nullptr);

  // A price poll changes no alert: the rows stand; a changed alert shows in its own row.
  const int made = screen_->rowsMade();
  prices_->setLastPrice("BTC", 150);
  EXPECT_EQ(screen_->rowsMade(), made);
  // A copy is altered and handed back whole. Its first entry is alert 1, whose subtitle goes from
  // "Once only" to "Once only · Fired 4×" without a new row.
  auto changed = prices_->alerts();
  changed[0].triggerCount = 4;
  prices_->setAlerts(changed);
  EXPECT_EQ(screen_->rowsMade(), made);
  EXPECT_EQ(labelText("price-alert-subtitle:1"), "Once only · Fired 4×");
}

TEST_F(PriceAlertRowsTest, AFailedChangeIsToldAndNoAlertsSaySo) {
  if (IsSkipped()) return;
  list(alertJson(4, "300", true));
  // The service refuses the delete, so the row has to stay and the bar has to say why.
  service_->route("DELETE", "/users/me/price-alerts/4", FakeService::Response::json(500, "{}"));
  prices_->start("member-token");
  ASSERT_TRUE(support::pumpUntil([&] { return prices_->alerts().size() == 1; }));
  showAll();
  click("price-alert-delete:4");
  ASSERT_TRUE(support::pumpUntil([&] { return bar_->currentText().has_value(); }));
  EXPECT_EQ(bar_->currentText(), "Could not save the alert. Please try again.");
  EXPECT_NE(find("price-alert:4"), nullptr);
  // Empties the monitor directly, since the routed delete cannot succeed; the screen must then
  // show its empty text.
  prices_->setAlerts({});
  support::pumpFor(20ms);
  EXPECT_EQ(labelText("all-price-alerts-none"), "No price alerts yet.");
}

TEST_F(PriceAlertRowsTest, ChipsShowTheStoredSwitchesAndWaitForTheirSave) {
  if (IsSkipped()) return;
  // Two of the timeframes have a record, one off and one on; 15m and 30m have none and must look
  // like the one that is off.
  service_->route("GET", "/users/me/rsi-divergence-alerts",
                  FakeService::Response::json(
                      200, R"({"alerts":[{"id":1,"symbol":"BTC","timeframe":"1h","enabled":false},)"
                           R"({"id":2,"symbol":"BTC","timeframe":"4h","enabled":true}]})"));
  auto slow = FakeService::Response::json(
      200, R"({"id":3,"symbol":"BTC","timeframe":"15m","enabled":true})");
  // Keeps the save under way while the chips are checked between the click and the answer.
  slow.delay = 300ms;
  service_->route("PUT", "/users/me/rsi-divergence-alerts", slow);
  window_->add(*Gtk::make_managed<alerts::ui::RsiDivergenceAlertCard>(*scope_, *rsi_, "BTC/USDT"));
  window_->show_all();
  support::pumpFor(20ms);
  // Looks the chip up by name on each call, so no pointer is kept across a change of the card.
  auto chip = [&](const char* tf) {
    return GTK_TOGGLE_BUTTON(find(std::string("rsi-divergence-alert:") + tf));
  };
  auto enabled = [&](const char* tf) { return gtk_widget_get_sensitive(GTK_WIDGET(chip(tf))); };
  // The session has a token, but the chips wait for the monitor, which has not been started yet.
  for (const char* tf : alerts::ui::kRsiAlertTimeframes) EXPECT_FALSE(enabled(tf)) << "signed out";

  rsi_->start("member-token");
  ASSERT_TRUE(support::pumpUntil([&] { return rsi_->alerts().size() == 2; }));
  EXPECT_FALSE(gtk_toggle_button_get_active(chip("1h"))) << "stored switched off";
  EXPECT_TRUE(gtk_toggle_button_get_active(chip("4h")));
  click("rsi-divergence-alert:15m");
  // The block covers just the chip being saved: 15m is insensitive and still unpressed, while 30m
  // stays usable.
  EXPECT_FALSE(enabled("15m")) << "while its save is under way";
  EXPECT_FALSE(gtk_toggle_button_get_active(chip("15m")));
  EXPECT_TRUE(enabled("30m"));
  ASSERT_TRUE(support::pumpUntil([&] { return enabled("15m"); }));
  EXPECT_TRUE(gtk_toggle_button_get_active(chip("15m")));
  const auto sent = service_->requests().back();
  // The card sends the symbol as it was given, "BTC/USDT", although the service's records say
  // "BTC".
  EXPECT_EQ(nlohmann::json::parse(sent.body),
            (nlohmann::json{{"symbol", "BTC/USDT"}, {"timeframe", "15m"}, {"enabled", true}}));

  // Replaces the slow success. After the failure the chip can be used again but is not pressed, as
  // no record was stored.
  service_->route("PUT", "/users/me/rsi-divergence-alerts", FakeService::Response::json(500, "{}"));
  click("rsi-divergence-alert:30m");
  ASSERT_TRUE(support::pumpUntil([&] { return enabled("30m"); }));
  EXPECT_FALSE(gtk_toggle_button_get_active(chip("30m")));
  EXPECT_EQ(bar_->currentText(), "The divergence alert could not be saved. Please try again.");
}

}  // namespace
