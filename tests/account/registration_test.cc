// The registration page (with its company-join steps) and the access reset page under Xvfb
// against the loopback service: the validation tables, one request for a double click, the join
// steps' answers, what the page hands back to the sign-in page, and the reset's resend wait on a
// manual clock.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "account/account_page_test.h"
#include "account/registration/account_reset.h"
#include "account/registration/new_password_rules.h"
#include "account/registration/registration_texts.h"
#include "account/sign_in/oidc_sign_in_state.h"
#include "account/sign_in/reauthentication.h"
#include "account/sign_in/sign_in_texts.h"
#include "account/sign_in/two_factor_texts.h"
#include "account/ui/sign_in/account_reset_screen.h"
#include "account/ui/sign_in/registration_screen.h"

namespace {

using namespace std::chrono_literals;
using account_test::keysOf;
using nlohmann::json;
using support::FakeService;
using Strings = std::vector<std::string>;

class Registration : public account_test::AccountPageTest {
 protected:
  // The page reports its end through the callback, which fills returned_. The plain pointer is
  // taken before the move because ownership goes to whatever opens the page.
  void openRegister() {
    auto page = std::make_unique<account::ui::RegisterScreen>(
        *scope_, services(), [this](std::optional<json> answer) { returned_ = answer; });
    page_ = page.get();
    open(std::move(page));
  }
  // Through the e-mail and code steps to the verification answer `verified`.
  void reachStepAfterCode(const std::string& verified) {
    // Both answers are in place before the page opens. A test may call this repeatedly: each call
    // sets the verification answer anew and starts from a fresh page.
    service_->route("POST", "/company-join/start", FakeService::Response::json(200, "{}"));
    service_->route("POST", "/company-join/verify", FakeService::Response::json(200, verified));
    openRegister();
    type("register_email_field", "  ann@example.test ");
    click("join_send_code");
    ASSERT_TRUE(support::pumpUntil([&] { return visible("join_code_field"); }));
    type("join_code_field", "123456");
    click("join_verify_code");
    // Both possible next steps hide the code field, so its disappearance shows that the answer was
    // handled, whichever step follows.
    ASSERT_TRUE(support::pumpUntil([&] { return !visible("join_code_field"); }));
  }
  // Only types. The caller clicks the submit button, so the checks can be run on any mix of
  // values.
  void fillDetails(const std::string& name, const std::string& password,
                   const std::string& confirmation) {
    type("register_name_field", name);
    type("register_password_field", password);
    type("register_confirm_password_field", confirmation);
  }

  account::ui::RegisterScreen* page_ = nullptr;
  // Three states: empty while the page has not called back, an empty inner value when it closed
  // without a result, and a JSON value when it hands an answer to the sign-in page.
  std::optional<std::optional<json>> returned_;
};

TEST_F(Registration, TheJoinStepsSendTrimmedValuesAndFollowTheAnswer) {
  service_->route("POST", "/company-join/start", FakeService::Response::json(200, "{}"));
  openRegister();
  EXPECT_EQ(text("auth_title"), "Register");
  screenshot("registration_email.png");
  // An address without an at sign is stopped on the page. The short pump gives a wrongly sent
  // request time to arrive before the count is compared with 0.
  type("register_email_field", "no-at-sign");
  click("join_send_code");
  support::pumpFor(30ms);
  EXPECT_EQ(message(), "Enter a valid email address.");
  EXPECT_EQ(requestsTo("/company-join/start"), 0u);

  // The blanks around the address must be gone both from the message and from the request body.
  type("register_email_field", "  ann@example.test ");
  click("join_send_code");
  ASSERT_TRUE(support::pumpUntil([&] { return visible("join_code_field"); }));
  EXPECT_EQ(message(), "We sent a code to ann@example.test.");
  // Comparing the dumped text fixes the order of the keys as well as their values.
  EXPECT_EQ(lastBody("/company-join/start").dump(),
            R"({"email":"ann@example.test","locale":"en"})");
  EXPECT_TRUE(service_->requests().back().header("X-App-Corp-Id"));
  // The address is locked while its code is awaited, so the code and the address sent for
  // verification belong together.
  EXPECT_FALSE(gtk_editable_get_editable(GTK_EDITABLE(find("register_email_field"))));

  // Half a code is typed before asking for another, to show that a resend leaves the field alone.
  type("join_code_field", "12");
  click("join_resend_code");
  ASSERT_TRUE(support::pumpUntil([&] { return requestsTo("/company-join/start") == 2; }));
  EXPECT_EQ(text("join_code_field"), "12") << "a new code keeps what was typed";
  // Gives the page time to handle the second answer before the step is changed.
  support::pumpFor(30ms);
  // Going back to the address unlocks it and empties the code field, unlike the resend above.
  click("join_change_email");
  EXPECT_TRUE(visible("join_send_code"));
  EXPECT_EQ(text("join_code_field"), "");
  EXPECT_TRUE(gtk_editable_get_editable(GTK_EDITABLE(find("register_email_field"))));
}

TEST_F(Registration, AVerificationAnswerLeadsToDetailsOrWelcomeBack) {
  struct Case {
    const char* answer;
    bool existing;
    // Compared only in rows with an existing account, since the details step has no such heading.
    std::string heading;
  };
  // Only the boolean true leads to the welcome step. The text "true" and a missing key both lead
  // to the details. A name is trimmed, and a blank one is left out of the heading together with
  // its comma.
  const Case cases[] = {
      {R"({"join_token":"jt","company":"Acme","name":"  Ann  ","existing":true})", true,
       "Welcome back, Ann!"},
      {R"({"join_token":"jt","company":"Acme","name":"   ","existing":true})", true,
       "Welcome back!"},
      {R"({"join_token":"jt","company":"Acme","existing":"true"})", false, ""},
      {R"({"company":"Acme"})", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    reachStepAfterCode(c.answer);
    EXPECT_EQ(lastBody("/company-join/verify").dump(),
              R"({"email":"ann@example.test","code":"123456"})");
    // The two buttons are checked against each other, so a page showing both steps or neither
    // would fail.
    EXPECT_EQ(visible("join_existing_button"), c.existing);
    EXPECT_EQ(visible("register_submit_button"), !c.existing);
    if (c.existing) {
      EXPECT_EQ(text("join_welcome_back"), c.heading);
      EXPECT_EQ(text("join_existing_button"), "Join Acme");
    }
  }
}

TEST_F(Registration, JoiningWithAnExistingAccountHandsTheAnswerBackWithTheTypedEmail) {
  // The service answers with an address other than the typed one, so the test can tell which of
  // them is handed back.
  service_->route("POST", "/company-join/existing",
                  FakeService::Response::json(
                      200, R"({"totp_required":true,"challenge_token":"c","email":"x@y.test"})"));
  reachStepAfterCode(R"({"join_token":"jt-1","company":"Acme","name":"Ann","existing":true})");
  screenshot("registration_welcome_back.png");
  click("join_existing_button");
  ASSERT_TRUE(support::pumpUntil([&] { return returned_.has_value(); }));
  // Both levels are checked before the double dereference below: the page called back, and it did
  // so with an answer.
  ASSERT_TRUE(returned_->has_value());
  // The typed address replaces the one in the answer, while the other fields pass through for the
  // sign-in page to continue with, here a second factor.
  EXPECT_EQ((**returned_)["email"], "ann@example.test");
  EXPECT_EQ((**returned_)["totp_required"], true);
  EXPECT_EQ(keysOf(lastBody("/company-join/existing")), (Strings{"join_token", "device_context"}));
  // The token comes from the verification answer and must return unchanged, as it ties this
  // request to the verified address.
  EXPECT_EQ(lastBody("/company-join/existing")["join_token"], "jt-1");
}

TEST_F(Registration, WithoutAJoinTokenTheJoinButtonDoesNothing) {
  // The answer says the account exists but carries no token, so the join button is shown with
  // nothing to send.
  reachStepAfterCode(R"({"company":"Acme","existing":true})");
  click("join_existing_button");
  support::pumpFor(50ms);
  EXPECT_EQ(requestsTo("/company-join/existing"), 0u);
}

TEST_F(Registration, TheDetailsAreCheckedInOrderBeforeAnythingIsSent) {
  // Label, name, password, confirmation and message. The rows follow the order of the checks:
  // name, empty password, empty confirmation, length, equality. An empty confirmation is reported
  // as empty and not as a mismatch. The last row shows that a trailing blank counts as part of the
  // password.
  const std::tuple<const char*, std::string, std::string, std::string, std::string> cases[] = {
      {"blank name", "   ", "password1", "password1", "Name is required"},
      {"no password", "Ann", "", "", "Password cannot be empty"},
      {"no confirmation", "Ann", "password1", "", "Password cannot be empty"},
      {"seven characters", "Ann", "1234567", "1234567", "Password must be at least 8 characters"},
      {"different", "Ann", "password1", "password2", "Passwords do not match"},
      {"trailing blank not confirmed", "Ann", "password1 ", "password1", "Passwords do not match"},
  };
  // One page serves all the rows. A refused submit must therefore leave the details step usable
  // for the next one.
  reachStepAfterCode(R"({"join_token":"jt","company":"Acme"})");
  for (const auto& [label, name, password, confirmation, shown] : cases) {
    SCOPED_TRACE(label);
    // Neighbouring rows expect the same text, so the old message is taken away first. Otherwise a
    // row could pass on what the row before it had shown.
    bar_->hideCurrent();
    fillDetails(name, password, confirmation);
    click("register_submit_button");
    support::pumpFor(20ms);
    EXPECT_EQ(message(), shown);
  }
  EXPECT_EQ(requestsTo("/register"), 0u);
}

TEST_F(Registration, ADoubleClickSendsOneRequestWithTheFieldsInOrder) {
  // The delay of 100 ms keeps the first request open while the second click arrives. With an
  // immediate answer the guard against a double click might not be exercised.
  service_->route("POST", "/register",
                  FakeService::Response{.status = 200,
                                        .headers = {{"Content-Type", "application/json"}},
                                        .body = R"({"id":5})",
                                        .delay = 100ms});
  reachStepAfterCode(R"({"join_token":"jt","company":"Acme"})");
  // The password has eight characters only with its trailing blank, seven without it. Trimming
  // would fail the length check, while the name is expected to lose its blanks.
  fillDetails("  Ann Lee ", "8 chars ", "8 chars ");
  screenshot("registration_details.png");
  click("register_submit_button");
  click("register_submit_button");
  ASSERT_TRUE(support::pumpUntil([&] { return returned_.has_value(); }));
  // The callback ran, but with an empty inner value: a new account still has to sign in.
  EXPECT_FALSE(returned_->has_value()) << "closes without a result";
  EXPECT_EQ(requestsTo("/register"), 1u);
  const auto body = lastBody("/register");
  // The order is part of the expectation, and so is the absence of any further key.
  EXPECT_EQ(keysOf(body), (Strings{"company_join_token", "email", "name", "password", "timezone",
                                   "locale", "device_context"}));
  EXPECT_EQ(body["name"], "Ann Lee");
  EXPECT_EQ(body["password"], "8 chars ");
  EXPECT_EQ(body["timezone"], "UTC");
  EXPECT_EQ(message(), "Registration successful! You can sign in now.");
}

TEST_F(Registration, WhatTheAccountCreationAnswers) {
  // Label, answer, whether the page closes, and how the message begins. A status of 200 is not
  // enough: without an id the registration counts as failed and the page stays open, even when the
  // detail says that approval is pending.
  const std::tuple<const char*, FakeService::Response, bool, std::string> cases[] = {
      {"pending", FakeService::Response::json(200, R"({"id":1,"approval_pending":true})"), true,
       "Registration successful! Your account is pending administrator approval."},
      {"no id",
       FakeService::Response::json(
           200, R"({"detail":[{"msg":"User account is pending administrator approval."}]})"),
       false, "Your account is pending administrator approval."},
      {"no id, no detail", FakeService::Response::json(200, "{}"), false, "Registration failed"},
      {"refused", FakeService::Response::json(400, R"({"detail":"bad"})"), false,
       "Registration failed: "},
  };
  for (const auto& [label, answer, closes, shown] : cases) {
    SCOPED_TRACE(label);
    // The fixture lives through all the rows, so the close recorded by the pending row would
    // otherwise be seen by the rows after it.
    returned_.reset();
    bar_->hideCurrent();
    service_->route("POST", "/register", answer);
    reachStepAfterCode(R"({"company":"Acme"})");
    // Reaching the details step has shown the message about the sent code. It is hidden again so
    // that the wait below ends on the answer to the submit.
    bar_->hideCurrent();
    fillDetails("Ann", "password1", "password1");
    click("register_submit_button");
    ASSERT_TRUE(support::pumpUntil([&] { return !message().empty(); }));
    // Only the beginning is compared, because the refused row's message goes on after the colon.
    EXPECT_EQ(message().substr(0, shown.size()), shown);
    // This verification answer had no join token, so the key is left out and not sent empty.
    EXPECT_FALSE(lastBody("/register").contains("company_join_token"));
    // The message may appear before the page closes, so closing gets a moment before it is
    // checked.
    support::pumpFor(20ms);
    EXPECT_EQ(returned_.has_value(), closes);
    if (!closes) {
      EXPECT_TRUE(visible("register_submit_button")) << "not busy, still on details";
    }
  }
}

TEST_F(Registration, APickedZoneIsNeverReplacedByTheDevicesZone) {
  // Keeps the page's own callback, so the test decides when the device answers, before or after a
  // pick.
  std::function<void(std::string)> deviceZone;
  auto pages = services();
  pages.deviceTimeZone = [&](auto done) { deviceZone = done; };
  auto page = std::make_unique<account::ui::RegisterScreen>(*scope_, pages, [](auto) {});
  // Taken before the page is moved away. The reference stays good because the page, now owned
  // elsewhere, remains open.
  auto& controller = page->controller();
  open(std::move(page));
  // The pick comes first and the device's answer second, the order in which a late answer could
  // overwrite the user's choice.
  controller.pickZone("Europe/Paris");
  ASSERT_TRUE(deviceZone);
  deviceZone("Asia/Tokyo");
  EXPECT_EQ(controller.view().value().timeZone, "Europe/Paris");

  // Opening this page stores a new callback in deviceZone, so the next answer goes to the second
  // page. Nothing was picked there, so the device's zone is taken.
  auto again = std::make_unique<account::ui::RegisterScreen>(*scope_, pages, [](auto) {});
  auto& second = again->controller();
  open(std::move(again));
  deviceZone("Asia/Tokyo");
  EXPECT_EQ(second.view().value().timeZone, "Asia/Tokyo");
  // The device's zone is only a suggestion, and a later pick still replaces it.
  second.pickZone("UTC");
  EXPECT_EQ(second.view().value().timeZone, "UTC");
}

TEST_F(Registration, AProviderSignUpClosesThePage) {
  // A sign-up awaiting approval closes the page without a result, since there is no session to
  // continue with. An answer with a token is handed back.
  const std::pair<const char*, bool> cases[] = {
      {R"({"approval_pending":true})", false},
      {R"({"access_token":"t"})", true},
  };
  for (const auto& [answer, withResult] : cases) {
    returned_.reset();
    openRegister();
    // Calls the controller directly, in place of a real provider's round trip. Nothing is pumped
    // afterwards, so the callback has to run before this call returns.
    page_->controller().handleProviderSignUp(json::parse(answer));
    ASSERT_TRUE(returned_.has_value()) << answer;
    EXPECT_EQ(returned_->has_value(), withResult) << answer;
  }
}

// ---- access reset ----

class AccessReset : public account_test::AccountPageTest {
 protected:
  // The address is what the page's e-mail field starts with. There is no result callback here, so
  // the tests follow the page by its fields and by the navigator's depth.
  void openReset(const std::string& email) {
    open(std::make_unique<account::ui::AccountResetScreen>(*scope_, services(), email));
  }
  // The same button serves both phases. The code field appearing shows that the first was accepted
  // and that the next click will submit the new password.
  void sendCode() {
    click("reset-access-submit");
    ASSERT_TRUE(support::pumpUntil([&] { return visible("reset-access-code"); }));
  }
};

TEST_F(AccessReset, TwoPhasesWithTheirChecks) {
  service_->route("POST", "/request-account-reset", FakeService::Response::json(200, "{}"));
  service_->route("POST", "/reset-account-access", FakeService::Response::json(200, "{}"));
  openReset("");
  EXPECT_EQ(text("auth_title"), "Reset");
  EXPECT_EQ(text("reset-access-submit"), "Send Reset Code");
  // The page was opened with an empty address, so the first phase must stop before the service is
  // asked.
  click("reset-access-submit");
  support::pumpFor(20ms);
  EXPECT_EQ(message(), "Email address is required");
  EXPECT_EQ(requestsTo("/request-account-reset"), 0u);

  type("reset-access-email", " ann@example.test ");
  sendCode();
  EXPECT_EQ(message(), "If the account exists, a reset code was sent to the registered email.");
  // A copy, so later requests do not change what is examined. Unlike the join request, this one
  // carries neither company nor site headers, and no token.
  const auto first = service_->requests().back();
  EXPECT_EQ(first.body, R"({"email":"ann@example.test"})");
  EXPECT_FALSE(first.header("X-App-Corp-Id"));
  EXPECT_FALSE(first.header("X-App-Site"));
  EXPECT_FALSE(first.header("Authorization"));
  EXPECT_EQ(text("reset-access-submit"), "Reset Access");
  screenshot("access_reset_code.png");

  // Label, code, password, confirmation and message. The code is checked first, and five digits
  // count as no code at all. The mismatch differs only by a trailing blank.
  const std::tuple<const char*, std::string, std::string, std::string, std::string> cases[] = {
      {"five digits", "12345", "password1", "password1", "Reset code is required"},
      {"no password", "123456", "", "", "Password cannot be empty"},
      {"short", "123456", "1234567", "1234567", "Password must be at least 8 characters"},
      {"mismatch", "123456", "password1", "password1 ", "Passwords do not match"},
  };
  for (const auto& [label, code, password, confirmation, shown] : cases) {
    SCOPED_TRACE(label);
    bar_->hideCurrent();
    // Blanks are typed over the code first, so that digits left by one row cannot complete the
    // code of the next.
    typeDigits("reset-access-code", "      ");
    typeDigits("reset-access-code", code);
    type("reset-access-password", password);
    type("reset-access-confirm-password", confirmation);
    click("reset-access-submit");
    support::pumpFor(20ms);
    EXPECT_EQ(message(), shown);
  }
  EXPECT_EQ(requestsTo("/reset-account-access"), 0u);
  typeDigits("reset-access-code", "123456");
  // The leading and inner blanks must reach the service unchanged, as they belong to the password.
  type("reset-access-password", " pass word");
  type("reset-access-confirm-password", " pass word");
  click("reset-access-submit");
  // A successful reset closes the page, which leaves only the one below it on the navigator.
  ASSERT_TRUE(support::pumpUntil([&] { return navigator_->depth() == 1; }));
  EXPECT_EQ(lastBody("/reset-account-access").dump(),
            R"({"email":"ann@example.test","code":"123456","new_password":" pass word"})");
}

TEST_F(AccessReset, TheResendWaitsSixtySecondsOnTheClock) {
  service_->route("POST", "/request-account-reset", FakeService::Response::json(200, "{}"));
  openReset("ann@example.test");
  sendCode();
  // Sending the first code already starts the wait, so the button begins disabled.
  EXPECT_EQ(text("reset-access-resend-code"), "Resend Code (60s)");
  EXPECT_FALSE(gtk_widget_get_sensitive(find("reset-access-resend-code")));
  // The label is read without pumping, so the countdown has to run inside advance. No real second
  // passes.
  clock_->advance(1s);
  EXPECT_EQ(text("reset-access-resend-code"), "Resend Code (59s)");
  click("reset-access-resend-code");
  support::pumpFor(20ms);
  EXPECT_EQ(requestsTo("/request-account-reset"), 1u) << "not while waiting";
  // With the second above this makes 60, the end of the wait, and the label loses its counter as
  // the button comes back.
  clock_->advance(59s);
  EXPECT_EQ(text("reset-access-resend-code"), "Resend Code");
  ASSERT_TRUE(gtk_widget_get_sensitive(find("reset-access-resend-code")));
  click("reset-access-resend-code");
  // The request is awaited before the message, since the new wait may be read only once the resend
  // has been answered.
  ASSERT_TRUE(support::pumpUntil([&] { return requestsTo("/request-account-reset") == 2; }));
  ASSERT_TRUE(support::pumpUntil([&] { return message() == "Code resent successfully"; }));
  EXPECT_EQ(text("reset-access-resend-code"), "Resend Code (60s)");
  // The page is closed while its second wait still runs, which is the case where a timer could
  // outlive it.
  navigator_->pop();
  support::pumpFor(20ms);
  clock_->advance(60s);  // the closed page's timer is gone
  EXPECT_EQ(clock_->pendingTimers(), 0u);
}

TEST(AccountTexts, EveryTextHasItsFourForms) {
  std::vector<const texts::TextRow*> rows;
  // The tables are turned into spans so that arrays of different lengths can stand in one list.
  for (const auto& table :
       {std::span<const texts::TextRow* const>(account::sign_in_texts::kAll),
        std::span<const texts::TextRow* const>(account::registration_texts::kAll),
        std::span<const texts::TextRow* const>(account::two_factor_texts::kAll),
        std::span<const texts::TextRow* const>(account::account_reset_texts::kAll),
        std::span<const texts::TextRow* const>(account::reauth_texts::kAll),
        std::span<const texts::TextRow* const>(account::new_password_texts::kAll)})
    rows.insert(rows.end(), table.begin(), table.end());
  // One set for all the tables, so a key used in two of them fails as surely as one repeated
  // within a table.
  std::set<std::string_view> keys;
  for (const auto* row : rows) {
    EXPECT_FALSE(row->en.empty() || row->ms.empty() || row->zhHans.empty() || row->zhHant.empty())
        << row->key;
    // The insertion reports false when the key was already there, and the message names the row
    // that came second.
    EXPECT_TRUE(keys.insert(row->key).second) << "one key, one row: " << row->key;
  }
}

}  // namespace
