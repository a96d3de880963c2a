// The home dashboard screen and its host under Xvfb: the sidebar opens every section with a titled
// card, folds to icons and keeps the fold per member, pins make shortcuts on the overview only, a
// narrow window gets the bottom bar by role and the chooser, the workspace menu shows only with two
// workspaces and reports a failed switch, a coin chip opens the coin picker whose choice becomes
// the linked coin, a card's guide opens on its tab, and the host syncs and re-checks the workspaces
// after its first frame; a card opens full screen with its own refresh and hands a coin back to the
// dashboard; the full-screen host counts on its own, turns portrait in a square window and closes
// by Escape and Back; "Dashboard widgets" lists its rows by role and stores what a switch changes.

#include "dashboard/ui/home_dashboard_screen.h"

#include "cards/ui/full_screen_card_host.h"
#include "dashboard/ui/frame/card_visibility_screen.h"
#include "support/dashboard_layout.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include "core/build_config.h"
#include "dashboard/home_sections.h"
#include "dashboard/navigation/navigation_texts.h"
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
  // Opening sections renders the home again; the header's controls stay the ones under the
  // member's pointer and focus.
  GtkWidget* const settingsButton = find("open-settings-hub");
  GtkWidget* const stripToggle = find("announcements_toggle");
  ASSERT_TRUE(stripToggle);
  const std::string sections[] = {"market_pulse",         "trend_tracker",     "strategy_signals",
                                  "scanner_intelligence", "price_oi_analysis", "market_forecast",
                                  "market_confirmation",  "trends_info",       "macd_shadow_books",
                                  "leverage_flush",       "price_candlestick", "overview"};
  for (const auto& id : sections) {
    SCOPED_TRACE(id);
    click("section:" + id);
    support::pumpUntil([&] { return showing("dashboard-workspace-" + id); }, 5s);
    EXPECT_EQ(screen_->state().currentSection(), id);
    EXPECT_TRUE(showing("dashboard-workspace-" + id));
    const std::string card = id;
    EXPECT_TRUE(find("card-title:" + card)) << "a card without a title";
    if (id == "overview") {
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
  EXPECT_EQ(find("open-settings-hub"), settingsButton) << "a section change made the header anew";
  EXPECT_EQ(find("announcements_toggle"), stripToggle) << "a section change made the strip anew";
  EXPECT_FALSE(find("section:me")) << "the member's page is the narrow window's";
  click("section:trend_tracker");
  EXPECT_FALSE(find("pin-widget:trend_tracker")) << "folded: icons only";
  click("sidebar-toggle");
  support::pumpUntil([&] { return showing("pin-widget:trend_tracker"); }, 5s);
  click("pin-widget:trend_tracker");
  EXPECT_EQ(screen_->state().pinned(), (std::vector<std::string>{"trend_tracker"}));
  click("section:overview");
  support::pumpFor(40ms);
  EXPECT_TRUE(showing("pinned-widget:trend_tracker"));
  EXPECT_FALSE(find("pinned-shortcut:trend_tracker"))
      << "pins are the overview's, not the sidebar's";
  EXPECT_TRUE(showing("pin-widget:trend_tracker")) << "a pinned section keeps its toggle";
  EXPECT_FALSE(find("pin-widget:overview"));
  click("pinned-widget:trend_tracker");
  support::pumpFor(40ms);
  EXPECT_EQ(screen_->state().currentSection(), "trend_tracker");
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

TEST_F(HomeScreen, TheSidebarFoldsToIconsAndKeepsTheFoldPerMember) {
  signIn(true);
  show(1920, 1080);
  auto width = [&] { return gtk_widget_get_allocated_width(find("home-sidebar")); };
  auto settled = [&](int wanted) {
    support::pumpUntil([&] { return width() == wanted; }, 5s);
    return width();
  };
  ASSERT_TRUE(find("home-sidebar"));
  EXPECT_EQ(settled(dashboard::ui::kSidebarFoldedWidth), dashboard::ui::kSidebarFoldedWidth);
  EXPECT_FALSE(find("sidebar-title")) << "folded: no labels";
  for (const char* id : {"strategy_signals", "scanner_intelligence", "market_confirmation"}) {
    SCOPED_TRACE(id);
    auto* button = find(std::string("section:") + id);
    ASSERT_TRUE(button);
    EXPECT_FALSE(firstLabel(button)) << "folded: the icon alone";
    gchar* tip = gtk_widget_get_tooltip_text(button);
    EXPECT_STREQ(tip, atk_object_get_name(gtk_widget_get_accessible(button)))
        << "the title is the tooltip and the name";
    g_free(tip);
  }
  click("sidebar-toggle");
  EXPECT_EQ(settled(dashboard::ui::kSidebarUnfoldedWidth), dashboard::ui::kSidebarUnfoldedWidth);
  EXPECT_TRUE(screen_->state().navigationExpanded());
  EXPECT_TRUE(showing("sidebar-title"));
  for (const char* id : {"strategy_signals", "scanner_intelligence", "market_confirmation"}) {
    SCOPED_TRACE(id);
    auto* label = firstLabel(find(std::string("section:") + id));
    ASSERT_TRUE(label);
    EXPECT_FALSE(pango_layout_is_ellipsized(gtk_label_get_layout(label)))
        << "cut with room to spare: " << gtk_label_get_text(label);
  }

  // The next dashboard of the same member opens unfolded; another member's stays folded.
  show(1920, 1080);
  EXPECT_EQ(settled(dashboard::ui::kSidebarUnfoldedWidth), dashboard::ui::kSidebarUnfoldedWidth);
  signIn(false);
  show(1920, 1080);
  EXPECT_FALSE(screen_->state().navigationExpanded());
  EXPECT_EQ(settled(dashboard::ui::kSidebarFoldedWidth), dashboard::ui::kSidebarFoldedWidth);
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
    GtkWidget* const homeEntry = find("nav:0");
    click("nav:2");
    support::pumpFor(60ms);
    EXPECT_EQ(screen_->state().currentSection(), "price_candlestick");
    EXPECT_TRUE(showing("section-chooser"));
    EXPECT_TRUE(showing("pin-widget:price_candlestick"));
    // Another section of the group from the chooser: the choice and the pin follow in place,
    // the chooser and the bar stay the controls under the member's finger.
    GtkWidget* const chooser = find("section-chooser");
    ASSERT_TRUE(GTK_IS_COMBO_BOX(chooser));
    const std::string first = gtk_combo_box_get_active_id(GTK_COMBO_BOX(chooser));
    gtk_combo_box_set_active(GTK_COMBO_BOX(chooser),
                             gtk_combo_box_get_active(GTK_COMBO_BOX(chooser)) == 0 ? 1 : 0);
    const std::string other = gtk_combo_box_get_active_id(GTK_COMBO_BOX(chooser));
    ASSERT_NE(other, first) << "a group of one section";
    support::pumpUntil([&] { return showing("pin-widget:" + other); }, 5s);
    EXPECT_EQ(screen_->state().currentSection(), other);
    EXPECT_TRUE(showing("pin-widget:" + other));
    EXPECT_FALSE(find("pin-widget:" + first));
    EXPECT_EQ(find("section-chooser"), chooser) << "a section change made the chooser anew";
    EXPECT_STREQ(atk_object_get_name(gtk_widget_get_accessible(chooser)),
                 support::dashboardSections().title(other, texts::Language::English).c_str());
    EXPECT_EQ(find("nav:0"), homeEntry) << "a section change made the bottom bar anew";
    click("nav:" + std::to_string(admin ? 4 : 3));
    support::pumpFor(60ms);
    EXPECT_EQ(screen_->state().currentSection(), "me");
    EXPECT_TRUE(showing("me-settings")) << "the hub is reached from the member's page";
    EXPECT_EQ(labelText("me-member"), "Ann Lee");
    EXPECT_EQ(labelText("me-email"), admin ? "admin@vantyr.test" : "ann@vantyr.test");
    EXPECT_EQ(find("nav:0"), homeEntry) << "a section change made the bottom bar anew";
    click("nav:0");
    window_.reset();
  }
}

TEST_F(HomeScreen, TheMeMenuLeadsToEachPageAndTheCoinNoticeToMyCoins) {
  service_->route("GET", "/user-coins", FakeService::Response::json(200, "[]"));
  int myCoinsOpened = 0;
  run_.myCoins.myCoins = [&](common::ui::AppScope&, std::function<void()> onBack) {
    ++myCoinsOpened;
    auto page = std::make_unique<Gtk::Button>("My Coins page");
    page->set_name("test-my-coins");
    page->signal_clicked().connect(onBack);
    return std::unique_ptr<Gtk::Widget>(std::move(page));
  };
  auto rolesAsked = [&] {
    int n = 0;
    for (const auto& r : service_->requests()) n += r.path == "/dashboard-data";
    return n;
  };
  show(600, 900);
  // A member without coins is told once, and the notice's action opens My Coins.
  ASSERT_TRUE(support::pumpUntil([&] { return bar_->currentText().has_value(); }, 5s));
  EXPECT_EQ(*bar_->currentText(),
            dashboard::navigation_texts::kNoCoinsNotice.form(texts::Language::English));
  click("message-bar-action");
  ASSERT_TRUE(support::pumpUntil([&] { return showing("test-my-coins"); }, 5s));
  const int before = rolesAsked();
  click("test-my-coins");
  for (int wave = 0; wave < 5; ++wave) {  // the refresh's waves, 120 ms apart
    support::pumpFor(20ms);
    clock_->advance(150ms);
  }
  EXPECT_TRUE(support::pumpUntil([&] { return rolesAsked() > before; }, 5s))
      << "leaving My Coins refreshes the dashboard";
  support::pumpFor(300ms);
  EXPECT_FALSE(bar_->currentText()) << "the refresh does not tell again";

  click("nav:3");  // Me
  ASSERT_TRUE(support::pumpUntil([&] { return showing("me-section"); }, 5s));
  EXPECT_TRUE(showing("me_company_telegram_groups")) << "a company workspace";
  const std::pair<const char*, const char*> pages[] = {
      {"me-profiles", "settings-stand-in:profiles"},
      {"me-settings", "settings-hub"},
      {"me_company_telegram_groups", "settings-stand-in:telegram-trend-info"},
      {"me-contact-us", "settings-stand-in:contact-us"},
      {"me-my-coins", "test-my-coins"},
  };
  for (const auto& [entry, page] : pages) {
    SCOPED_TRACE(entry);
    click(entry);
    ASSERT_TRUE(support::pumpUntil([&] { return showing(page); }, 5s));
    EXPECT_EQ(navigator_->depth(), 2u);
    navigator_->pop();
    ASSERT_TRUE(support::pumpUntil([&] { return showing("me-section"); }, 5s));
  }
  EXPECT_EQ(myCoinsOpened, 2);

  // The personal workspace shows Telegram only where the site names a link.
  session_->update([](core::SessionState::Fields& f) { f.tenantType = "PERSONAL"; });
  ASSERT_TRUE(support::pumpUntil([&] { return !find("me_company_telegram_groups"); }, 5s));
  siteInfo_.replaceSiteInfo(core::parseSiteInfo({{"telegram_url", "https://t.me/vantyr"}}));
  show(600, 900);
  click("nav:3");
  EXPECT_TRUE(support::pumpUntil([&] { return showing("me_company_telegram_groups"); }, 5s));
  window_.reset();
}

TEST_F(HomeScreen, TheFirstDashboardAfterSignInNeverShowsTheCoinNotice) {
  service_->route("GET", "/user-coins", FakeService::Response::json(200, "[]"));
  auto screen = std::make_unique<dashboard::ui::HomeDashboardScreen>(*scope_, run_, true);
  navigator_->replaceAll(std::move(screen));
  support::pumpFor(500ms);
  EXPECT_FALSE(bar_->currentText());
  for (const auto& r : service_->requests()) EXPECT_NE(r.path, "/user-coins");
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

namespace {

// The full-screen host over the dashboard and the "Dashboard widgets" screen: the host's own
// reload value, a press while it refreshes, the portrait and landscape layouts with the scope the
// chart looks up, Escape and Back; the widget rows by role, a stored retired id, and what a
// switch stores.

cards::ui::FullScreenCardHost* fullScreenHost(Gtk::Window& window) {
  auto* found = support::findWidget(GTK_WIDGET(window.gobj()), "dashboard-fullscreen");
  return found ? dynamic_cast<cards::ui::FullScreenCardHost*>(Glib::wrap(found)) : nullptr;
}

bool pressEscape(Gtk::Window& window) {
  GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
  event->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(GTK_WIDGET(window.gobj()))));
  event->key.keyval = GDK_KEY_Escape;
  event->key.send_event = TRUE;
  gdk_event_set_device(
      event, gdk_seat_get_keyboard(gdk_display_get_default_seat(gdk_display_get_default())));
  const bool handled = gtk_widget_event(GTK_WIDGET(window.gobj()), event);
  gdk_event_free(event);
  support::pumpFor(60ms);
  return handled;
}

using nlohmann::json;

TEST_F(HomeScreen, TheHostCountsOnItsOwnAndTheDashboardsCounterStays) {
  support::storeSettledDashboardSections(*preferences_, {"market_confirmation"});
  auto& screen = show(1280, 800);
  for (int i = 0; i < 3; ++i) screen.state().raiseReloadCounter("market_confirmation");
  ASSERT_EQ(screen.state().reloadCounter("market_confirmation"), 3);
  screen.openSectionFullScreen("market_confirmation");
  ASSERT_TRUE(support::pumpUntil(
      [&] { return fullScreenHost(*window_) && fullScreenHost(*window_)->landscape(); }, 5s));
  EXPECT_EQ(fullScreenHost(*window_)->reloadValue(), 3);
  click("dashboard-fullscreen-refresh");
  ASSERT_TRUE(support::pumpUntil([&] { return !fullScreenHost(*window_)->refreshing(); }));
  click("dashboard-fullscreen-refresh");
  ASSERT_TRUE(support::pumpUntil([&] { return !fullScreenHost(*window_)->refreshing(); }));
  EXPECT_EQ(fullScreenHost(*window_)->reloadValue(), 5);
  EXPECT_TRUE(find("full-screen-card:market_confirmation:5"));
  EXPECT_EQ(screen.state().reloadCounter("market_confirmation"), 3);
  // A press while a refresh runs does nothing.
  fullScreenHost(*window_)->refreshFullScreenCard();
  EXPECT_TRUE(fullScreenHost(*window_)->refreshing());
  fullScreenHost(*window_)->refreshFullScreenCard();
  ASSERT_TRUE(support::pumpUntil([&] { return !fullScreenHost(*window_)->refreshing(); }));
  EXPECT_EQ(fullScreenHost(*window_)->reloadValue(), 6);
  // Landscape: the card stands in the scope the chart looks up; the Back arrow closes.
  const auto* scope =
      cards::ui::FullScreenScope::of(*Glib::wrap(find("full-screen-card:market_confirmation:6")));
  ASSERT_NE(scope, nullptr);
  EXPECT_TRUE(scope->key.has_value());
  click("dashboard-fullscreen-back");
  support::pumpFor(80ms);
  EXPECT_FALSE(find("dashboard-fullscreen"));
  EXPECT_EQ(screen.state().reloadCounter("market_confirmation"), 3);
}

TEST_F(HomeScreen, AFullScreenOpenMakesTheCardOnceAndItsCloseLeavesTheDashboardsCard) {
  std::vector<cards::CardMode> made;
  standIn("trend_tracker", [&](cards::CardHost host) {
    made.push_back(host.mode);
    return standInCard();  // named by the host's key
  });
  support::storeSettledDashboardSections(*preferences_, {"trend_tracker"});
  auto& screen = show(1280, 800);
  ASSERT_TRUE(screen.state().openDashboardSection("trend_tracker"));
  ASSERT_TRUE(support::pumpUntil([&] { return made.size() == 1; }, 5s));
  // The page learns it is landscape after its first layout: the same card turns with it.
  screen.openSectionFullScreen("trend_tracker");
  ASSERT_TRUE(support::pumpUntil(
      [&] { return fullScreenHost(*window_) && fullScreenHost(*window_)->landscape(); }, 5s));
  support::pumpFor(150ms);
  EXPECT_EQ(made,
            (std::vector<cards::CardMode>{cards::CardMode::Inline, cards::CardMode::FullScreen}));
  click("dashboard-fullscreen-back");
  support::pumpFor(150ms);
  EXPECT_FALSE(find("dashboard-fullscreen"));
  EXPECT_TRUE(showing("dashboard-workspace-trend_tracker"));
  EXPECT_EQ(made.size(), 2u) << "the dashboard's card was made anew";
}

TEST_F(HomeScreen, ASquareWindowIsPortraitAndEscapeCloses) {
  auto& screen = show(1000, 1000);
  screen.openSectionFullScreen("trend_tracker");
  ASSERT_TRUE(support::pumpUntil([&] { return fullScreenHost(*window_) != nullptr; }, 5s));
  support::pumpFor(120ms);
  EXPECT_FALSE(fullScreenHost(*window_)->landscape());
  EXPECT_TRUE(showing("dashboard-fullscreen-portrait"));
  EXPECT_TRUE(showing("dashboard-fullscreen-title"));
  EXPECT_TRUE(showing("dashboard-fullscreen-exit"));
  // A portrait card counts as standing in no full-screen scope.
  EXPECT_EQ(cards::ui::FullScreenScope::of(*Glib::wrap(find("full-screen-card:trend_tracker:0"))),
            nullptr);
  EXPECT_TRUE(pressEscape(*window_));
  EXPECT_FALSE(find("dashboard-fullscreen"));
  EXPECT_TRUE(showing("home-dashboard-screen"));
  // The trading views have no page of their own.
  screen.openSectionFullScreen("daily_report");
  support::pumpFor(40ms);
  EXPECT_FALSE(find("dashboard-fullscreen"));
}

TEST_F(HomeScreen, TheWidgetRowsByRoleAndWhatASwitchStores) {
  support::storeSettledDashboardSections(
      *preferences_, {"market_pulse", "multi_source_confirmation", "macd_shadow_books"});
  struct Case {
    bool admin;
    int rows;
  };
  for (const auto& c : {Case{false, 9}, Case{true, 10}}) {
    SCOPED_TRACE(c.admin);
    signIn(c.admin);
    show(900, 800);
    navigator_->push(std::make_unique<dashboard::ui::CardVisibilityScreen>(
        *scope_, preferences_.get(), dashboard::OfferingValue{}, support::dashboardSections(),
        [this] { navigator_->pop(); }));
    ASSERT_TRUE(support::pumpUntil([&] { return showing("dashboard-widgets-list"); }));
    int rows = 0;
    for (const auto& id : dashboard::manageableCards(support::dashboardSections(), true))
      rows += find("dashboard-widget-row:" + id) != nullptr;
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(find("dashboard-widget:macd_shadow_books") != nullptr, c.admin);
    auto* confirmation = GTK_SWITCH(find("dashboard-widget:market_confirmation"));
    EXPECT_TRUE(gtk_switch_get_active(confirmation)) << "the retired id's host is on";
    auto* trends = find("dashboard-widget:trends_info");
    EXPECT_TRUE(gtk_switch_get_active(GTK_SWITCH(trends)));
    EXPECT_FALSE(gtk_widget_get_sensitive(trends));
  }
  // The member's switch writes the fixed order, the administrator's shadow books kept.
  gtk_switch_set_active(GTK_SWITCH(find("dashboard-widget:market_pulse")), FALSE);
  support::pumpFor(40ms);
  EXPECT_EQ(
      preferences_->get("dashboard_sections").value_or(json()),
      json(std::vector<std::string>{"macd_shadow_books", "trends_info", "market_confirmation"}));
}

}  // namespace
