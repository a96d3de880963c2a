// The Recent Alerts screen under Xvfb against the loopback service: the window it opens on, the
// pages by keyboard-reachable buttons, a window change, and server texts shown as plain text.

#include "alerts/ui/recent_alerts_screen.h"

#include <gtest/gtest.h>

#include "support/main_loop.h"
#include "support/screens/screen_test.h"

namespace {

using nlohmann::json;
using support::FakeService;
using namespace std::chrono_literals;

// SetUp registers the answer and makes an empty window, open() then puts the screen in it, and
// each test works on the widgets by name. The loads run on the GTK main loop, so a test has to
// pump it before a result can show.
class RecentAlertsScreenTest : public support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // A skip or a fatal failure inside the base SetUp returns from that function alone. Without
    // this check the lines below would go on with session_ and service_ from a set-up that stopped
    // early.
    if (IsSkipped() || HasFatalFailure()) return;
    session_->update([](core::SessionState::Fields& f) { f.token = "member-token"; });
    json data = json::array();
    // 101 alerts fill exactly three pages at any page size from 34 to 50. The first message
    // carries markup characters, for the plain-text check.
    for (int i = 0; i < 101; ++i)
      data.push_back({{"message", i == 0 ? "<b>first</b> & more" : "m" + std::to_string(i)},
                      {"symbol", "BTCUSDT"},
                      {"timestamp", "2027-01-03 09:58:00"}});
    service_->route("GET", "/dashboard/common-announcements",
                    FakeService::Response::json(200, json({{"data", data}}).dump()));
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(900, 800);
  }
  void TearDown() override {
    // The window goes first and takes its managed children with it, while the scope_ handed to the
    // screen is still there. After this screen_ points at nothing usable.
    window_.reset();
    ScreenTest::TearDown();
  }
  void open(int minutes) {
    screen_ = Gtk::make_managed<alerts::ui::RecentAlertsScreen>(*scope_, minutes, nullptr,
                                                                [this] { ++backs_; });
    auto* overlay = Gtk::make_managed<Gtk::Overlay>();
    overlay->add(*screen_);
    overlay->add_overlay(*modals_);
    window_->add(*overlay);
    window_->show_all();
    // A failed ASSERT here returns from open() and not from the test, which then runs on without a
    // list.
    ASSERT_TRUE(support::pumpUntil([&] { return mapped("recent-alerts-list"); }));
  }
  bool chosen(const char* window) const {
    return gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(find(window)));
  }

  alerts::ui::RecentAlertsScreen* screen_ = nullptr;
  int backs_ = 0;
};

TEST_F(RecentAlertsScreenTest, PagesThroughAWindowAndStartsOverOnAnother) {
  if (IsSkipped()) return;
  open(60);
  EXPECT_TRUE(chosen("recent-alerts-window:30"));
  EXPECT_EQ(labelText("recent-alerts-count"), "Total: 101");
  EXPECT_STREQ(gtk_label_get_label(GTK_LABEL(find("alert-activity-message"))),
               "<b>first</b> & more");
  EXPECT_FALSE(gtk_widget_get_sensitive(find("recent-alerts-previous")));
  for (int i = 0; i < 2; ++i) {
    click("recent-alerts-next");
    support::pumpFor(30ms);
  }
  EXPECT_EQ(labelText("recent-alerts-page"), "Page 3");
  EXPECT_FALSE(gtk_widget_get_sensitive(find("recent-alerts-next")));
  click("recent-alerts-window:1440");
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("recent-alerts-list"); }));
  EXPECT_TRUE(chosen("recent-alerts-window:1440"));
  EXPECT_EQ(labelText("recent-alerts-page"), "Page 1");
  EXPECT_EQ(service_->requests().back().query.at("window_minutes"), "1440");
  click("recent-alerts-back");
  EXPECT_EQ(backs_, 1);
}

TEST_F(RecentAlertsScreenTest, RefreshWaitsWhileALoadRuns) {
  if (IsSkipped()) return;
  open(60);
  // The empty answer gives the test something new to wait for, since the list from open() is
  // already mapped.
  auto slow = FakeService::Response::json(200, R"({"data":[]})");
  // 300 ms outlasts the 30 ms pump below, so the button is looked at while the load is still
  // running.
  slow.delay = 300ms;
  service_->route("GET", "/dashboard/common-announcements", slow);
  click("recent-alerts-refresh");
  support::pumpFor(30ms);
  EXPECT_FALSE(gtk_widget_get_sensitive(find("recent-alerts-refresh")))
      << "a second press would start a second load";
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("recent-alerts-empty"); }));
  EXPECT_TRUE(gtk_widget_get_sensitive(find("recent-alerts-refresh")));
}

}  // namespace
