// The device risk page under Xvfb against the loopback service: the request it makes, the
// summary, a device card opened, and a failed first load read as an answer without risk.

#include "admin/ui/users/device_risk_screen.h"

#include <gtest/gtest.h>

#include "support/main_loop.h"
#include "support/screens/admin_screen_test.h"

namespace {

using support::FakeService;
using namespace std::chrono_literals;

class DeviceRiskScreenTest : public support::AdminScreenTest {
 protected:
  DeviceRiskScreenTest() : AdminScreenTest("Asia/Kuala_Lumpur") {}
  void open() {
    screen_ = Gtk::make_managed<admin::ui::DeviceRiskScreen>(*scope_, 42, "ann@acme.test",
                                                             [this] { ++backs_; });
    auto* overlay = Gtk::make_managed<Gtk::Overlay>();
    overlay->add(*screen_);
    overlay->add_overlay(*modals_);
    window_->add(*overlay);
    window_->show_all();
    ASSERT_TRUE(support::pumpUntil([&] { return mapped("device_risk_summary"); }));
  }

  admin::ui::DeviceRiskScreen* screen_ = nullptr;
  int backs_ = 0;
};

TEST_F(DeviceRiskScreenTest, ShowsTheSummaryAndADeviceWithItsEvents) {
  if (IsSkipped()) return;
  service_->route("GET", "/admin/users/42/device-risk",
                  FakeService::Response::json(200, R"({"risk_level":"medium","risk_score":41,
      "devices":[{"installation_reference":"inst-7","linked_accounts_30d":3,"os_name":"Linux",
        "events":[{"event_type":"ACCOUNT_REGISTERED","risk_level":"HIGH","risk_score":70,
          "created_at":"2027-01-02 10:00","ip_address":"10.0.0.9",
          "risk_flags":["SECOND_ACCOUNT_SAME_INSTALLATION_30D","odd_flag"]}]},
        {"events":"none"}]})"));
  open();
  const auto request = service_->requests().back();
  EXPECT_EQ(request.rawQuery, "timezone=Asia%2FKuala_Lumpur");
  EXPECT_EQ(request.header("Authorization"), "Bearer admin-token");
  EXPECT_EQ(labelText("device_risk_email"), "ann@acme.test");
  EXPECT_EQ(labelText("device_risk_summary_title"), "Device Risk: Medium Risk");
  EXPECT_EQ(labelText("device_risk_title_0"), "Installation Reference: inst-7");
  EXPECT_EQ(labelText("device_risk_title_1"), "Installation Reference: -");
  EXPECT_FALSE(showing("device_risk_no_activity"));
  auto* card = GTK_EXPANDER(find("device-risk:inst-7"));
  ASSERT_TRUE(card);
  gtk_expander_set_expanded(card, TRUE);
  support::pumpFor(30ms);
  EXPECT_TRUE(mapped("device_risk_event_title_0_0"));
  EXPECT_EQ(labelText("device_risk_event_title_0_0"), "Account registered · High Risk (70)");
  EXPECT_EQ(labelText("device_risk_event_subtitle_0_0"),
            "2027-01-02 10:00\nIP Address: 10.0.0.9\nA second account was registered from this "
            "installation within 30 days.\nodd_flag");
  click("device_risk-back");
  EXPECT_EQ(backs_, 1);
}

TEST_F(DeviceRiskScreenTest, AFailedFirstLoadReadsAsNoRiskAndNoActivity) {
  if (IsSkipped()) return;
  service_->route("GET", "/admin/users/42/device-risk",
                  FakeService::Response::apiError(500, "server_error"));
  open();
  EXPECT_EQ(labelText("device_risk_summary_title"), "Device Risk: No Risk Detected");
  EXPECT_TRUE(labelText("device_risk_summary_score").starts_with("Risk Score: 0\n"));
  EXPECT_TRUE(showing("device_risk_no_activity"));
  EXPECT_TRUE(gtk_widget_get_sensitive(find("device_risk_refresh")));
}

}  // namespace
