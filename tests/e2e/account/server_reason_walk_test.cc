// A server that answers with no more than an HTTP reason ("Not Found") is never quoted: the
// member reads the failure in the chosen language, after a language change and on Active
// Devices.

#include <string>

#include "e2e/hub_walk.h"

namespace e2e {
namespace {

class ServerReasonWalk : public HubWalk {
 protected:
  // No showing text quotes the server's reason.
  void expectNoReason(const std::string& page) {
    for (auto& element : user().showing()) {
      const auto said = element.name() + " " + element.text();
      EXPECT_EQ(said.find("Not Found"), std::string::npos) << page << ": " << element.describe();
    }
  }
};

TEST_F(ServerReasonWalk, LanguageChangeAndActiveDevicesSayTheFailureInMalay) {
  const auto notFound = FakeService::Response::json(404, R"({"detail":"Not Found"})");
  service_->route("PUT", "/profile/locale", notFound);
  service_->route("GET", "/sessions", notFound);
  service_->route("GET", "/company/premium-offer", FakeService::Response::json(200, "{}"));
  if (!signInToHub()) return;
  auto row = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, "Language:", 5s);
  ASSERT_TRUE(row) << user().describeShowing();
  user().click(row);
  auto malay = user().waitFor(ATSPI_ROLE_RADIO_MENU_ITEM, "Bahasa Malaysia", 3s);
  ASSERT_TRUE(malay) << user().describeShowing();
  user().activate(malay);

  auto toast = user().waitForContaining(ATSPI_ROLE_LABEL, "Permintaan gagal dengan status 404", 5s);
  EXPECT_TRUE(toast) << user().describeShowing();
  if (toast) {
    EXPECT_EQ(toast.text(), "Ralat: Permintaan gagal dengan status 404");
  }
  EXPECT_TRUE(user().screenshot(screenshotPath("server_reason_locale_ms.png")));
  expectNoReason("after the language change");

  auto devices = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Peranti Aktif", 3s);
  ASSERT_TRUE(devices) << user().describeShowing();
  user().click(devices);
  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "Permintaan gagal dengan status 404", 5s))
      << user().describeShowing();
  EXPECT_TRUE(user().screenshot(screenshotPath("server_reason_devices_ms.png")));
  expectNoReason("Active Devices");
}

}  // namespace
}  // namespace e2e
