// The sign-in page in the whole application, in a real engine view and window under Xvfb,
// against the loopback service: signing in from a start without a session, remember-me across
// restarts, the default layout when the site's design cannot be read, and the legal links.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "account/ui/plug_account.h"
#include "account/ui/sign_in/sign_in_screen.h"
#include "common/ui/shell/root_keys.h"
#include "core/session/remembered_session.h"
#include "core/session/session_values.h"
#include "core/startup/server_steps.h"
#include "core/startup/session_steps.h"
#include "core/ui/application.h"
#include "engine/app_entry.h"
#include "engine/engine.h"
#include "platform/desktop/platform_services.h"
#include "platform/desktop/url_launcher.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/secure_store.h"
#include "support/fakes/fake_service.h"
#include "support/fakes/test_browser.h"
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

// Runs the application against the fake service, once or several times in one test. A restart is
// closeWindow() followed by start(): the key store's map, the preferences under `dir_` and the
// manual clock belong to the fixture and carry over, while the window, the view and the options
// are made anew.
class SignInInView : public support::InViewTest {
 protected:
  void SetUp() override {
    InViewTest::SetUp();
    // A skip in the base class returns only from the base's SetUp, so it has to be asked for here
    // before going on.
    if (IsSkipped()) return;
    serveFromRegionCache();
  }

  // Each start opens a window of its own, so a test can restart the application; `adjust`
  // changes the options last (another run's page, say).
  void start(const std::function<void(core::ui::ApplicationOptions&)>& adjust = {}) {
    // The window comes first because the key store and the platform services below need the
    // messenger of its view.
    openWindow(900, 640);
    // `secure_` is a member, so what one start stores is there for the next one and for the test
    // to look at.
    support::fakeKeyStore(engine::messengerOf(view_), secure_);

    // The steps and the page are plugged into a copy. `options_` stays as it was, and a second
    // start in the same test does not add to the first one's seams.
    auto options = options_;
    core::plugServerSteps(options.seams);
    core::plugSessionSteps(options.seams);
    account::ui::SignInServices services;
    // Notes the address and reports success, so no browser opens; a link that the page refuses on
    // its own never gets into `opened_`.
    services.openLink = [this](const std::string& url, std::function<void(bool)> done) {
      opened_.push_back(url);
      done(true);
    };
    signInPage_ = account::ui::plugSignInScreen(
        options, std::make_shared<platform::PlatformServices>(engine::messengerOf(view_)),
        std::move(services));
    // Runs after all the plugging, so it can replace what was just put in, the sign-in page's
    // factory for one.
    if (adjust) adjust(options);
    startApp(std::move(options));
  }
  // The tests set this before start(), since the application asks for the site information as it
  // starts.
  void siteInfoIs(const json& info) {
    service_->route("GET", "/app-site-info", FakeService::Response::json(200, info.dump()));
  }
  GtkWidget* findIn(const char* parent, const char* name) const {
    auto* root = find(parent);
    return root ? support::findWidget(root, name) : nullptr;
  }
  // Gives the same empty string for a missing widget, an empty one and one of another kind. That
  // lets a wait compare text before the page is built, but an expectation of empty text needs a
  // separate look that the widget is there.
  std::string text(const char* name) const {
    auto* widget = find(name);
    if (widget && GTK_IS_ENTRY(widget)) return gtk_entry_get_text(GTK_ENTRY(widget));
    if (widget && GTK_IS_LABEL(widget)) return gtk_label_get_text(GTK_LABEL(widget));
    return "";
  }
  void type(const char* name, const char* value) {
    // A failed ASSERT in a helper returns from the helper only; the test that called it goes on.
    auto* entry = find(name);
    ASSERT_NE(entry, nullptr) << name;
    gtk_entry_set_text(GTK_ENTRY(entry), value);
  }
  void click(const char* name) {
    auto* button = find(name);
    ASSERT_NE(button, nullptr) << name;
    // Emits the button's signal directly, with no pointer event, so neither the place of the
    // button nor the focus plays a part.
    gtk_button_clicked(GTK_BUTTON(button));
  }
  void screenshot(const char* name) {
    // After the site information's refresh, which rebuilds the page.
    EXPECT_TRUE(support::pumpUntil([&] {
      // The service notes a request when it arrives, which is before the page has been rebuilt
      // from the answer; the pump that follows leaves time for the rebuild.
      for (const auto& request : service_->requests())
        if (request.path == "/app-site-info") return true;
      return false;
    }));
    support::pumpFor(150ms);
    EXPECT_TRUE(support::saveWidgetPng(window_, support::screenshotPath(name)));
  }
  // Seconds of the manual clock, not of the machine's, so an expiry built from it passes only when
  // a test advances the clock.
  std::int64_t now() const { return core::wholeSecondsSinceEpoch(clock_->now()); }

  std::map<std::string, std::string> secure_;
  std::vector<std::string> opened_;
  core::ui::RootScreens::Factory signInPage_;  // of the last start
};

TEST_F(SignInInView, SignsInLandsOnHomeAndRemembersAcrossRestarts) {
  siteInfoIs({{"company_name", "Acme Trading"}, {"terms_url", "https://acme.test/terms"}});
  // The session is good for 3600 seconds of the manual clock. The second start happens within
  // them, the third after two hours.
  service_->route("POST", "/login",
                  FakeService::Response::json(200, json{{"access_token", "tok-1"},
                                                        {"public_key_expiry", now() + 3600},
                                                        {"tenant_id", "5"},
                                                        {"name", "Ann"}}
                                                       .dump()));
  start();
  ASSERT_NE(find("sign-in-page"), nullptr);
  EXPECT_EQ(find("home-dashboard"), nullptr);
  // The title changes once the site information has been fetched and applied, so it is waited for
  // rather than read at once.
  ASSERT_TRUE(support::pumpUntil([&] { return text("auth_title") == "Acme Trading"; }));
  EXPECT_TRUE(text("login_email_field").empty());
  EXPECT_FALSE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(find("login_remember_me"))));

  // The spaces are deliberate: the preferences checked below must hold the address without them.
  type("login_email_field", "  ann@example.test ");
  type("login_password_field", "s3cret pw");
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(find("login_remember_me")), TRUE);
  screenshot("sign_in_page_filled.png");
  click("login_submit_button");
  ASSERT_TRUE(support::pumpUntil([&] { return find("home-dashboard") != nullptr; }));
  EXPECT_EQ(find("sign-in-page"), nullptr);
  auto* navigation = common::ui::rootNavigationKey().current();
  ASSERT_NE(navigation, nullptr);
  EXPECT_EQ(navigation->depth(), 1u) << "nothing stays behind the home screen";
  EXPECT_FALSE(navigation->pop()) << "Back does not return to sign-in";
  support::pumpFor(50ms);
  EXPECT_NE(find("home-dashboard"), nullptr);

  // The token rests in the key store only; the password nowhere.
  ASSERT_TRUE(secure_.contains(keys::kRememberedSessionSecure));
  EXPECT_EQ(json::parse(secure_[keys::kRememberedSessionSecure])["token"], "tok-1");
  // Goes through whatever was stored, not a list of known keys, so a password saved under a new
  // key is found as well.
  for (const auto& [key, value] : secure_)
    EXPECT_EQ(value.find("s3cret"), std::string::npos) << key;
  // The run ends before its preferences are opened from here, and the block below closes them
  // again before the next start uses the same file.
  closeWindow();
  {
    auto preferences = platform::PreferenceStore::open(dir_ / "preferences.sqlite3");
    EXPECT_EQ(preferences->get(keys::kUserEmail), json("ann@example.test"));
    EXPECT_EQ(preferences->get(keys::kRememberMe), json(true));
    // Each value is searched in its JSON text, so a password nested in an object or array would be
    // found too.
    for (const auto& key : preferences->keys())
      EXPECT_EQ(preferences->get(key)->dump().find("s3cret"), std::string::npos) << key;
  }

  // A restart before the expiry restores the session.
  start();
  // Nothing is typed or clicked: the clock has not moved, the expiry is still an hour off, and the
  // stored session alone must lead to the home screen.
  ASSERT_TRUE(support::pumpUntil([&] { return find("home-dashboard") != nullptr; }));
  closeWindow();

  // After the expiry the page opens with the e-mail filled in and "Remember Me" checked.
  clock_->advance(2h);
  start();
  ASSERT_TRUE(support::pumpUntil([&] { return find("sign-in-page") != nullptr; }));
  EXPECT_EQ(text("login_email_field"), "ann@example.test");
  EXPECT_TRUE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(find("login_remember_me"))));
  EXPECT_TRUE(text("login_password_field").empty());
  screenshot("sign_in_page_remembered.png");
}

TEST_F(SignInInView, AnUnreadableDesignShowsTheDefaultLayout) {
  // Only the value of "auth_design" is broken. The site information around it is valid JSON, so
  // its other fields still have to take effect.
  siteInfoIs({{"auth_design", "{not json"},
              {"support_email", "help@acme.test"},
              {"telegram_url", "https://t.me/acme"},
              {"privacy_url", "http://acme.test/privacy"},
              {"terms_url", "https://acme.test/terms"}});
  start();
  // The terms link comes from the site information, so once it is there that answer has been
  // applied, and the checks for missing elements below do not merely run too early.
  ASSERT_TRUE(support::pumpUntil([&] { return find("public_terms_risk_link") != nullptr; }));
  // The answer has no company name, so the page keeps its own title.
  EXPECT_EQ(text("auth_title"), "Vantyr");
  EXPECT_NE(findIn("sign-in-top", "auth_language"), nullptr);
  for (const char* below : {"login_email_field", "login_password_field", "login_submit_button",
                            "login_remember_me", "login_reset", "login_register"})
    EXPECT_NE(findIn("sign-in-form-block", below), nullptr) << below;
  EXPECT_NE(findIn("sign-in-footer", "auth_legal"), nullptr);
  // The support address and the Telegram link are in the answer, yet the default layout leaves
  // them out; for account deletion no address was given at all.
  for (const char* hidden :
       {"auth_welcome", "auth_support", "auth_telegram", "public_account_deletion_link"})
    EXPECT_EQ(find(hidden), nullptr) << hidden;
  screenshot("sign_in_page_default_layout.png");

  // Only https leaves the application.
  click("public_terms_risk_link");
  click("public_privacy_policy_link");
  support::pumpFor(30ms);
  // Two links were clicked, but the http one must stop at the page and raise the message checked
  // next, so exactly one address arrives here.
  EXPECT_EQ(opened_, std::vector<std::string>{"https://acme.test/terms"});
  EXPECT_EQ(text("message-bar-text"), "Unable to open this link.");

  // An empty e-mail sends nothing.
  type("login_password_field", "pw");
  click("login_submit_button");
  support::pumpFor(30ms);
  EXPECT_EQ(text("message-bar-text"), "Password cannot be empty");
  // Going by the service's own record shows that the sign-in was stopped before anything was sent,
  // not just that it failed.
  for (const auto& request : service_->requests()) EXPECT_NE(request.path, "/login");
}

// The names of the icons `widget` and those below it draw: their images, their entries' icons,
// and the theme's arrows of combo boxes and spinners.
void collectIconNames(GtkWidget* widget, std::set<std::string>& names) {
  // GTK gives a null name for an entry without an icon on that side, so null and empty names are
  // dropped.
  const auto add = [&](const gchar* name) {
    if (name && *name) names.insert(name);
  };
  // An image may hold a pixbuf or something else instead of a name, and asking for the name is
  // valid only for this storage type.
  if (GTK_IS_IMAGE(widget) &&
      gtk_image_get_storage_type(GTK_IMAGE(widget)) == GTK_IMAGE_ICON_NAME) {
    const gchar* name = nullptr;
    gtk_image_get_icon_name(GTK_IMAGE(widget), &name, nullptr);
    add(name);
  }
  if (GTK_IS_ENTRY(widget)) {
    add(gtk_entry_get_icon_name(GTK_ENTRY(widget), GTK_ENTRY_ICON_PRIMARY));
    add(gtk_entry_get_icon_name(GTK_ENTRY(widget), GTK_ENTRY_ICON_SECONDARY));
  }
  // The theme draws these two itself, and they do not appear as images with a name, so their icons
  // are added by hand.
  if (GTK_IS_COMBO_BOX(widget)) add("pan-down-symbolic");
  if (GTK_IS_SPINNER(widget)) add("process-working-symbolic");
  // The forall call also visits a container's internal children, which the foreach call leaves
  // out. The lambda has to fit a C callback and so captures nothing; the set travels through the
  // data pointer.
  if (GTK_IS_CONTAINER(widget))
    gtk_container_forall(
        GTK_CONTAINER(widget),
        [](GtkWidget* child, gpointer data) {
          collectIconNames(child, *static_cast<std::set<std::string>*>(data));
        },
        &names);
}

// The sign-in page's first frame looks only in the icons shipped with the program: each icon
// of the page (with every block of the site shown) is among them.
TEST_F(SignInInView, EveryIconOfTheFirstPageIsInTheShippedStartIcons) {
  siteInfoIs({{"company_name", "Acme Trading"},
              {"support_email", "help@acme.test"},
              {"telegram_url", "https://t.me/acme"},
              {"privacy_url", "https://acme.test/privacy"},
              {"terms_url", "https://acme.test/terms"},
              {"account_deletion_url", "https://acme.test/delete"}});
  start();
  ASSERT_TRUE(support::pumpUntil([&] { return find("public_terms_risk_link") != nullptr; }));
  std::set<std::string> names;
  collectIconNames(window_, names);
  // With an empty set the loop below would pass without checking anything. This name must be on
  // the page, so its absence means that the walk failed.
  EXPECT_TRUE(names.count("mail-unread-symbolic")) << "the page was not searched";
  // A theme object of its own, apart from the one the screen uses. Its search path is replaced,
  // not extended, so an icon installed on the desktop cannot stand in for one missing from the
  // assets.
  GtkIconTheme* shipped = gtk_icon_theme_new();
  const std::string copy = std::string(VANTYR_SOURCE_DIR) + "/assets/icons";
  const gchar* path[] = {copy.c_str()};
  gtk_icon_theme_set_search_path(shipped, path, 1);
  // Fixes the theme by name, so the desktop's setting does not decide where the icons are looked
  // for.
  gtk_icon_theme_set_custom_theme(shipped, "Adwaita");
  for (const auto& name : names)
    EXPECT_TRUE(gtk_icon_theme_has_icon(shipped, name.c_str()))
        << name << " is missing from assets/icons (scripts/make-start-icons)";
  // The theme from gtk_icon_theme_new belongs to the caller. The loop uses EXPECT, so this line is
  // reached even when icons are missing.
  g_object_unref(shipped);
}

TEST_F(SignInInView, BusyWhileSigningInThenAJoinOfferOpensHome) {
  siteInfoIs(json::object());
  // The delay of 300 ms keeps the request open while the busy state is looked at 50 ms after the
  // click. The answer holds a join token and no access token, so it leads to the offer, not to the
  // home screen.
  service_->route("POST", "/login",
                  {.status = 200,
                   .body = R"({"join_available":true,"company":"Acme","join_token":"jt"})",
                   .delay = 300ms});
  // The access token that completes the sign-in comes from here.
  service_->route("POST", "/company-join/existing",
                  FakeService::Response::json(200, R"({"access_token":"tok-2"})"));
  start();
  type("login_email_field", "ann@example.test");
  type("login_password_field", "pw");
  click("login_submit_button");
  support::pumpFor(50ms);
  EXPECT_FALSE(gtk_widget_get_visible(find("login_submit_button")));
  EXPECT_TRUE(gtk_widget_get_visible(find("login_progress")));
  gtk_widget_activate(find("login_password_field"));  // Enter while busy sends nothing more
  ASSERT_TRUE(support::pumpUntil([&] { return find("login_join_company") != nullptr; }));
  EXPECT_EQ(text("login_join_title"), "Join Acme?");
  EXPECT_EQ(text("login_join_note"), "Acme will see your name and email.");
  EXPECT_TRUE(gtk_widget_get_visible(find("login_progress"))) << "busy until the join ends";
  screenshot("sign_in_join_offer.png");
  click("login_join_company");
  ASSERT_TRUE(support::pumpUntil([&] { return find("home-dashboard") != nullptr; }));
  // The click and the Enter key each tried to sign in. Each match adds one, so a total of 1 shows
  // that the second try was dropped while the first was under way.
  int logins = 0;
  for (const auto& request : service_->requests()) logins += request.path == "/login";
  EXPECT_EQ(logins, 1);
  EXPECT_EQ(common::ui::rootNavigationKey().current()->depth(), 1u);
}

TEST_F(SignInInView, AKeyStoreThatWaitsOnTheDesktopIsSaidAndCancelEndsTheWait) {
  siteInfoIs(json::object());
  service_->route("POST", "/login", FakeService::Response::json(200, R"({"access_token":"t"})"));
  start();
  // The desktop asks for its keyring: no call is answered until the store is told to cancel.
  std::vector<engine::Reply> held;
  int cancels = 0;
  // Takes the place of the handler that start() put on the same channel, so it has to be set after
  // start(). Any call other than "cancel" stays open in `held`.
  engine::messengerOf(view_).setMethodHandler(
      platform::SecureStore::kChannel,
      [&](const std::string& method, const json&, engine::Reply reply) {
        if (method != "cancel") {
          held.push_back(std::move(reply));
          return;
        }
        ++cancels;
        // The list is emptied before the replies go out, because a reply may bring a new call that
        // appends to it, which would upset a loop over `held` itself. Such a call would also stay
        // behind for the check at the end.
        for (auto& call : std::exchange(held, {}))
          call(engine::MethodResult::error(platform::SecureStore::kCancelled, "cancelled"));
        reply(engine::MethodResult::success());
      });
  type("login_email_field", "ann@example.test");
  type("login_password_field", "pw");
  click("login_submit_button");
  ASSERT_TRUE(support::pumpUntil([&] { return !held.empty(); })) << held.size();
  auto* notice = find("login_keyring_wait");
  // The notice may be missing or merely hidden at this point; both count, as the manual clock has
  // not moved since the call.
  EXPECT_TRUE(!notice || !gtk_widget_get_visible(notice)) << "no notice before a wait";
  // The notice depends on the manual clock, so the wait is jumped over instead of sat through. The
  // widget is looked up anew afterwards, since it may not have existed before.
  clock_->advance(1500ms);
  ASSERT_TRUE(support::pumpUntil([&] {
    auto* shown = find("login_keyring_wait");
    return shown && gtk_widget_get_visible(shown);
  }));
  EXPECT_EQ(text("login_keyring_wait_text"),
            "Waiting for the desktop's keyring. Unlock or create it in the window the desktop "
            "shows.");
  screenshot("sign_in_keyring_wait.png");

  click("login_keyring_cancel");
  ASSERT_TRUE(support::pumpUntil([&] {
    return !gtk_widget_get_visible(find("login_keyring_wait")) &&
           gtk_widget_get_visible(find("login_submit_button"));
  }));
  EXPECT_TRUE(support::pumpUntil([&] { return cancels == 1; })) << "the store was told to cancel";
  // Leaves time for a retry to show itself; with the handler above, a further key-store call would
  // land in `held`.
  support::pumpFor(50ms);
  EXPECT_TRUE(held.empty()) << "no new key-store call (and prompt) after the cancel";
  // The click on submit never led to a login request: the sign-in was still waiting for the key
  // store when it was cancelled.
  for (const auto& request : service_->requests()) EXPECT_NE(request.path, "/login");
  EXPECT_NE(find("sign-in-page"), nullptr);
}

TEST_F(SignInInView, EveryPageOverTheSignInPageIsReachedAndLeftByMouseAndKeyboard) {
  siteInfoIs(json::object());
  service_->route("GET", "/auth/oidc/providers",
                  FakeService::Response::json(200, R"({"providers":["google","apple"]})"));
  start();
  ASSERT_TRUE(support::pumpUntil([&] { return find("oidc-sign-in:apple") != nullptr; }));
  EXPECT_NE(findIn("sign-in-form-block", "oidc-sign-in:google"), nullptr);
  EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(find("oidc-sign-in:apple"))), "Continue with Apple");
  EXPECT_NE(findIn("oidc-sign-in:apple", "oidc-icon:apple"), nullptr);
  // Typed once, before any page is opened. The last check wants it back after four trips, two
  // pages each by mouse and by keyboard, so it covers that the entry keeps its text as well as the
  // trimming.
  type("login_email_field", "  ann@example.test ");
  const std::pair<const char*, const char*> pages[] = {{"login_register", "register-page"},
                                                       {"login_reset", "reset-access-page"}};
  for (const auto& [control, page] : pages) {
    SCOPED_TRACE(page);
    for (const bool keyboard : {false, true}) {
      // The init-capture makes an ordinary variable of the structured binding, which not every
      // compiler lets a lambda capture directly.
      ASSERT_TRUE(support::pumpUntil([&, control = control] {
        // Being in the tree is not enough: a page covered by another can still be found, so the
        // control must also be mapped before it is used.
        return find(control) && gtk_widget_get_mapped(find(control));
      }));
      auto* opener = find(control);
      EXPECT_TRUE(gtk_widget_get_can_focus(opener));
      SCOPED_TRACE(keyboard ? "keyboard" : "mouse");
      // What Enter or Space on the focused control does, after the start's site refresh.
      support::pumpFor(std::chrono::milliseconds(300));
      // Looked up again because the refresh rebuilds the page, and the earlier pointer may then
      // belong to a widget that is gone.
      opener = find(control);
      // The casts turn the activate call into void, the type of click(), as both branches of the
      // conditional must agree.
      keyboard ? (void)gtk_widget_activate(opener) : click(control);
      ASSERT_TRUE(support::pumpUntil([&, page = page] { return find(page) != nullptr; }));
      // Searched inside the opened page, so a back button elsewhere in the window does not count.
      auto* back = findIn(page, "sign-in-back");
      ASSERT_NE(back, nullptr);
      EXPECT_TRUE(gtk_widget_get_can_focus(back));
      keyboard ? (void)gtk_widget_activate(back) : click("sign-in-back");
      ASSERT_TRUE(support::pumpUntil([&, page = page] { return find(page) == nullptr; }));
    }
  }
  click("login_reset");
  ASSERT_TRUE(support::pumpUntil([&] { return find("reset-access-email") != nullptr; }));
  EXPECT_EQ(text("reset-access-email"), "ann@example.test") << "handed over trimmed";
}

TEST_F(SignInInView, AProviderSignInThroughTheBrowserOpensHome) {
  siteInfoIs(json::object());
  service_->route("GET", "/auth/oidc/providers",
                  FakeService::Response::json(200, R"({"providers":["google"]})"));
  service_->route("POST", "/auth/oidc/google/start",
                  FakeService::Response::json(
                      200, R"({"authorization_url":"https://idp.vantyr.test/authorize"})"));
  service_->route(
      "POST", "/auth/oidc/exchange",
      FakeService::Response::json(200, R"({"access_token":"tok-7","email":"a@b.test"})"));
  start();
  // Both are declared before the handler that captures them by reference, and the handler runs
  // only while the test pumps the main loop.
  std::vector<std::string> launched;
  std::future<support::BrowserVisit> visit;
  // Plays the desktop and its browser: it takes the address to open, reports success, then visits
  // the loopback address as a browser would after the provider's redirect.
  engine::messengerOf(view_).setMethodHandler(
      platform::UrlLauncher::kChannel,
      [&](const std::string&, const json& args, engine::Reply reply) {
        launched.push_back(args.value("url", ""));
        reply(engine::MethodResult::success());
        uint16_t port = 0;
        // The port changes from run to run, so it is read from the request in which the
        // application told the service where it listens. If the field were missing it would stay
        // 0.
        for (const auto& request : service_->requests())
          if (request.path == "/auth/oidc/google/start")
            port = json::parse(request.body).value("loopback_port", 0);
        // The visit is only started here and its result kept as a future. The handler returns at
        // once, so the main loop stays free while the application deals with the visitor.
        visit = support::visitLoopback(port, "/?handoff=H-1");
      });
  ASSERT_TRUE(support::pumpUntil([&] { return find("oidc-sign-in:google") != nullptr; }));
  click("oidc-sign-in:google");
  ASSERT_TRUE(support::pumpUntil([&] { return find("home-dashboard") != nullptr; }));
  EXPECT_EQ(launched, std::vector<std::string>{"https://idp.vantyr.test/authorize"});
  // Collected after the home screen is up; the browser must also have received a proper page, with
  // status 200, instead of a dropped connection.
  auto page = support::awaitVisit(visit);
  ASSERT_TRUE(page && page->connected);
  EXPECT_EQ(page->status, 200);
  EXPECT_EQ(common::ui::rootNavigationKey().current()->depth(), 1u);
}

}  // namespace

namespace {

TEST_F(SignInInView, TheSitesCompanyNameBecomesTheWindowTitle) {
  siteInfoIs({{"company_name", "Acme Trading"}});
  start();
  // Both the window and its title may be null, and a std::string must not be built from a null
  // pointer, so either case becomes empty text.
  const auto title = [&] {
    const char* text = window_ ? gtk_window_get_title(GTK_WINDOW(window_)) : nullptr;
    return std::string(text ? text : "");
  };
  EXPECT_TRUE(support::pumpUntil([&] { return title() == "Acme Trading"; })) << title();
}

// The page factory of a run that has ended still builds a page (the plugged services outlive
// the run): it reads nothing of the ended run, so no e-mail is filled in and a sign-in fails.
TEST_F(SignInInView, APageOfARunThatEndedTouchesNothingOfThatRun) {
  {
    // Written before the application starts and closed at the end of the block, so the run finds a
    // remembered address without a sign-in first.
    auto preferences = platform::PreferenceStore::open(dir_ / "preferences.sqlite3");
    preferences->set(keys::kRememberMe, true);
    preferences->set(keys::kUserEmail, "ann@example.test");
  }
  start();
  // Shows that the factory does fill in the address while its own run is alive; without this the
  // empty field further down would prove nothing.
  ASSERT_TRUE(support::pumpUntil([&] { return text("login_email_field") == "ann@example.test"; }));
  // Copied now because the next start() overwrites `signInPage_` with the factory of the new run.
  const auto ended = signInPage_;
  closeWindow();

  // The new run gets the old factory in place of the one that start() has just plugged in.
  start([&](core::ui::ApplicationOptions& options) { options.screens.signInPage = ended; });
  ASSERT_NE(find("sign-in-page"), nullptr);
  // The address still lies in the preferences and the new run is alive, so an empty field shows
  // that the page drew on neither the ended run nor this one.
  EXPECT_TRUE(text("login_email_field").empty());
  type("login_email_field", "ann@example.test");
  type("login_password_field", "pw");
  click("login_submit_button");
  // There is no event to wait for when nothing should happen, so a fixed time is given for a
  // request to turn up.
  support::pumpFor(100ms);
  EXPECT_NE(find("sign-in-page"), nullptr);
  for (const auto& request : service_->requests()) EXPECT_NE(request.path, "/login");
}

}  // namespace

namespace {

// Everything the start and the sign-in page ask goes out on the run's connection to the
// service: the name is looked up for the health probe of the server choice only, and signing in
// looks nothing up.
TEST_F(SignInInView, TheSignInLooksUpNoNameOfItsOwn) {
  siteInfoIs({{"company_name", "Acme Trading"}});
  service_->route(
      "POST", "/login",
      FakeService::Response::json(
          200, json{{"access_token", "tok-1"}, {"public_key_expiry", now() + 3600}}.dump()));
  // A session's lookups are over before its first request arrives; any later one is another's.
  std::atomic<int> atFirstProbe{-1};
  // Notes the count at the first probe only. `none` starts at -1 on each call because a failed
  // exchange overwrites it; once a count is stored, later probes no longer match -1 and change
  // nothing. The value is atomic since the service's handler and the test need not share a thread.
  service_->route("GET", "/health", [&](const FakeService::Request&) {
    int none = -1;
    atFirstProbe.compare_exchange_strong(none, support::lookupsOf("api.vantyr.test"));
    return FakeService::Response::json(200, R"({"status":"ok"})");
  });
  const auto sent = [&](const char* path) {
    for (const auto& request : service_->requests())
      if (request.path == path) return true;
    return false;
  };
  start();
  ASSERT_TRUE(support::pumpUntil([&] { return sent("/app-site-info"); }));
  // Read once the site information has been asked for, so the lookups of the start are in the
  // count and only those of the sign-in could raise it.
  const int before = support::lookupsOf("api.vantyr.test");
  type("login_email_field", "ann@example.test");
  type("login_password_field", "pw");
  click("login_submit_button");
  ASSERT_TRUE(support::pumpUntil([&] { return sent("/login"); }));
  EXPECT_EQ(support::lookupsOf("api.vantyr.test"), before);
  // If the first probe saw 2 lookups, the count must still be 2 after the login request. Had no
  // probe arrived, the stored -1 would fail here as well.
  EXPECT_EQ(support::lookupsOf("api.vantyr.test"), atFirstProbe.load());
  EXPECT_TRUE(support::pumpUntil([&] { return find("home-dashboard") != nullptr; }));
}

}  // namespace
