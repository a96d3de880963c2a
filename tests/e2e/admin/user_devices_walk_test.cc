// The device installations as an administrator meets them: Settings, Systems, Reporting, User
// Devices; a platform chip chosen by keyboard, another by mouse, and back home, in the four
// languages.

#include <string>

#include "admin/systems/systems_texts.h"
#include "admin/users/user_devices_texts.h"
#include "common/settings_hub/settings_hub_texts.h"
#include "dashboard/home_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace dt = admin::device_texts;
namespace st = common::settings_hub::settings_texts;

// Walks an administrator to the installations page and checks the platform filter from both ends.
// The fake service answers with a single row named after the platform it was asked for, so the row
// on screen shows which filter arrived, and `waitAsked` then compares the exact query. Each
// language's round starts and ends on home, since they all share one sign-in.
class UserDevicesWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that function, so without this
    // line the routes would be set on a fixture that may not be ready.
    if (IsSkipped() || HasFatalFailure()) return;
    serveAnAdministrator();
    service_->route("GET", "/admin/device-installations", [](const FakeService::Request& r) {
      const auto platform = r.query.find("platform");
      // Without a platform in the query the row is the linux one. With `platform=android` it
      // becomes "android · desktop · Ubuntu 24.04", reference "inst-android".
      const std::string shown = platform == r.query.end() ? "linux" : platform->second;
      const json data = json::array({{{"platform", shown},
                                      {"device_type", "desktop"},
                                      {"os_name", "Ubuntu"},
                                      {"os_version", "24.04"},
                                      {"app_version", "2.1.0"},
                                      {"linked_accounts_30d", 2},
                                      {"linked_users", {{{"email", "ann@acme.test"}}}},
                                      {"installation_reference", "inst-" + shown}}});
      // The counts stay the same whatever the filter (5 + 3 + 1 = 9), so a chip such as "ios: 1"
      // can still be found by name after another one was chosen.
      const json summary = {{"total_installations", 9},
                            {"new_installations_24h", 1},
                            {"new_installations_7d", 4},
                            {"by_platform", {{"linux", 5}, {"android", 3}, {"ios", 1}}},
                            {"by_app_version", {{"2.1.0", 9}}}};
      return FakeService::Response::json(
          200, json{{"summary", summary}, {"data", data}, {"total", 9}}.dump());
    });
  }

  // Compares the whole query as sent, so the order of the parameters counts and an extra one
  // fails. It polls a hundred times with 100 ms pauses, about ten seconds. Requests from earlier
  // languages match too; the row awaited before each call is what shows that the current answer
  // arrived.
  bool waitAsked(const std::string& rawQuery) {
    for (int i = 0; i < 100; ++i) {
      for (const auto& r : service_->requests())
        if (r.path == "/admin/device-installations" && r.rawQuery == rawQuery) return true;
      user().settle(100ms);
    }
    return false;
  }
};

TEST_F(UserDevicesWalk, AnAdministratorFiltersTheInstallationsByChipWithKeyboardAndMouse) {
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Settings", 20s)) << user().describeShowing();
  const std::string page1 = "page=1&page_size=50&timezone=UTC";
  inEveryLanguage(dashboard::home_texts::kSettings, [&](const AppLanguage& language) {
    const std::string tag(language.tag);
    auto hub = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.settings, 10s);
    ASSERT_TRUE(hub) << user().describeShowing();
    user().click(hub);
    ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, language.text(st::kSystems)))
        << user().describeShowing();
    user().press("Return");
    auto reporting = user().waitFor(ATSPI_ROLE_PUSH_BUTTON,
                                    language.text(admin::systems_texts::kReporting), 10s);
    ASSERT_TRUE(reporting) << user().describeShowing();
    user().click(reporting);
    ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, language.text(dt::kTitle), 10))
        << "focus on " << user().focused().describe();
    user().press("Return");
    // Put together from the served fields: platform, device type, then system name and version.
    const auto linux = "linux · desktop · Ubuntu 24.04";
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, linux, 10s)) << user().describeShowing();
    EXPECT_TRUE(waitAsked(page1));

    // A chip by keyboard: Tab to it, Space; the focus stays on it once the page is back.
    ASSERT_TRUE(tabTo(ATSPI_ROLE_TOGGLE_BUTTON, "android: 3", 20))
        << "focus on " << user().focused().describe();
    user().press("space");
    const auto android = "android · desktop · Ubuntu 24.04";
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, android, 10s)) << user().describeShowing();
    EXPECT_TRUE(waitAsked(page1 + "&platform=android"));
    // The answer to the filter redraws the page; a keyboard user must not be sent back to its
    // beginning by that.
    EXPECT_EQ(user().focused().name(), "android: 3");

    // Another by mouse: it takes the platform's place.
    auto ios = user().waitFor(ATSPI_ROLE_TOGGLE_BUTTON, "ios: 1", 10s);
    ASSERT_TRUE(ios) << user().describeShowing();
    user().click(ios);
    const auto iosRow = "ios · desktop · Ubuntu 24.04";
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, iosRow, 10s)) << user().describeShowing();
    // The exact comparison also shows that only one platform is sent: a query still carrying
    // android would not match.
    EXPECT_TRUE(waitAsked(page1 + "&platform=ios"));
    seePage("user_devices_" + tag + ".png", ATSPI_ROLE_LABEL, iosRow);

    // Back: the devices, Reporting, Systems, the hub.
    for (int i = 0; i < 4; ++i) user().press("Escape");
    // One Escape for each level opened on the way in. Reaching home is needed, because the next
    // language looks for its Settings button there.
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.settings, 10s))
        << "not back home; showing:\n"
        << user().describeShowing();
  });
}

}  // namespace
}  // namespace e2e
