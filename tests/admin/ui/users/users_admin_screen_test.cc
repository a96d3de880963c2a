// The Users page under Xvfb against the loopback service: the badges and buttons each account
// shows, a confirmed and a dismissed action, and a long list whose rows are made as they come
// into view.

#include "admin/ui/users/users_admin_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ui/controls/app_chip.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"

namespace {

using nlohmann::json;
using support::FakeService;
using namespace std::chrono_literals;

void chipLabels(Gtk::Widget& widget, std::vector<std::string>& labels) {
  if (auto* chip = dynamic_cast<common::ui::AppChip*>(&widget)) {
    labels.push_back(chip->config().label);
    return;
  }
  if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
    for (auto* child : container->get_children()) chipLabels(*child, labels);
}

class UsersAdminScreenTest : public support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    session_->update([](core::SessionState::Fields& f) {
      f.token = "admin-token";
      f.isAdmin = true;
    });
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(1280, 720);
  }
  void TearDown() override {
    window_.reset();
    ScreenTest::TearDown();
  }
  void serve(const json& users) {
    service_->route("GET", "/admin/users", FakeService::Response::json(200, users.dump()));
  }
  void open(std::string search = "") {
    screen_ = Gtk::make_managed<admin::ui::UsersAdminScreen>(
        *scope_, std::move(search), [] {},
        admin::ui::UsersAdminScreen::Pages{
            .deviceRisk =
                [this](common::ui::AppScope&, std::int64_t id, const std::string& email,
                       std::function<void()>) {
                  opened_.push_back(std::to_string(id) + " " + email);
                  return std::make_unique<Gtk::Label>("risk");
                },
            .auditLog = {}});
    auto* overlay = Gtk::make_managed<Gtk::Overlay>();
    overlay->add(*screen_);
    overlay->add_overlay(*modals_);
    window_->add(*overlay);
    window_->show_all();
    ASSERT_TRUE(support::pumpUntil([&] { return !screen_->state().busy(); }));
    support::pumpFor(50ms);
  }
  std::vector<std::string> badges(const std::string& suffix) {
    std::vector<std::string> labels;
    if (auto* row = find("users_admin_badges_" + suffix)) chipLabels(*Glib::wrap(row), labels);
    return labels;
  }
  std::string tooltip(const std::string& name) {
    auto* widget = find(name);
    if (!widget) return "(none)";
    gchar* text = gtk_widget_get_tooltip_text(widget);
    std::string out = text ? text : "";
    g_free(text);
    return out;
  }

  admin::ui::UsersAdminScreen* screen_ = nullptr;
  std::vector<std::string> opened_;
};

TEST_F(UsersAdminScreenTest, EachAccountShowsItsStateAsBadgesAndOnlyTheButtonsItTakes) {
  if (IsSkipped()) return;
  serve(json::array({{{"id", 1},
                      {"email", "root@acme.test"},
                      {"is_admin", true},
                      {"is_subadmin", true},
                      {"is_active", true},
                      {"totp_enabled", true}},
                     {{"id", 2},
                      {"email", "free@acme.test"},
                      {"is_vip", 2},
                      {"telegram_subscribed", true},
                      {"expired_on", "2026-03-04T05:06:07"},
                      {"device_risk_level", "low"},
                      {"device_risk_score", 3},
                      {"approval_pending", true}},
                     {{"id", "3"}, {"email", "text@acme.test"}, {"is_vip", true}},
                     "not a record"}));
  open(" root ");
  EXPECT_EQ(service_->requests().back().rawQuery, "search=root");
  EXPECT_EQ(gtk_entry_get_text(GTK_ENTRY(find("users_admin_search"))), std::string("root"));
  EXPECT_TRUE(mapped("users_admin_clear_filters"));

  EXPECT_EQ(badges("1"), (std::vector<std::string>{"Active", "Administrator", "SubAdmin",
                                                   "Authenticator enabled"}));
  EXPECT_FALSE(find("user_subadmin_1")) << "no SubAdmin button for an administrator";
  EXPECT_TRUE(mapped("user_reset_totp_1"));
  EXPECT_EQ(tooltip("user_vip_1"), "Grant PREMIUM");

  EXPECT_EQ(badges("2"), (std::vector<std::string>{"In-Active", "User", "Telegram", "Free",
                                                   "Waiting for Approval", "Low Risk (3)"}));
  EXPECT_EQ(labelText("users_admin_expiry_2"), "Expires on: 2026-03-04 05:06 UTC");
  EXPECT_EQ(tooltip("user_vip_2"), "Remove PREMIUM");
  EXPECT_EQ(tooltip("user_subadmin_2"), "Grant SubAdmin");
  EXPECT_EQ(tooltip("user_active_2"), "Activate User");
  EXPECT_FALSE(find("user_reset_totp_2"));

  EXPECT_EQ(badges("row2"), (std::vector<std::string>{"In-Active", "User", "PREMIUM"}));
  EXPECT_EQ(labelText("users_admin_expiry_row2"), "Expires on: Not set");
  EXPECT_FALSE(find("users_admin_row_row3")) << "an element that is no record shows nothing";

  click("user_device_risk_row2");
  click("user_device_risk_2");
  EXPECT_EQ(opened_, std::vector<std::string>{"2 free@acme.test"}) << "a text id opens nothing";
}

TEST_F(UsersAdminScreenTest, AConfirmedGrantSendsItsBodyAndADismissedOneSendsNothing) {
  if (IsSkipped()) return;
  serve(json::array({{{"id", 5}, {"email", "ann@acme.test"}, {"is_active", true}}}));
  service_->route("PUT", "/admin/users/5/vip",
                  FakeService::Response::json(
                      200, R"({"id":5,"email":"ann@acme.test","is_active":true,"is_vip":1})"));
  open();
  EXPECT_FALSE(mapped("users_admin_clear_filters"));
  const auto before = service_->requestCount();
  click("user_vip_5");
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("users_admin_dialog_yes"); }));
  EXPECT_EQ(labelText("users_admin_dialog_text"),
            "Grant PREMIUM access to ann@acme.test? This allows up to 20 coins.");
  modals_->close();
  support::pumpFor(50ms);
  EXPECT_EQ(service_->requestCount(), before) << "dismissed: nothing sent";

  click("user_vip_5");
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("users_admin_dialog_yes"); }));
  click("users_admin_dialog_yes");
  ASSERT_TRUE(support::pumpUntil([&] { return tooltip("user_vip_5") == "Remove PREMIUM"; }));
  const auto sent = service_->requests().back();
  EXPECT_EQ(sent.method, "PUT");
  EXPECT_EQ(sent.body, R"({"is_vip":1})");
  EXPECT_TRUE(sent.header("Content-Type").value_or("").starts_with("application/json"));
  EXPECT_EQ(badges("5"), (std::vector<std::string>{"Active", "User", "PREMIUM"}));
}

TEST_F(UsersAdminScreenTest, ALongListMakesItsRowsAsTheyComeIntoView) {
  if (IsSkipped()) return;
  json users = json::array();
  for (int i = 1; i <= 2000; ++i)
    users.push_back({{"id", i}, {"email", "u" + std::to_string(i) + "@acme.test"}});
  serve(users);
  open();
  const auto first = screen_->builtRows();
  EXPECT_GE(first, admin::ui::UsersAdminScreen::kFirstRows);
  EXPECT_LT(first, 200u) << "not the whole list at once";
  auto adjustment = screen_->scroller().get_vadjustment();
  for (int step = 0; step < 5; ++step) {
    adjustment->set_value(adjustment->get_upper() - adjustment->get_page_size());
    support::pumpFor(30ms);
  }
  EXPECT_GT(screen_->builtRows(), first);
  EXPECT_TRUE(find("users_admin_row_" + std::to_string(screen_->builtRows())));
  EXPECT_FALSE(find("users_admin_row_2000"));
}

}  // namespace
