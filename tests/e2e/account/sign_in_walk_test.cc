// The sign-in page as a user meets it: the e-mail field has the focus, Tab reaches the password,
// Enter signs in, a wrong password says so, Remember Me keeps the session across a start, and
// every language can be chosen from the page's menu.

#include "e2e/walk.h"

namespace e2e {
namespace {

class SignInWalk : public Walk {};

TEST_F(SignInWalk, KeyboardAloneSignsInAfterAWrongPassword) {
  service_->route(
      "POST", "/login",
      FakeService::Response::json(401, R"({"error":{"code":"incorrect_email_or_password"}})"));
  if (!start()) return;
  seePage("sign_in.png", ATSPI_ROLE_PUSH_BUTTON, "Login");
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "Incorrect email or password"))
      << user().describeShowing();
  // No keystroke was lost: the page still holds what was typed.
  bool emailKept = false;
  for (auto& element : user().showing())
    if (element.role() == ATSPI_ROLE_TEXT && element.text() == "ann@acme.test") emailKept = true;
  EXPECT_TRUE(emailKept) << user().describeShowing();
  EXPECT_TRUE(user().screenshot(screenshotPath("sign_in_wrong_password.png")));

  service_->route("POST", "/login", signedIn());
  ASSERT_TRUE(user().waitForFocus(ATSPI_ROLE_PASSWORD_TEXT, ""))
      << "the password field lost the focus; showing:\n"
      << user().describeShowing();
  user().press("ctrl+a");
  user().type("s3cret pw");
  user().press("Return");
  seePage("home.png", ATSPI_ROLE_PUSH_BUTTON, "Hi Ann Lee");
  // The greeting tells the workspace after the member's name.
  EXPECT_EQ(user().find(ATSPI_ROLE_PUSH_BUTTON, "Hi Ann Lee").description(), "Acme Desk")
      << user().describeShowing();
  EXPECT_TRUE(user().find(ATSPI_ROLE_PUSH_BUTTON, "Settings")) << user().describeShowing();
}

TEST_F(SignInWalk, RememberMeKeepsTheSessionAcrossAStart) {
  if (!start()) return;
  auto remember = user().waitFor(ATSPI_ROLE_CHECK_BOX, "Remember Me");
  ASSERT_TRUE(remember) << user().describeShowing();
  ASSERT_TRUE(user().click(remember));
  EXPECT_TRUE(remember.has(ATSPI_STATE_CHECKED));
  ASSERT_TRUE(user().click(user().find(ATSPI_ROLE_TEXT, "")));
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Hi Ann Lee")) << user().describeShowing();
  run_->close();

  ASSERT_TRUE(start());
  seePage("home_remembered.png", ATSPI_ROLE_PUSH_BUTTON, "Hi Ann Lee");
}

// A start that reaches no server says so on the page, and "Try other server" finds the region
// once it answers again; the notice goes and signing in works.
TEST_F(SignInWalk, NoServerAtStartOffersTryOtherServer) {
  service_->route("GET", "/health", FakeService::Response::json(503, R"({"status":"down"})"));
  if (!start()) return;
  seePage("sign_in_no_server.png", ATSPI_ROLE_LABEL,
          "The current server is responding slowly or is unavailable.");
  auto retry = user().find(ATSPI_ROLE_PUSH_BUTTON, "Try other server");
  ASSERT_TRUE(retry) << user().describeShowing();

  service_->route("GET", "/health", FakeService::Response::json(200, R"({"status":"ok"})"));
  ASSERT_TRUE(user().click(retry));
  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "Server region changed successfully."))
      << user().describeShowing();
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "Try other server"))
      << user().describeShowing();
  ASSERT_TRUE(user().click(user().find(ATSPI_ROLE_TEXT, "")));
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  seePage("home_after_retry.png", ATSPI_ROLE_PUSH_BUTTON, "Hi Ann Lee");
}

// A session that ends by its deadline comes back to the sign-in page with the e-mail field
// (prefilled when remembered) holding the focus, and typing goes into it.
TEST_F(SignInWalk, ASessionPastItsDeadlineReturnsWithTheEmailFocused) {
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  auto answer = json::parse(signedIn().body);
  answer["public_key_expiry"] = now + 6;
  service_->route("POST", "/login", FakeService::Response::json(200, answer.dump()));
  if (!start()) return;
  auto remember = user().waitFor(ATSPI_ROLE_CHECK_BOX, "Remember Me");
  ASSERT_TRUE(remember) << user().describeShowing();
  ASSERT_TRUE(user().click(remember));
  ASSERT_TRUE(user().click(user().find(ATSPI_ROLE_TEXT, "")));
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Hi Ann Lee")) << user().describeShowing();
  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "Your session has expired", 20s))
      << user().describeShowing();
  seePage("sign_in_after_deadline.png", ATSPI_ROLE_PUSH_BUTTON, "Login");
  auto focused = user().waitForFocus(ATSPI_ROLE_TEXT, "");
  ASSERT_TRUE(focused) << "focus on " << user().focused().describe() << "; showing:\n"
                       << user().describeShowing();
  user().press("End");
  user().type(".sg");
  EXPECT_EQ(focused.text(), "ann@acme.test.sg");
}

// Reset and Register open their own pages over the sign-in page, titled, every control named,
// with a way back by Escape that keeps what was typed.
TEST_F(SignInWalk, ResetAndRegisterOpenTitledPagesThatEscapeLeaves) {
  const struct {
    const char* link;
    AtspiRole landmarkRole;
    const char* landmark;
    const char* laterStep;  // a button of a step that must not show yet
  } pages[] = {{"Reset", ATSPI_ROLE_PUSH_BUTTON, "Send Reset Code", "Resend Code"},
               {"Register", ATSPI_ROLE_PUSH_BUTTON, "Continue", "Join"}};
  if (!start()) return;
  ASSERT_TRUE(user().waitForFocus(ATSPI_ROLE_TEXT, "", 15s)) << user().describeShowing();
  user().type("ann@acme.test");
  for (const auto& page : pages) {
    SCOPED_TRACE(page.link);
    auto control = user().waitFor(ATSPI_ROLE_LINK, page.link, 3s);
    ASSERT_TRUE(control) << "not a link; showing:\n" << user().describeShowing();
    user().click(control);
    std::string picture = std::string("sign_in_step_") + page.link + ".png";
    seePage(picture, page.landmarkRole, page.landmark);
    EXPECT_FALSE(user().find(ATSPI_ROLE_PUSH_BUTTON, page.laterStep)) << user().describeShowing();
    EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, page.link)) << "no title; showing:\n"
                                                          << user().describeShowing();
    EXPECT_TRUE(user().find(ATSPI_ROLE_PUSH_BUTTON, "Back")) << user().describeShowing();
    user().press("Escape");
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Login")) << user().describeShowing();
  }
  bool emailKept = false;
  for (auto& element : user().showing())
    if (element.role() == ATSPI_ROLE_TEXT && element.text() == "ann@acme.test") emailKept = true;
  EXPECT_TRUE(emailKept) << user().describeShowing();
  // The legal links are links too.
  EXPECT_TRUE(user().find(ATSPI_ROLE_LINK, "Privacy Policy")) << user().describeShowing();
}

// A member with an authenticator: the verify page follows the password, Escape leaves it for
// the sign-in page, the recovery-code switch moves the focus, and six typed digits sign in.
TEST_F(SignInWalk, TwoFactorCodeFromTheKeyboardSignsIn) {
  service_->route(
      "POST", "/login",
      FakeService::Response::json(200, R"({"totp_required":true,"challenge_token":"ch-1"})"));
  service_->route("POST", "/totp/verify", signedIn());
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  seePage("two_factor_verify.png", ATSPI_ROLE_LABEL, "Authenticator App");
  const std::string firstBox = "Enter the six-digit authenticator code 1/6";
  EXPECT_TRUE(user().waitForFocus(ATSPI_ROLE_TEXT, firstBox))
      << "focus on " << user().focused().describe();
  user().press("Escape");
  auto login = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Login");
  ASSERT_TRUE(login) << "Escape does not leave the verify page; showing:\n"
                     << user().describeShowing();
  user().click(login);

  auto recovery = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Use a recovery code");
  ASSERT_TRUE(recovery) << user().describeShowing();
  user().click(recovery);
  auto back = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Use an authenticator code", 3s);
  ASSERT_TRUE(back) << user().describeShowing();
  EXPECT_FALSE(user().find(ATSPI_ROLE_TEXT, firstBox)) << "the code boxes stay beside the field";
  auto focus = user().focused();
  EXPECT_TRUE(focus && focus.role() == ATSPI_ROLE_TEXT) << "focus on " << focus.describe();
  seePage("two_factor_recovery.png", ATSPI_ROLE_PUSH_BUTTON, "Use an authenticator code");
  user().click(back);
  ASSERT_TRUE(user().waitForFocus(ATSPI_ROLE_TEXT, firstBox, 3s))
      << "focus on " << user().focused().describe();

  user().type("12345");
  user().settle(300ms);
  int verifies = 0;
  for (const auto& request : service_->requests())
    if (request.path == "/totp/verify") ++verifies;
  EXPECT_EQ(verifies, 0) << "five digits were sent";
  user().type("6");
  seePage("home_after_two_factor.png", ATSPI_ROLE_PUSH_BUTTON, "Hi Ann Lee");
  std::string sent;
  for (const auto& request : service_->requests())
    if (request.path == "/totp/verify") sent = json::parse(request.body).value("code", "");
  EXPECT_EQ(sent, "123456");
}

// The language menu of the page, in each language, shows the page in it; the menu opens
// wholly on screen.
TEST_F(SignInWalk, EveryLanguageFromThePageMenu) {
  struct Case {
    const char* item;
    const char* login;
    const char* picture;
    const char* chooser;  // the chooser's own name, in the language chosen
  };
  const Case cases[] = {{"BM", "Log Masuk", "sign_in_ms.png", "Bahasa"},
                        {"简", "登录", "sign_in_zh.png", "语言"},
                        {"繁", "登入", "sign_in_zh_hant.png", "語言"},
                        {"EN", "Login", "sign_in_en.png", "Language"}};
  if (!start()) return;
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Login")) << user().describeShowing();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    auto menu = user().waitFor(ATSPI_ROLE_COMBO_BOX, "");
    ASSERT_TRUE(menu) << user().describeShowing();
    ASSERT_TRUE(user().click(menu));
    auto item = user().waitFor(ATSPI_ROLE_MENU_ITEM, c.item, 5s);
    ASSERT_TRUE(item) << user().describeShowing();
    for (const auto& outside : user().offScreen(ATSPI_ROLE_MENU_ITEM))
      ADD_FAILURE() << "cut off by the screen's edge: " << outside;
    EXPECT_TRUE(user().screenshot(screenshotPath(std::string("menu_") + c.picture)));
    ASSERT_TRUE(user().click(item));
    seePage(c.picture, ATSPI_ROLE_PUSH_BUTTON, c.login);
    EXPECT_TRUE(user().waitForFocus(ATSPI_ROLE_COMBO_BOX, "") ||
                user().waitForFocus(ATSPI_ROLE_TEXT, ""))
        << "the focus left the page";
    // Away by Tab and back by Shift+Tab: the focused object, in the tree, is the chooser by
    // its own name in the language now shown.
    user().press("Tab");
    ASSERT_TRUE(tabTo(ATSPI_ROLE_COMBO_BOX, c.chooser, 20, "shift+Tab"))
        << "focus on " << user().focused().describe();
    const auto focus = user().focusedAnywhere();
    EXPECT_EQ(focus.role(), ATSPI_ROLE_COMBO_BOX) << focus.describe();
    EXPECT_EQ(focus.name(), c.chooser);
  }
}

}  // namespace
}  // namespace e2e
