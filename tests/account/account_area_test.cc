// The signed-in account area under Xvfb against the loopback service: the agreement and the
// first-login tips over a home page, leaving a company with each proof and outcome, the profile
// hub's deletion and password change, My Profile, the linked accounts through the test browser,
// and the authenticator set-up.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/account_page_test.h"
#include "account/area/account_area_texts.h"
#include "account/area/agreement_text.h"
#include "account/ui/area/authenticator_screen.h"
#include "account/ui/area/first_login_dialog.h"
#include "account/ui/area/leave_company_ui.h"
#include "account/ui/area/linked_accounts_screen.h"
#include "account/ui/area/my_profile_screen.h"
#include "account/ui/area/profiles_screen.h"
#include "common/places/time_zone_names.h"
#include "company/ui/hub/company_hub_screen.h"
#include "support/fakes/test_browser.h"
#include "support/fakes/test_network.h"

namespace {

using namespace std::chrono_literals;
using account_test::keysOf;
using nlohmann::json;
using nlohmann::ordered_json;
using support::FakeService;
using Strings = std::vector<std::string>;

class AccountArea : public account_test::AccountPageTest {
 protected:
  void SetUp() override {
    AccountPageTest::SetUp();
    // GTEST_SKIP and a failed ASSERT return only from the function they stand in, so the base
    // SetUp can stop part way and control still comes back here. Without this check the sign-in
    // would run on a half-built fixture.
    if (IsSkipped() || HasFatalFailure()) return;
    signIn("PERSONAL");
    // Signing out posts here. Tests count these requests: declining the agreement makes one,
    // deleting the account makes none.
    service_->route("POST", "/logout", FakeService::Response::json(200, "{}"));
  }
  // Writes the session's fields directly instead of going through a sign-in page, so a test can
  // call it again midway to change workspace or to get "tok-1" back. Leaving out the tenants
  // empties the list: signIn("COMPANY") after LeaveCompany's SetUp drops the two records put
  // there.
  void signIn(const char* type, std::vector<core::TenantRecord> tenants = {}) {
    session_->update([&](core::SessionState::Fields& f) {
      f.token = "tok-1";
      f.tenantType = type;
      // The lambda captures the parameter by reference and moves out of it, so the list can be
      // handed over only once per call.
      f.tenants = std::move(tenants);
    });
  }
  // A bare label stands in for the sign-in page. Its widget name is what signInShown() looks for,
  // so the two strings must stay the same.
  common::ui::ScreenFactory signInPage() {
    return [](common::ui::AppScope&) {
      auto page = std::make_unique<Gtk::Label>("sign-in");
      page->set_name("sign-in-page");
      return std::unique_ptr<Gtk::Widget>(std::move(page));
    };
  }
  // The depth must be 1 as well as the name matching: signing out has to replace the page stack. A
  // sign-in page pushed over the account pages would leave a way back to them, and gives false
  // here.
  bool signInShown() const {
    auto* page = navigator_->currentPage();
    return page && page->get_name() == "sign-in-page" && navigator_->depth() == 1;
  }
  // The browser opens the address and comes back at once with `query`.
  std::function<void(const std::string&, std::function<void(bool)>)> browserReturning(
      std::string query, std::string startPath) {
    // The strings are copied into the callback because it runs long after this function has
    // returned. It also holds `this`, so a screen must not call it once the fixture is gone.
    return [this, query, startPath](const std::string& url, std::function<void(bool)> done) {
      opened_.push_back(url);
      // The screen is told that the browser opened before the visit comes in, the order a real
      // browser would give.
      done(true);
      // The port is the one the screen sent in its start request, read back from the service's
      // log. That request must therefore have reached startPath first; a body without the key
      // gives 0.
      const auto port = lastBody(startPath).value("loopback_port", 0);
      // The query already carries its question mark, so "?handoff=H-1" becomes the path
      // "/?handoff=H-1". The result is kept in the fixture for the test to wait on, and the next
      // visit overwrites it.
      visit_ = support::visitLoopback(static_cast<uint16_t>(port), "/" + query);
    };
  }
  void routeStart(const std::string& path) {
    service_->route("POST", path,
                    FakeService::Response::json(
                        200, R"({"authorization_url":"https://idp.vantyr.test/authorize"})"));
  }
  // The name of the widget with the keyboard focus, "" for none.
  std::string focused() const {
    // No window means no focus, so the answer is an empty string and not a crash.
    auto* focus = window_ ? window_->get_focus() : nullptr;
    return focus ? std::string(focus->get_name()) : std::string();
  }
  // Reads the widget's own flag, not that of its parents. A missing widget also gives false, so a
  // false answer does not by itself show that the widget exists.
  bool sensitive(const char* name) const {
    auto* widget = find(name);
    return widget && gtk_widget_get_sensitive(widget);
  }
  // Walks the whole log and keeps overwriting, so the latest request to the path wins. The method
  // is not compared: a GET and a PUT of "/profile" count as the same path. Callers dereference the
  // result directly, so they first wait until the request has been made.
  std::optional<FakeService::Request> last(const std::string& path) const {
    std::optional<FakeService::Request> found;
    for (const auto& request : service_->requests())
      if (request.path == path) found = request;
    return found;
  }

  Strings opened_;
  // The latest loopback visit. Tests that go through the browser wait on it with awaitVisit()
  // before they end or start another one.
  std::future<support::BrowserVisit> visit_;
};

// ---- user agreement and first-login tips ----

class FirstLogin : public AccountArea {
 protected:
  // Opens a home page with the first-login check attached. The check and the tips flag both need
  // the widget, so they come before std::move(home) gives it to the navigator.
  void openHome(bool tips = false) {
    auto home = std::make_unique<Gtk::Label>("home");
    home->set_name("home-dashboard");
    account::ui::startFirstLoginCheck(*home, *scope_,
                                      {.authenticator = {},
                                       .myCoins = {},
                                       .contactUs = {},
                                       .signInPage = signInPage(),
                                       .client = {}});
    if (tips) account::ui::setFirstLoginTips(*home, {true, std::nullopt});
    open(std::move(home));
  }
  // The dialog depends on the server's answer to the agreement question, so the main loop has to
  // run until it appears. False after three seconds means it did not come.
  bool dialogShown() {
    return support::pumpUntil([&] { return find("first_login_dialog") != nullptr; }, 3s);
  }
};

// A personal workspace gets the text built into the program, as the status answer carries only a
// flag. The agree button follows the tick box, and a successful acceptance turns the same dialog
// into the tips, although openHome() was called without the tips flag.
TEST_F(FirstLogin, PersonalAgreementIsTheBuiltInTextAndAgreeWaitsForTheTick) {
  service_->route("GET", "/users/me/agreement-status",
                  FakeService::Response::json(200, R"({"agreement_required":true})"));
  service_->route("POST", "/users/me/agreement/accept", FakeService::Response::json(200, "{}"));
  openHome();
  ASSERT_TRUE(dialogShown());
  EXPECT_EQ(text("first_login_dialog-title"), "User Agreement");
  EXPECT_EQ(text("first_login_agreement_text"),
            account::builtInAgreementText(texts::Language::English));
  // The close button belongs to the tips. While the agreement is pending it stays hidden, which
  // leaves agreeing or declining.
  EXPECT_FALSE(visible("first_login_tips_close"));
  EXPECT_FALSE(sensitive("first_login_agreement_agree"));
  screenshot("first_login_agreement.png");
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(find("first_login_agreement_checkbox")), TRUE);
  EXPECT_TRUE(sensitive("first_login_agreement_agree"));
  click("first_login_agreement_agree");
  ASSERT_TRUE(support::pumpUntil([&] { return visible("first_login_tips_next"); }));
  EXPECT_EQ(requestsTo("/users/me/agreement/accept"), 1u);
  // The acceptance is sent in the name of the signed-in user, with the token that signIn() stored.
  EXPECT_EQ(last("/users/me/agreement/accept")->header("Authorization"), "Bearer tok-1");
  EXPECT_EQ(text("first_login_dialog-title"), "Tips of the Day");
  EXPECT_FALSE(visible("first_login_tips_back")) << "the agreement cannot be reached again";
}

// In a company the agreement comes from the company's own address, in the language chosen in the
// program, and its acceptance goes back to the company and not to the personal address.
TEST_F(FirstLogin, CompanyAgreementShowsItsBodyAndPostsItsVersion) {
  signIn("COMPANY");
  locale_->selectLanguageTag("ms");
  service_->route(
      "GET", "/company/agreement",
      FakeService::Response::json(200, R"({"required":true,"body":"Acme terms","version":7})"));
  service_->route("POST", "/company/agreement/accept", FakeService::Response::json(200, "{}"));
  openHome();
  ASSERT_TRUE(dialogShown());
  EXPECT_EQ(last("/company/agreement")->query.at("locale"), "ms");
  EXPECT_EQ(text("first_login_agreement_text"), "Acme terms");
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(find("first_login_agreement_checkbox")), TRUE);
  click("first_login_agreement_agree");
  ASSERT_TRUE(support::pumpUntil([&] { return requestsTo("/company/agreement/accept") == 1; }));
  // The server gives the version as the number 7 and gets it back as the text "7".
  EXPECT_EQ(last("/company/agreement/accept")->body, R"({"version":"7"})");
  EXPECT_EQ(requestsTo("/users/me/agreement/accept"), 0u);
}

// A 500 to the acceptance leaves the dialog open with its error and the tick in place, so the user
// can try again. Declining from that state must still work: it posts the logout once, drops the
// token, closes the dialog and puts the sign-in page at the bottom of the stack.
TEST_F(FirstLogin, AFailedAcceptanceStaysAndDecliningSignsOut) {
  service_->route("GET", "/users/me/agreement-status",
                  FakeService::Response::json(200, R"({"agreement_required":true})"));
  service_->route("POST", "/users/me/agreement/accept",
                  FakeService::Response::json(500, R"({"detail":"down"})"));
  openHome();
  ASSERT_TRUE(dialogShown());
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(find("first_login_agreement_checkbox")), TRUE);
  click("first_login_agreement_agree");
  ASSERT_TRUE(support::pumpUntil([&] { return visible("first_login_agreement_error"); }));
  EXPECT_TRUE(text("first_login_agreement_error").starts_with("Error: "));
  EXPECT_TRUE(sensitive("first_login_agreement_agree")) << "ticked still, ready to retry";
  click("first_login_agreement_disagree");
  ASSERT_TRUE(support::pumpUntil([&] { return signInShown(); }));
  EXPECT_FALSE(session_->hasToken());
  EXPECT_EQ(requestsTo("/logout"), 1u);
  EXPECT_EQ(find("first_login_dialog"), nullptr);
}

// With no agreement due, the tips flag alone decides whether the dialog opens. The first home has
// no flag and shows nothing; the second has it and is followed to the last tip.
TEST_F(FirstLogin, TipsOpenOnlyWithTheFlagAndEndWithDone) {
  service_->route("GET", "/users/me/agreement-status",
                  FakeService::Response::json(200, R"({"agreement_required":"true"})"));
  openHome(false);
  // There is no event to wait for when nothing should happen, so the loop runs for a fixed time in
  // which a wrong dialog would have had the chance to appear.
  support::pumpFor(150ms);
  EXPECT_EQ(find("first_login_dialog"), nullptr) << "the text \"true\" requires nothing";
  // The support address has to be in place before the second home opens, because the third tip
  // shows it.
  siteInfo_.replaceSiteInfo(core::parseSiteInfo(json{{"support_email", "help@acme.test"}}));
  openHome(true);
  ASSERT_TRUE(dialogShown());
  EXPECT_EQ(text("first_login_dialog-title"), "Tips of the Day");
  EXPECT_TRUE(visible("first_login_tips_close"));
  EXPECT_FALSE(visible("first_login_tips_back"));
  EXPECT_EQ(text("first_login_tips_next"), "Next");
  // There are three tips. Two clicks go from the first to the third, where the button reads
  // "Done", and the third click closes the dialog.
  click("first_login_tips_next");
  click("first_login_tips_next");
  support::pumpFor(30ms);
  EXPECT_EQ(text("first_login_tip_extra"), "Support email: help@acme.test");
  EXPECT_EQ(text("first_login_tips_next"), "Done");
  click("first_login_tips_next");
  support::pumpFor(30ms);
  EXPECT_EQ(modals_->openCount(), 0u);
}

// My Coins may have changed what the home shows, so coming back from it reloads the home once.
// Contact Us changes nothing there and causes no reload.
TEST_F(FirstLogin, LeavingMyCoinsFromItsTipReloadsTheHomeOnce) {
  service_->route("GET", "/users/me/agreement-status",
                  FakeService::Response::json(200, R"({"agreement_required":false})"));
  const auto page = [](const char* name) {
    return [name](common::ui::AppScope&) {
      auto label = std::make_unique<Gtk::Label>(name);
      label->set_name(name);
      return std::unique_ptr<Gtk::Widget>(std::move(label));
    };
  };
  // The tips open each page once per start of the home.
  const std::pair<const char*, int> tips[] = {{"first_login_tips_action_1", 1},
                                              {"first_login_tips_action_2", 0}};
  // A fresh home for both rounds, since the tips do not open a page a second time for the same
  // start.
  for (const auto& [action, reloads] : tips) {
    SCOPED_TRACE(action);
    auto home = std::make_unique<Gtk::Label>("home");
    home->set_name("home-dashboard");
    int reloaded = 0;
    // The home lends its reload as the action "home.reload". This one only counts, so the test can
    // tell both whether and when it was called.
    auto lent = Gio::SimpleActionGroup::create();
    lent->add_action("reload", [&reloaded] { ++reloaded; });
    home->insert_action_group("home", lent);
    account::ui::startFirstLoginCheck(*home, *scope_,
                                      {.authenticator = {},
                                       .myCoins = page("my-coins-page"),
                                       .contactUs = page("contact-us-page"),
                                       .signInPage = signInPage(),
                                       .client = {}});
    account::ui::setFirstLoginTips(*home, {true, std::nullopt});
    open(std::move(home));
    ASSERT_TRUE(dialogShown());
    click("first_login_tips_next");
    // The action names count the tips from 0: action_1 is on the second tip, one click on, and
    // action_2 on the third, which takes one click more.
    if (std::string(action).ends_with('2')) click("first_login_tips_next");
    support::pumpFor(30ms);
    click(action);
    ASSERT_TRUE(support::pumpUntil(
        [&] { return find(reloads ? "my-coins-page" : "contact-us-page") != nullptr; }));
    EXPECT_EQ(reloaded, 0) << "nothing reloads while the page is open";
    // The reload is due when the opened page goes away, so the count is checked before the pop and
    // again after the loop has had time to handle it.
    navigator_->pop();
    support::pumpFor(50ms);
    EXPECT_EQ(reloaded, reloads);
    EXPECT_NE(find("home-dashboard"), nullptr);
  }
}

// ---- leaving a company ----

class LeaveCompany : public AccountArea {
 protected:
  // Signs in again, now to company 9 with a second record beside it, and routes the answers the
  // hub needs. A test can route the same path again to replace an answer, as the membership test
  // does with the premium offer.
  void SetUp() override {
    AccountArea::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    core::TenantRecord company;
    company.id = 9;
    company.tenantType = "COMPANY";
    signIn("COMPANY", {company, core::TenantRecord{}});
    service_->route("GET", "/company/premium-offer",
                    FakeService::Response::json(200, R"({"premium_access_active":false})"));
    service_->route("GET", "/tenants", FakeService::Response::json(200, "[]"));
  }
  // The default query is a successful return from the provider. The browser is tied to Apple's
  // start path, so provider cases here must name Apple.
  void openHub(std::string browserQuery = "?handoff=H-1") {
    auto hub = std::make_unique<company::ui::CompanyHubScreen>(
        *scope_, account::ui::LeaveCompanyServices{
                     .openBrowser = browserReturning(browserQuery, "/users/me/reauth/apple/start"),
                     .signInPage = signInPage(),
                     .client = {}});
    // Taken before the move, because the navigator owns the hub from then on. The pointer may
    // outlive the hub and is only compared with the current page, not followed.
    hub_ = hub.get();
    open(std::move(hub));
  }
  // The identities must be routed before this is called, as they decide which proof the dialog
  // asks for. A failed ASSERT here ends only this helper; the calling test goes on.
  void startLeaving() {
    click("companies_leave");
    ASSERT_TRUE(support::pumpUntil([&] { return find("leave_company_dialog") != nullptr; }));
  }

  Gtk::Widget* hub_ = nullptr;
};

// A password wins whenever the account has one, even beside a linked provider. Without one, the
// first provider with a name is used: in the second case the empty name is passed over and "apple"
// is taken. With neither, the password field is shown. The request then carries either the
// password or the token from the provider, not both.
TEST_F(LeaveCompany, TheProofComesFromTheIdentitiesAndOnlyItIsSent) {
  const struct {
    const char* name;
    const char* identities;
    bool provider;
  } cases[] = {
      {"password and providers", R"({"has_password":true,"identities":[{"provider":"apple"}]})",
       false},
      {"no password, a named provider",
       R"({"has_password":false,"identities":[{"id":1,"provider":""},{"provider":"apple"}]})",
       true},
      {"no password, no provider", R"({"has_password":false,"identities":[]})", false},
  };
  // The provider's way runs start, browser, loopback return, complete. The last step trades the
  // handoff code for "rt-1", which is what the leave request then carries.
  routeStart("/users/me/reauth/apple/start");
  service_->route("POST", "/users/me/reauth/complete",
                  FakeService::Response::json(200, R"({"reauth_token":"rt-1"})"));
  service_->route("POST", "/company/me/leave",
                  FakeService::Response::json(
                      200, R"({"tenant":{"id":2,"name":"Mine","tenant_type":"PERSONAL"},)"
                           R"("access_token":"tok-2"})"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The round before ended in the personal workspace with "tok-2", so the company session has to
    // be set up again.
    signIn("COMPANY");
    // A success message left over from the round before would satisfy the wait for the same words
    // at once.
    bar_->hideCurrent();
    service_->route("GET", "/users/me/identities", FakeService::Response::json(200, c.identities));
    openHub();
    startLeaving();
    EXPECT_EQ(find("leave_company_password") != nullptr, !c.provider);
    if (!c.provider) {
      EXPECT_EQ(focused(), "leave_company_password") << "typing goes to the field at once";
      EXPECT_FALSE(sensitive("leave_company_confirm"));
      // The spaces must arrive unchanged in the request body: a password is sent exactly as typed,
      // without trimming.
      type("leave_company_password", " pw ");
      EXPECT_TRUE(sensitive("leave_company_confirm"));
    }
    // The request log grows over all the rounds, so the wait is for one more than before and not
    // for a fixed number.
    const auto before = requestsTo("/company/me/leave");
    click("leave_company_confirm");
    ASSERT_TRUE(support::pumpUntil([&] { return requestsTo("/company/me/leave") == before + 1; }));
    EXPECT_EQ(last("/company/me/leave")->body,
              c.provider ? R"({"reauth_token":"rt-1"})" : R"({"password":" pw "})");
    ASSERT_TRUE(
        support::pumpUntil([&] { return message() == "You have left the company workspace."; }));
    // The answer's token and tenant type replace those in the session, so later requests act in
    // the personal workspace.
    EXPECT_EQ(session_->token(), "tok-2");
    EXPECT_EQ(session_->fields().tenantType, "PERSONAL");
    EXPECT_NE(navigator_->currentPage(), hub_) << "the hub closed";
    // Lets the loopback visit finish before a later one could overwrite the future.
    if (c.provider) support::awaitVisit(visit_);
  }
}

// The identities request fails in these cases, and the dialog falls back to the password form. A
// 200 is not enough for the usual success: the answer may say that the account is deleted or the
// user signed out, or may lack the new token, in which case the old session stays.
TEST_F(LeaveCompany, EachOutcomeWithItsMessage) {
  service_->route("GET", "/users/me/identities", FakeService::Response::json(500, "{}"));
  const struct {
    const char* name;
    FakeService::Response answer;
    std::string message;
    bool signedOut;
  } cases[] = {
      {"deleted", FakeService::Response::json(200, R"({"account_deleted":true})"),
       "You left your last company, so your account has been deleted.", true},
      {"signed out", FakeService::Response::json(200, R"({"signed_out":true})"),
       "You have left the company and have been signed out.", true},
      {"no token", FakeService::Response::json(200, R"({"tenant":{"id":2}})"),
       "Workspace token is missing", false},
      {"refused", FakeService::Response::apiError(403, "oidc_reauth_required"), "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    signIn("COMPANY");
    service_->route("POST", "/company/me/leave", c.answer);
    openHub();
    startLeaving();
    type("leave_company_password", "pw");
    click("leave_company_confirm");
    ASSERT_TRUE(support::pumpUntil([&] { return !message().empty(); }));
    // The refused case leaves its words open. It only has to show some message other than the
    // success one.
    if (!c.message.empty()) {
      EXPECT_EQ(message(), c.message);
    }
    EXPECT_NE(message(), "You have left the company workspace.");
    EXPECT_EQ(signInShown(), c.signedOut);
    EXPECT_EQ(session_->hasToken(), !c.signedOut);
    // Clears the bar so that the next round waits for its own message and not this one.
    bar_->hideCurrent();
  }
}

// The workspace is checked again when the user confirms, not only when the dialog opens. An
// identities answer with no fields also leads to the password form.
TEST_F(LeaveCompany, OutsideACompanyNothingIsSentAndNoSuccessIsShown) {
  service_->route("GET", "/users/me/identities", FakeService::Response::json(200, "{}"));
  openHub();
  startLeaving();
  type("leave_company_password", "pw");
  signIn("PERSONAL");  // moved to the personal workspace while the dialog was open
  click("leave_company_confirm");
  ASSERT_TRUE(support::pumpUntil([&] { return !message().empty(); }));
  EXPECT_EQ(message(), "You are not working in a company workspace, so there is nothing to leave.");
  EXPECT_EQ(requestsTo("/company/me/leave"), 0u);
  EXPECT_FALSE(visible("companies_leave")) << "the tile stands only in a company";
}

TEST_F(LeaveCompany, TheWarningAndTheMembershipNotice) {
  // With company 9 as the sole record, leaving it means losing the account, and the warning has to
  // say so.
  core::TenantRecord only;
  only.id = 9;
  only.tenantType = "COMPANY";
  signIn("COMPANY", {only});
  service_->route("GET", "/users/me/identities", FakeService::Response::json(200, "{}"));
  service_->route("GET", "/company/premium-offer",
                  FakeService::Response::json(
                      200, R"({"premium_access_active":true,"current_group_name":"Gold"})"));
  openHub();
  startLeaving();
  EXPECT_EQ(
      text("leave_company_warning"),
      "This is your only company, so leaving it deletes your account. This cannot be undone.");
  // The group name from the offer goes into the sentence: "Gold" gives "Your Gold membership ends
  // now."
  EXPECT_EQ(text("leave_company_paid_access"), "Your Gold membership ends now.");
  EXPECT_EQ(last("/company/premium-offer")->header("X-App-Channel"), "direct");
  // Closing the dialog is a full retreat, so no leave request may have been sent.
  click("leave_company_close");
  support::pumpFor(30ms);
  EXPECT_EQ(requestsTo("/company/me/leave"), 0u);
}

// ---- the profile hub ----

class Profiles : public AccountArea {
 protected:
  // Returns the screen itself so that tests can start its dialogs without going through the tiles.
  // The navigator owns it, so the reference holds only while the hub is on the page stack; after a
  // completed deletion the sign-in page has taken its place.
  account::ui::ProfilesScreen& openHub() {
    auto hub = std::make_unique<account::ui::ProfilesScreen>(
        *scope_, account::ui::ProfilesServices{.myProfile = {},
                                               .linkedAccounts = {},
                                               .alertSounds = {},
                                               .macdProfileSettings = {},
                                               .signInPage = signInPage(),
                                               .openBrowser = browserReturning(
                                                   "?handoff=H-1", "/users/me/reauth/apple/start"),
                                               .client = {}});
    auto& made = *hub;
    open(std::move(hub));
    return made;
  }
};

TEST_F(Profiles, TheHubListsItsEntriesInOrder) {
  openHub();
  for (const char* name :
       {"profiles-my-profile", "profiles-change-password", "profiles-linked-accounts",
        "profiles-alert-sounds", "profiles-macd-settings", "profiles-delete-account"})
    EXPECT_TRUE(visible(name)) << name;
  EXPECT_EQ(text("profiles-page-title"), "Profiles");
  screenshot("profiles_hub.png");
}

// Picks the proof by the same rule as leaving a company, and words the dialog to match. Entries
// whose provider is missing, null or empty are passed over, so the second case reaches "keycloak",
// shown as the server spells it, while "apple" becomes "Apple". If nothing is left, the password
// form is used.
TEST_F(Profiles, DeletionAsksTheNamedProviderAndWordsItsWarningByMode) {
  const struct {
    const char* identities;
    std::optional<std::string> button;  // none: the password form
  } cases[] = {
      {R"({"has_password":false,"identities":[{"provider":"apple"}]})", "Confirm with Apple"},
      {R"({"has_password":false,"identities":[{"id":1},{"provider":null},{"provider":"keycloak"}]})",
       "Confirm with keycloak"},
      {R"({"has_password":false,"identities":[{"id":1},{"provider":""}]})", std::nullopt},
      {R"({"has_password":false,"identities":[]})", std::nullopt},
      {R"({"has_password":true,"identities":[{"provider":"apple"}]})", std::nullopt},
  };
  auto& hub = openHub();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.identities);
    service_->route("GET", "/users/me/identities", FakeService::Response::json(200, c.identities));
    hub.startAccountDeletion();
    ASSERT_TRUE(support::pumpUntil([&] { return find("delete_account_dialog") != nullptr; }));
    if (c.button) {
      EXPECT_EQ(text("delete_account_confirm"), *c.button);
      // Cuts the button text back to the name, "Confirm with Apple" to "Apple", and builds the
      // expected line from it, so button and line must use the same name.
      const auto provider = c.button->substr(std::string("Confirm with ").size());
      EXPECT_EQ(text("delete_account_provider_line"), "This account signs in with " + provider +
                                                          ". Confirm with " + provider +
                                                          " to delete it.");
      EXPECT_EQ(find("delete_account_password"), nullptr);
      EXPECT_EQ(text("delete_account_warning").find("Enter your password"), std::string::npos);
    } else {
      EXPECT_EQ(text("delete_account_confirm"), "Delete Account");
      EXPECT_NE(find("delete_account_password"), nullptr);
      EXPECT_NE(text("delete_account_warning").find("Enter your password"), std::string::npos);
    }
    // The dialog has to be gone before the next round, or its wait would find this one with the
    // old wording.
    click("delete_account_cancel");
    support::pumpFor(30ms);
  }
  // Opening and cancelling must leave no trace on the server: no deletion, and no sign-in started
  // at the provider before the user confirms.
  EXPECT_EQ(requestsTo("/account"), 0u);
  for (const auto& request : service_->requests())
    EXPECT_FALSE(request.path.starts_with("/users/me/reauth/")) << request.path;
}

// Once the account is deleted there is no session left for the server to end, so the token is
// dropped locally and "/logout" is not called.
TEST_F(Profiles, DeletionWithThePasswordEndsTheSessionWithoutTheServersLogout) {
  service_->route("GET", "/users/me/identities",
                  FakeService::Response::json(200, R"({"has_password":true})"));
  service_->route("DELETE", "/account", FakeService::Response::json(200, "{}"));
  auto& hub = openHub();
  hub.startAccountDeletion();
  ASSERT_TRUE(support::pumpUntil([&] { return find("delete_account_dialog") != nullptr; }));
  EXPECT_EQ(focused(), "delete_account_password") << "typing goes to the field at once";
  // An empty password is refused on the spot, and the dialog stays open: the next lines type into
  // the same field.
  click("delete_account_confirm");
  EXPECT_EQ(message(), "Password cannot be empty");
  type("delete_account_password", "pw 1");
  click("delete_account_confirm");
  ASSERT_TRUE(support::pumpUntil([&] { return signInShown(); }));
  EXPECT_EQ(last("/account")->body, R"({"password":"pw 1"})");
  EXPECT_EQ(message(), "Your account has been deleted.");
  EXPECT_FALSE(session_->hasToken());
  EXPECT_EQ(requestsTo("/logout"), 0u);
}

// Confirming runs the whole provider sign-in first. The deletion goes out only with the token that
// came back, here "rt-9", and with no password field.
TEST_F(Profiles, DeletionThroughTheProviderSendsOnlyTheReauthToken) {
  service_->route("GET", "/users/me/identities",
                  FakeService::Response::json(
                      200, R"({"has_password":false,"identities":[{"provider":"apple"}]})"));
  routeStart("/users/me/reauth/apple/start");
  service_->route("POST", "/users/me/reauth/complete",
                  FakeService::Response::json(200, R"({"reauth_token":"rt-9"})"));
  service_->route("DELETE", "/account", FakeService::Response::json(200, "{}"));
  auto& hub = openHub();
  hub.startAccountDeletion();
  ASSERT_TRUE(support::pumpUntil([&] { return find("delete_account_dialog") != nullptr; }));
  click("delete_account_confirm");
  ASSERT_TRUE(support::pumpUntil([&] { return signInShown(); }));
  EXPECT_EQ(last("/account")->body, R"({"reauth_token":"rt-9"})");
  support::awaitVisit(visit_);
}

// If the identities cannot be read, the form opens as though the account had a password. Only a
// clear has_password of false leads to the notice at the end.
TEST_F(Profiles, PasswordChangeChecksFirstThenSends) {
  service_->route("GET", "/users/me/identities", FakeService::Response::json(500, "{}"));
  service_->route("POST", "/change-password", FakeService::Response::json(200, R"({"ok":true})"));
  auto& hub = openHub();
  hub.startPasswordChange();
  ASSERT_TRUE(support::pumpUntil([&] { return find("change_password_dialog") != nullptr; }));
  EXPECT_EQ(focused(), "change_password_current") << "typing goes to the field at once";
  type("change_password_current", "old");
  // Seven characters, one short of the least allowed, and equal in both fields, so the length is
  // what gets refused. The eight typed next pass.
  type("change_password_new", "1234567");
  type("change_password_confirm", "1234567");
  click("change_password_save");
  EXPECT_EQ(message(), "Password must be at least 8 characters");
  // The refused form keeps its fields, so the current password is not typed again. Typing replaces
  // the earlier text: the body holds "12345678" and not both entries joined.
  type("change_password_new", "12345678");
  type("change_password_confirm", "12345678");
  click("change_password_save");
  ASSERT_TRUE(support::pumpUntil([&] { return message() == "Password updated"; }));
  EXPECT_EQ(last("/change-password")->body,
            R"({"current_password":"old","new_password":"12345678"})");
  // Changing the password keeps the user signed in with the same token.
  EXPECT_EQ(session_->token(), "tok-1");
  support::pumpFor(30ms);
  EXPECT_EQ(find("change_password_dialog"), nullptr);

  // The same hub asks for the identities anew at the start of a password change, so this new
  // answer takes effect without reopening the screen.
  service_->route("GET", "/users/me/identities",
                  FakeService::Response::json(200, R"({"has_password":false})"));
  hub.startPasswordChange();
  ASSERT_TRUE(support::pumpUntil([&] { return find("no_password_notice") != nullptr; }));
  EXPECT_EQ(find("change_password_dialog"), nullptr);
}

// ---- My Profile ----

TEST_F(AccountArea, MyProfileShowsTheRecordAndSavesTheName) {
  // Follows the record through the screen: shown as loaded, edited, sent, and then replaced by the
  // server's answer, which also updates the name in the session.
  service_->route("GET", "/profile",
                  FakeService::Response::json(
                      200, R"({"email":"ann@example.test","name":"Ann","is_admin":true,)"
                           R"("is_active":false,"timezone":"Asia/Tokyo"})"));
  service_->route(
      "PUT", "/profile",
      FakeService::Response::json(200, R"({"email":"ann@example.test","name":"Ann Lee",)"
                                       R"("is_admin":true,"timezone":"Asia/Tokyo"})"));
  // The picker can select "Asia/Tokyo" only if the zone names are loaded, so that comes before the
  // screen opens.
  ASSERT_TRUE(common::loadTimeZoneDatabase().has_value());
  auto screen = std::make_unique<account::ui::MyProfileScreen>(*scope_);
  // Taken before the move, so that the controller can still be read at the end while the navigator
  // owns the screen.
  auto& made = *screen;
  open(std::move(screen));
  ASSERT_TRUE(support::pumpUntil([&] { return visible("my_profile_save"); }));
  EXPECT_EQ(text("my_profile_email-subtitle"), "ann@example.test");
  EXPECT_EQ(text("my_profile_name"), "Ann");
  EXPECT_TRUE(visible("my_profile_admin"));
  EXPECT_EQ(text("my_profile_active-subtitle"), "In-Active");
  // A screen reader reads each value with its caption; a row that does nothing is no button.
  const struct {
    const char* row;
    const char* caption;
    const char* value;
  } values[] = {{"my_profile_email", "Email Address", "ann@example.test"},
                {"my_profile_active", "Is Active", "In-Active"}};
  for (const auto& v : values) {
    auto* row = find(v.row);
    ASSERT_NE(row, nullptr) << v.row;
    // The rows only show a value. As labels with the caption as name and the value as description,
    // they do not offer a screen reader an action that does not exist.
    EXPECT_FALSE(GTK_IS_BUTTON(row)) << v.row;
    auto* accessible = gtk_widget_get_accessible(row);
    EXPECT_EQ(atk_object_get_role(accessible), ATK_ROLE_LABEL) << v.row;
    EXPECT_STREQ(atk_object_get_name(accessible), v.caption) << v.row;
    EXPECT_STREQ(atk_object_get_description(accessible), v.value) << v.row;
  }
  auto* zone = find("my_profile_timezone_picker-field");
  ASSERT_NE(zone, nullptr);
  // GTK gives null when no entry is selected. "none" takes its place so that a failure reads
  // clearly.
  const char* shownZone = gtk_combo_box_get_active_id(GTK_COMBO_BOX(zone));
  EXPECT_STREQ(shownZone ? shownZone : "none", "Asia/Tokyo");
  screenshot("my_profile.png");
  // Spaces at the ends are dropped and runs inside are cut to one, so "  Ann   Lee " is sent as
  // "Ann Lee".
  type("my_profile_name", "  Ann   Lee ");
  click("my_profile_save");
  ASSERT_TRUE(support::pumpUntil([&] { return message() == "Profile updated"; }));
  // Load and save share one path, and last() gives the latest, the PUT. The zone goes along though
  // it was not touched; the email, which cannot be edited here, does not.
  EXPECT_EQ(last("/profile")->body, R"({"name":"Ann Lee","timezone":"Asia/Tokyo"})");
  EXPECT_EQ(text("my_profile_name"), "Ann Lee");
  EXPECT_EQ(session_->fields().name, "Ann Lee");
  EXPECT_EQ(made.controller().view().value().timeZone, "Asia/Tokyo");
}

// A signed-in screen asks through the session's client, as the other screens do: its
// request finds the connection and the name the session already has, so no new lookup.
TEST_F(AccountArea, MyProfileAsksThroughTheSessionsClient) {
  service_->route("GET", "/profile",
                  FakeService::Response::json(200, R"({"email":"ann@example.test","name":"Ann"})"));
  ASSERT_TRUE(common::loadTimeZoneDatabase().has_value());
  ASSERT_TRUE(session_->restClient());
  std::optional<platform::Result<nlohmann::json>> warm;
  // A first request through the session's client makes the connection and its name lookup, so that
  // both exist before the screen opens.
  auto call = session_->restClient()->get("/profile", "tok-1", {},
                                          [&](auto result) { warm = std::move(result); });
  ASSERT_TRUE(support::pumpUntil([&] { return warm.has_value(); }));
  // Counted after the first answer, so that lookup is already included. An equal count later means
  // the screen added none.
  const int before = support::lookupsOf("api.vantyr.test");
  open(std::make_unique<account::ui::MyProfileScreen>(*scope_));
  ASSERT_TRUE(support::pumpUntil([&] { return visible("my_profile_save"); }));
  EXPECT_EQ(text("my_profile_name"), "Ann");
  EXPECT_EQ(support::lookupsOf("api.vantyr.test"), before) << "the screen made a client of its own";
}

// ---- linked accounts ----

class LinkedAccounts : public AccountArea {
 protected:
  // The rows are built from the server's answer, so this waits for Google's row before a test
  // clicks it. The browser reads its port from Google's start path and would not suit a test that
  // connects Apple.
  void openScreen(std::string query = "?handoff=H-5") {
    open(std::make_unique<account::ui::LinkedAccountsScreen>(
        *scope_, account::ui::LinkedAccountsServices{
                     .openBrowser = browserReturning(query, "/users/me/identities/google/start"),
                     .client = {}}));
    ASSERT_TRUE(support::pumpUntil([&] { return find("linked-account:google") != nullptr; }));
  }
  // Microsoft is linked but not among the available providers. It must still get a row, or the
  // user could not disconnect it.
  static constexpr const char* kRecord =
      R"({"available_providers":["google","apple"],"has_password":false,)"
      R"("identities":[{"id":11,"provider":"microsoft","email":"m@x.test"}]})";
};

// Goes once round: Google is connected through the browser, the answer replaces the rows, and the
// same button then offers to disconnect. Cancelling that question sends nothing; confirming
// deletes by the id from the answer, 12.
TEST_F(LinkedAccounts, ConnectThroughTheBrowserInLinkModeThenDisconnect) {
  service_->route("GET", "/users/me/identities", FakeService::Response::json(200, kRecord));
  routeStart("/users/me/identities/google/start");
  service_->route("POST", "/users/me/identities/complete",
                  FakeService::Response::json(
                      200, R"({"available_providers":["google"],"has_password":true,)"
                           R"("identities":[{"id":12,"provider":"google","email":"g@x.test"}]})"));
  service_->route("DELETE", "/users/me/identities/12",
                  FakeService::Response::json(200, R"({"available_providers":["google"]})"));
  openScreen();
  EXPECT_EQ(text("linked-account-state:google"), "Not connected");
  EXPECT_EQ(text("linked-account-action:microsoft"), "Disconnect Microsoft");
  // The record says that the account has no password, so the screen shows its notice about that.
  EXPECT_TRUE(visible("linked-accounts-no-password"));
  click("linked-account-action:google");
  ASSERT_TRUE(support::pumpUntil([&] { return message() == "Google connected"; }));
  EXPECT_EQ(last("/users/me/identities/google/start")->header("Authorization"), "Bearer tok-1");
  const auto complete = json::parse(last("/users/me/identities/complete")->body);
  // The code travels from the loopback address "/?handoff=H-5" into the body of the completing
  // request.
  EXPECT_EQ(complete["handoff_code"], "H-5");
  EXPECT_EQ(text("linked-account-state:google"), "Connected as g@x.test");
  EXPECT_EQ(find("linked-account:apple"), nullptr) << "the server's record replaces the rows";
  support::awaitVisit(visit_);

  click("linked-account-action:google");
  ASSERT_TRUE(support::pumpUntil([&] { return find("disconnect_dialog") != nullptr; }));
  click("disconnect_dialog_cancel");
  support::pumpFor(30ms);
  EXPECT_EQ(requestsTo("/users/me/identities/12"), 0u);
  click("linked-account-action:google");
  ASSERT_TRUE(support::pumpUntil([&] { return find("disconnect_dialog") != nullptr; }));
  click("disconnect_dialog_confirm");
  ASSERT_TRUE(support::pumpUntil([&] { return message() == "Google disconnected"; }));
  EXPECT_EQ(last("/users/me/identities/12")->method, "DELETE");
  // The answer to the deletion has no identities at all, which counts as an empty list, so
  // Google's row goes back to its unlinked state.
  EXPECT_EQ(text("linked-account-state:google"), "Not connected");
}

// The server's error codes name no provider, so the message takes the name from the row that was
// clicked. A cancel in the browser is the user's own choice and shows no message.
TEST_F(LinkedAccounts, RefusalsNameTheRowsProviderAndACancelSaysNothing) {
  service_->route("GET", "/users/me/identities", FakeService::Response::json(200, kRecord));
  routeStart("/users/me/identities/apple/start");
  service_->route("POST", "/users/me/identities/complete",
                  FakeService::Response::apiError(409, "oidc_identity_linked_elsewhere"));
  service_->route("DELETE", "/users/me/identities/11",
                  FakeService::Response::apiError(409, "oidc_not_linked"));
  // Opened without openScreen(), because the browser has to read the port from Apple's start
  // request.
  open(std::make_unique<account::ui::LinkedAccountsScreen>(
      *scope_,
      account::ui::LinkedAccountsServices{
          .openBrowser = browserReturning("?handoff=H-6", "/users/me/identities/apple/start"),
          .client = {}}));
  ASSERT_TRUE(support::pumpUntil([&] { return find("linked-account:apple") != nullptr; }));
  click("linked-account-action:apple");
  ASSERT_TRUE(support::pumpUntil([&] { return !message().empty(); }));
  EXPECT_EQ(message(), "This Apple account is already connected to another account.");
  support::awaitVisit(visit_);
  bar_->hideCurrent();
  click("linked-account-action:microsoft");
  ASSERT_TRUE(support::pumpUntil([&] { return find("disconnect_dialog") != nullptr; }));
  click("disconnect_dialog_confirm");
  ASSERT_TRUE(support::pumpUntil([&] { return !message().empty(); }));
  EXPECT_EQ(message(), "Microsoft is not connected to this account.");
  // A refused disconnect changes nothing on screen: the row keeps the email it had.
  EXPECT_EQ(text("linked-account-state:microsoft"), "Connected as m@x.test") << "data kept";

  bar_->hideCurrent();
  open(std::make_unique<account::ui::LinkedAccountsScreen>(
      *scope_, account::ui::LinkedAccountsServices{
                   .openBrowser = browserReturning("?error=oidc_cancelled",
                                                   "/users/me/identities/apple/start"),
                   .client = {}}));
  ASSERT_TRUE(support::pumpUntil([&] { return find("linked-account:apple") != nullptr; }));
  click("linked-account-action:apple");
  // A cancel gives no message to wait for. The test waits until Google's button can be used, then
  // for the visit to end, and leaves the loop a little longer in which a wrong message could still
  // show up.
  ASSERT_TRUE(support::pumpUntil([&] { return sensitive("linked-account-action:google"); }));
  support::awaitVisit(visit_);
  support::pumpFor(50ms);
  EXPECT_EQ(message(), "");
}

// The flag is set in the session before the screen is made. Even with a full record ready on the
// server, an administrator gets the one line and no rows.
TEST_F(LinkedAccounts, AnAdministratorSeesOnlyTheLine) {
  session_->update([](core::SessionState::Fields& f) { f.isAdmin = true; });
  service_->route("GET", "/users/me/identities", FakeService::Response::json(200, kRecord));
  open(std::make_unique<account::ui::LinkedAccountsScreen>(*scope_,
                                                           account::ui::LinkedAccountsServices{}));
  support::pumpFor(100ms);
  EXPECT_EQ(text("linked-accounts-line"),
            "Administrator accounts sign in with email and password only.");
  EXPECT_EQ(find("linked-account:google"), nullptr);
}

// ---- authenticator ----

TEST_F(AccountArea, AuthenticatorSetUpWithoutAnAddressSaysSoInsteadOfAnEmptyCode) {
  // The number 1 is not the boolean true, so the status still reads as not configured, just as the
  // text "true" does not require the agreement.
  service_->route("GET", "/profile",
                  FakeService::Response::json(200, R"({"email":"a@x.test","totp_enabled":1})"));
  service_->route("POST", "/profile/totp/setup", FakeService::Response::json(200, "{}"));
  open(std::make_unique<account::ui::AuthenticatorScreen>(*scope_));
  ASSERT_TRUE(support::pumpUntil([&] { return visible("authenticator_configure"); }));
  EXPECT_EQ(text("authenticator_status-subtitle"), "Authenticator not configured");
  click("authenticator_configure");
  ASSERT_TRUE(support::pumpUntil([&] { return find("authenticator_password_dialog") != nullptr; }));
  EXPECT_EQ(focused(), "authenticator_password") << "typing goes to the field at once";
  // The same dialog is asked for twice: with an empty field nothing may reach the server, and only
  // the second round types a password.
  click("authenticator_password_continue");  // empty: nothing sent
  support::pumpFor(30ms);
  EXPECT_EQ(requestsTo("/profile/totp/setup"), 0u);
  click("authenticator_configure");
  ASSERT_TRUE(support::pumpUntil([&] { return find("authenticator_password_dialog") != nullptr; }));
  type("authenticator_password", "pw");
  click("authenticator_password_continue");
  ASSERT_TRUE(support::pumpUntil([&] { return !message().empty(); }));
  // The set-up succeeded with a 200 but the answer holds no otpauth_uri. The user gets an error
  // and stays on this screen, as a page with a blank code would be of no use.
  EXPECT_EQ(message(),
            "Error: The server did not send an authenticator set-up code. Please try again.");
  EXPECT_EQ(last("/profile/totp/setup")->body, R"({"password":"pw"})");
  EXPECT_EQ(find("totp-setup-page"), nullptr);

  // The same steps with an address in the answer open the set-up page, which shows that a failed
  // try does not block the next one.
  service_->route("POST", "/profile/totp/setup",
                  FakeService::Response::json(
                      200, R"({"otpauth_uri":"otpauth://totp/A:a?secret=JBSWY3DPEHPK3PXP"})"));
  click("authenticator_configure");
  ASSERT_TRUE(support::pumpUntil([&] { return find("authenticator_password_dialog") != nullptr; }));
  type("authenticator_password", "pw");
  click("authenticator_password_continue");
  ASSERT_TRUE(support::pumpUntil([&] { return find("totp-setup-page") != nullptr; }));
}

}  // namespace
