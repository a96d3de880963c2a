// Announcements as a company owner meets them from Settings, by keyboard, in each language: the
// stored scroll speed, a new announcement written and shared (first in the list, the field
// empty again), its switch turned off, and the way back home.

#include <atomic>
#include <memory>
#include <string>

#include "alerts/admin/announcements_admin_texts.h"
#include "common/settings_hub/settings_hub_texts.h"
#include "dashboard/home_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace at = alerts::announcements_admin_texts;

// Drives the company's announcements page against canned service routes and checks both what the
// page shows and what it sends. SetUp registers the routes before the test calls start(), and
// walkTheAnnouncements makes one round trip from home and back, once per language. The POST route
// counts each share in shared_, which the walk compares before and after its key press. The list
// route's answer never changes, so the row for id 9 can come only from the POST's answer, and the
// PUT route then answers for that same id.
class AnnouncementsAdminWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that function, so it is checked
    // again here before service_ is used.
    if (IsSkipped() || HasFatalFailure()) return;
    serveCompanyRole("OWNER");
    service_->route("GET", "/company/announcements",
                    FakeService::Response::json(
                        200, R"([{"id":3,"message":"Maintenance on Sunday","is_enabled":true}])"));
    service_->route("GET", "/company/announcement-settings",
                    FakeService::Response::json(200, R"({"announcement_ticker_speed":60})"));
    // The handler captures a copy of the pointer, not the fixture, so the counter lives as long as
    // the route does.
    auto shared = shared_;
    service_->route("POST", "/company/announcements", [shared](const FakeService::Request& r) {
      ++*shared;
      auto body = json::parse(r.body, nullptr, false);
      return FakeService::Response::json(
          200,
          json{{"id", 9}, {"message", body.value("message", "")}, {"is_enabled", true}}.dump());
    });
    // The path's 9 is the id the POST route hands out, and the message repeats the text the walk
    // types, because the row is looked up by that name. A body without is_enabled is answered with
    // true, so the switch would stay on and the walk would fail.
    service_->route("PUT", "/company/announcements/9/enabled", [](const FakeService::Request& r) {
      auto body = json::parse(r.body, nullptr, false);
      return FakeService::Response::json(200, json{{"id", 9},
                                                   {"message", "Markets open at nine"},
                                                   {"is_enabled", body.value("is_enabled", true)}}
                                                  .dump());
    });
  }

  void walkTheAnnouncements(const AppLanguage& lang) {
    const std::string tag = lang.tag;
    auto settings = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, lang.settings, 20s);
    ASSERT_TRUE(settings) << user().describeShowing();
    user().click(settings);
    const auto row = lang.text(common::settings_hub::settings_texts::kAnnouncements);
    auto entry = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, row, 10s);
    ASSERT_TRUE(entry) << user().describeShowing();
    user().click(entry);

    // The number is the one the settings route serves, joined directly to the translated unit.
    const auto speed = "60" + lang.text(at::kPxPerSecond);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, speed, 10s)) << user().describeShowing();
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Maintenance on Sunday", 10s))
        << user().describeShowing();
    seePage("announcements_admin_" + tag + ".png", ATSPI_ROLE_LABEL, speed);

    // Write and share by keyboard.
    ASSERT_TRUE(tabTo(ATSPI_ROLE_TEXT, lang.text(at::kMessage), 40)) << user().focused().describe();
    user().type("Markets open at nine");
    // The counter runs on across languages, so it is read just before the key press: if the first
    // pass shared once, the second starts at 1 and expects 2.
    const int before = shared_->load();
    ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, lang.text(at::kShare), 10))
        << user().focused().describe();
    user().press("space");
    ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, lang.text(at::kShared), 10s))
        << user().describeShowing();
    // Equality, not "at least", also catches one press sending two requests.
    EXPECT_EQ(shared_->load(), before + 1);
    auto added = user().waitFor(ATSPI_ROLE_TOGGLE_BUTTON, "Markets open at nine", 10s);
    ASSERT_TRUE(added) << user().describeShowing();
    EXPECT_TRUE(added.has(ATSPI_STATE_CHECKED));
    EXPECT_EQ(user().find(ATSPI_ROLE_TEXT, lang.text(at::kMessage)).text(), "")
        << "the field keeps the shared text";

    // Its switch off by keyboard: the server's answer moves it.
    ASSERT_TRUE(tabTo(ATSPI_ROLE_TOGGLE_BUTTON, "Markets open at nine", 20))
        << user().focused().describe();
    user().press("space");
    // The answer makes the row anew: the switch is looked up again.
    const auto off = [&] {
      // A row missing while it is being remade counts as not yet off, so the wait goes on. It
      // lasts up to 50 rounds of 100 ms, about five seconds.
      auto now = user().find(ATSPI_ROLE_TOGGLE_BUTTON, "Markets open at nine");
      return now && !now.has(ATSPI_STATE_CHECKED);
    };
    for (int i = 0; i < 50 && !off(); ++i) user().settle(100ms);
    EXPECT_TRUE(off()) << "the switch stays on; showing:\n" << user().describeShowing();
    seePage("announcements_admin_shared_" + tag + ".png", ATSPI_ROLE_TOGGLE_BUTTON,
            "Markets open at nine");

    // Each Escape leaves one page, and the wait between them keeps the second from being pressed
    // before Settings shows. The walk must end at home, where the next language looks for the
    // Settings button.
    user().press("Escape");
    ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, row, 10s))
        << "not back in Settings; showing:\n"
        << user().describeShowing();
    user().press("Escape");
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, lang.settings, 10s))
        << "not back home; showing:\n"
        << user().describeShowing();
  }

  std::shared_ptr<std::atomic<int>> shared_ = std::make_shared<std::atomic<int>>(0);
};

TEST_F(AnnouncementsAdminWalk, ACompanyOwnerSharesAndSwitchesAnAnnouncementInFourLanguages) {
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  inEveryLanguage(dashboard::home_texts::kSettings,
                  [&](const AppLanguage& lang) { walkTheAnnouncements(lang); });
  for (const auto& r : service_->requests())
    if (r.path.starts_with("/company/announcement")) {
      EXPECT_EQ(r.header("Authorization"), "Bearer tok-1") << r.path;
    }
}

}  // namespace
}  // namespace e2e
