// The ways into an account past their first page, as a user meets them: the browser sign-in
// through a provider (the browser opened on the provider's address, a cancel that closes the
// wait, the return to this device that signs in), registration through its code and details
// to the sign-in page, and the access reset through its code to a new password.

#include <future>

#include "e2e/walk.h"
#include "support/fakes/test_browser.h"

namespace e2e {
namespace {

// Three tests script the service's answers, start the app, drive its window by accessible role and
// name, and then read the recorded requests to check what was sent. The routes are set before
// start(), and the fixture's helpers search that one request list by path. The provider test also
// plays the browser's part, visiting the loopback port that the app named in its start request. A
// fatal failure inside a typing helper ends only that helper, so the tests ask HasFatalFailure()
// before going on.
constexpr char kAuthorization[] = "https://idp.acme.test/authorize?client=desk";

class SignInStepsWalk : public Walk {
 protected:
  // Each match overwrites the one before, so the newest body sent to the path is returned,
  // whatever its method, and nullopt when there was none. Parsing is told not to throw: malformed
  // text gives a discarded value inside a filled optional, so a filled result alone does not prove
  // valid JSON.
  std::optional<json> lastBody(const std::string& path) const {
    std::optional<json> body;
    for (const auto& request : service_->requests())
      if (request.path == path) body = json::parse(request.body, nullptr, false);
    return body;
  }
  int sent(const std::string& path) const {
    int count = 0;
    for (const auto& request : service_->requests())
      if (request.path == path) ++count;
    return count;
  }
  // Until the noting browser has been given `count` addresses.
  std::vector<std::string> waitForBrowser(size_t count) {
    // The wait ends after about ten seconds even when too few addresses came, so callers check the
    // size themselves. The count covers the whole run: a second opening is awaited with 2, not 1.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (run_->openedAddresses().size() < count && std::chrono::steady_clock::now() < deadline)
      user().settle(100ms);
    return run_->openedAddresses();
  }
  // Clicks the text field named `name` and types into it.
  void typeInto(AtspiRole role, const std::string& name, const std::string& text) {
    auto field = user().waitFor(role, name, 5s);
    ASSERT_TRUE(field) << name << "; showing:\n" << user().describeShowing();
    user().click(field);
    // Selecting everything first makes the typed text replace what the field held.
    user().press("ctrl+a");
    user().type(text);
  }
  // Types `text` into the page's two password fields (the password and its confirmation).
  void typeBothPasswords(const std::string& text) {
    std::vector<Element> fields;
    for (auto& element : user().showing())
      if (element.role() == ATSPI_ROLE_PASSWORD_TEXT) fields.push_back(element);
    // The fields are told apart only by role, so exactly two must be showing, or the text could go
    // into a field of another step.
    ASSERT_EQ(fields.size(), 2u) << user().describeShowing();
    // Nothing is selected here before typing, so both fields are expected to be empty.
    for (auto& field : fields) {
      user().click(field);
      user().type(text);
    }
  }
};

TEST_F(SignInStepsWalk, AProviderSignsInThroughTheBrowser) {
  run_->useNotingBrowser();
  service_->route("GET", "/auth/oidc/providers",
                  FakeService::Response::json(200, R"({"providers":["google"]})"));
  service_->route(
      "POST", "/auth/oidc/google/start",
      FakeService::Response::json(200, json{{"authorization_url", kAuthorization}}.dump()));
  service_->route("POST", "/auth/oidc/exchange", signedIn());
  if (!start()) return;
  auto provider = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Continue with Google", 15s);
  ASSERT_TRUE(provider) << user().describeShowing();

  // A wait the member gives up in the app: the browser was opened, Cancel ends the wait and
  // the device stops listening.
  user().click(provider);
  auto opened = waitForBrowser(1);
  ASSERT_EQ(opened.size(), 1u) << user().describeShowing();
  EXPECT_EQ(opened[0], kAuthorization);
  seePage("provider_waiting.png", ATSPI_ROLE_PUSH_BUTTON, "Cancel");
  // Kept now because lastBody() will return the second start's body once the provider is clicked
  // again. A body that is not valid JSON fails the contains() check too.
  const auto firstStart = lastBody("/auth/oidc/google/start");
  ASSERT_TRUE(firstStart && firstStart->contains("loopback_port")) << "no port was told";
  user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, "Cancel"));
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "Cancel", 5s)) << user().describeShowing();
  // The visit comes after Cancel has gone from the page, so it tests the port once the wait has
  // ended. Its code H0 differs from the later H-1, which keeps the two returns apart.
  auto late =
      support::visitLoopback((*firstStart)["loopback_port"].get<uint16_t>(), "/?handoff=H0");
  // The bounded wait turns a visit that never finishes into a failure before get() could block on
  // it.
  ASSERT_EQ(late.wait_for(10s), std::future_status::ready);
  EXPECT_FALSE(late.get().connected) << "the cancelled wait still listens";
  EXPECT_EQ(sent("/auth/oidc/exchange"), 0);

  // The second time the browser comes back to this device, and the member is signed in.
  provider = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Continue with Google", 5s);
  ASSERT_TRUE(provider) << user().describeShowing();
  user().click(provider);
  // The cancelled attempt's address is still in the list, so the second opening makes two.
  ASSERT_EQ(waitForBrowser(2).size(), 2u) << user().describeShowing();
  const auto secondStart = lastBody("/auth/oidc/google/start");
  ASSERT_TRUE(secondStart && secondStart->contains("loopback_port"));
  // The port is taken from the second start request, as the first one belongs to the cancelled
  // wait.
  auto visit =
      support::visitLoopback((*secondStart)["loopback_port"].get<uint16_t>(), "/?handoff=H-1");
  ASSERT_EQ(visit.wait_for(10s), std::future_status::ready);
  const auto landing = visit.get();
  EXPECT_TRUE(landing.connected);
  EXPECT_EQ(landing.status, 200);
  seePage("home_after_provider.png", ATSPI_ROLE_PUSH_BUTTON, "Hi Ann Lee");
  const auto exchange = lastBody("/auth/oidc/exchange");
  ASSERT_TRUE(exchange) << "no exchange was sent";
  // A missing key reads as an empty string and fails the comparison instead of throwing.
  EXPECT_EQ(exchange->value("handoff_code", ""), "H-1");
}

TEST_F(SignInStepsWalk, RegistrationThroughItsCodeAndDetails) {
  service_->route("POST", "/company-join/start", FakeService::Response::json(200, "{}"));
  // The token jt-7 answered here must come back as company_join_token in the registration body
  // checked at the end.
  service_->route(
      "POST", "/company-join/verify",
      FakeService::Response::json(200, R"({"join_token":"jt-7","company":"Acme Trading"})"));
  service_->route("POST", "/register", FakeService::Response::json(200, R"({"id":5})"));
  if (!start()) return;
  auto link = user().waitFor(ATSPI_ROLE_LINK, "Register", 15s);
  ASSERT_TRUE(link) << user().describeShowing();
  user().click(link);
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Continue", 5s)) << user().describeShowing();
  // Typing goes to whatever has the focus, so the test stops here unless a text field holds it.
  ASSERT_TRUE(user().waitForFocus(ATSPI_ROLE_TEXT, "")) << "the e-mail field has no focus";
  user().type("new@acme.test");
  user().press("Return");

  typeInto(ATSPI_ROLE_TEXT, "6-digit code", "123456");
  if (HasFatalFailure()) return;
  seePage("register_code.png", ATSPI_ROLE_PUSH_BUTTON, "Send a new code");
  user().press("Return");
  // The role matters: the sign-in page's "Register" was a link, while this one is the details
  // step's button.
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Register", 5s))
      << "the details step does not follow the code; showing:\n"
      << user().describeShowing();
  EXPECT_FALSE(user().find(ATSPI_ROLE_TEXT, "6-digit code")) << "the code step stays";
  typeInto(ATSPI_ROLE_TEXT, "Name", "Nia Tan");
  if (HasFatalFailure()) return;
  typeBothPasswords("8 chars!");
  if (HasFatalFailure()) return;
  seePage("register_details.png", ATSPI_ROLE_PUSH_BUTTON, "Register");
  user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, "Register"));
  EXPECT_TRUE(
      user().waitForContaining(ATSPI_ROLE_LABEL, "Registration successful! You can sign in now."))
      << user().describeShowing();
  seePage("register_done.png", ATSPI_ROLE_PUSH_BUTTON, "Login");
  const auto body = lastBody("/register");
  ASSERT_TRUE(body);
  EXPECT_EQ(body->value("company_join_token", ""), "jt-7");
  EXPECT_EQ(body->value("email", ""), "new@acme.test");
  EXPECT_EQ(body->value("name", ""), "Nia Tan");
  EXPECT_EQ(body->value("password", ""), "8 chars!");
  EXPECT_EQ(lastBody("/company-join/verify").value_or(json()).value("code", ""), "123456");
}

TEST_F(SignInStepsWalk, AccessResetThroughItsCodeToANewPassword) {
  service_->route("POST", "/request-account-reset", FakeService::Response::json(200, "{}"));
  service_->route("POST", "/reset-account-access", FakeService::Response::json(200, "{}"));
  if (!start()) return;
  ASSERT_TRUE(user().waitForFocus(ATSPI_ROLE_TEXT, "", 15s)) << user().describeShowing();
  // The address is typed on the sign-in page only; the final body expects it, so the reset page
  // has to take it over.
  user().type("ann@acme.test");
  auto link = user().waitFor(ATSPI_ROLE_LINK, "Reset", 5s);
  ASSERT_TRUE(link) << user().describeShowing();
  user().click(link);
  auto send = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Send Reset Code", 5s);
  ASSERT_TRUE(send) << user().describeShowing();
  user().click(send);
  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "a reset code was sent"))
      << user().describeShowing();
  auto firstBox = user().waitForContaining(ATSPI_ROLE_TEXT, "1/6", 5s);
  ASSERT_TRUE(firstBox) << "no code boxes; showing:\n" << user().describeShowing();
  user().click(firstBox);
  // Only the first box is clicked, so the whole code arrives only if the boxes pass the later
  // digits along.
  user().type("654321");
  typeBothPasswords("new pass 1");
  if (HasFatalFailure()) return;
  seePage("reset_code.png", ATSPI_ROLE_PUSH_BUTTON, "Reset Access");
  user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, "Reset Access"));
  seePage("reset_done.png", ATSPI_ROLE_PUSH_BUTTON, "Login");
  EXPECT_FALSE(user().find(ATSPI_ROLE_PUSH_BUTTON, "Reset Access")) << "the reset page stays";
  const auto body = lastBody("/reset-account-access");
  ASSERT_TRUE(body) << "nothing was sent";
  // The whole body is compared as text, so an extra field fails as well as a wrong one. The keys
  // stand in alphabetical order because nlohmann::json sorts them by default.
  EXPECT_EQ(body->dump(),
            R"({"code":"654321","email":"ann@acme.test","new_password":"new pass 1"})");
}

}  // namespace
}  // namespace e2e
