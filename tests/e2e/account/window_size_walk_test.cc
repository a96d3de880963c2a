// The window keeps the size it opened with through every sign-in page and registration step: a
// page taller than the window scrolls inside it, and its lowest control is reached there. No
// page names an icon by its icon name.

#include "e2e/walk.h"

namespace e2e {
namespace {

class WindowSizeWalk : public Walk {
 protected:
  // The window's content as it opened (the frame adds the title bar); the page `page` must
  // leave it so.
  void expectWindowKept(const std::string& page) {
    user().settle(400ms);

    std::optional<ScreenBox> content;
    for (auto& window : user().application().children())
      if (window.role() == ATSPI_ROLE_FRAME && window.showing())
        for (auto& child : window.children())
          if (!content && child.showing()) content = child.box();
    ASSERT_TRUE(content) << page << "; showing:\n" << user().describeShowing();
    EXPECT_EQ(content->width, 1280) << page;
    EXPECT_EQ(content->height, 720) << page;
    // A screen reader hears no icon by its icon name.
    for (auto& element : user().showing())
      EXPECT_FALSE(element.name().ends_with("-symbolic")) << page << ": " << element.describe();
  }

  // Tabs (or Shift+Tabs) to the control `name` beyond the fold and sees it drawn inside the window.
  void expectReachedInside(const std::string& name, AtspiRole role = ATSPI_ROLE_PUSH_BUTTON,
                           const char* key = "Tab") {
    auto control = tabTo(role, name, 60, key);
    ASSERT_TRUE(control) << name << " is not reached; showing:\n" << user().describeShowing();
    const auto window = user().windowBox();
    const auto box = control.box();
    ASSERT_TRUE(window && box) << name;
    EXPECT_TRUE(window->contains(*box)) << name << " is drawn outside the window";
  }
};

TEST_F(WindowSizeWalk, SignInPagesAndRegistrationStepsKeepTheWindow) {
  service_->route("POST", "/request-account-reset",
                  FakeService::Response::json(
                      200, R"({"message":"If the account exists, a reset code was sent."})"));
  service_->route("POST", "/company-join/start", FakeService::Response::json(200, "{}"));
  service_->route("POST", "/company-join/verify",
                  FakeService::Response::json(200, R"({"existing":false,"join_token":"jt-1"})"));
  // The fullest page a company designs: a welcome, the support and Telegram links, large text.
  const auto design = json{
      {"elements",
       {{{"key", "welcome"}, {"visible", true}},
        {{"key", "support"}, {"visible", true}},
        {{"key", "telegram"}, {"visible", true}}}},
      {"text",
       {{"en",
         {{"welcome",
           "Welcome to the Acme Trading desk. Sign in with the e-mail address "
           "your company registered, or register with a new one below. The "
           "desk opens at seven each morning, Singapore time; outside those "
           "hours the charts, scanners and alerts stay on, and the support "
           "team answers by e-mail or on Telegram within the next working "
           "day. Keep your password to yourself: the desk never asks for "
           "it."}}}}}}.dump();
  const auto site = json{
      {"company_name", "Acme Trading"},
      {"terms_url", "https://acme.test/terms"},
      {"privacy_url", "https://acme.test/privacy"},
      {"site_url", "https://acme.test"},
      {"support_email", "help@acme.test"},
      {"telegram_url", "https://t.me/acme"},
      {"auth_design",
       design}}.dump();
  service_->route("GET", "/app-site-info", FakeService::Response::json(200, site));
  run_->storePreference("text_size", "extraLarge");
  if (!start()) return;
  seePage("window_sign_in.png", ATSPI_ROLE_PUSH_BUTTON, "Login");
  expectWindowKept("sign-in");
  ASSERT_TRUE(user().waitForFocus(ATSPI_ROLE_TEXT, "", 15s)) << user().describeShowing();
  user().type("ann@acme.test");
  // Taller than the window, the page scrolls: the field typed in keeps what was typed, the
  // lowest link is reached inside the window and the field comes back into view.
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_SCROLL_PANE, "", 3s)) << user().describeShowing();
  EXPECT_EQ(user().focused().text(), "ann@acme.test");
  expectReachedInside("Terms", ATSPI_ROLE_LINK);
  expectReachedInside("Email", ATSPI_ROLE_TEXT, "shift+Tab");
  EXPECT_EQ(user().focused().text(), "ann@acme.test");
  expectWindowKept("sign-in, scrolled");

  // Reset: its e-mail page, then the page the sent code opens.
  auto reset = user().waitFor(ATSPI_ROLE_LINK, "Reset", 3s);
  ASSERT_TRUE(reset) << user().describeShowing();
  user().click(reset);
  seePage("window_reset.png", ATSPI_ROLE_PUSH_BUTTON, "Send Reset Code");
  expectWindowKept("reset");
  user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, "Send Reset Code"));
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Reset Access")) << user().describeShowing();
  expectWindowKept("reset code sent");
  expectReachedInside("Reset Access");
  user().press("Escape");
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Login")) << user().describeShowing();
  expectWindowKept("sign-in again");

  // Registration: the e-mail, its code, the new account's details.
  auto registration = user().waitFor(ATSPI_ROLE_LINK, "Register", 3s);
  ASSERT_TRUE(registration) << user().describeShowing();
  user().click(registration);
  seePage("window_register_email.png", ATSPI_ROLE_PUSH_BUTTON, "Continue");
  expectWindowKept("registration e-mail");
  ASSERT_TRUE(user().waitForFocus(ATSPI_ROLE_TEXT, "", 5s)) << user().describeShowing();
  user().press("ctrl+a");
  user().type("new@acme.test");
  user().press("Return");
  auto code = user().waitFor(ATSPI_ROLE_TEXT, "6-digit code");
  ASSERT_TRUE(code) << user().describeShowing();
  expectWindowKept("registration code");
  user().click(code);
  user().type("123456");
  user().press("Return");
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Register")) << user().describeShowing();
  seePage("window_register_details.png", ATSPI_ROLE_PUSH_BUTTON, "Register");
  expectWindowKept("registration details");
  expectReachedInside("Register");
  expectWindowKept("registration details, scrolled");
}

}  // namespace
}  // namespace e2e
