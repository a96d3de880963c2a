// The sign-up approval page in a real window against the loopback service: the platform note, the
// switch that moves only with the answer, every control off while a decision runs, and the
// question before a rejection.

#include "company/ui/setup/signup_approval_screen.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "support/main_loop.h"
#include "support/screens/screen_test.h"
#include "support/screens/widgets.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;

// Puts the sign-up approval screen in a real GTK window and drives it by widget name, while a fake
// service answers its requests. `open` routes the first GET, builds the window and waits for the
// row of user 3; the tests then press widgets and read back their state or the service's request
// list. Answers reach the screen through the main loop, so it has to be pumped between an action
// and the check of its result.
constexpr char kPath[] = "/company/registration";

// The one pending account has id 3, which is why the row widgets end in `_3`. Its name differs
// from its e-mail, so the name gets a widget of its own.
json registration(bool platform, bool approval = false) {
  return {{"requires_approval", approval},
          {"platform", platform},
          {"pending", json::array({json{{"user_id", 3}, {"email", "a@x.io"}, {"name", "Ann"}}})}};
}

class SignUpApprovalScreenTest : public support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    session_->update([](core::SessionState::Fields& f) {
      f.token = "owner-token";
      f.tenantType = "COMPANY";
      f.tenantRole = "OWNER";
    });
  }
  void TearDown() override {
    // The window goes before the base class tears down, because its overlay still holds `modals_`.
    window_.reset();
    ScreenTest::TearDown();
  }
  company::ui::SignUpApprovalScreen& open(const json& first) {
    service_->route("GET", kPath, FakeService::Response::json(200, first.dump()));
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(900, 700);
    auto* overlay = Gtk::make_managed<Gtk::Overlay>();
    screen_ = std::make_unique<company::ui::SignUpApprovalScreen>(*scope_);
    overlay->add(*screen_);
    // Dialogs lie over the screen inside the same window, so `widget` finds them too.
    overlay->add_overlay(*modals_);
    window_->add(*overlay);
    window_->show_all();
    // This button comes only with the answer, so it marks the end of the load. ASSERT cannot be
    // used in a function that returns a value.
    EXPECT_TRUE(support::pumpUntil([&] { return widget("company_signup_approve_3"); }, 10s));
    return *screen_;
  }
  GtkWidget* widget(const char* name) {
    return support::findWidget(GTK_WIDGET(window_->gobj()), name);
  }
  // A missing widget also counts as not sensitive. Only the widget's own flag is read, not that of
  // its parents.
  bool sensitive(const char* name) {
    auto* w = widget(name);
    return w && gtk_widget_get_sensitive(w);
  }
  void click(const char* name) {
    auto* w = widget(name);
    ASSERT_TRUE(w) << name;
    // Emits the signal directly, so the handler runs even when the button is insensitive.
    gtk_button_clicked(GTK_BUTTON(w));
  }

  std::unique_ptr<Gtk::Window> window_;
  std::unique_ptr<company::ui::SignUpApprovalScreen> screen_;
};

TEST_F(SignUpApprovalScreenTest, ThePlatformNoteShowsOnlyForThePlatformCompany) {
  for (const bool platform : {true, false}) {
    SCOPED_TRACE(platform);
    open(registration(platform));
    EXPECT_EQ(widget("company_signup_platform_note") != nullptr, platform);
    EXPECT_TRUE(widget("company_signup_name_3")) << "a name other than the e-mail";
    window_.reset();
    screen_.reset();
  }
}

TEST_F(SignUpApprovalScreenTest, TheSwitchTurnsOnOnlyWithTheAnswer) {
  open(registration(false));
  auto slow = FakeService::Response::json(200, registration(false, true).dump());
  // At 200 ms the answer is still out when the checks run after 50 ms.
  slow.delay = 200ms;
  service_->route("PUT", kPath, slow);
  auto* toggle = GTK_SWITCH(widget("company_signup_requires_approval"));
  ASSERT_TRUE(toggle);
  gtk_switch_set_active(toggle, TRUE);
  support::pumpFor(50ms);
  // Looked up again, since the screen may have rebuilt its widgets and left the old pointer
  // dangling.
  toggle = GTK_SWITCH(widget("company_signup_requires_approval"));
  EXPECT_FALSE(gtk_switch_get_active(toggle));
  EXPECT_FALSE(sensitive("company_signup_requires_approval")) << "busy";
  EXPECT_FALSE(sensitive("company_signup_approve_3"));
  EXPECT_FALSE(sensitive("company_signup_reject_3"));
  ASSERT_TRUE(
      support::pumpUntil([&] { return sensitive("company_signup_requires_approval"); }, 10s));
  EXPECT_TRUE(gtk_switch_get_active(GTK_SWITCH(widget("company_signup_requires_approval"))));
}

TEST_F(SignUpApprovalScreenTest, RejectAsksAndCancelSendsNothing) {
  open(registration(false));
  click("company_signup_reject_3");
  ASSERT_TRUE(support::pumpUntil([&] { return widget("company_signup_reject_cancel"); }, 5s));
  auto* question = widget("company_signup_reject_question");
  ASSERT_TRUE(question);
  EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(question)),
               "Reject a@x.io? The account stays switched off.");
  click("company_signup_reject_cancel");
  // Gives a request sent by mistake time to arrive before the count.
  support::pumpFor(100ms);
  EXPECT_EQ(service_->requestCount(), 1u) << "the load alone";
  EXPECT_EQ(modals_->openCount(), 0u);
}

}  // namespace

namespace {

TEST_F(SignUpApprovalScreenTest, RefreshWaitsForTheLoadItStarted) {
  open(registration(false));
  const auto asked = [&] {
    std::size_t n = 0;
    // Each comparison adds 0 or 1, so only loads of this path are counted.
    for (const auto& r : service_->requests()) n += r.method == "GET" && r.path == kPath;
    return n;
  };
  const auto before = asked();
  auto slow = FakeService::Response::json(200, registration(false).dump());
  slow.delay = 400ms;
  service_->route("GET", kPath, slow);
  ASSERT_TRUE(sensitive("company_signup_reload"));
  click("company_signup_reload");
  EXPECT_FALSE(sensitive("company_signup_reload"));
  // The press reaches the handler although the button is off, so the screen itself must ignore it.
  click("company_signup_reload");
  ASSERT_TRUE(support::pumpUntil([&] { return sensitive("company_signup_reload"); }, 10s));
  EXPECT_EQ(asked(), before + 1) << "the second press sent nothing";
  EXPECT_NE(widget("company_signup_approve_3"), nullptr);
}

}  // namespace
