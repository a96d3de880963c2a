// The Systems menu and its administrators' screens in a real window against the loopback
// service: the entries each role sees, the API servers (a region added past a check message,
// the client's re-check before the list reloads, a failed save bringing the dialog back as
// typed), and the application releases (the checksum rule, clone and edit).

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "admin/ui/systems/api_servers_screen.h"
#include "admin/ui/systems/app_releases_screen.h"
#include "admin/ui/systems/dashboard_display_screen.h"
#include "admin/ui/systems/systems_entries.h"
#include "admin/ui/systems_menu_screen.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"
#include "support/screens/widgets.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;

// Drives the real screens by widget name and judges them by what is on display and by the requests
// the loopback service recorded. A test sets its routes first, builds a screen, keeps a reference
// to it, and hands it to show(), which puts the navigator and the dialog layer in one window. It
// then pumps the main loop until the screen is no longer busy before it clicks or reads, since
// loads finish only while the loop runs. SetUp signs in an administrator; tests for other roles
// call signInAs again.
class SystemsScreensTest : public support::ScreenTest {
 protected:
  // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
  // asked about here before the session is used.
  void SetUp() override {
    ScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    signInAs(true, false);
  }
  void TearDown() override {
    while (modals_->openCount() > 0) modals_->close();
    // The window holds the base's navigator and dialog layer, so it goes before the base takes
    // those down.
    window_.reset();
    ScreenTest::TearDown();
  }
  // The token stays the same whatever the role, so a second call changes only the two role flags.
  // It can be called while a screen is open.
  void signInAs(bool admin, bool subadmin) {
    session_->update([&](core::SessionState::Fields& f) {
      f.token = "tok-1";
      f.isAdmin = admin;
      f.isSubadmin = subadmin;
    });
  }
  // The page is moved into the navigator, so a test that needs the screen later must take its
  // reference before calling. The dialog layer is added as an overlay so that dialogs stand above
  // the page.
  void show(std::unique_ptr<Gtk::Widget> page) {
    navigator_->replaceAll(std::move(page));
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(1000, 900);
    auto* overlay = Gtk::make_managed<Gtk::Overlay>();
    overlay->add(*navigator_);
    overlay->add_overlay(*modals_);
    window_->add(*overlay);
    window_->show_all();
  }
  void type(std::string_view name, const std::string& text) {
    auto* widget = find(name);
    // A failed assertion leaves only this helper; the test itself carries on with the text not
    // entered.
    ASSERT_TRUE(widget && GTK_IS_ENTRY(widget)) << name;
    gtk_entry_set_text(GTK_ENTRY(widget), text.c_str());
  }
  std::string entryText(std::string_view name) const {
    auto* widget = find(name);
    // The dash marks a missing widget or one that is not an entry, so a comparison with an empty
    // string passes only for an entry that really is empty.
    return widget && GTK_IS_ENTRY(widget) ? gtk_entry_get_text(GTK_ENTRY(widget)) : "-";
  }
  // The card's menu entry named `name`, activated.
  void choose(std::string_view menu, std::string_view name) {
    auto* button = find(menu);
    ASSERT_TRUE(button && GTK_IS_MENU_BUTTON(button)) << menu;
    // The popup menu is not a child of the button, so the entry is searched for inside the menu
    // itself.
    auto* popup = gtk_menu_button_get_popup(GTK_MENU_BUTTON(button));
    ASSERT_NE(popup, nullptr);
    auto* item = support::findWidget(GTK_WIDGET(popup), name);
    ASSERT_TRUE(item && GTK_IS_MENU_ITEM(item)) << name;
    // The item is activated directly, without opening the menu on screen.
    gtk_menu_item_activate(GTK_MENU_ITEM(item));
    support::pumpFor(40ms);
  }
  std::vector<FakeService::Request> asked(const std::string& method, const std::string& path) {
    std::vector<FakeService::Request> found;
    for (const auto& r : service_->requests())
      if (r.method == method && r.path == path) found.push_back(r);
    return found;
  }
  std::string snack() const { return bar_->currentText().value_or(""); }
  // The registry the client re-reads after a change: this service as its one region.
  void serveRegistry() {
    // The base URL is the loopback service's own address, so a client that follows this registry
    // still ends up here.
    service_->route(
        "GET", "/app-regions",
        FakeService::Response::json(200, json::array({{{"region_code", "main"},
                                                       {"display_name", "Main"},
                                                       {"base_url", service_->baseUrl()}}})
                                             .dump()));
  }
};

// The lent entries come in an order unlike the expected one: systems-price-oi is lent first and
// must stand last. One of them is for administrators only and must vanish for a sub-administrator.
TEST_F(SystemsScreensTest, EachRoleSeesItsEntriesInTheMenusOrder) {
  // The other subsystems' entries, lent in another order than the menu's.
  std::vector<admin::ui::SystemsMenuEntry> lent{
      {.key = "systems-price-oi", .icon = "x", .page = {}},
      {.key = "systems-forecast-registry", .icon = "x", .page = {}},
      {.key = "systems-macd-settings", .icon = "x", .page = {}, .administratorsOnly = true}};
  for (auto& own : admin::ui::adminSystemsEntries()) lent.push_back(std::move(own));
  bool lentPageOpened = false;
  // This map supplies the page for the audit entry. The flag is set when the page is built, which
  // shows that the click reached this function.
  std::map<std::string, admin::ui::SystemsMenuEntry::Page, std::less<>> pages{
      {admin::ui::kAuditTrailEntry,
       [&](common::ui::AppScope&, std::function<void()>) -> std::unique_ptr<Gtk::Widget> {
         lentPageOpened = true;
         return std::make_unique<Gtk::Label>("audit");
       }}};
  show(std::make_unique<admin::ui::SystemsMenuScreen>(
      *scope_, admin::ui::arrangeSystemsMenu(std::move(lent), pages), [] {}));
  // Listed from top to bottom as the menu must show them; the cases below use it as the full set
  // for an administrator.
  const std::vector<std::string> all = {"systems-api-servers",       "systems-app-releases",
                                        "systems-audit-trail",       "systems-macd-settings",
                                        "systems-dashboard-display", "systems-reporting",
                                        "systems-forecast-registry", "systems-price-oi"};
  // The order is measured, not assumed: each mapped row's y in the window is taken and the keys
  // are sorted by it. Rows listed in the right order here but drawn in another would therefore
  // fail.
  const auto shownKeys = [&] {
    std::vector<std::string> keys;
    std::vector<std::pair<int, std::string>> placed;
    for (const auto& key : all) {
      // A hidden row is left out before its position is asked, so it cannot slip into the result.
      if (!mapped(key)) continue;
      int x = 0, y = 0;
      gtk_widget_translate_coordinates(find(key), GTK_WIDGET(window_->gobj()), 0, 0, &x, &y);
      placed.emplace_back(y, key);
    }
    std::ranges::sort(placed);
    for (const auto& [y, key] : placed) keys.push_back(key);
    return keys;
  };
  // Having both roles counts as administrator, and having neither leaves no entries.
  struct Case {
    bool admin, subadmin;
    std::vector<std::string> keys;
  };
  const Case cases[] = {{true, false, all},
                        {false, true, {"systems-forecast-registry", "systems-price-oi"}},
                        {true, true, all},
                        {false, false, {}}};
  // The same open menu is used for all four roles, so this also checks that it follows a change of
  // the session without being rebuilt by the test.
  for (const auto& c : cases) {
    signInAs(c.admin, c.subadmin);
    support::pumpFor(40ms);
    EXPECT_EQ(shownKeys(), c.keys) << c.admin << c.subadmin;
    EXPECT_EQ(mapped("systems-menu-access-required"), c.keys.empty());
  }
  // The last case left the session with no role and the menu empty, so the administrator is needed
  // again before any entry can be clicked.
  signInAs(true, false);
  support::pumpFor(40ms);
  EXPECT_EQ(labelText("systems-dashboard-display-subtitle"), "Summary rankings")
      << "the row's line beneath";
  click("systems-audit-trail");
  EXPECT_TRUE(lentPageOpened) << "the lent page stands behind its entry";
  // The audit page has to go first, so that the menu is in front again for the next click.
  navigator_->pop();
  support::pumpFor(30ms);
  click("systems-reporting");
  EXPECT_EQ(labelText("reporting-title"), "Reporting");
}

// A region enabled at sort order 10, with names for en and zh_Hant only. Keys in extra replace the
// ones here, as the plain-http region below does with base_url.
json region(int id, const std::string& code, json extra = json::object()) {
  json r = {{"id", id},
            {"region_code", code},
            {"display_name", "Region " + code},
            {"display_names", {{"en", "Region " + code}, {"zh_Hant", "區域 " + code}}},
            {"base_url", "https://" + code + ".vantyr.test"},
            {"sort_order", 10},
            {"is_enabled", true}};
  r.update(extra);
  return r;
}

TEST_F(SystemsScreensTest, ARegionIsAddedPastACheckAndTheClientRechecksBeforeTheReload) {
  // The list is shared by both handlers. What the POST adds is therefore in the answer to the next
  // GET, and the reloaded screen can show the new region.
  auto regions = std::make_shared<json>(json::array(
      {region(1, "eu", {{"is_default", true}}), region(2, "us", {{"base_url", "http://x"}})}));
  service_->route("GET", "/admin/app-regions", [regions](const FakeService::Request&) {
    return FakeService::Response::json(200, regions->dump());
  });
  service_->route("POST", "/admin/app-regions", [regions](const FakeService::Request& r) {
    auto sent = json::parse(r.body);
    // The service gives the id, as the body sent by the dialog has none; the card is later found
    // under api-server-3.
    sent["id"] = 3;
    regions->push_back(sent);
    return FakeService::Response::json(200, sent.dump());
  });
  serveRegistry();
  auto screen = std::make_unique<admin::ui::ApiServersScreen>(*scope_, [] {});
  // Taken before the move; the navigator keeps the screen alive, so the reference stays good for
  // the rest of the test.
  auto& held = *screen;
  show(std::move(screen));
  EXPECT_TRUE(mapped("api-servers-progress")) << "the first frame shows the indicator";
  ASSERT_TRUE(support::pumpUntil([&] { return !held.list().busy(); }, 10s));
  support::pumpFor(30ms);
  EXPECT_EQ(labelText("api-server-1-title"), "Region eu (eu)");
  EXPECT_EQ(labelText("api-server-1-subtitle"),
            "https://eu.vantyr.test\nEnabled · Default Server · Sort Order: 10");
  EXPECT_EQ(labelText("api-server-2-title"), "Region us (us)") << "no registry region";

  click("api-servers-add");
  EXPECT_EQ(entryText("api-server-field-sort-order"), "100");
  // Starting with a digit breaks the code rule. The other fields are valid, so this one alone
  // holds the dialog open.
  type("api-server-field-region-code", "1ap");
  type("api-server-field-name-en", " Asia ");
  type("api-server-field-name-ms", "Asia");
  type("api-server-field-name-zh", "亚洲");
  type("api-server-field-name-zh-hant", "亞洲");
  type("api-server-field-base-url", "https://ap.vantyr.test/");
  click("api-server-dialog-save");
  EXPECT_EQ(labelText("api-server-field-region-code-message"),
            "Use lowercase letters, numbers, and underscores, starting with a letter.");
  EXPECT_EQ(modals_->openCount(), 1u) << "the dialog stays";
  type("api-server-field-region-code", "AP_East");
  click("api-server-dialog-save");
  // The first GET was the opening load, so the second one is the reload after the save.
  ASSERT_TRUE(support::pumpUntil([&] { return asked("GET", "/admin/app-regions").size() == 2; }));
  ASSERT_TRUE(support::pumpUntil([&] { return !held.list().busy(); }, 10s));
  support::pumpFor(30ms);
  const auto posts = asked("POST", "/admin/app-regions");
  ASSERT_EQ(posts.size(), 1u);
  // The whole body is compared as text, key order included. The typed values arrive cleaned:
  // AP_East in lowercase, Asia without its spaces and the URL without its last slash.
  EXPECT_EQ(posts[0].body,
            R"({"region_code":"ap_east","display_name":"Asia","display_names":{"en":"Asia",)"
            R"("ms":"Asia","zh":"亚洲","zh_Hant":"亞洲"},"base_url":"https://ap.vantyr.test",)"
            R"("sort_order":100,"is_enabled":true,"is_default":false})");
  // The registry was asked again after the save and before the list's reload.
  const auto requests = service_->requests();
  // The loop keeps the last POST, the first registry request and the last list GET. With the list
  // at 0, the POST at 1, the registry at 2 and the reload at 3, both comparisons hold. A registry
  // request that never came leaves recheck at 0, which fails the first comparison.
  std::size_t post = 0, recheck = 0, reload = 0;
  for (std::size_t i = 0; i < requests.size(); ++i) {
    if (requests[i].method == "POST") post = i;
    if (requests[i].path == "/app-regions" && !recheck) recheck = i;
    if (requests[i].path == "/admin/app-regions" && requests[i].method == "GET") reload = i;
  }
  EXPECT_LT(post, recheck);
  EXPECT_LT(recheck, reload);
  EXPECT_EQ(snack(), "API server saved successfully.");
  EXPECT_EQ(labelText("api-server-3-title"), "Asia (ap_east)");
}

// The save and the status change have separate paths, so one can fail while the other succeeds for
// the same region.
TEST_F(SystemsScreensTest, AFailedSaveBringsTheDialogBackAsTypedAndDisablingAsksTheStatus) {
  service_->route("GET", "/admin/app-regions",
                  FakeService::Response::json(200, json::array({region(1, "eu")}).dump()));
  service_->route("PUT", "/admin/app-regions/1",
                  FakeService::Response::apiError(400, "bad_region", "No."));
  service_->route("PUT", "/admin/app-regions/1/status", FakeService::Response::json(200, "{}"));
  serveRegistry();
  auto screen = std::make_unique<admin::ui::ApiServersScreen>(*scope_, [] {});
  auto& held = *screen;
  show(std::move(screen));
  ASSERT_TRUE(support::pumpUntil([&] { return !held.list().busy(); }, 10s));
  support::pumpFor(30ms);
  choose("api-server-actions-1", "api-server-edit-1");
  EXPECT_EQ(entryText("api-server-field-name-ms"), "") << "no Malay name stored";
  // The fixture stores no ms or zh name, so both entries open empty and are filled before saving.
  // The typed ms text then shows whether the returning dialog holds the user's input or the stored
  // record.
  type("api-server-field-name-ms", "Eropah");
  type("api-server-field-name-zh", "欧洲");
  click("api-server-dialog-save");
  ASSERT_TRUE(support::pumpUntil([&] { return asked("PUT", "/admin/app-regions/1").size() == 1; }));
  // The request is awaited first, so an open dialog is looked for only after the save has really
  // been sent.
  ASSERT_TRUE(support::pumpUntil([&] { return modals_->openCount() == 1; }, 5s));
  support::pumpFor(40ms);
  // rfind with position 0 tests the beginning of the text only; the rest of the message is left
  // open.
  EXPECT_EQ(snack().rfind("Error: ", 0), 0u) << snack();
  EXPECT_EQ(entryText("api-server-field-name-ms"), "Eropah") << "the dialog is back as typed";
  modals_->close();
  support::pumpFor(40ms);

  // The region is enabled, so the toggle asks for false, and the body carries that flag alone.
  choose("api-server-actions-1", "api-server-toggle-1");
  ASSERT_TRUE(
      support::pumpUntil([&] { return asked("PUT", "/admin/app-regions/1/status").size() == 1; }));
  EXPECT_EQ(asked("PUT", "/admin/app-regions/1/status")[0].body, R"({"is_enabled":false})");
  ASSERT_TRUE(support::pumpUntil([&] { return snack() == "API server status updated."; }));
}

// The list is empty and nothing is saved, so neither a POST route nor the registry is set up.
TEST_F(SystemsScreensTest, TheRegionDialogsChecksStandUnderTheirFields) {
  service_->route("GET", "/admin/app-regions", FakeService::Response::json(200, "[]"));
  auto screen = std::make_unique<admin::ui::ApiServersScreen>(*scope_, [] {});
  auto& held = *screen;
  show(std::move(screen));
  ASSERT_TRUE(support::pumpUntil([&] { return !held.list().busy(); }, 10s));
  support::pumpFor(30ms);
  EXPECT_EQ(labelText("api-servers-empty"), "No API servers configured.");
  click("api-servers-add");
  auto* enabled = find("api-server-field-enabled");
  auto* isDefault = find("api-server-field-default");
  ASSERT_TRUE(enabled && isDefault);
  // Default is switched on while Enabled is still on, because the point is that turning Enabled
  // off clears it and also locks it.
  gtk_switch_set_active(GTK_SWITCH(isDefault), true);
  gtk_switch_set_active(GTK_SWITCH(enabled), false);
  EXPECT_FALSE(gtk_switch_get_active(GTK_SWITCH(isDefault))) << "Enabled off clears Default";
  EXPECT_FALSE(gtk_widget_is_sensitive(isDefault));
  type("api-server-field-base-url", "https://ap.vantyr.test?x=1");
  type("api-server-field-sort-order", "10001");
  // One press must report all the bad fields together: the untouched code, the URL with a query
  // and a sort order one above the limit.
  click("api-server-dialog-save");
  EXPECT_EQ(labelText("api-server-field-region-code-message"), "This field is required");
  EXPECT_EQ(labelText("api-server-field-base-url-message"), "Enter a valid HTTPS root URL.");
  EXPECT_EQ(labelText("api-server-field-sort-order-message"), "Enter a number from 0 to 10000.");
  click("api-server-dialog-cancel");
  support::pumpFor(40ms);
  EXPECT_EQ(modals_->openCount(), 0u);
  EXPECT_EQ(asked("POST", "/admin/app-regions").size(), 0u) << "Cancel sends nothing";
}

// A website release of tenant 9 that carries its own company name. It has no release notes, so the
// dialog also has to cope with a record that lacks them.
json release(int id) {
  return {{"id", id},
          {"tenant_id", 9},
          {"company_name", "Acme"},
          {"platform", "linux"},
          {"distribution_channel", "website"},
          {"version_name", "2.1.0"},
          {"build_number", 210},
          {"minimum_build_number", 200},
          {"mandatory", false},
          {"download_url", "https://dl.vantyr.test/2.1.0"},
          {"sha256_checksum", std::string(64, 'a')},
          {"released_at", "2026-12-01T10:00:00Z"},
          {"status", "ENABLED"}};
}

TEST_F(SystemsScreensTest, AReleaseIsClonedAsADraftAndEditedWithoutItsStatus) {
  service_->route("GET", "/admin/app-releases",
                  FakeService::Response::json(200, json::array({release(4)}).dump()));
  // Only company 1 is served, so the release's tenant 9 is missing from the list the dialog
  // offers.
  service_->route("GET", "/admin/companies",
                  FakeService::Response::json(200, R"([{"id":1,"name":"One"}])"));
  service_->route("POST", "/admin/app-releases", FakeService::Response::json(200, "{}"));
  service_->route("PUT", "/admin/app-releases/4", FakeService::Response::json(200, "{}"));
  auto screen = std::make_unique<admin::ui::AppReleasesScreen>(*scope_, [] {});
  auto& held = *screen;
  show(std::move(screen));
  ASSERT_TRUE(support::pumpUntil([&] { return !held.list().busy(); }, 10s));
  support::pumpFor(30ms);
  EXPECT_EQ(labelText("app-release-4-title"), "Acme · linux · website · 2.1.0 (#210)");

  choose("app-release-actions-4", "app-release-clone-4");
  auto* app = find("app-release-company");
  ASSERT_TRUE(app && GTK_IS_COMBO_BOX_TEXT(app));
  // GTK returns a newly allocated string here, which the caller must free, hence the g_free after
  // the comparison.
  gchar* chosen = gtk_combo_box_text_get_active_text(GTK_COMBO_BOX_TEXT(app));
  EXPECT_STREQ(chosen, "Acme") << "the company missing from the list is offered and kept";
  g_free(chosen);
  // One character short of the 64 needed. This refusal is shown in the snack bar and not beneath
  // the field, and the dialog stays open.
  type("app-release-field-sha256_checksum", std::string(63, 'a'));
  click("app-release-dialog-save");
  EXPECT_EQ(snack(), "Website releases require a valid SHA-256 checksum.");
  EXPECT_EQ(modals_->openCount(), 1u);
  // Uppercase letters and a trailing space are typed on purpose; the body must hold lowercase b's
  // and the number 211.
  type("app-release-field-sha256_checksum", std::string(64, 'B'));
  type("app-release-field-build_number", "211 ");
  click("app-release-dialog-save");
  ASSERT_TRUE(support::pumpUntil([&] { return asked("POST", "/admin/app-releases").size() == 1; }));
  const auto clone = json::parse(asked("POST", "/admin/app-releases")[0].body);
  EXPECT_EQ(clone["status"], "DRAFT");
  EXPECT_TRUE(clone["released_at"].is_null());
  EXPECT_EQ(clone["build_number"], 211);
  EXPECT_EQ(clone["tenant_id"], 9);
  EXPECT_EQ(clone["sha256_checksum"], std::string(64, 'b'));
  ASSERT_TRUE(support::pumpUntil([&] { return snack() == "Application release saved"; }));
  // The save triggers a reload. The test waits for that second GET and for the list to settle, so
  // the next menu is taken from the fresh cards.
  ASSERT_TRUE(support::pumpUntil([&] { return asked("GET", "/admin/app-releases").size() == 2; }));
  ASSERT_TRUE(support::pumpUntil([&] { return !held.list().busy(); }, 10s));
  support::pumpFor(30ms);

  choose("app-release-actions-4", "app-release-edit-4");
  type("app-release-field-build_number", "2x");
  click("app-release-dialog-save");
  EXPECT_EQ(labelText("app-release-field-build_number-message"), "Enter a valid amount");
  type("app-release-field-build_number", "212");
  click("app-release-dialog-save");
  ASSERT_TRUE(
      support::pumpUntil([&] { return asked("PUT", "/admin/app-releases/4").size() == 1; }));
  const auto edit = json::parse(asked("PUT", "/admin/app-releases/4")[0].body);
  // Unlike the clone, an edit leaves the status out altogether and sends the stored release date
  // back unchanged.
  EXPECT_FALSE(edit.contains("status"));
  EXPECT_EQ(edit["released_at"], "2026-12-01T10:00:00Z");
}

TEST_F(SystemsScreensTest, ASubAdministratorIsRefusedTheReleasesAndAsksNothing) {
  // SetUp signed in an administrator, so the role is changed before the screen is built.
  signInAs(false, true);
  show(std::make_unique<admin::ui::AppReleasesScreen>(*scope_, [] {}));
  // There is no event to wait for when nothing should happen, so the loop runs for a fixed time in
  // which a wrong request would show up.
  support::pumpFor(80ms);
  EXPECT_EQ(labelText("app-releases-access-required"), "Administrator access required");
  EXPECT_FALSE(mapped("app-releases-add"));
  EXPECT_EQ(service_->requestCount(), 0u);
}

// The limit is read from one path and saved to another under /admin. The service's 7 must reach
// the spin button, and the new 12 goes out as the body's only key.
TEST_F(SystemsScreensTest, TheDashboardDisplaySavesTheSummaryLimit) {
  service_->route("GET", "/app-display-settings",
                  FakeService::Response::json(200, R"({"summary_top_limit":7})"));
  service_->route("PUT", "/admin/app-display-settings", FakeService::Response::json(200, "{}"));
  auto screen = std::make_unique<admin::ui::DashboardDisplaySettingScreen>(*scope_, [] {});
  auto& held = *screen;
  show(std::move(screen));
  ASSERT_TRUE(support::pumpUntil([&] { return !held.state().loading(); }, 10s));
  support::pumpFor(30ms);
  auto* count = find("dashboard-display-count");
  ASSERT_TRUE(count && GTK_IS_SPIN_BUTTON(count));
  EXPECT_EQ(gtk_spin_button_get_value_as_int(GTK_SPIN_BUTTON(count)), 7);
  gtk_spin_button_set_value(GTK_SPIN_BUTTON(count), 12);
  click("dashboard-display-save");
  ASSERT_TRUE(
      support::pumpUntil([&] { return asked("PUT", "/admin/app-display-settings").size() == 1; }));
  EXPECT_EQ(asked("PUT", "/admin/app-display-settings")[0].body, R"({"summary_top_limit":12})");
  ASSERT_TRUE(support::pumpUntil([&] { return snack() == "Dashboard display saved"; }));
}

}  // namespace

namespace {

TEST_F(SystemsScreensTest, RefreshWaitsForTheLoadItStartedAndTheAddButtonEndsTheHeader) {
  auto answer = FakeService::Response::json(200, json::array({region(1, "eu")}).dump());
  // The slow answer keeps the load running long enough for the test to press Refresh in the middle
  // of it.
  answer.delay = 300ms;
  service_->route("GET", "/admin/app-regions", answer);
  serveRegistry();
  auto screen = std::make_unique<admin::ui::ApiServersScreen>(*scope_, [] {});
  auto& held = *screen;
  show(std::move(screen));
  auto* refresh = find("api-servers-refresh");
  auto* add = find("api-servers-add");
  ASSERT_TRUE(refresh && add);
  ASSERT_TRUE(support::pumpUntil([&] { return held.list().busy(); }, 10s));
  EXPECT_FALSE(gtk_widget_get_sensitive(refresh));
  // gtk_button_clicked emits the signal even on an insensitive button, so the greyed look alone
  // does not stop this press; the request count below shows that no second load began.
  gtk_button_clicked(GTK_BUTTON(refresh));
  ASSERT_TRUE(support::pumpUntil([&] { return !held.list().busy(); }, 10s));
  support::pumpFor(30ms);
  EXPECT_TRUE(gtk_widget_get_sensitive(refresh));
  EXPECT_EQ(asked("GET", "/admin/app-regions").size(), 1u)
      << "the press while loading asked nothing";
  GtkAllocation r{}, a{};
  gtk_widget_get_allocation(refresh, &r);
  gtk_widget_get_allocation(add, &a);
  // A smaller x lies further to the left, so this compares the two buttons' real places after
  // layout.
  EXPECT_LT(r.x, a.x) << "Refresh stands before the add button";
}

}  // namespace
