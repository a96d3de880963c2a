// The account area's rules without a display: which company leave deletes the account, server
// dates, the membership warning, names, the password change's checks, the linked accounts'
// rows and refusals, the authenticator flag, the texts; and My Profile's copy into the session
// and the remembered keys against the loopback service.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "account/area/account_area_texts.h"
#include "account/area/agreement_text.h"
#include "account/area/authenticator_controller.h"
#include "account/area/leave_company.h"
#include "account/area/linked_accounts_controller.h"
#include "account/area/my_profile_controller.h"
#include "account/area/profiles_controller.h"
#include "core/rest/api_error.h"
#include "core/session/remembered_session.h"
#include "platform/storage/preference_store.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/service_test.h"
#include "support/temp_preferences.h"

namespace {

using nlohmann::json;
using support::FakeService;
namespace t = account::area_texts;
namespace keys = core::session_keys;

const texts::AppLocalizations& english() {
  return texts::localizationsFor(texts::Language::English);
}

// Leaving companyOnly out gives a record without the flag, which is distinct from one whose flag
// is false.
core::TenantRecord tenant(const char* type, std::optional<bool> companyOnly = std::nullopt) {
  core::TenantRecord record;
  record.tenantType = type;
  record.companyOnly = companyOnly;
  return record;
}

// With a single company the expected answer is true when no personal tenant stands beside it, or
// when the company's flag is true, so the flag outweighs the personal tenant. Both lists with two
// companies and a flag give false, even where one flag is true. An empty list gives false too, so
// a list that has not arrived does not announce a deletion.
TEST(LeaveCompanyRules, LeavingTheOnlyCompanyDeletesTheAccount) {
  using core::TenantRecord;
  const struct {
    const char* name;
    std::vector<TenantRecord> tenants;
    bool only;
  } cases[] = {
      {"no list", {}, false},
      {"one company, no personal, no flag", {tenant("COMPANY")}, true},
      {"one company and a personal one", {tenant("COMPANY"), tenant("PERSONAL")}, false},
      {"two companies", {tenant("COMPANY"), tenant("COMPANY")}, false},
      {"two companies, flag true", {tenant("COMPANY", true), tenant("COMPANY")}, false},
      {"flag true with a personal one", {tenant("PERSONAL"), tenant("COMPANY", true)}, true},
      {"first flag false wins", {tenant("COMPANY", false), tenant("COMPANY", true)}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(account::isOnlyCompany(c.tenants), c.only) << c.name;
}

// Text without an offset is read as UTC, so 10:00:00 and 10:00:00Z give the same instant, and
// 12:00:00+02:00 joins them because 12 minus 2 is 10. Surrounding blanks, a blank in place of the
// T and an offset without a colon are accepted. Empty, blank or unreadable text gives nullopt, not
// the epoch.
TEST(LeaveCompanyRules, ServerDateTimes) {
  using namespace std::chrono;
  // Builds the expected instant from seconds since the Unix epoch, so the test does not depend on
  // the machine's own zone.
  const auto at = [](int64_t seconds) {
    return system_clock::time_point(std::chrono::seconds(seconds));
  };
  const std::pair<const char*, std::optional<system_clock::time_point>> cases[] = {
      {"2025-03-01T10:00:00", at(1740823200)},
      {" 2025-03-01 10:00:00 ", at(1740823200)},
      {"2025-03-01T10:00:00Z", at(1740823200)},
      {"2025-03-01T12:00:00+02:00", at(1740823200)},
      {"2025-03-01T12:00:00+0200", at(1740823200)},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"next tuesday", std::nullopt},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(account::parseServerDateTime(text), expected) << text;
}

// A notice needs premium_access_active to be the JSON value true; the string "true" gives none. A
// blank or missing group name is replaced by "Membership", hence "Your Membership membership". The
// paid-until wording needs both the MEMBER_PAYMENT source and a readable expiry: with COMPANY the
// date is ignored, and with "soon" the plain sentence is used.
TEST(LeaveCompanyRules, TheMembershipWarningByWhoPaidTheSeat) {
  const struct {
    const char* offer;
    std::optional<std::string> notice;
  } cases[] = {
      {R"({"premium_access_active":false,"current_group_name":"Gold"})", std::nullopt},
      {R"({"premium_access_active":"true"})", std::nullopt},
      {R"({"premium_access_active":true,"current_group_name":"Gold"})",
       "Your Gold membership ends now."},
      {R"({"premium_access_active":true,"current_group_name":"  "})",
       "Your Membership membership ends now."},
      {R"({"premium_access_active":true,"premium_seat_source":"COMPANY",)"
       R"("premium_expires_at":"2025-03-01T10:00:00"})",
       "Your Membership membership ends now."},
      {R"({"premium_access_active":true,"premium_seat_source":"MEMBER_PAYMENT",)"
       R"("current_group_name":"Gold","premium_expires_at":"2025-03-01T10:00:00"})",
       "Your Gold membership (paid until Mar 1, 2025) ends now and is not refunded."},
      {R"({"premium_access_active":true,"premium_seat_source":"MEMBER_PAYMENT",)"
       R"("premium_expires_at":"soon"})",
       "Your Membership membership ends now."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(account::membershipEndNoticeOf(json::parse(c.offer), english(), "en"), c.notice)
        << c.offer;
}

TEST(ProfileRules, NamesAndPasswordChecks) {
  // Inner runs of blanks and tabs collapse to one space and the ends are trimmed. A name of blanks
  // alone becomes empty, the same kind of input that save refuses further down.
  EXPECT_EQ(account::normalizedProfileName("  Ann \t  Lee  "), "Ann Lee");
  EXPECT_EQ(account::normalizedProfileName(" \t "), "");
  const struct {
    const char* current;
    const char* next;
    const char* confirmation;
    // Compared by address: passwordChangeProblem returns a pointer to one of the shared text rows,
    // or null when it finds no problem.
    const texts::TextRow* problem;
  } cases[] = {
      {"", "longenough", "longenough", &t::kPasswordEmpty},
      {"old", "", "", &t::kPasswordEmpty},
      {"", "short", "short", &t::kPasswordEmpty},
      {"old", "1234567", "1234567", &t::kPasswordTooShort},
      {"old", "12345678", "12345678", nullptr},
      {"   ", "12345678", "12345678", nullptr},
      {"old", "12345678", "12345678 ", &t::kPasswordsDiffer},
      {"old", "12345678", "", &t::kPasswordsDiffer},
  };
  // The cases also fix the order of the checks: an empty current password is reported before a new
  // one that is too short. Seven characters are too few and eight are enough. Nothing is trimmed,
  // so a current password of three blanks counts as filled in, and one trailing blank in the
  // confirmation makes it differ.
  for (const auto& c : cases)
    EXPECT_EQ(account::passwordChangeProblem(c.current, c.next, c.confirmation), c.problem)
        << c.current << "/" << c.next << "/" << c.confirmation;
}

// Text "true", the number 1, a missing key and even a profile that is an array all count as
// disabled, and none of them may throw.
TEST(AuthenticatorRules, OnlyTheValueTrueMeansEnabled) {
  const std::pair<const char*, bool> cases[] = {{R"({"totp_enabled":true})", true},
                                                {R"({"totp_enabled":"true"})", false},
                                                {R"({"totp_enabled":1})", false},
                                                {R"({})", false},
                                                {"[]", false}};
  for (const auto& [profile, enabled] : cases)
    EXPECT_EQ(account::totpEnabledOf(json::parse(profile)), enabled) << profile;
}

TEST(LinkedAccountRules, RowsAndConnections) {
  const auto record =
      json::parse(R"({"available_providers":["google","apple",7],)"
                  R"("identities":[{"id":3,"provider":"microsoft","email":"m@x.test"},"junk",)"
                  R"({"id":"4","provider":"google"},{"id":5,"provider":"microsoft"}]})");
  // Available providers come first in their own order, followed by those found only among the
  // identities. Google stands in both lists and microsoft twice among the identities, yet each
  // gets one row. The number 7 becomes text, and the entry "junk" is skipped.
  EXPECT_EQ(account::linkedAccountRows(record),
            (std::vector<std::string>{"google", "apple", "7", "microsoft"}));
  const auto google = account::connectionOf(record, "google");
  ASSERT_TRUE(google);
  // The id arrived as the text "4" and is read as a number; the missing email becomes an empty
  // string.
  EXPECT_EQ(google->id, 4);
  EXPECT_EQ(google->email, "");
  // Two microsoft identities exist and the first one is used: the second has no email.
  EXPECT_EQ(account::connectionOf(record, "microsoft")->email, "m@x.test");
  EXPECT_FALSE(account::connectionOf(record, "apple"));
  // Provider names are matched with case, so "Google" does not find "google".
  EXPECT_FALSE(account::connectionOf(record, "Google"));
}

// The first three codes put the provider's name into the sentence; the last two have fixed
// sentences in which the name passed in does not appear.
TEST(LinkedAccountRules, RefusalsNameTheProviderConcerned) {
  const std::pair<const char*, const char*> cases[] = {
      {"oidc_not_linked", "Apple is not connected to this account."},
      {"oidc_provider_already_linked", "A Apple account is already connected to this account."},
      {"oidc_identity_linked_elsewhere",
       "This Apple account is already connected to another account."},
      {"oidc_unlink_requires_password",
       "Set a password before disconnecting your only sign-in method."},
      {"oidc_admin_password_only", "Administrator accounts sign in with email and password only."},
  };
  for (const auto& [code, text] : cases)
    EXPECT_EQ(account::linkedAccountErrorText(english(), core::apiError(code), "Apple"), text)
        << code;
}

TEST(AccountAreaTexts, EveryTextHasItsFourFormsAndTheAgreementItsSections) {
  std::set<std::string_view> keys;
  for (const auto* row : t::kAll) {
    // Fatal, because the checks below dereference the row.
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->en.empty() || row->ms.empty() || row->zhHans.empty() || row->zhHant.empty())
        << row->key;
    // insert reports false when the key is already in the set, so two rows sharing a key fail
    // here.
    EXPECT_TRUE(keys.insert(row->key).second) << row->key;
    // English is the reference: a translation that drops or renames a placeholder fails.
    for (auto language : texts::kLanguages)
      EXPECT_EQ(texts::placeholderNames(row->form(language)), texts::placeholderNames(row->en))
          << row->key;
  }
  // Each section number is searched together with the blank line before it, so a "1. " inside a
  // sentence does not count as a section.
  for (auto language : texts::kLanguages) {
    const auto text = account::builtInAgreementText(language);
    EXPECT_NE(text.find("Vantyr"), std::string_view::npos);
    for (const char* section : {"\n\n1. ", "\n\n2. ", "\n\n3. ", "\n\n4. ", "\n\n5. ", "\n\n6. "})
      EXPECT_NE(text.find(section), std::string_view::npos) << section;
  }
}

// ---- My Profile against the loopback service ----

// The remembered-session face over a real preference store; the key store is not needed here.
class PreferencesOnly : public core::RememberedSessionStore {
 public:
  explicit PreferencesOnly(platform::PreferenceStore& preferences) : preferences_(preferences) {}
  platform::PreferenceStore& preferences() override { return preferences_; }
  // Calls back before returning and reports no record, so a session built on this store finds
  // nothing remembered beyond the preferences.
  void read(std::function<void(std::optional<json>)> done) override { done(std::nullopt); }
  void write(const Record&, std::function<void(platform::Result<void>)> done) override { done({}); }
  void clear(std::function<void()> done) override { done(); }
  void removeLegacyKeys() override {}
  void deleteRememberedLoginPassword(std::function<void()> done) override {
    // An empty callback is tolerated here, while read, write and clear call theirs without a
    // check.
    if (done) done();
  }

 private:
  // Borrowed: the store must outlive each session that holds this object.
  platform::PreferenceStore& preferences_;
};

// Builds a session for the loopback service, opens the controller over known stored values and
// collects the messages it shows. A test registers its routes first and calls open afterwards,
// because open already loads the profile through them.
class MyProfileSave : public support::ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    // A fatal failure in the base returns only from the base's own SetUp, so it has to be checked
    // before anything is built on top.
    if (HasFatalFailure()) return;
    locale_ = std::make_unique<common::LocaleState>(*preferences_);
    session_ = std::make_unique<core::SessionState>(core::SessionState::Services{
        clock_, std::make_shared<PreferencesOnly>(*preferences_), core::ApiClient()});
  }
  void TearDown() override {
    // The controller was built on the session and the locale, so it goes before them, and all
    // three go before the base class takes down its own part.
    controller_.reset();
    session_.reset();
    locale_.reset();
    ServiceTest::TearDown();
  }
  // May be called again within a test: it replaces the controller and puts the old stored values
  // back. The returned reference is valid until the next call or TearDown.
  account::MyProfileController& open(bool rememberMe) {
    session_->update([rememberMe](core::SessionState::Fields& f) {
      f.token = "tok-1";
      f.rememberMe = rememberMe;
    });
    // These values differ from the service's answers, so a test can tell a key that was left alone
    // from one that was overwritten.
    preferences_->set(keys::kUserEmail, std::string("old@x.test"));
    preferences_->set(keys::kUserName, std::string("Old"));
    preferences_->set(keys::kUserTimeZone, std::string("UTC"));
    controller_ = std::make_unique<account::MyProfileController>(
        account::AccountAreaServices{*session_, *locale_,
                                     core::SessionApi(*session_, core::ApiClient())},
        account::MyProfileController::Window{
            .showMessage = [this](std::string text) { messages_.push_back(std::move(text)); }});
    controller_->load();
    // The answer is handled on the main loop, which has to run here for loading to end. The check
    // is not fatal because gtest's ASSERT macros need a function returning void.
    EXPECT_TRUE(support::pumpUntil([&] { return !controller_->view().value().loading; }));
    return *controller_;
  }
  std::optional<std::string> stored(const char* key) const {
    const auto value = preferences_->get(key);
    // A missing key and a value that is not text both give nullopt.
    return value && value->is_string() ? std::optional(value->get<std::string>()) : std::nullopt;
  }

  std::shared_ptr<support::ManualClock> clock_ = std::make_shared<support::ManualClock>();
  support::TempPreferences preferences_{"my-profile"};
  std::unique_ptr<common::LocaleState> locale_;
  std::unique_ptr<core::SessionState> session_;
  std::unique_ptr<account::MyProfileController> controller_;
  // Declared after controller_ and so destroyed before it; the controller's callback writes here,
  // which is why TearDown drops the controller first.
  std::vector<std::string> messages_;
};

// The session takes the saved values in both rounds, while the stored keys change only in the
// round with remember-me on.
TEST_F(MyProfileSave, NameAndZoneAreSavedAndRememberedOnlyWithRememberMe) {
  service_->route(
      "GET", "/profile",
      FakeService::Response::json(
          200, R"({"email":"ann@x.test","name":"Ann","is_admin":true,"is_active":false})"));
  service_->route("PUT", "/profile",
                  FakeService::Response::json(
                      200, R"({"email":"ann@x.test","name":"Ann Lee","timezone":"Asia/Tokyo"})"));
  for (const bool rememberMe : {false, true}) {
    SCOPED_TRACE(rememberMe ? "remember-me on" : "remember-me off");
    auto& profile = open(rememberMe);
    // The first round put Asia/Tokyo into the session, yet the controller opened in the second
    // round must show UTC again.
    EXPECT_EQ(profile.view().value().timeZone, "UTC") << "an answer without a zone";
    EXPECT_EQ(session_->fields().email, "ann@x.test");
    EXPECT_TRUE(session_->fields().isAdmin);
    EXPECT_FALSE(session_->fields().isActive);
    profile.chooseTimeZone("Asia/Tokyo");
    profile.save("  Ann \t Lee ");
    // The list is empty before the save, so its first message marks the end of the request.
    ASSERT_TRUE(support::pumpUntil([&] { return messages_.size() == 1; }));
    EXPECT_EQ(messages_.back(), "Profile updated");
    const auto request = service_->requests().back();
    EXPECT_EQ(request.method, "PUT");
    EXPECT_EQ(request.header("Authorization"), "Bearer tok-1");
    // The name is sent normalised, and comparing the whole body also fixes the order of the fields
    // and rules out additional ones.
    EXPECT_EQ(request.body, R"({"name":"Ann Lee","timezone":"Asia/Tokyo"})");
    EXPECT_EQ(session_->fields().name, "Ann Lee");
    EXPECT_EQ(session_->fields().timeZone, "Asia/Tokyo");
    EXPECT_EQ(stored(keys::kUserName), rememberMe ? "Ann Lee" : "Old");
    EXPECT_EQ(stored(keys::kUserEmail), rememberMe ? "ann@x.test" : "old@x.test");
    EXPECT_EQ(stored(keys::kUserTimeZone), rememberMe ? "Asia/Tokyo" : "UTC");
    // Without this the next round's wait for exactly one message would be met by the old one.
    messages_.clear();
  }
}

// With remember-me on, the stored name follows the service's answer and not what was typed. The
// load already removes the seeded "Old", and after the save the view shows "Ann" while the store
// still has no name.
TEST_F(MyProfileSave, AnAnswerWithoutANameRemovesTheRememberedOne) {
  service_->route("GET", "/profile", FakeService::Response::json(200, R"({"email":"a@x.test"})"));
  service_->route("PUT", "/profile", FakeService::Response::json(200, R"({"email":"a@x.test"})"));
  auto& profile = open(true);
  EXPECT_FALSE(stored(keys::kUserName)) << "the load's answer had no name either";
  profile.save("Ann");
  ASSERT_TRUE(support::pumpUntil([&] { return !messages_.empty(); }));
  EXPECT_EQ(profile.view().value().name, "Ann") << "the field keeps the name sent";
  EXPECT_FALSE(stored(keys::kUserName));
}

TEST_F(MyProfileSave, ABlankNameOrARefusalSendsNothingOrKeepsTheInput) {
  service_->route("GET", "/profile", FakeService::Response::json(200, R"({"name":"Ann"})"));
  service_->route("PUT", "/profile",
                  FakeService::Response::json(422, R"({"detail":"Invalid timezone"})"));
  auto& profile = open(false);
  // Taken once open has finished loading, so the load's GET is already counted.
  const auto before = service_->requestCount();
  profile.save(" \t ");
  // Checked without running the main loop: the refusal of a blank name is shown before save
  // returns.
  EXPECT_EQ(messages_, std::vector<std::string>{"Name is required"});
  EXPECT_EQ(service_->requestCount(), before);
  profile.save("Bob");
  // The blank name's message is still in the list, so the service's refusal is the second one.
  ASSERT_TRUE(support::pumpUntil([&] { return messages_.size() == 2; }));
  EXPECT_TRUE(messages_.back().starts_with("Error: ")) << messages_.back();
  // A refused save must end the saving state, and the session keeps the name from the load instead
  // of taking "Bob".
  EXPECT_FALSE(profile.view().value().saving);
  EXPECT_EQ(session_->fields().name, "Ann");
}

}  // namespace
