// The full-screen card host over the dashboard and the "Dashboard widgets" screen, under Xvfb
// against the loopback service: the host's own reload value, a press while it refreshes, the
// portrait and landscape layouts with the scope the chart looks up, Escape and Back; the widget
// rows by role, a stored retired id, and what a switch stores.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include "dashboard/ui/card_visibility_screen.h"
#include "dashboard/ui/full_screen_card_host.h"
#include "dashboard/ui/home_dashboard_screen.h"
#include "support/dashboard_layout.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"
#include "support/screens/widgets.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;

// Drives the full-screen page of a card and the widget settings page, both shown through
// navigator_ in a window of a chosen size. SetUp() attaches the run to the preferences and signs
// in an ordinary member; a test may then sign in again in the other role before it shows a page.
// showIn() replaces the navigator's pages and puts the navigator in a new window. The full-screen
// page is looked up by name at each use, so a closed page reads as null.
class FullScreenAndWidgets : public support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // A return from the base SetUp does not stop this one, so a skipped or failed setup has to be
    // caught before the fixture's members are used.
    if (IsSkipped() || HasFatalFailure()) return;
    run_.attach(*preferences_);
    service_->route("GET", "/generic/tables", FakeService::Response::json(200, "[]"));
    signIn(false);
  }
  void TearDown() override {
    // The window holds navigator_, so it goes before the base class's teardown.
    window_.reset();
    ScreenTest::TearDown();
  }
  // The role goes into both the service's answer and the session, so a later read of
  // /dashboard-data agrees with what the session already says.
  void signIn(bool admin) {
    service_->route("GET", "/dashboard-data",
                    FakeService::Response::json(200, json{{"is_admin", admin}}.dump()));
    session_->update([&](core::SessionState::Fields& f) {
      f.token = "member-token";
      f.email = admin ? "admin@vantyr.test" : "ann@vantyr.test";
      f.isAdmin = admin;
    });
  }
  void showIn(std::unique_ptr<Gtk::Widget> page, int width, int height) {
    navigator_->replaceAll(std::move(page));
    // The assignment destroys the window before it, which leaves navigator_ without a parent. It
    // can then be added to the new window, as a widget has one parent at a time.
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(width, height);
    window_->add(*navigator_);
    navigator_->show();
    window_->show();
    support::pumpFor(120ms);
  }
  dashboard::ui::HomeDashboardScreen& showDashboard(int width, int height) {
    auto screen = std::make_unique<dashboard::ui::HomeDashboardScreen>(*scope_, run_);
    // The pointer is taken before the move. The navigator owns the screen from then on, so screen_
    // holds good only while that page stays in it.
    screen_ = screen.get();
    showIn(std::move(screen), width, height);
    return *screen_;
  }
  // Glib::wrap gives back the C++ object behind the GTK widget. A missing widget passes through as
  // null, so waits for the page to appear test host() before calling it.
  dashboard::ui::FullScreenCardHost* host() {
    return dynamic_cast<dashboard::ui::FullScreenCardHost*>(
        Glib::wrap(find("dashboard-fullscreen")));
  }
  bool pressEscape() {
    // A key press is built by hand and given to the window directly, so the result tells whether a
    // handler took it.
    GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
    // gdk_event_free drops a reference to the event's window, so the event needs one of its own;
    // without it the window would lose a reference it still needs.
    event->key.window =
        GDK_WINDOW(g_object_ref(gtk_widget_get_window(GTK_WIDGET(window_->gobj()))));
    event->key.keyval = GDK_KEY_Escape;
    event->key.send_event = TRUE;
    // A new event has no device, and GTK expects key events to carry one.
    gdk_event_set_device(
        event, gdk_seat_get_keyboard(gdk_display_get_default_seat(gdk_display_get_default())));
    const bool handled = gtk_widget_event(GTK_WIDGET(window_->gobj()), event);
    gdk_event_free(event);
    // Gives the page time to close before the caller looks for it.
    support::pumpFor(60ms);
    return handled;
  }

  dashboard::ui::DashboardRun run_;
  dashboard::ui::HomeDashboardScreen* screen_ = nullptr;
};

TEST_F(FullScreenAndWidgets, TheHostCountsOnItsOwnAndTheDashboardsCounterStays) {
  support::storeSettledDashboardSections(*preferences_, {"market_confirmation"});
  auto& screen = showDashboard(1280, 800);
  for (int i = 0; i < 3; ++i) screen.state().raiseReloadCounter("market_confirmation");
  ASSERT_EQ(screen.state().reloadCounter("market_confirmation"), 3);
  screen.openSectionFullScreen("market_confirmation");
  ASSERT_TRUE(support::pumpUntil([&] { return host() && host()->landscape(); }, 5s));
  // The host starts from the section's counter, here 3, and counts on from there: two finished
  // refreshes make 5 while the dashboard stays at 3.
  EXPECT_EQ(host()->reloadValue(), 3);
  click("dashboard-fullscreen-refresh");
  // The wait is needed between the presses, since one made during a refresh is not counted.
  ASSERT_TRUE(support::pumpUntil([&] { return !host()->refreshing(); }));
  click("dashboard-fullscreen-refresh");
  ASSERT_TRUE(support::pumpUntil([&] { return !host()->refreshing(); }));
  EXPECT_EQ(host()->reloadValue(), 5);
  // The card's name ends in the reload value, so finding it with 5 shows that the card itself
  // followed the host's counter.
  EXPECT_TRUE(find("full-screen-card:market_confirmation:5"));
  EXPECT_EQ(screen.state().reloadCounter("market_confirmation"), 3);
  // A press while a refresh runs does nothing.
  host()->refreshFullScreenCard();
  EXPECT_TRUE(host()->refreshing());
  host()->refreshFullScreenCard();
  ASSERT_TRUE(support::pumpUntil([&] { return !host()->refreshing(); }));
  // Two calls, one counted: the value goes from 5 to 6 and not to 7.
  EXPECT_EQ(host()->reloadValue(), 6);
  // Landscape: the card stands in the scope the chart looks up; the Back arrow closes.
  const auto* scope = dashboard::ui::FullScreenScope::of(
      *Glib::wrap(find("full-screen-card:market_confirmation:6")));
  ASSERT_NE(scope, nullptr);
  EXPECT_TRUE(scope->key.has_value());
  click("dashboard-fullscreen-back");
  support::pumpFor(80ms);
  EXPECT_FALSE(find("dashboard-fullscreen"));
  EXPECT_EQ(screen.state().reloadCounter("market_confirmation"), 3);
}

TEST_F(FullScreenAndWidgets, ASquareWindowIsPortraitAndEscapeCloses) {
  auto& screen = showDashboard(1000, 1000);
  screen.openSectionFullScreen("trend_tracker");
  ASSERT_TRUE(support::pumpUntil([&] { return host() != nullptr; }, 5s));
  support::pumpFor(120ms);
  // Equal sides are the boundary case: at 1000 by 1000 the width is not greater than the height,
  // and the page is portrait.
  EXPECT_FALSE(host()->landscape());
  EXPECT_TRUE(showing("dashboard-fullscreen-portrait"));
  EXPECT_TRUE(showing("dashboard-fullscreen-title"));
  EXPECT_TRUE(showing("dashboard-fullscreen-exit"));
  // A portrait card counts as standing in no full-screen scope.
  EXPECT_EQ(
      dashboard::ui::FullScreenScope::of(*Glib::wrap(find("full-screen-card:trend_tracker:0"))),
      nullptr);
  EXPECT_TRUE(pressEscape());
  EXPECT_FALSE(find("dashboard-fullscreen"));
  EXPECT_TRUE(showing("home-dashboard-screen"));
  // The trading views have no page of their own.
  screen.openSectionFullScreen("daily_report");
  // The main loop runs first, so that a page opened late would still be seen by the check.
  support::pumpFor(40ms);
  EXPECT_FALSE(find("dashboard-fullscreen"));
}

TEST_F(FullScreenAndWidgets, TheWidgetRowsByRoleAndWhatASwitchStores) {
  support::storeSettledDashboardSections(
      *preferences_, {"market_pulse", "multi_source_confirmation", "macd_shadow_books"});
  struct Case {
    bool admin;
    int rows;
  };
  // The ordinary member comes first with 9 rows; the administrator has one more, and also the
  // shadow books' switch that the member lacks.
  for (const auto& c : {Case{false, 9}, Case{true, 10}}) {
    SCOPED_TRACE(c.admin);
    signIn(c.admin);
    showIn(std::make_unique<dashboard::ui::CardVisibilityScreen>(*scope_, preferences_.get(),
                                                                 dashboard::OfferingValue{}, [] {}),
           900, 800);
    ASSERT_TRUE(support::pumpUntil([&] { return showing("dashboard-widgets-list"); }));
    int rows = 0;
    for (auto id : dashboard::kManageableCards)
      rows += find("dashboard-widget-row:" + std::string(id)) != nullptr;
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(find("dashboard-widget:macd_shadow_books") != nullptr, c.admin);
    // The stored list names multi_source_confirmation and not market_confirmation, so this switch
    // is on only if the one id is read as the other.
    auto* confirmation = GTK_SWITCH(find("dashboard-widget:market_confirmation"));
    EXPECT_TRUE(gtk_switch_get_active(confirmation)) << "the retired id's host is on";
    // This card is not in the stored list, yet its switch is on and cannot be moved.
    auto* trends = find("dashboard-widget:trends_info");
    EXPECT_TRUE(gtk_switch_get_active(GTK_SWITCH(trends)));
    EXPECT_FALSE(gtk_widget_get_sensitive(trends));
  }
  // The member's switch writes the fixed order, the administrator's shadow books kept.
  gtk_switch_set_active(GTK_SWITCH(find("dashboard-widget:market_pulse")), FALSE);
  support::pumpFor(40ms);
  // Of the three stored ids, market_pulse is gone and multi_source_confirmation is now
  // market_confirmation, while trends_info has been added. A missing key becomes a null value,
  // which fails the comparison instead of throwing.
  EXPECT_EQ(
      preferences_->get("dashboard_sections").value_or(json()),
      json(std::vector<std::string>{"macd_shadow_books", "trends_info", "market_confirmation"}));
}

}  // namespace
