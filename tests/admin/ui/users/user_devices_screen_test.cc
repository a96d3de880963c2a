// The User Devices page under Xvfb against the loopback service: the stat cards and chips as
// filters, the search field's clear icon, the pager, and a page without a summary.

#include "admin/ui/users/user_devices_screen.h"

#include <gtest/gtest.h>

#include "support/main_loop.h"
#include "support/screens/admin_screen_test.h"

namespace {

using nlohmann::json;
using support::FakeService;
using namespace std::chrono_literals;

constexpr const char* kPage1 = "page=1&page_size=50&timezone=UTC";

class UserDevicesScreenTest : public support::AdminScreenTest {
 protected:
  void serve(json body) {
    service_->route("GET", "/admin/device-installations",
                    FakeService::Response::json(200, body.dump()));
  }
  void open() {
    auto* screen = Gtk::make_managed<admin::ui::UserDevicesScreen>(*scope_, [] {});
    window_->add(*screen);
    window_->show_all();
    screen_ = screen;
    ASSERT_TRUE(support::pumpUntil([&] { return settled(); }));
  }
  // One more request, and the page settled after it.
  std::string next(std::size_t before) {
    EXPECT_TRUE(support::pumpUntil([&] { return service_->requestCount() > before; }));
    EXPECT_TRUE(support::pumpUntil([&] { return settled(); }));
    support::pumpFor(20ms);
    EXPECT_EQ(service_->requestCount(), before + 1) << "exactly one request";
    return service_->requests().back().rawQuery;
  }
  bool sensitive(const char* name) { return gtk_widget_get_sensitive(find(name)); }
  // The answer in and the page made from it: Refresh takes presses again.
  bool settled() { return !screen_->state().busy() && sensitive("user_devices_refresh"); }

  admin::ui::UserDevicesScreen* screen_ = nullptr;
};

TEST_F(UserDevicesScreenTest, ChipsAndCardsFilterFromPageOneAndTotalClearsEverythingAtOnce) {
  if (IsSkipped()) return;
  serve({{"summary",
          {{"total_installations", 51},
           {"new_installations_24h", 4},
           {"by_platform", {{"ios", 1}, {"android", 50}}}}},
         {"data", {{{"platform", "android"}, {"installation_reference", "inst-1"}}}},
         {"total", 51}});
  ASSERT_NO_FATAL_FAILURE(open());
  EXPECT_EQ(service_->requests().back().rawQuery, kPage1);
  EXPECT_EQ(service_->requests().back().header("Authorization"), "Bearer admin-token");
  EXPECT_EQ(labelText("user_devices_title_0"), "android · Not set · Not set Not set");
  // Larger count first: android stands before ios.
  auto* android = find("user_devices_platform_android");
  auto* ios = find("user_devices_platform_ios");
  ASSERT_TRUE(android && ios);
  const auto place = [](GtkWidget* chip) {
    return gtk_flow_box_child_get_index(GTK_FLOW_BOX_CHILD(gtk_widget_get_parent(chip)));
  };
  EXPECT_LT(place(android), place(ios));
  EXPECT_TRUE(mapped("user_devices_page")) << "51 rows make two pages";
  EXPECT_FALSE(sensitive("user_devices_previous"));
  EXPECT_TRUE(sensitive("user_devices_next"));

  auto before = service_->requestCount();
  click("user_devices_next");
  EXPECT_EQ(next(before), "page=2&page_size=50&timezone=UTC");
  EXPECT_EQ(labelText("user_devices_page"), "Page 2") << "the page asked for, none in the answer";
  EXPECT_FALSE(sensitive("user_devices_next"));

  before = service_->requestCount();
  click("user_devices_platform_ios");
  EXPECT_EQ(next(before), std::string(kPage1) + "&platform=ios");
  EXPECT_TRUE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(find("user_devices_platform_ios"))));
  before = service_->requestCount();
  click("user_devices_new_24h");
  EXPECT_EQ(next(before), std::string(kPage1) + "&platform=ios&new_within=24h");

  before = service_->requestCount();
  gtk_entry_set_text(GTK_ENTRY(find("user_devices_search")), "pixel");
  clock_->advance(300ms);
  EXPECT_EQ(next(before), std::string(kPage1) + "&search=pixel&platform=ios&new_within=24h");
  before = service_->requestCount();
  click("user_devices_clear_search");
  clock_->advance(300ms);
  EXPECT_EQ(next(before), std::string(kPage1) + "&platform=ios&new_within=24h")
      << "the clear icon leaves the filters in force";

  gtk_entry_set_text(GTK_ENTRY(find("user_devices_search")), "pixel");
  before = service_->requestCount();
  click("user_devices_total");
  clock_->advance(1s);
  EXPECT_EQ(next(before), kPage1);
  EXPECT_EQ(std::string(gtk_entry_get_text(GTK_ENTRY(find("user_devices_search")))), "");
  EXPECT_FALSE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(find("user_devices_platform_ios"))));
}

TEST_F(UserDevicesScreenTest, NoSummaryHidesTheBlockAndNoRowsSayNone) {
  if (IsSkipped()) return;
  serve({{"data", json::array()}, {"total", 50}});
  ASSERT_NO_FATAL_FAILURE(open());
  EXPECT_FALSE(mapped("user_devices_total"));
  EXPECT_TRUE(mapped("user_devices_search"));
  EXPECT_TRUE(mapped("user_devices_empty"));
  EXPECT_FALSE(mapped("user_devices_page")) << "50 rows are one page";
}

}  // namespace
