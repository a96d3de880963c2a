// The application in a real engine view and window with the real window-manager plugin, under
// Xvfb: the first screen, the window title, the close flow, the expiry path, and the
// configuration error screen of a build without a usable server.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/rest/failure_hooks.h"
#include "core/ui/application.h"
#include "core/ui/configuration_error_app.h"
#include "platform/storage/preference_store.h"
#include "support/main_loop.h"
#include "support/screens/in_view_test.h"
#include "support/screens/widgets.h"

namespace {

using namespace std::chrono_literals;

// Runs the application on a manual clock, with single start-up and close steps replaced through
// the seams in options_. A test fills options_ first and then calls start(), because the options
// are handed over there. After that it finds widgets by name and pumps the main loop until the
// expected state is reached, since most effects arrive through that loop. Time limits pass only
// when clock_ is advanced, so they are checked to the millisecond. window_ turning null is how a
// test sees that the window is gone.
class AppInView : public support::InViewTest {
 protected:
  void SetUp() override {
    InViewTest::SetUp();
    // A skip in the base SetUp ends only that call, so it is asked for here before a window is
    // opened.
    if (IsSkipped()) return;
    // As the host does: the window is shown on the first frame, never before.
    openWindow(1280, 720);
  }

  void start() { startApp(options_); }
  void screenshot(const char* name) {
    support::pumpFor(100ms);
    EXPECT_TRUE(support::saveWidgetPng(window_, support::screenshotPath(name)));
  }
};

TEST_F(AppInView, SignedOutItShowsTheSignInPageAndClosesWithin250MsOfASilentServer) {
  int serverCloses = 0;
  // The callback is dropped without being called, so only the deadline can let the close go on.
  options_.seams.closeServerSession = [&](core::SessionState&, std::function<void()>) {
    ++serverCloses;  // a server that never answers
  };
  start();
  EXPECT_NE(find("root"), nullptr);
  EXPECT_NE(find("sign-in-page"), nullptr);
  EXPECT_EQ(find("home-dashboard"), nullptr);
  EXPECT_TRUE(support::pumpUntil([&] { return title() == "Vantyr"; })) << title();
  screenshot("root_signed_out.png");

  gtk_window_close(GTK_WINDOW(window_));  // what the close button does
  ASSERT_TRUE(support::pumpUntil([&] { return serverCloses == 1; }));
  // The clock stops at 249 ms, and 50 ms of real pumping gives a close that comes too early the
  // time to show. The 1 ms added below makes it 250.
  clock_->advance(249ms);
  support::pumpFor(50ms);
  EXPECT_NE(window_, nullptr) << "destroyed before the server had its 250 ms";
  clock_->advance(1ms);
  EXPECT_TRUE(support::pumpUntil([&] { return window_ == nullptr; }, 2s));
  EXPECT_EQ(serverCloses, 1);
  EXPECT_FALSE(host_->failure.has_value());
}

TEST_F(AppInView, ARestoredCompanySessionShowsTheDashboardAndItsExpiryReturnsToSignIn) {
  // Stored before start() so that the application comes up in Malay, which the expiry text below
  // relies on.
  platform::PreferenceStore::open(options_.preferenceFile)->set("locale_tag", "ms");
  options_.seams.restoreSession = [](core::AppRuntime& runtime, core::AppSeams::Done done) {
    runtime.session->update([](core::SessionState::Fields& f) {
      f.token = "restored";
      f.tenantType = "COMPANY";
      f.tenantId = 5;
      f.tenantName = "Acme";
    });
    done({});
  };
  // The brand's name differs from the session's tenantName "Acme", so the title shows which of the
  // two was used.
  options_.seams.fetchCompanyBrand = [](core::AppRuntime&, const std::string&, auto done) {
    done(nlohmann::json{{"company_name", "Acme Trading"}});
  };
  int releaseChecks = 0;
  options_.seams.runReleaseCheck = [&](core::AppRuntime&) { ++releaseChecks; };
  start();
  EXPECT_NE(find("home-dashboard"), nullptr);
  EXPECT_EQ(find("sign-in-page"), nullptr);
  EXPECT_TRUE(support::pumpUntil([&] { return title() == "Acme Trading"; })) << title();
  EXPECT_TRUE(support::pumpUntil([&] { return releaseChecks == 1; }));

  // Asserted first because calling an empty std::function throws.
  ASSERT_TRUE(core::failureHooks().onUnauthorized);
  core::failureHooks().onUnauthorized();  // a 401 from any request
  ASSERT_TRUE(support::pumpUntil([&] { return find("sign-in-page") != nullptr; }));
  EXPECT_EQ(find("home-dashboard"), nullptr);
  auto* text = find("message-bar-text");
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(text)),
               "Sesi anda telah tamat tempoh. Sila log masuk semula.");
  EXPECT_TRUE(support::pumpUntil([&] { return title() == "Vantyr"; })) << "the brand is dropped";
  screenshot("session_expired.png");
  // The hidden bar is expected straight after the advance, with no pumping in between.
  clock_->advance(4s);
  EXPECT_FALSE(gtk_widget_get_visible(find("message-bar")));
  // The way back to the sign-in page must not start a second release check.
  EXPECT_EQ(releaseChecks, 1);
}

TEST_F(AppInView, PreferencesThatCannotBeSavedAreSaidOnceOnScreen) {
  // Where the preferences' folder should be, a file: nothing can be made there.
  const auto blocker = options_.preferenceFile.parent_path() / "not-a-folder";
  // Only the parent folder is made. The next line creates the blocker as a plain file, so a path
  // below it can be neither created nor opened.
  std::filesystem::create_directories(blocker.parent_path());
  std::ofstream(blocker) << "in the way";
  options_.preferenceFile = blocker / "preferences.sqlite3";
  start();
  EXPECT_NE(find("sign-in-page"), nullptr) << "the app starts all the same";
  ASSERT_TRUE(support::pumpUntil([&] {
    auto* bar = find("message-bar");
    return bar && gtk_widget_get_visible(bar);
  }));
  EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(find("message-bar-text"))),
               "Your settings cannot be saved on this computer right now, so changes will not be "
               "kept.");
  screenshot("preferences_not_kept.png");
  clock_->advance(4s);
  support::pumpFor(100ms);
  EXPECT_FALSE(gtk_widget_get_visible(find("message-bar"))) << "said once";
}

TEST_F(AppInView, ABuildWithoutAUsableServerShowsOnlyTheConfigurationErrorAndClosesAtOnce) {
  // A well-formed address whose only fault is the scheme, http in place of https.
  options_.buildServerAddress = "http://api.example.test";
  start();
  auto* text = find("configuration-error-text");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::string(gtk_label_get_text(GTK_LABEL(text))),
            std::string(core::ui::kConfigurationErrorHeading) +
                "\n\nBASE_URL \"http://api.example.test\" is not an HTTPS address. Release builds "
                "must set the build setting BASE_URL to the https address of the server.");
  EXPECT_EQ(find("root"), nullptr);
  EXPECT_FALSE(core::failureHooks().onUnauthorized) << "no later step ran";
  screenshot("configuration_error.png");

  // The clock is not advanced here, so the window has to go without the 250 ms wait for a server.
  gtk_window_close(GTK_WINDOW(window_));  // the interception was never switched on
  EXPECT_TRUE(support::pumpUntil([&] { return window_ == nullptr; }, 2s));
  EXPECT_FALSE(host_->failure.has_value());
}

}  // namespace
