// A coin's price alerts screen under Xvfb against the loopback service: what a typed, stepped or
// slid target shows, what blocks it, the frequency sheet, Create and Delete all.

#include "alerts/ui/price_alerts_screen.h"

#include <gtest/gtest.h>

#include "support/main_loop.h"
#include "support/screens/screen_test.h"
#include "support/screens/widgets.h"

namespace {

using support::FakeService;
using namespace std::chrono_literals;

// Opens the screen for one coin at a given price and drives it by its field, step button, slider,
// frequency sheet and buttons. A test routes the service's list, calls open() to load it into the
// monitor and build the screen, then types or clicks and reads what is shown or sent. The price
// passed to open() is what directions, percentages and steps are measured from. The service's list
// does not change by itself, so a test routes a new one before a create or delete whose result
// should show.
class PriceAlertsScreenTest : public support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    session_->update([](core::SessionState::Fields& f) { f.token = "member-token"; });
    monitor_ = std::make_unique<alerts::PriceAlertMonitor>(alerts::PriceAlertConnections{
        clock_, core::SessionApi(*session_), market_data::MarketDataContext::make(clock_, {})});
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(480, 900);
    // The default is a coin without alerts; a test that needs some calls list() again before
    // open().
    list("");
  }
  // The screen holds a pointer to the monitor, so the window that owns the screen goes first.
  void TearDown() override {
    window_.reset();
    monitor_.reset();
    ScreenTest::TearDown();
  }
  void list(const std::string& alerts) {
    service_->route("GET", "/users/me/price-alerts",
                    FakeService::Response::json(200, R"({"alerts":[)" + alerts + "]}"));
  }
  // The screen on BTC at `price`, signed in with the list loaded.
  void open(double price, std::size_t alerts = 0) {
    // The count must match the routed list, or the wait runs out. With 0 the wait is met at once,
    // and it is the 30 ms pumped after it that gives the load its time.
    monitor_->start("member-token");
    ASSERT_TRUE(support::pumpUntil([&] { return monitor_->alerts().size() == alerts; }));
    support::pumpFor(30ms);
    screen_ = Gtk::make_managed<alerts::ui::PriceAlertsScreen>(
        *scope_, "BTC", price, alerts::ui::PriceAlertsScreenLinks{monitor_.get(), nullptr, {}, {}});
    auto* overlay = Gtk::make_managed<Gtk::Overlay>();
    overlay->add(*screen_);
    overlay->add_overlay(*modals_);
    window_->add(*overlay);
    window_->show_all();
    support::pumpFor(30ms);
  }
  void type(const std::string& text) {
    gtk_entry_set_text(GTK_ENTRY(find("price-alert-price")), text.c_str());
    support::pumpFor(10ms);
  }
  std::string field() const { return gtk_entry_get_text(GTK_ENTRY(find("price-alert-price"))); }
  // A label that is not showing reads as empty, so "" in the test tables means that the text is
  // absent.
  std::string shownText(const char* name) const { return showing(name) ? labelText(name) : ""; }
  bool createEnabled() const { return gtk_widget_get_sensitive(find("price-alert-create")); }

  std::unique_ptr<alerts::PriceAlertMonitor> monitor_;
  alerts::ui::PriceAlertsScreen* screen_ = nullptr;
};

TEST_F(PriceAlertsScreenTest, ATargetShowsItsDirectionWarningOrProblem) {
  if (IsSkipped()) return;
  list(R"({"id":1,"symbol":"BTC","direction":"UP","target_price":"520","enabled":true})");
  open(500, 1);
  EXPECT_EQ(field(), "500.00") << "the current price to start from";
  // At a current price of 500, "5,10" is read as 510, a rise of 2% without a warning. "400" is 100
  // below, which is 20%, and still allowed. "500" and "520" are blocked with a reason, the latter
  // by alert 1. A lone "." is no number yet, so it blocks Create without a message.
  const struct {
    const char* typed;
    bool rising;
    const char* farAway;
    const char* problem;
    bool create;
  } cases[] = {
      {"5,10", true, "", "", true},
      {"400", false, "This price is 20% away from the current price. Please double-check it.", "",
       true},
      {"500", false, "", "Enter a price above or below the current price.", false},
      {"520", true, "", "An active alert with this price already exists.", false},
      {".", true, "", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    type(c.typed);
    EXPECT_EQ(screen_->rising(), c.rising);
    EXPECT_EQ(shownText("price-alert-far-away"), c.farAway);
    EXPECT_EQ(shownText("price-alert-problem"), c.problem);
    EXPECT_EQ(createEnabled(), c.create);
  }
  gtk_entry_set_text(GTK_ENTRY(find("price-alert-price")), "");
  int at = 0;
  // Goes through the entry's insert signal as a paste would. The text is refused as a whole: the
  // field stays empty and does not keep the "12".
  gtk_editable_insert_text(GTK_EDITABLE(find("price-alert-price")), "12a", -1, &at);
  EXPECT_EQ(field(), "") << "only digits, points and commas go in";
}

TEST_F(PriceAlertsScreenTest, StepsAndTheSliderWriteThePriceAtItsDecimals) {
  if (IsSkipped()) return;
  open(2.5);
  // With an empty field the step starts from the current price: 2.5 less 0.001 is written as
  // "2.4990", with four decimals.
  type("");
  click("price-alert-minus");
  EXPECT_EQ(field(), "2.4990");
  // A step of 0.001 would reach 0 here, so nothing is written and the text stays as typed, without
  // padding.
  type("0.001");
  click("price-alert-minus");
  EXPECT_EQ(field(), "0.001") << "one step down is no price";
  // The slider counts in percent of the current price: 2.5 plus 5% is 2.625, written as "2.6250".
  screen_->slideTo(5);
  EXPECT_EQ(field(), "2.6250");
  EXPECT_EQ(gtk_range_get_value(GTK_RANGE(find("price-alert-slider"))), 5);
  // The typed price equals the current one, so the slider returns to 0%.
  type("2.5");
  EXPECT_EQ(gtk_range_get_value(GTK_RANGE(find("price-alert-slider"))), 0) << "typing moves it";
}

TEST_F(PriceAlertsScreenTest, TheLimitCountsSwitchedOffAlerts) {
  if (IsSkipped()) return;
  std::string alerts;
  // Odd ids are off and even ones on, five of each, so the limit of 10 is reached just when both
  // kinds count. Their target of 900 is far from the typed 450, which rules out the duplicate
  // message.
  for (int id = 1; id <= 10; ++id)
    alerts += std::string(id > 1 ? "," : "") + R"({"id":)" + std::to_string(id) +
              R"(,"symbol":"BTC","direction":"UP","target_price":"900","enabled":)" +
              (id % 2 ? "false" : "true") + "}";
  list(alerts);
  open(500, 10);
  type("450");
  EXPECT_EQ(shownText("price-alert-problem"), "Up to 10 alerts per coin.");
  EXPECT_FALSE(createEnabled());
}

TEST_F(PriceAlertsScreenTest, CreateWithAFrequencyFromTheSheetThenDeleteAll) {
  if (IsSkipped()) return;
  service_->route("POST", "/users/me/price-alerts", FakeService::Response::json(200, "{}"));
  service_->route("DELETE", "/users/me/price-alerts", FakeService::Response::json(200, "{}"));
  open(500);
  click("price-alert-frequency");
  ASSERT_NE(find("price-alert-frequency:EVERY_TIME"), nullptr);
  click("price-alert-frequency:EVERY_TIME");
  support::pumpFor(50ms);
  EXPECT_EQ(screen_->frequency(), alerts::PriceAlertFrequency::everyTime);
  type("5,10");
  // The create is answered with an empty object, so row 7 can come from nowhere but the list read
  // again afterwards. It must be routed before the click.
  list(R"({"id":7,"symbol":"BTC","direction":"UP","target_price":"510","enabled":true,)"
       R"("frequency":"EVERY_TIME"})");
  click("price-alert-create");
  ASSERT_TRUE(support::pumpUntil([&] { return find("price-alert:7") != nullptr; }));
  EXPECT_EQ(bar_->currentText(), "Alert created");
  const auto requests = service_->requests();
  // Searched by method because the list is read again after the POST, so the last request is not
  // the one wanted. The log was copied into a local, which keeps the iterator valid.
  const auto sent = std::ranges::find(requests, "POST", &FakeService::Request::method);
  ASSERT_NE(sent, requests.end());
  EXPECT_EQ(nlohmann::json::parse(sent->body), (nlohmann::json{{"symbol", "BTC"},
                                                               {"direction", "UP"},
                                                               {"target_price", "510"},
                                                               {"frequency", "EVERY_TIME"}}));
  support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                         support::screenshotPath("price_alerts_screen.png"));

  // Routed before the delete, so a list read after it comes back empty. The first click just asks,
  // and the second one confirms.
  list("");
  click("price-alerts-delete-all");
  ASSERT_NE(find("price-alerts-delete-all-confirm"), nullptr);
  click("price-alerts-delete-all-confirm");
  ASSERT_TRUE(support::pumpUntil([&] { return find("price-alert:7") == nullptr; }));
  EXPECT_EQ(labelText("price-alerts-none"), "No alerts for this coin yet.");
}

TEST_F(PriceAlertsScreenTest, CreateSendsTheCleanedTargetAndNothingWithoutASession) {
  if (IsSkipped()) return;
  service_->route("POST", "/users/me/price-alerts", FakeService::Response::json(200, "{}"));
  const struct {
    bool signedIn;
    const char* typed;
    std::optional<std::string> sent;
    // The grouping comma is taken out before sending, so "1,234.5" goes out as "1234.5". Without a
    // session no POST may be logged, and the user is told of the failure.
    const char* message;
  } cases[] = {{true, "1,234.5", "1234.5", "Alert created"},
               {false, "1210", std::nullopt, "Could not save the alert. Please try again."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    open(1200);
    // Done after open(), so the screen is already built and its button can still be pressed when
    // the monitor has no session.
    if (!c.signedIn) monitor_->reset();
    const auto before = service_->requests().size();
    type(c.typed);
    click("price-alert-create");
    ASSERT_TRUE(support::pumpUntil([&] { return bar_->currentText() == c.message; }));
    std::optional<std::string> sent;
    const auto requests = service_->requests();
    // Starts at the log's earlier size, so the POST of the first case is not taken for one of the
    // second.
    for (auto i = before; i < requests.size(); ++i)
      if (requests[i].method == "POST")
        sent = nlohmann::json::parse(requests[i].body).at("target_price").get<std::string>();
    EXPECT_EQ(sent, c.sent);
    // Frees the managed screen, so that names are found once in the next pass. screen_ must not be
    // used until open() sets it again.
    window_->remove();
    // A message left standing could meet the next pass's wait before its own result is in.
    bar_->hideCurrent();
  }
}

}  // namespace
