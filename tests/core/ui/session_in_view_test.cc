// The session in the whole application, in a real engine view and window under Xvfb, with the
// loopback service chosen as the server through the region cache: the remembered session at
// start (through gnome-keyring when the Secret Service runs), the window closing on a stalled
// server, the ends of a session on 401 and on a lost company, and the Active Devices screen.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/rest/api_client.h"
#include "core/rest/failure_hooks.h"
#include "core/session/remembered_session.h"
#include "core/session/session_values.h"
#include "core/startup/server_steps.h"
#include "core/startup/session_steps.h"
#include "core/ui/active_devices_screen.h"
#include "core/ui/application.h"
#include "core/ui/workspace_messages.h"
#include "engine/app_entry.h"
#include "engine/engine.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/secure_store.h"
#include "plugins/secure_storage/secure_storage_plugin.h"
#include "support/desktop/secret_service.h"
#include "support/fakes/fake_service.h"
#include "support/fakes/test_network.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/screens/in_view_test.h"
#include "support/screens/widgets.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
namespace keys = core::session_keys;

// Follows a session from its restore to its end in the running application, and then the devices
// screen that works on it. The fixture plugs the server and session steps into the start-up and
// wraps the restore step to keep the runtime, through which tests reach the live session. A test
// puts a remembered record into the faked key store or the keyring, sets the routes the start
// needs and calls start(). It then compares the requests that reached the service with the widgets
// on screen. runtime_ stays null until the restore step has run, so it must not be used before
// start().
constexpr char kExpired[] = "Your session has expired. Please log in again.";

class SessionInView : public support::InViewTest {
 protected:
  void SetUp() override {
    InViewTest::SetUp();
    if (IsSkipped()) return;
    serveFromRegionCache();
    // serveFromRegionCache() reports trouble by a fatal failure, which ends only that call, so the
    // rest of the set-up is stopped here.
    if (HasFatalFailure()) return;
    openWindow(900, 600);
    core::plugServerSteps(options_.seams);
    core::plugSessionSteps(options_.seams);
    core::ui::plugLostCompanyFollowUp(options_.seams);
    // Taken after the session steps were plugged, so that the copy is their restore step. The
    // wrapper below notes the runtime and then hands over to it with the same callback.
    auto restore = options_.seams.restoreSession;
    options_.seams.restoreSession = [this, restore](core::AppRuntime& runtime, auto done) {
      runtime_ = &runtime;
      restore(runtime, std::move(done));
    };
  }

  // Reads the manual clock, in the whole seconds a record's expiry is given in, so that now() +
  // 3600 is an hour ahead of the time the application sees.
  std::int64_t now() const { return core::wholeSecondsSinceEpoch(clock_->now()); }
  // Prepares what an earlier run would have left: the remember-me flag and the email go to the
  // preferences file, the record with the token into the given map. That map is secure_ for the
  // faked key store, or a local one whose record is then written to the keyring.
  void remember(std::map<std::string, std::string>& secure, std::int64_t expiry,
                const std::string& type = "PERSONAL") {
    auto preferences = platform::PreferenceStore::open(dir_ / "preferences.sqlite3");
    preferences->set(keys::kRememberMe, true);
    preferences->set(keys::kUserEmail, "ann@example.test");
    secure[keys::kRememberedSessionSecure] = record(expiry, type);
  }
  // The token and the tenant name come back in the checks: requests must carry "Bearer
  // remembered-token", and the lost-company messages name Acme.
  static std::string record(std::int64_t expiry, const std::string& type) {
    return json{{"token", "remembered-token"},
                {"expiry", expiry},
                {"tenant_id", 5},
                {"tenant_type", type},
                {"tenant_name", "Acme"}}
        .dump();
  }
  // The fake works on secure_ itself, so a test may fill the map after this call and look there
  // later for what was kept or deleted.
  void useFakeKeyStore() { support::fakeKeyStore(engine::messengerOf(view_), secure_); }
  void start() { startApp(options_); }
  // An absent widget, one that is no label and a label without text all give an empty string, so
  // an empty result alone does not prove that the label exists.
  std::string label(const char* name) {
    auto* widget = find(name);
    return widget && GTK_IS_LABEL(widget) ? gtk_label_get_text(GTK_LABEL(widget)) : "";
  }
  // What the session's steps asked, without the start-up's own traffic that runs beside them.
  std::vector<std::string> requests(size_t from = 0) const {
    // Compared with the whole path, so a longer path that merely begins with one of these is still
    // reported.
    static const std::vector<std::string> background = {"/health", "/app-regions", "/app-site-info",
                                                        "/company/brand"};
    std::vector<std::string> out;
    const auto all = service_->requests();
    // The index counts all requests, the background ones included. It must therefore come from
    // service_->requestCount() and not from the size of an earlier requests() result: with 7
    // requests of which 3 were background, the next one has index 7, not 4.
    for (size_t i = from; i < all.size(); ++i) {
      if (std::find(background.begin(), background.end(), all[i].path) != background.end())
        continue;
      out.push_back(all[i].method + " " + all[i].path);
    }
    return out;
  }
  bool sawRequest(const std::string& line) const {
    const auto all = requests();
    return std::find(all.begin(), all.end(), line) != all.end();
  }
  // A REST call of some screen, on the session's client.
  void someScreenCalls(const std::string& path) {
    // The handle is kept for the life of the fixture instead of being dropped while the call is
    // under way. The answer itself is ignored, because the tests look at what a failure does to
    // the application.
    calls_.push_back(runtime_->session->restClient()->get(
        path, runtime_->session->token().value_or(""), {}, [](platform::Result<json>) {}));
  }
  void screenshot(const char* name) {
    support::pumpFor(100ms);
    EXPECT_TRUE(support::saveWidgetPng(window_, support::screenshotPath(name)));
  }

  core::AppRuntime* runtime_ = nullptr;
  std::map<std::string, std::string> secure_;
  std::vector<core::ApiCall> calls_;
};

// Through the desktop's Secret Service: what one start leaves there, the next one finds.
class KeyringSession : public SessionInView {
 protected:
  // Registers the secure storage plugin twice: once for the application's view, and once on a
  // messenger of the test's own, through which keyring_ reads and writes the same entry from
  // outside the application.
  void SetUp() override {
    SessionInView::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // A machine without the service skips these tests instead of failing them.
    if (!support::secretServiceRunning()) GTEST_SKIP() << "no Secret Service on the session bus";
    EnginePluginRegistrar* registrar = engine_plugin_registry_get_registrar_for_plugin(
        engine_view_get_registry(view_), "SecureStoragePlugin");
    secure_storage_plugin_register_with_registrar(registrar);
    // The reference from the registry is released once the plugin is registered.
    g_object_unref(registrar);
    EnginePluginRegistrar* own = engine::newDetachedRegistrar(messenger_, "SecureStoragePlugin");
    secure_storage_plugin_register_with_registrar(own);
    g_object_unref(own);
  }
  // The keyring outlives the test process, so the entry is removed and the answer awaited before
  // the base class takes the rest down. A skipped test has stored nothing and may have no service
  // to ask.
  void TearDown() override {
    if (!IsSkipped()) {
      bool removed = false;
      keyring_.remove(keys::kRememberedSessionSecure, [&](auto) { removed = true; });
      support::pumpUntil([&] { return removed; }, 20s);
    }
    SessionInView::TearDown();
  }
  // Three layers are unwrapped: whether an answer came, whether the read succeeded, and whether
  // there is an entry. A failed read and a missing entry both come back as nullopt.
  std::optional<std::string> keyringEntry() {
    std::optional<platform::Result<std::optional<std::string>>> value;
    keyring_.read(keys::kRememberedSessionSecure, [&](auto r) { value = std::move(r); });
    EXPECT_TRUE(support::pumpUntil([&] { return value.has_value(); }, 20s));
    return value && *value ? **value : std::nullopt;
  }
  // Waits until the write is confirmed, so that the start that follows finds the entry.
  void storeInKeyring(const std::string& text) {
    bool written = false;
    keyring_.write(keys::kRememberedSessionSecure, text, [&](auto r) {
      EXPECT_TRUE(r);
      written = true;
    });
    ASSERT_TRUE(support::pumpUntil([&] { return written; }, 20s));
  }

  engine::Messenger messenger_;
  // Built on messenger_, which must stay declared above it: members are made in the order of
  // declaration and destroyed in reverse.
  platform::SecureStore keyring_{messenger_};
};

TEST_F(KeyringSession, ARememberedSessionBeforeItsExpiryOpensTheHomeScreen) {
  std::map<std::string, std::string> seed;
  // The map only carries the record over to the keyring. The preferences are written by the same
  // call.
  remember(seed, now() + 3600);
  storeInKeyring(seed[keys::kRememberedSessionSecure]);
  start();
  EXPECT_NE(find("home-dashboard"), nullptr);
  EXPECT_EQ(find("sign-in-page"), nullptr);
  ASSERT_TRUE(sawRequest("GET /profile")) << testing::PrintToString(requests());
  for (const auto& request : service_->requests()) {
    if (request.path == "/profile") {
      EXPECT_EQ(request.header("Authorization"), "Bearer remembered-token");
    }
  }
  EXPECT_TRUE(keyringEntry().has_value()) << "kept for the next start";
  EXPECT_EQ(title(), "Vantyr") << "no secret in the window title";
}

TEST_F(KeyringSession, ARememberedSessionPastItsExpiryShowsSignInAndIsDeleted) {
  std::map<std::string, std::string> seed;
  // One second past the expiry on the manual clock.
  remember(seed, now() - 1);
  storeInKeyring(seed[keys::kRememberedSessionSecure]);
  start();
  EXPECT_NE(find("sign-in-page"), nullptr);
  EXPECT_EQ(find("home-dashboard"), nullptr);
  // The stored expiry alone rules the session out, without asking the server.
  EXPECT_FALSE(sawRequest("GET /profile"));
  // The deletion may end after the page is shown, so the entry is read again and again until it is
  // gone.
  EXPECT_TRUE(support::pumpUntil([&] { return !keyringEntry().has_value(); }, 5s));
  // The email comes from the preferences and so survives the deletion of the record.
  EXPECT_EQ(runtime_->session->fields().email, "ann@example.test") << "offered for sign-in";
}

// The close deadline runs on the manual clock, so the test does not hang on the stalled
// server and does not depend on how fast this machine is.
TEST_F(SessionInView, ClosingTheWindowOnAStalledServerEndsAtTheCloseDeadline) {
  // The remember-me flag picks the request sent on closing: a session to be kept is only closed,
  // any other is logged out.
  const struct Case {
    const char* name;
    bool rememberMe;
    const char* sent;
  } cases[] = {{"remember-me on", true, "POST /session/close"},
               {"remember-me off", false, "POST /logout"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The first round uses the window from the fixture's own SetUp. Each round ends with the
    // window gone, so a null window_ marks a later round, which needs a fresh application and
    // service.
    if (!window_) {
      TearDown();
      SetUp();
    }
    useFakeKeyStore();
    // Both routes take the request and never answer it, so whichever is sent, only the deadline
    // can end the wait.
    service_->route("POST", "/session/close", {.hang = true});
    service_->route("POST", "/logout", {.hang = true});
    remember(secure_, now() + 3600);
    start();
    ASSERT_NE(find("home-dashboard"), nullptr);
    // Changed in the live session only now, because remember() stores the flag as true and the
    // start needs that to restore the session in both cases.
    runtime_->session->update([&](auto& f) { f.rememberMe = c.rememberMe; });
    // Taken just before the close, so that the requests of the start do not count.
    const size_t before = service_->requestCount();
    gtk_window_close(GTK_WINDOW(window_));
    ASSERT_TRUE(support::pumpUntil([&] { return !requests(before).empty(); }));
    EXPECT_EQ(requests(before), std::vector<std::string>{c.sent});
    for (const auto& request : service_->requests()) {
      if (request.method == "POST") {
        EXPECT_EQ(request.header("Authorization"), "Bearer remembered-token");
      }
    }
    // Real time passes here while the manual clock stands still, so the window must stay open
    // however slow or fast the machine is.
    support::pumpFor(50ms);
    EXPECT_NE(window_, nullptr) << "still waiting for the server before the deadline";
    clock_->advance(250ms);
    EXPECT_TRUE(support::pumpUntil([&] { return window_ == nullptr; }, 5s));
    if (c.rememberMe) {
      EXPECT_TRUE(secure_.contains(keys::kRememberedSessionSecure)) << "kept for the next start";
    }
  }
}

TEST_F(SessionInView, A401OnAnyCallReturnsToSignInWithTheExpiryMessage) {
  useFakeKeyStore();
  remember(secure_, now() + 3600);
  // The call goes to a path the start does not use, so the start itself succeeds and the 401 comes
  // only when the test asks for it.
  service_->route("GET", "/alerts", FakeService::Response::json(401, R"({"detail":"expired"})"));
  start();
  ASSERT_NE(find("home-dashboard"), nullptr);
  someScreenCalls("/alerts");
  ASSERT_TRUE(support::pumpUntil([&] { return find("sign-in-page") != nullptr; }));
  EXPECT_EQ(find("home-dashboard"), nullptr);
  EXPECT_EQ(label("message-bar-text"), kExpired);
  // Leaves time for the key store to be told of the deletion, which may follow the change of page.
  support::pumpFor(50ms);
  EXPECT_FALSE(secure_.contains(keys::kRememberedSessionSecure));
  EXPECT_FALSE(sawRequest("POST /logout")) << "a refused token is not signed out on the server";
  screenshot("session_expired_after_401.png");
}

// A session that ends while no screen moves on (the settings hub closed during its /logout)
// still leaves the member on the sign-in page, with nothing of the session's screens kept.
TEST_F(SessionInView, ASessionEndedWithoutNavigationReturnsToSignIn) {
  useFakeKeyStore();
  remember(secure_, now() + 3600);
  start();
  ASSERT_NE(find("home-dashboard"), nullptr);
  // Called on the session directly with no screen involved, so the way back to the sign-in page
  // has to follow from the change of the session alone.
  runtime_->session->signOut(false);
  ASSERT_TRUE(support::pumpUntil([&] { return find("sign-in-page") != nullptr; }));
  EXPECT_EQ(find("home-dashboard"), nullptr);
  EXPECT_NE(label("message-bar-text"), kExpired) << "a sign-out is no expiry";
}

// A restored company session looks the service up once, for the health probe of the server
// choice: the /profile check, the site information and the company brand go out on the run's
// connection and look nothing up.
TEST_F(SessionInView, ARestoredStartLooksTheServiceUpOnlyForTheServerChoice) {
  useFakeKeyStore();
  // A company session, because the brand request waited for below belongs to a company.
  remember(secure_, now() + 3600, "COMPANY");
  // A session's lookups are over before its first request arrives; any later one is another's.
  std::atomic<int> atFirstProbe{-1};
  service_->route("GET", "/health", [&](const FakeService::Request&) {
    int none = -1;
    // Stores the count on the first probe only: the value is still -1 then and is swapped. If that
    // stored 1, a later probe finds 1 instead of -1 and leaves it alone.
    atFirstProbe.compare_exchange_strong(none, support::lookupsOf("api.vantyr.test"));
    return FakeService::Response::json(200, R"({"status":"ok"})");
  });
  start();
  ASSERT_NE(find("home-dashboard"), nullptr);
  // All four paths must have arrived before the counts are compared, or a lookup made for a late
  // request would go unnoticed.
  ASSERT_TRUE(support::pumpUntil([&] {
    std::set<std::string> paths;
    for (const auto& request : service_->requests()) paths.insert(request.path);
    for (const char* path : {"/health", "/profile", "/app-site-info", "/company/brand"})
      if (!paths.contains(path)) return false;
    return true;
  }));
  EXPECT_EQ(support::lookupsOf("api.vantyr.test"), atFirstProbe.load());
}

TEST_F(SessionInView, ALostCompanyMovesToAnotherWorkspaceWithAFourSecondMessage) {
  // The `selected` value steers the round: with one, the server grants that workspace and a third
  // request is expected. Without one, the session ends with the expiry message on the sign-in
  // page.
  const struct Case {
    const char* name;
    json list;
    std::optional<json> selected;  // none: no workspace is left
    const char* message;
  } cases[] = {
      {"personal workspace listed",
       json::array({{{"id", 5}, {"tenant_type", "COMPANY"}, {"name", "Acme"}},
                    {{"id", 1}, {"tenant_type", "PERSONAL"}, {"name", "Me"}}}),
       json{{"id", 1}, {"tenant_type", "PERSONAL"}, {"name", "Me"}},
       "You no longer have access to Acme. Switched to your Personal workspace."},
      {"only another company",
       json::array({{{"id", 5}, {"tenant_type", "COMPANY"}, {"name", "Acme"}},
                    {{"id", 9}, {"tenant_type", "COMPANY"}, {"name", "Beta"}}}),
       json{{"id", 9}, {"tenant_type", "COMPANY"}, {"name", "Beta"}},
       "You no longer have access to Acme. Switched to your Personal workspace."},
      {"nothing left", json::array({{{"id", 5}, {"tenant_type", "COMPANY"}, {"name", "Acme"}}}),
       std::nullopt, kExpired},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous round destroyed its window, so the fixture is rebuilt by hand for the next
    // case.
    if (!window_) {
      TearDown();
      SetUp();
    }
    useFakeKeyStore();
    remember(secure_, now() + 3600, "COMPANY");
    service_->route("GET", "/company/brand", FakeService::Response::json(200, "{}"));
    // The error code in the body names the lost company, so this is not just any refused request.
    service_->route(
        "GET", "/company/members",
        FakeService::Response::json(403, R"({"error":{"code":"tenant_access_denied"}})"));
    service_->route("GET", "/tenants", FakeService::Response::json(200, c.list.dump()));
    // Routed only where a workspace is left to move to.
    if (c.selected)
      service_->route(
          "POST", "/auth/select-company",
          FakeService::Response::json(
              200, json{{"access_token", "personal-token"}, {"tenant", *c.selected}}.dump()));
    start();
    support::pumpFor(50ms);  // the brand and site requests of the start
    const size_t before = service_->requestCount();
    // Read after the start has settled, so that its own lookups are part of the baseline.
    const int lookups = support::lookupsOf("api.vantyr.test");
    someScreenCalls("/company/members");
    ASSERT_TRUE(support::pumpUntil([&] { return !label("message-bar-text").empty(); }))
        << testing::PrintToString(requests(before));
    EXPECT_EQ(label("message-bar-text"), c.message);
    auto sent = requests(before);
    std::vector<std::string> expected = {"GET /company/members", "GET /tenants"};
    if (c.selected) {
      expected.push_back("POST /auth/select-company");
      // The token from the select-company answer has replaced the remembered one.
      EXPECT_EQ(runtime_->session->token(), "personal-token");
      EXPECT_NE(find("home-dashboard"), nullptr);
    } else {
      EXPECT_TRUE(support::pumpUntil([&] { return find("sign-in-page") != nullptr; }));
    }
    // Requests made after the switch are cut off, as only the order of the first ones matters: of
    // 5 sent with 3 expected, the first 3 are compared. A list that is too short keeps its length
    // and fails the comparison.
    sent.resize(std::min(sent.size(), expected.size()));
    EXPECT_EQ(sent, expected);
    // The fallback asks on the session's connection, as the call that lost access did.
    EXPECT_EQ(support::lookupsOf("api.vantyr.test"), lookups);
    if (c.selected) screenshot("lost_company_message.png");
    // The message must last 3999 ms and be gone once 1 ms more makes it four seconds.
    clock_->advance(3999ms);
    support::pumpFor(30ms);
    EXPECT_TRUE(gtk_widget_get_visible(find("message-bar")));
    clock_->advance(1ms);
    EXPECT_TRUE(support::pumpUntil([&] { return !gtk_widget_get_visible(find("message-bar")); }));
    // Destroying the window directly skips the close request and its wait for the server. What is
    // still queued is then run before the next round rebuilds the fixture.
    gtk_widget_destroy(window_);
    support::pumpPending();
  }
}

class ActiveDevices : public SessionInView {
 protected:
  // Puts the devices screen in the place of the home dashboard, so that a restored session opens
  // it at once and no test has to navigate. The remembered record is stored here too, which leaves
  // the routes and start() to each test.
  void SetUp() override {
    SessionInView::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    useFakeKeyStore();
    remember(secure_, now() + 3600);
    options_.screens.homeDashboard =
        [](common::ui::AppScope& scope) -> std::unique_ptr<Gtk::Widget> {
      return std::make_unique<core::ui::ActiveDevicesScreen>(scope);
    };
  }
  // Changes only what the next GET /sessions answers. The rows on screen stay as they are until
  // the screen loads the list again.
  void listIs(const json& sessions) {
    service_->route("GET", "/sessions", FakeService::Response::json(200, sessions.dump()));
  }
  // Rows are named by their position from 0, so the walk ends at the first name not found. A row
  // without a title gives "?", which keeps the count of rows right.
  std::vector<std::string> rowTitles() {
    std::vector<std::string> titles;
    for (int i = 0;; ++i) {
      auto* row = find(("active-device-" + std::to_string(i)).c_str());
      if (!row) return titles;
      auto* title = support::findWidget(row, "active-device-title");
      titles.push_back(title ? gtk_label_get_text(GTK_LABEL(title)) : "?");
    }
  }
  // Counts the rows that hold such a widget, not the widgets: a row with two of them counts once.
  int countNamed(const char* name) {
    int count = 0;
    for (int i = 0;; ++i) {
      auto* row = find(("active-device-" + std::to_string(i)).c_str());
      if (!row) return count;
      if (support::findWidget(row, name)) ++count;
    }
  }
  // The assertion leaves only this helper when the button is missing, so the test goes on and
  // fails at its next wait.
  void click(GtkWidget* button) {
    ASSERT_NE(button, nullptr);
    gtk_button_clicked(GTK_BUTTON(button));
  }
  // On screen: the widget, its parents and its page of the stack.
  bool shown(const char* name) {
    auto* widget = find(name);
    return widget && gtk_widget_is_drawable(widget);
  }
  // A missing button counts as not enabled.
  bool revokeOthersEnabled() {
    auto* button = find("active-devices-revoke-others");
    return button && gtk_widget_get_sensitive(button);
  }
};

// The `current` flag marks the computer the application runs on. Its row gets the mark for the
// current device and no revoke button.
const json kThisDevice = {{"id", 1},
                          {"current", true},
                          {"device_model", "Linux PC"},
                          {"os_name", "Debian GNU/Linux"},
                          {"ip_address", "10.0.0.1"},
                          {"last_seen_at", "2026-12-30T10:00:00Z"}};

TEST_F(ActiveDevices, ListsRevokesOneAndAllOthers) {
  // The records differ in what they lack: the second has no address, and the third has an empty
  // model, no system and a time that cannot be read. Its title therefore falls back to "Unknown
  // device".
  listIs(json::array({kThisDevice,
                      {{"id", 42},
                       {"device_model", "Pixel 8"},
                       {"os_name", "Android"},
                       {"browser_name", "Chrome"},
                       {"last_seen_at", "2026-12-29T08:00:00Z"}},
                      {{"id", 43},
                       {"device_model", ""},
                       {"ip_address", "10.0.0.9"},
                       {"last_seen_at", "yesterday"}}}));
  start();
  ASSERT_TRUE(support::pumpUntil([&] { return rowTitles().size() == 3; }));
  EXPECT_EQ(label("active-devices-title"), "Active Devices");
  EXPECT_EQ(rowTitles(),
            (std::vector<std::string>{"Linux PC \u00b7 Debian GNU/Linux",
                                      "Pixel 8 \u00b7 Android \u00b7 Chrome", "Unknown device"}));
  // Looked up while three rows are shown, and used again for the revoke click below before the
  // list changes.
  auto* second = find("active-device-1");
  EXPECT_EQ(support::findWidget(second, "active-device-ip"), nullptr) << "no address sent";
  // In the member's zone (the runner's is UTC) and the language's form.
  EXPECT_STREQ(
      gtk_label_get_text(GTK_LABEL(support::findWidget(second, "active-device-last-active"))),
      "Last active: 12/29/2026 8:00\u202fAM (UTC)");
  // A text that is no date-time is shown as sent.
  EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(
                   support::findWidget(find("active-device-2"), "active-device-last-active"))),
               "Last active: yesterday");
  EXPECT_NE(support::findWidget(find("active-device-0"), "active-device-current"), nullptr);
  // This computer, a phone, and a device that says nothing of its system.
  const char* icons[] = {"computer-symbolic", "phone-symbolic", "computer-symbolic"};
  for (int i = 0; i < 3; ++i) {
    auto* icon = support::findWidget(find(("active-device-" + std::to_string(i)).c_str()),
                                     "active-device-icon");
    ASSERT_NE(icon, nullptr) << i;
    // The image keeps ownership of the name, so it is only read here and not freed.
    const gchar* name = nullptr;
    gtk_image_get_icon_name(GTK_IMAGE(icon), &name, nullptr);
    EXPECT_STREQ(name, icons[i]) << i;
  }
  // Three rows less the current one.
  EXPECT_EQ(countNamed("active-device-revoke"), 2) << "none for this device";
  EXPECT_TRUE(revokeOthersEnabled());
  screenshot("active_devices.png");

  // One device: DELETE /sessions/42, then the list again.
  service_->route("DELETE", "/sessions/42", FakeService::Response::json(204, ""));
  // Set before the click, because the screen asks for the list again as soon as the DELETE is
  // answered. Going from 3 rows to 2 shows that the new list was used.
  listIs(json::array({kThisDevice, {{"id", 43}, {"os_name", "iOS"}, {"last_seen_at", "x"}}}));
  size_t before = service_->requestCount();
  click(support::findWidget(second, "active-device-revoke"));
  ASSERT_TRUE(support::pumpUntil([&] { return rowTitles().size() == 2; }));
  EXPECT_EQ(requests(before), (std::vector<std::string>{"DELETE /sessions/42", "GET /sessions"}));
  // Indexes start at 0, so the count taken before the click is the index of the first request
  // after it.
  EXPECT_EQ(service_->requests()[before].header("Authorization"), "Bearer remembered-token");

  // All others: only this device is left, and the action turns off.
  service_->route("POST", "/sessions/revoke-others", FakeService::Response::json(200, "{}"));
  listIs(json::array({kThisDevice}));
  before = service_->requestCount();
  click(find("active-devices-revoke-others"));
  ASSERT_TRUE(support::pumpUntil([&] { return rowTitles().size() == 1; }));
  EXPECT_EQ(requests(before),
            (std::vector<std::string>{"POST /sessions/revoke-others", "GET /sessions"}));
  // With only the current device listed there is no other to revoke.
  EXPECT_FALSE(revokeOthersEnabled());
  EXPECT_EQ(countNamed("active-device-revoke"), 0);
  EXPECT_TRUE(label("message-bar-text").empty());
}

// The screen asks on the session's connection: a client of its own would look the service up
// again after the start's one lookup (over before its first request arrives).
TEST_F(ActiveDevices, AsksThroughTheSessionsClient) {
  std::atomic<int> atFirstProbe{-1};
  service_->route("GET", "/health", [&](const FakeService::Request&) {
    int none = -1;
    // Keeps the count of the first probe only, as later probes no longer find -1.
    atFirstProbe.compare_exchange_strong(none, support::lookupsOf("api.vantyr.test"));
    return FakeService::Response::json(200, R"({"status":"ok"})");
  });
  listIs(json::array({kThisDevice, {{"id", 42}, {"os_name", "Android"}, {"last_seen_at", "x"}}}));
  start();
  ASSERT_TRUE(support::pumpUntil([&] { return rowTitles().size() == 2; }));
  service_->route("DELETE", "/sessions/42", FakeService::Response::json(204, ""));
  listIs(json::array({kThisDevice}));
  // A revoke and the reload after it are run before the counts are compared, so that lookups by
  // any of the screen's three kinds of request would show.
  click(support::findWidget(find("active-device-1"), "active-device-revoke"));
  ASSERT_TRUE(support::pumpUntil([&] { return rowTitles().size() == 1; }));
  EXPECT_TRUE(sawRequest("DELETE /sessions/42"));
  EXPECT_EQ(support::lookupsOf("api.vantyr.test"), atFirstProbe.load())
      << "the screen made a client of its own";
}

// A second revoke while the first is on its way: both reach the server.
TEST_F(ActiveDevices, ASecondRevokeKeepsTheFirstOne) {
  listIs(json::array({kThisDevice,
                      {{"id", 42}, {"os_name", "Android"}, {"last_seen_at", "x"}},
                      {{"id", 43}, {"os_name", "iOS"}, {"last_seen_at", "x"}}}));
  start();
  ASSERT_TRUE(support::pumpUntil([&] { return rowTitles().size() == 3; }));
  auto slow = FakeService::Response::json(204, "");
  // Holds the first answer back for 100 ms, so the second click falls while the first revoke is
  // still open.
  slow.delay = 100ms;
  service_->route("DELETE", "/sessions/42", slow);
  service_->route("DELETE", "/sessions/43", FakeService::Response::json(204, ""));
  // Already the final list when the clicks come, so whichever reload arrives first shows one row.
  // The wait therefore also asks for both DELETE requests.
  listIs(json::array({kThisDevice}));
  click(support::findWidget(find("active-device-1"), "active-device-revoke"));
  click(support::findWidget(find("active-device-2"), "active-device-revoke"));
  ASSERT_TRUE(support::pumpUntil([&] {
    return sawRequest("DELETE /sessions/42") && sawRequest("DELETE /sessions/43") &&
           rowTitles().size() == 1;
  })) << testing::PrintToString(requests());
  // Neither revoke may be reported as failed because the other one was started.
  EXPECT_TRUE(label("message-bar-text").empty());
}

TEST_F(ActiveDevices, LoadingEmptyAndFailedStates) {
  // The request is never answered, which keeps the screen in its first load while the spinner is
  // looked at.
  service_->route("GET", "/sessions", {.hang = true});
  start();
  auto* spinner = find("active-devices-loading");
  ASSERT_NE(spinner, nullptr);
  // A container such as a stack clears this flag on children it does not show, which the plain
  // visible flag would not tell.
  EXPECT_TRUE(gtk_widget_get_child_visible(spinner)) << "the first load shows progress";

  // A first load that fails says why in the page too, with a retry there.
  service_->route("GET", "/sessions",
                  FakeService::Response::json(500, R"({"detail":"Internal Server Error"})"));
  // Pressed while the first request still hangs: the reload must send a new one, which gets the
  // new answer.
  click(find("active-devices-reload"));
  ASSERT_TRUE(support::pumpUntil([&] { return shown("active-devices-failed"); }));
  EXPECT_FALSE(label("active-devices-error").empty());
  EXPECT_EQ(label("active-devices-error"), label("message-bar-text"));
  screenshot("active_devices_failed_load.png");

  // An empty list says so, and there is nothing to sign out.
  listIs(json::array());
  // The retry button belongs to the failure page, so this also checks that it loads the list.
  click(find("active-devices-retry"));
  ASSERT_TRUE(support::pumpUntil([&] { return shown("active-devices-empty"); }));
  EXPECT_EQ(label("active-devices-empty"), "No device is signed in.");
  EXPECT_TRUE(rowTitles().empty());
  EXPECT_FALSE(revokeOthersEnabled());

  // A failed revoke keeps the list and says why in the member's language.
  listIs(json::array({kThisDevice, {{"id", 42}, {"device_model", "Pixel 8"}}}));
  // Brings two rows back first, so that there is a list for the failed revoke to keep.
  click(find("active-devices-reload"));
  ASSERT_TRUE(support::pumpUntil([&] { return rowTitles().size() == 2; }));
  service_->route("DELETE", "/sessions/42",
                  FakeService::Response::json(500, R"({"detail":"Internal Server Error"})"));
  click(support::findWidget(find("active-device-1"), "active-device-revoke"));
  ASSERT_TRUE(support::pumpUntil([&] { return !label("message-bar-text").empty(); }));
  EXPECT_EQ(rowTitles().size(), 2u);
  // Kept to tell this message from the next one.
  const auto failedRevoke = label("message-bar-text");
  EXPECT_NE(failedRevoke, "Error");
  screenshot("active_devices_failed_revoke.png");

  // A list that is not a list of objects is a failure too, and the last list stays.
  service_->route("GET", "/sessions", FakeService::Response::json(200, R"([1, 2])"));
  click(find("active-devices-reload"));
  // The bar may still hold the text of the failed revoke, so the wait is for a different text and
  // not just for any.
  ASSERT_TRUE(support::pumpUntil([&] { return label("message-bar-text") != failedRevoke; }));
  EXPECT_EQ(rowTitles().size(), 2u);
}

}  // namespace
