// The home dashboard screen and its host under Xvfb: the sidebar opens every section with a titled
// card, pins make shortcuts, a narrow window gets the bottom bar by role and the chooser, the
// workspace menu shows only with two workspaces and reports a failed switch, a coin chip opens the
// coin picker whose choice becomes the linked coin, a card's guide opens on its tab, and the host
// syncs and re-checks the workspaces after its first frame; a card opens full screen with its own
// refresh and hands a coin back to the dashboard.

#include "dashboard/ui/home_dashboard_screen.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include "core/build_config.h"
#include "dashboard/home_sections.h"
#include "dashboard/ui/home_host.h"
#include "dashboard/ui/home_screen_test_fixture.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"
#include "support/screens/widgets.h"

namespace {

using namespace std::chrono_literals;
using support::FakeService;

using HomeScreen = dashboard_test::HomeScreenTest;

TEST_F(HomeScreen, EverySectionOpensATitledCardAndPinsMakeShortcuts) {
  signIn(true);
  show();
  EXPECT_TRUE(showing("home-sidebar"));
  EXPECT_FALSE(showing("home-bottom-bar"));
  EXPECT_TRUE(showing("open-settings-hub"));
  EXPECT_TRUE(showing("home-contact-us"));
  const std::string sections[] = {
      "market_pulse",      "trend_tracker",   "strategy_signals",    "scanner_intelligence",
      "price_oi_analysis", "market_forecast", "market_confirmation", "trends_info",
      "macd_shadow_books", "leverage_flush",  "price_candlestick",   "me",
      "overview"};
  for (const auto& id : sections) {
    SCOPED_TRACE(id);
    click("section:" + id);
    support::pumpUntil([&] { return showing("dashboard-workspace-" + id); }, 5s);
    EXPECT_EQ(screen_->state().currentSection(), id);
    EXPECT_TRUE(showing("dashboard-workspace-" + id));
    const std::string card = id == "me" ? "daily_report" : id;
    EXPECT_TRUE(find("card-title:" + card)) << "a card without a title";
    if (id == "overview" || id == "me") {
      // The Brief and the daily report are server cards: their frame stands with its content.
      EXPECT_TRUE(showing("card:" + card)) << "a blank card";
      EXPECT_TRUE(find("card-refresh:" + card));
    } else if (id == "trends_info") {
      // The records view: its picker surface stands while the table list loads.
      EXPECT_TRUE(showing("trends-info-picker")) << "a blank card";
    } else if (id != "price_candlestick") {
      EXPECT_TRUE(showing("card-coming:" + card)) << "a blank card";
    }
  }
  click("section:trend_tracker");
  click("pin-widget:trend_tracker");
  EXPECT_EQ(screen_->state().pinned(), (std::vector<std::string>{"trend_tracker"}));
  click("section:overview");
  support::pumpFor(40ms);
  EXPECT_TRUE(showing("pinned-widget:trend_tracker"));
  EXPECT_TRUE(showing("pinned-shortcut:trend_tracker"));
  EXPECT_TRUE(showing("pin-widget:trend_tracker")) << "a pinned section keeps its toggle";
  EXPECT_FALSE(find("pin-widget:overview"));
  click("pinned-widget:trend_tracker");
  support::pumpFor(40ms);
  EXPECT_EQ(screen_->state().currentSection(), "trend_tracker");
  EXPECT_EQ(labelText("home-member"), "Ann  Lee");
}

// The first label inside `root`.
GtkLabel* firstLabel(GtkWidget* root) {
  if (GTK_IS_LABEL(root)) return GTK_LABEL(root);
  if (!GTK_IS_CONTAINER(root)) return nullptr;
  GtkLabel* found = nullptr;
  GList* children = gtk_container_get_children(GTK_CONTAINER(root));
  for (GList* c = children; c && !found; c = c->next) found = firstLabel(GTK_WIDGET(c->data));
  g_list_free(children);
  return found;
}

TEST_F(HomeScreen, TheSidebarTakesTheWidthItsLongestNameNeedsUpToALimit) {
  signIn(true);
  show(1920, 1080);
  support::pumpFor(120ms);
  auto* scroll = find("home-sidebar-scroll");
  ASSERT_TRUE(scroll);
  const int width = gtk_widget_get_allocated_width(scroll);
  EXPECT_GE(width, 240);
  EXPECT_LE(width, 360 + 20) << "the limit, and a scroll bar";
  for (const char* id : {"strategy_signals", "scanner_intelligence", "market_confirmation"}) {
    SCOPED_TRACE(id);
    auto* button = find(std::string("section:") + id);
    ASSERT_TRUE(button);
    auto* label = firstLabel(button);
    ASSERT_TRUE(label);
    EXPECT_FALSE(pango_layout_is_ellipsized(gtk_label_get_layout(label)))
        << "cut with room to spare: " << gtk_label_get_text(label);
    gchar* tip = gtk_widget_get_tooltip_text(button);
    EXPECT_STREQ(tip, gtk_label_get_text(label)) << "the full name is the tooltip";
    g_free(tip);
  }
}

TEST_F(HomeScreen, ANarrowWindowHasTheBottomBarByRoleAndTheChooser) {
  for (bool admin : {false, true}) {
    SCOPED_TRACE(admin);
    signIn(admin);
    show(600, 800);
    support::pumpFor(350ms);  // the wide strip of the first frame folds away
    EXPECT_FALSE(showing("home-sidebar"));
    ASSERT_TRUE(showing("home-bottom-bar"));
    EXPECT_EQ(countNamed(find("home-bottom-bar"), "nav:"), admin ? 5 : 4);
    EXPECT_FALSE(showing("section-chooser")) << "nothing to choose on the overview";
    EXPECT_FALSE(showing("announcements_toggle"));
    EXPECT_TRUE(showing("mobile_announcements_toggle"));
    EXPECT_FALSE(find("home-announcements-ticker")) << "narrow: hidden until asked for";
    click("mobile_announcements_toggle");
    support::pumpFor(40ms);
    EXPECT_TRUE(showing("home-announcements-ticker"));
    click("nav:2");
    support::pumpFor(60ms);
    EXPECT_EQ(screen_->state().currentSection(), "price_candlestick");
    EXPECT_TRUE(showing("section-chooser"));
    EXPECT_TRUE(showing("pin-widget:price_candlestick"));
    click("nav:" + std::to_string(admin ? 4 : 3));
    support::pumpFor(60ms);
    EXPECT_EQ(screen_->state().currentSection(), "me");
    EXPECT_TRUE(showing("me-settings")) << "the hub is reached from the member's page";
    click("nav:0");
    window_.reset();
  }
}

TEST_F(HomeScreen, TheWorkspaceMenuShowsWithTwoWorkspacesAndReportsAFailedSwitch) {
  show();
  EXPECT_FALSE(find("workspace_selector")) << "one workspace: no switcher";
  signIn(false, 2);
  support::pumpFor(80ms);
  ASSERT_TRUE(showing("workspace_selector"));
  auto* menu = GTK_WIDGET(gtk_menu_button_get_popup(GTK_MENU_BUTTON(find("workspace_selector"))));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(countNamed(menu, "workspace:"), 2);
  service_->route("POST", "/auth/select-company",
                  FakeService::Response::json(500, R"({"detail":"boom"})"));
  auto* personal = support::findWidget(menu, "workspace:9");
  ASSERT_NE(personal, nullptr);
  gtk_menu_item_activate(GTK_MENU_ITEM(personal));
  ASSERT_TRUE(support::pumpUntil([&] { return bar_->currentText().has_value(); }));
  EXPECT_EQ(bar_->currentText()->rfind("Unable to switch workspace: ", 0), 0u)
      << *bar_->currentText();
  EXPECT_EQ(session_->fields().tenantId, 5) << "the session stays where it was";
}

TEST_F(HomeScreen, ACoinChipOpensThePickerWhoseChoiceIsTheLinkedCoin) {
  show();
  click("section:market_pulse");
  support::pumpFor(40ms);
  click("quick-pick-symbol");
  ASSERT_TRUE(showing("coin-picker"));
  EXPECT_TRUE(showing("coin-picker-search"));
  EXPECT_TRUE(showing("coin-picker-link"));
  EXPECT_FALSE(find("coin-picker-recent-ETHUSDT")) << "no recent coins yet";
  click("coin-picker-all-ETHUSDT");
  support::pumpFor(60ms);
  EXPECT_EQ(modals_->openCount(), 0u);
  EXPECT_EQ(run_.linkedCoin->linkedCoin(), "ETH/USDT");
  // Another card follows the linked coin; its picker offers it as recent.
  click("section:trend_tracker");
  support::pumpFor(40ms);
  click("quick-pick-symbol");
  EXPECT_TRUE(showing("coin-picker-recent-ETHUSDT"));
  auto* entry = find("coin-picker-search");
  ASSERT_NE(entry, nullptr);
  gtk_entry_set_text(GTK_ENTRY(entry), "sol");
  support::pumpFor(20ms);
  EXPECT_FALSE(find("coin-picker-all-BTCUSDT"));
  g_signal_emit_by_name(entry, "activate");
  support::pumpFor(60ms);
  EXPECT_EQ(run_.linkedCoin->linkedCoin(), "SOL/USDT");
  EXPECT_EQ(run_.linkedCoin->recentCoins().front(), "SOL/USDT");
}

TEST_F(HomeScreen, AGuideOpensOnTheTabOnScreen) {
  show();
  click("section:market_pulse");
  support::pumpFor(40ms);
  click("widget-guide:market-pulse");
  ASSERT_TRUE(showing("widget-guide-dialog"));
  EXPECT_TRUE(showing("widget-guide-current-tab"));
  click("widget-guide-close");
  support::pumpFor(40ms);
  EXPECT_EQ(modals_->openCount(), 0u);
  click("section:trends_info");
  support::pumpFor(40ms);
  click("widget-guide:trends-info");
  ASSERT_TRUE(showing("widget-guide-dialog"));
  EXPECT_FALSE(find("widget-guide-current-tab"));
  EXPECT_TRUE(support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                                     support::screenshotPath("home_guide.png")));
}

}  // namespace

namespace {

// The host as the sign-in opens it: the settings sync starts for the member, the dashboard
// shows, and after its first frame the workspace check moves the member once into the build's
// company, after which a fresh dashboard stands for the new workspace.
TEST_F(HomeScreen, TheHostSyncsAndMovesIntoTheBuildsCompanyAfterItsFirstFrame) {
  using nlohmann::json;
  session_->update([](core::SessionState::Fields& f) {
    f.tenantId = 9;
    f.tenantName = "Ann Personal";
    f.tenantType = "PERSONAL";
    f.tenants.clear();
  });
  service_->route("GET", "/users/me/ui-preferences/dashboard.widget_settings",
                  FakeService::Response::json(200, R"({"value":{}})"));
  service_->route("PUT", "/users/me/ui-preferences/dashboard.widget_settings",
                  FakeService::Response::json(200, "{}"));
  service_->route(
      "GET", "/tenants",
      FakeService::Response::json(
          200, json::array({{{"id", 9}, {"name", "Ann Personal"}, {"tenant_type", "PERSONAL"}},
                            {{"id", 7},
                             {"name", "Build Co"},
                             {"tenant_type", "COMPANY"},
                             {"corp_id", std::string(core::buildCorporationId())}}})
                   .dump()));
  service_->route(
      "POST", "/auth/select-company",
      FakeService::Response::json(
          200, json{{"access_token", "company-token"},
                    {"tenant", {{"id", 7}, {"name", "Build Co"}, {"tenant_type", "COMPANY"}}}}
                   .dump()));
  auto run = std::make_shared<dashboard::ui::DashboardRun>();
  auto host = std::make_unique<dashboard::ui::HomeHost>(*scope_, run, *preferences_);
  auto* shown = host.get();
  navigator_->replaceAll(std::move(host));
  window_ = std::make_unique<Gtk::Window>();
  window_->set_default_size(1280, 800);
  window_->add(*navigator_);
  navigator_->show();
  window_->show();
  ASSERT_TRUE(support::pumpUntil([&] { return shown->dashboard() != nullptr; }));
  const std::string first = shown->shownKey();
  ASSERT_TRUE(support::pumpUntil([&] { return session_->fields().tenantId == 7; }))
      << "no move into the build's company";
  ASSERT_TRUE(support::pumpUntil([&] { return shown->shownKey() != first; }))
      << "the dashboard was not made again for the new workspace";
  EXPECT_NE(shown->dashboard(), nullptr);
  EXPECT_EQ(shown->state().rebuildKey(), "dashboard-1-settings-0");
  auto pulls = [&] {
    int n = 0;
    for (const auto& r : service_->requests())
      n += r.method == "GET" && r.path == "/users/me/ui-preferences/dashboard.widget_settings";
    return n;
  };
  EXPECT_TRUE(support::pumpUntil([&] { return pulls() == 2; })) << "one sync start per workspace";
  EXPECT_NE(run->linkedCoin, nullptr) << "the run's shared objects are made with the host";
}

}  // namespace

TEST_F(HomeScreen, ACardOpensFullScreenRefreshesItselfAndHandsACoinBack) {
  signIn(true);
  show();
  click("section:trend_tracker");
  support::pumpFor(40ms);
  const auto start = screen_->state().reloadCounter("trend_tracker");
  click("card-full-screen:trend_tracker");
  support::pumpFor(80ms);
  ASSERT_TRUE(showing("dashboard-fullscreen"));
  // The page's card takes the section's counter, and the page's Refresh raises its own.
  EXPECT_TRUE(showing("full-screen-card:trend_tracker:" + std::to_string(start)));
  click("dashboard-fullscreen-refresh");
  EXPECT_TRUE(showing("full-screen-card:trend_tracker:" + std::to_string(start + 1)));
  EXPECT_EQ(screen_->state().reloadCounter("trend_tracker"), start);
  click("full-screen-hand-off:trend_tracker");
  support::pumpFor(120ms);
  EXPECT_FALSE(showing("dashboard-fullscreen"));
  EXPECT_EQ(screen_->state().currentCard(), "scanner_signal_analysis");
  EXPECT_TRUE(showing("dashboard-workspace-scanner_intelligence"));
  // The trading views have no page of their own.
  screen_->openSectionFullScreen("trends_info");
  support::pumpFor(40ms);
  EXPECT_FALSE(showing("dashboard-fullscreen"));
}
