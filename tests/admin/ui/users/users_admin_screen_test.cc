// The Users page under Xvfb against the loopback service: the badges and buttons each account
// shows, a confirmed and a dismissed action, and a long list whose few rows are set to the
// accounts about the view as it is scrolled or tabbed along.

#include "admin/ui/users/users_admin_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "common/ui/controls/app_chip.h"
#include "support/main_loop.h"
#include "support/screens/admin_screen_test.h"
#include "support/screens/widgets.h"

namespace {

using nlohmann::json;
using support::FakeService;
using namespace std::chrono_literals;

void chipLabels(Gtk::Widget& widget, std::vector<std::string>& labels) {
  if (!widget.get_visible()) return;
  if (auto* chip = dynamic_cast<common::ui::AppChip*>(&widget)) {
    labels.push_back(chip->config().label);
    return;
  }
  if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
    for (auto* child : container->get_children()) chipLabels(*child, labels);
}

class UsersAdminScreenTest : public support::AdminScreenTest {
 protected:
  UsersAdminScreenTest() : AdminScreenTest("", 1280, 720) {}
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
  serve(json::array({{{"id", 5}, {"email", "ann@acme.test"}, {"is_active", true}},
                     {{"id", 6}, {"email", "bob@acme.test"}}}));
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
  const auto set = screen_->builtRows();
  click("users_admin_dialog_yes");
  ASSERT_TRUE(support::pumpUntil([&] { return tooltip("user_vip_5") == "Remove PREMIUM"; }));
  EXPECT_EQ(screen_->builtRows(), set + 1) << "only the replaced account's row is set again";
  EXPECT_EQ(tooltip("user_vip_6"), "Grant PREMIUM");
  const auto sent = service_->requests().back();
  EXPECT_EQ(sent.method, "PUT");
  EXPECT_EQ(sent.body, R"({"is_vip":1})");
  EXPECT_TRUE(sent.header("Content-Type").value_or("").starts_with("application/json"));
  EXPECT_EQ(badges("5"), (std::vector<std::string>{"Active", "User", "PREMIUM"}));
}

json manyUsers(int count) {
  json users = json::array();
  for (int i = 1; i <= count; ++i)
    users.push_back({{"id", i},
                     {"email", "u" + std::to_string(i) + "@acme.test"},
                     {"is_vip", i % 3 == 0},
                     {"totp_enabled", i % 4 == 0}});
  return users;
}

// What a keyboard user meets on account `id`'s row, in Tab order.
std::vector<std::string> rowStops(int id) {
  const auto n = std::to_string(id);
  std::vector<std::string> stops{"user_device_risk_" + n, "user_audit_log_" + n};
  if (id % 4 == 0) stops.push_back("user_reset_totp_" + n);
  for (const char* name : {"user_vip_", "user_subadmin_", "user_active_"})
    stops.push_back(name + n);
  return stops;
}

struct Placed {
  int id, y, height;
};

class UsersAdminListTest : public UsersAdminScreenTest {
 protected:
  // The rows standing in the list, top to bottom.
  std::vector<Placed> placed() {
    std::vector<Placed> rows;
    const std::string prefix = "users_admin_row_";
    for (auto* child : list().get_children()) {
      if (!child->get_visible()) continue;
      const auto name = child->get_name().raw();
      EXPECT_TRUE(name.starts_with(prefix)) << name;
      if (!name.starts_with(prefix)) continue;
      const auto box = child->get_allocation();
      rows.push_back({std::stoi(name.substr(prefix.size())), box.get_y(), box.get_height()});
    }
    std::ranges::sort(rows, {}, &Placed::y);
    return rows;
  }
  // One account after another, with no gap and no overlap, from the view's top to its foot.
  bool settled(const std::vector<Placed>& rows) {
    if (rows.empty()) return false;
    for (std::size_t i = 1; i < rows.size(); ++i)
      if (rows[i].id != rows[i - 1].id + 1 || rows[i].y != rows[i - 1].y + rows[i - 1].height)
        return false;
    const double top = adjustment()->get_value(), page = adjustment()->get_page_size();
    return rows.front().y <= top &&
           rows.back().y + rows.back().height >= std::min(top + page, adjustment()->get_upper());
  }
  Gtk::Container& list() {
    return *dynamic_cast<Gtk::Container*>(Glib::wrap(find("users_admin_list")));
  }
  Glib::RefPtr<Gtk::Adjustment> adjustment() { return screen_->scroller().get_vadjustment(); }
  std::string tab(GtkDirectionType direction) {
    auto name = support::moveFocus(GTK_WIDGET(window_->gobj()), direction);
    support::pumpFor(2ms);
    return name;
  }
  // The focused control's row lies within the view.
  bool focusInView() {
    auto* focus = window_->get_focus();
    if (!focus) return false;
    int x = 0, y = 0;
    if (!focus->translate_coordinates(screen_->scroller(), 0, 0, x, y)) return false;
    return y >= 0 &&
           y + focus->get_allocated_height() <= screen_->scroller().get_allocated_height();
  }
};

TEST_F(UsersAdminListTest, AFewRowsStandForTheAccountsAboutTheViewWhereverItIsScrolled) {
  if (IsSkipped()) return;
  serve(manyUsers(2000));
  open();
  const auto first = screen_->builtRows();
  EXPECT_GT(first, 4u);
  EXPECT_LT(first, 60u) << "not the whole list at once";
  for (const double at : {0.5, 1.0, 0.25, 0.0}) {
    adjustment()->set_value(at * (adjustment()->get_upper() - adjustment()->get_page_size()));
    // Rows coming into view are measured and the rest moved over a few turns of the loop.
    support::pumpUntil([&] { return settled(placed()); }, 5s);
    const double top = adjustment()->get_value(), page = adjustment()->get_page_size();
    const auto rows = placed();
    ASSERT_FALSE(rows.empty()) << at;
    for (std::size_t i = 1; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].id, rows[i - 1].id + 1) << at << ": one account after another";
      EXPECT_EQ(rows[i].y, rows[i - 1].y + rows[i - 1].height) << at << ": no gap, no overlap";
    }
    EXPECT_LE(rows.front().y, top) << at;
    EXPECT_GE(rows.back().y + rows.back().height, std::min(top + page, adjustment()->get_upper()))
        << at;
    EXPECT_LT(list().get_children().size(), 60u) << at << ": the rows are kept, not made anew";
  }
  EXPECT_GT(screen_->builtRows(), first);
  EXPECT_GT(adjustment()->get_upper(), 2000.0 * 40) << "the scroll range stands for every account";

  adjustment()->set_value(adjustment()->get_upper());
  support::pumpFor(50ms);
  EXPECT_TRUE(mapped("users_admin_row_2000"));
  EXPECT_EQ(placed().back().y + placed().back().height, adjustment()->get_upper());
  EXPECT_FALSE(find("users_admin_row_1")) << "its row stands for another account now";
  EXPECT_EQ(badges("1998"), (std::vector<std::string>{"In-Active", "User", "PREMIUM"}));
  EXPECT_EQ(badges("2000"),
            (std::vector<std::string>{"In-Active", "User", "Authenticator enabled"}));
  EXPECT_FALSE(find("users_admin_expiry_2000"));
  EXPECT_FALSE(find("user_reset_totp_1998"));
  EXPECT_EQ(tooltip("user_vip_1998"), "Remove PREMIUM");
  // A screen reader hears the row far down as showing.
  AtkStateSet* states =
      atk_object_ref_state_set(gtk_widget_get_accessible(find("users_admin_row_2000")));
  EXPECT_TRUE(atk_state_set_contains_state(states, ATK_STATE_SHOWING));
  g_object_unref(states);
}

TEST_F(UsersAdminListTest, TabAndShiftTabGoThroughEveryAccountPastTheRowsKept) {
  if (IsSkipped()) return;
  serve(manyUsers(300));
  open();
  std::vector<std::string> stops;
  for (int id = 1; id <= 60; ++id) std::ranges::copy(rowStops(id), std::back_inserter(stops));
  gtk_widget_grab_focus(find(stops.front()));
  for (std::size_t i = 1; i < stops.size(); ++i) {
    ASSERT_EQ(tab(GTK_DIR_TAB_FORWARD), stops[i]) << "stop " << i;
    ASSERT_TRUE(focusInView()) << stops[i];
  }
  EXPECT_GT(adjustment()->get_value(), 0);
  for (std::size_t i = stops.size() - 1; i-- > 0;) {
    ASSERT_EQ(tab(GTK_DIR_TAB_BACKWARD), stops[i]) << "stop " << i;
    ASSERT_TRUE(focusInView()) << stops[i];
  }

  // Scrolled away by the wheel, the focused row stays where it is, and Tab goes on from it.
  adjustment()->set_value(adjustment()->get_upper() / 2);
  support::pumpFor(50ms);
  EXPECT_TRUE(find(stops.front())) << "the focused row is not set to another account";
  EXPECT_EQ(tab(GTK_DIR_TAB_FORWARD), stops[1]);
}

TEST_F(UsersAdminListTest, ANarrowWindowLeavesEveryRowWhole) {
  if (IsSkipped()) return;
  serve(manyUsers(40));
  open();
  window_->resize(200, 720);
  support::pumpFor(100ms);
  // The window keeps its rows' width: the last button of a row still stands inside the list.
  int x = 0, y = 0;
  auto* button = Glib::wrap(find("user_active_4"));
  ASSERT_TRUE(button->translate_coordinates(screen_->scroller(), 0, 0, x, y));
  EXPECT_LE(x + button->get_allocated_width(), screen_->scroller().get_allocated_width());
  EXPECT_EQ(placed().front().id, 1);
}

TEST_F(UsersAdminListTest, AnEmptyAnswerShowsItsTextAndThenTheRowsOfTheNextOne) {
  if (IsSkipped()) return;
  serve(json::array());
  open();
  EXPECT_TRUE(mapped("users_admin_empty"));
  EXPECT_FALSE(mapped("users_admin_list"));
  serve(manyUsers(3));
  click("users_admin_refresh");
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("users_admin_row_3"); }));
  EXPECT_FALSE(mapped("users_admin_empty"));
  EXPECT_EQ(placed().size(), 3u);
}

}  // namespace
