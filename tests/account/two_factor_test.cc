// The two-factor pages under Xvfb against the loopback service: the sixth digit submits, the
// verify page's codes and messages, the enrolment's QR code decoding back to its URI, the
// recovery codes shown before the session starts, and the profile mode's result.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "account/account_page_test.h"
#include "account/sign_in/two_factor_controller.h"
#include "account/sign_in/two_factor_texts.h"
#include "account/ui/sign_in/two_factor_screens.h"

namespace {

using namespace std::chrono_literals;
using account_test::keysOf;
using nlohmann::json;
using support::FakeService;
using Strings = std::vector<std::string>;

// Handed to the set-up page and later compared with what the decoder reads from the drawn code.
// The "%40" has to come back unchanged, neither decoded nor escaped again.
constexpr char kUri[] =
    "otpauth://totp/Acme:ann%40example.test?secret=JBMRJ6EKCWZR0FQOGWITP2VPTILP1DCI&issuer=Acme";

// The text a QR decoder reads from a PNG; empty when it reads none.
std::string decodeQr(const std::string& png) {
  std::string out;
  // Turns off every kind of barcode and then turns on QR alone, so no other pattern can be read by
  // mistake. With --raw the output has no type prefix and can be compared directly.
  const std::string command = "zbarimg --quiet --raw -Sdisable -Sqrcode.enable '" + png + "'";
  // popen starts a shell, so it succeeds even when the tool is missing. The output is then empty
  // and the comparison in the test fails.
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

// Opens the two pages inside the account page harness and starts signed out, so a token seen later
// comes from the page under test or from the test itself.
class TwoFactor : public account_test::AccountPageTest {
 protected:
  void SetUp() override {
    AccountPageTest::SetUp();
    // After a skip or a failure in the base, session_ may not be there to update.
    if (IsSkipped() || HasFatalFailure()) return;
    session_->update([](core::SessionState::Fields& f) { f.token.reset(); });
  }
  // The challenge token "ch-1" must return in the request body, and the final true is the remember
  // choice that must reach the session.
  void openVerify() {
    open(std::make_unique<account::ui::TotpVerifyScreen>(
        *scope_, services(), account::TotpChallenge{"ann@example.test", "ch-1", true}));
  }
  // The last argument runs when the page confirms. The profile test waits for it through
  // confirmed_.
  void openSetup(bool profileMode = false) {
    open(std::make_unique<account::ui::TotpSetupScreen>(
        *scope_, services(),
        account::TotpSetupArgs{"ann@example.test", kUri, "setup-1", profileMode, false},
        [this] { confirmed_ = true; }));
  }
  bool signedIn() const { return session_->hasToken(); }

  bool confirmed_ = false;
};

TEST_F(TwoFactor, TheSixthDigitSubmitsAndSignsInLeavingNoStepBehind) {
  service_->route(
      "POST", "/totp/verify",
      FakeService::Response::json(200, R"({"access_token":"tok-2","show_first_login_tips":true})"));
  openVerify();
  EXPECT_EQ(text("auth_title"), "Authenticator App");
  EXPECT_EQ(text("totp_instruction"), "Enter the six-digit authenticator code");
  screenshot("two_factor_verify.png");
  typeDigits("totp_code_input", "12345");
  // Gives a request sent too early, at five digits, time to arrive before the count is read.
  support::pumpFor(50ms);
  EXPECT_EQ(requestsTo("/totp/verify"), 0u);
  typeDigits("totp_code_input", "123456");
  ASSERT_TRUE(support::pumpUntil([&] { return find("home-dashboard") != nullptr; }));
  // Filling the last box must submit once, not once per changed box.
  EXPECT_EQ(requestsTo("/totp/verify"), 1u);
  const auto body = lastBody("/totp/verify");
  EXPECT_EQ(keysOf(body), (Strings{"email", "code", "challenge_token", "device_context"}));
  EXPECT_EQ(body["code"], "123456");
  EXPECT_EQ(body["challenge_token"], "ch-1");
  EXPECT_EQ(service_->requests().back().header("X-App-Corp-Id").has_value(), true);
  EXPECT_FALSE(service_->requests().back().header("Authorization"));
  EXPECT_EQ(session_->token(), "tok-2");
  EXPECT_TRUE(session_->fields().rememberMe);
  // Fatal, because the next line reads the optional.
  ASSERT_TRUE(homeTips_);
  EXPECT_TRUE(homeTips_->showFirstLoginTips);
  EXPECT_EQ(navigator_->depth(), 1u) << "no sign-in or two-factor page stays behind";
}

TEST_F(TwoFactor, VerifySendsWhatWasEnteredAndTellsWhyItFailed) {
  struct Case {
    const char* name;
    bool recovery;
    std::string entered;
    FakeService::Response answer;
    std::optional<std::string> sent;  // none: nothing is sent
    std::string shown;
  };
  // The recovery code is trimmed and upper-cased before sending. Three digits are sent when Verify
  // is pressed, so this page leaves judging the length to the server, but an empty input sends
  // nothing.
  const Case cases[] = {
      {"recovery code trimmed and upper-cased", true, "  abcd-1234 ",
       FakeService::Response::json(200, R"({"access_token":"tok"})"), "ABCD-1234", ""},
      {"three digits and Verify", false, "123",
       FakeService::Response::json(
           200, R"({"detail":[{"msg":"User account is pending administrator approval."}]})"),
       "123", "Your account is pending administrator approval."},
      {"no digits", false, "", FakeService::Response::json(200, "{}"), std::nullopt, ""},
      {"no token, no detail", false, "654321", FakeService::Response::json(200, "{}"), "654321",
       "Verification failed"},
      {"server error", false, "111111",
       FakeService::Response::json(400, R"({"detail":"authenticator_code_invalid"})"), "111111",
       "Verification failed: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the token of a row that signed in, otherwise signedIn() would be true from the
    // start.
    session_->update([](core::SessionState::Fields& f) { f.token.reset(); });
    // Hides the message of the previous row, which the wait for a non-empty message() would
    // otherwise accept as the new one.
    bar_->hideCurrent();
    service_->route("POST", "/totp/verify", c.answer);
    const size_t before = requestsTo("/totp/verify");
    openVerify();
    if (c.recovery) {
      click("totp_toggle_mode");
      EXPECT_EQ(text("totp_instruction"), "Enter a recovery code");
      EXPECT_TRUE(visible("totp_recovery_code_field"));
      EXPECT_FALSE(visible("totp_code_input"));
      type("totp_recovery_code_field", c.entered);
    } else if (!c.entered.empty()) {
      typeDigits("totp_code_input", c.entered);
    }
    // Six digits submit by themselves, so pressing the button too could send them twice. A
    // recovery code is sent only by the button.
    if (c.entered.size() != 6 || c.recovery) click("totp_verify_button");
    if (!c.sent) {
      support::pumpFor(50ms);
      EXPECT_EQ(requestsTo("/totp/verify"), before);
      continue;
    }
    ASSERT_TRUE(support::pumpUntil([&] { return requestsTo("/totp/verify") == before + 1; }));
    EXPECT_EQ(lastBody("/totp/verify")["code"], *c.sent);
    // An empty expected text marks the rows that sign in.
    if (c.shown.empty()) {
      ASSERT_TRUE(support::pumpUntil([&] { return signedIn(); }));
    } else {
      ASSERT_TRUE(support::pumpUntil([&] { return !message().empty(); }));
      // Compares the beginning only, because the row for the server error leaves open what follows
      // "Verification failed: ".
      EXPECT_EQ(message().substr(0, c.shown.size()), c.shown) << message();
      EXPECT_FALSE(signedIn());
      EXPECT_TRUE(visible("totp_verify_button")) << "not busy any more";
    }
  }
}

TEST_F(TwoFactor, SwitchingModesEmptiesBothInputs) {
  openVerify();
  typeDigits("totp_code_input", "12");
  click("totp_toggle_mode");
  type("totp_recovery_code_field", "abc");
  click("totp_toggle_mode");
  EXPECT_EQ(text("totp_toggle_mode"), "Use a recovery code");
  EXPECT_EQ(text("code-box-0"), "");
  // Pressed in code mode with empty boxes. Digits left over from before the switch would go out as
  // a request here.
  click("totp_verify_button");
  click("totp_toggle_mode");
  EXPECT_EQ(text("totp_recovery_code_field"), "");
  support::pumpFor(30ms);
  EXPECT_EQ(requestsTo("/totp/verify"), 0u);
}

TEST_F(TwoFactor, EnrolmentShowsADecodableQrAndTheRecoveryCodesBeforeTheSession) {
  // The second recovery code is a number, not a text, and must still be listed, as "2222".
  service_->route("POST", "/totp/setup/confirm",
                  FakeService::Response::json(
                      200, R"({"access_token":"tok-3","recovery_codes":["AAAA-1111",2222]})"));
  openSetup();
  EXPECT_EQ(text("totp-setup-title"), "Authenticator Setup");
  screenshot("two_factor_setup.png");
  auto* qr = find("totp_qr_code");
  ASSERT_NE(qr, nullptr);
  EXPECT_EQ(gtk_widget_get_allocated_width(qr), 224);
  const auto png = (std::filesystem::path(dir_) / "qr.png").string();
  ASSERT_TRUE(support::saveWidgetPng(qr, png));
  // Reads the picture as drawn on screen, so size, margins and contrast are tested along with the
  // encoding.
  EXPECT_EQ(decodeQr(png), kUri);
  std::filesystem::remove(png);

  typeDigits("totp_setup_code_input", "12345");
  // Unlike the verify page, set-up refuses an incomplete code itself, with a message and no
  // request.
  click("totp_setup_verify_button");
  support::pumpFor(30ms);
  EXPECT_EQ(message(), "Enter the six-digit authenticator code");
  EXPECT_EQ(requestsTo("/totp/setup/confirm"), 0u);
  typeDigits("totp_setup_code_input", "123456");
  ASSERT_TRUE(support::pumpUntil([&] { return find("totp_recovery_codes") != nullptr; }));
  const auto body = lastBody("/totp/setup/confirm");
  // The body has no email. The set-up token travels under the name challenge_token.
  EXPECT_EQ(keysOf(body), (Strings{"code", "challenge_token", "device_context"}));
  EXPECT_EQ(body["challenge_token"], "setup-1");
  EXPECT_EQ(text("totp_recovery_codes"), "AAAA-1111\n2222");
  EXPECT_TRUE(gtk_label_get_selectable(GTK_LABEL(find("totp_recovery_codes"))));
  screenshot("two_factor_recovery_codes.png");
  EXPECT_FALSE(signedIn()) << "the session waits for the codes to be saved";
  // A click outside the dialog lands on the dim layer; this dialog is not dismissible.
  GdkEvent* press = gdk_event_new(GDK_BUTTON_PRESS);
  // gdk_event_free releases the event's window, so the event needs a reference of its own. Without
  // it the layer's window would lose one it still needs.
  press->button.window = GDK_WINDOW(g_object_ref(modals_->get_window()->gobj()));
  press->button.button = 1;
  gtk_widget_event(GTK_WIDGET(modals_->gobj()), press);
  gdk_event_free(press);
  support::pumpFor(30ms);
  EXPECT_NE(find("totp_recovery_codes"), nullptr);
  EXPECT_EQ(modals_->openCount(), 1u);
  // Only this button starts the session, with the token that was received before the codes were
  // shown.
  click("totp_recovery_codes_saved");
  ASSERT_TRUE(support::pumpUntil([&] { return find("home-dashboard") != nullptr; }));
  EXPECT_EQ(session_->token(), "tok-3");
  EXPECT_EQ(navigator_->depth(), 1u);
}

TEST_F(TwoFactor, ProfileModeConfirmsWithTheSessionTokenAndClosesWithTrue) {
  service_->route("POST", "/profile/totp/confirm",
                  FakeService::Response::json(200, R"({"message":"ok","recovery_codes":[]})"));
  // SetUp removed the token, but this mode belongs to a member who is already signed in.
  session_->update([](core::SessionState::Fields& f) { f.token = "member-token"; });
  // Noted before the page opens, so the last check can show that confirming did not begin a new
  // session.
  const auto generation = session_->generation();
  openSetup(/*profileMode=*/true);
  typeDigits("totp_setup_code_input", "246810");
  ASSERT_TRUE(support::pumpUntil([&] { return confirmed_; }));
  EXPECT_EQ(modals_->openCount(), 0u) << "no codes, no dialog";
  EXPECT_EQ(service_->requests().back().header("Authorization"), "Bearer member-token");
  // The bearer token already says who is confirming, so the code alone is enough.
  EXPECT_EQ(keysOf(lastBody("/profile/totp/confirm")), Strings{"code"});
  support::pumpFor(30ms);
  // The page has closed itself and left only the one beneath it.
  EXPECT_EQ(navigator_->depth(), 1u);
  EXPECT_EQ(session_->token(), "member-token") << "no session of its own is started";
  EXPECT_EQ(session_->generation(), generation);
}

TEST(TwoFactorTexts, EveryTextHasItsFourForms) {
  // Walks the table itself, so a text added to kAll is checked without changing this test.
  for (const auto* row : account::two_factor_texts::kAll)
    EXPECT_FALSE(row->en.empty() || row->ms.empty() || row->zhHans.empty() || row->zhHant.empty())
        << row->key;
}

}  // namespace
