// A user's audit log under Xvfb against the loopback service: its request, its rows and the
// pager through to the last page.

#include "admin/ui/audit/user_audit_log_screen.h"

#include <gtest/gtest.h>

#include "support/main_loop.h"
#include "support/screens/admin_screen_test.h"

namespace {

using nlohmann::json;
using support::FakeService;
using namespace std::chrono_literals;

class UserAuditLogScreenTest : public support::AdminScreenTest {
 protected:
  bool sensitive(const char* name) { return gtk_widget_get_sensitive(find(name)); }
};

TEST_F(UserAuditLogScreenTest, PagesThroughToTheLastPage) {
  if (IsSkipped()) return;
  service_->route("GET", "/admin/users/42/audit-logs", [](const FakeService::Request& r) {
    const auto page = r.query.at("page");
    json data = json::array({{{"action", "auth.login"}, {"created_at", "x" + page}}});
    return FakeService::Response::json(200, json{{"data", data}, {"total", 120}}.dump());
  });
  auto* screen = Gtk::make_managed<admin::ui::UserAuditLogScreen>(*scope_, 42, "", [] {});
  window_->add(*screen);
  window_->show_all();
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("user_audit_log_page"); }));
  EXPECT_EQ(service_->requests().back().rawQuery, "page=1&page_size=50&timezone=UTC");
  EXPECT_EQ(labelText("user_audit_log_email"), "") << "no address: the heading stays empty";
  EXPECT_EQ(labelText("user_audit_log_title_0"), "Signed in");
  EXPECT_FALSE(sensitive("user_audit_log_previous"));
  for (int page = 2; page <= 3; ++page) {
    click("user_audit_log_next");
    ASSERT_TRUE(support::pumpUntil(
        [&] { return labelText("user_audit_log_page") == "Page " + std::to_string(page); }));
    support::pumpFor(30ms);
  }
  EXPECT_EQ(labelText("user_audit_log_lines_0"), "Log Date/Time: x3");
  EXPECT_FALSE(sensitive("user_audit_log_next")) << "3 × 50 is not below 120";
  EXPECT_TRUE(sensitive("user_audit_log_previous"));
}

TEST_F(UserAuditLogScreenTest, TheTrailSearchesFromPageOneOnceTheTypingRests) {
  if (IsSkipped()) return;
  service_->route("GET", "/admin/audit-logs", [](const FakeService::Request&) {
    json data = json::array({{{"action", "coin.added"}, {"ip_address", 7}}});
    return FakeService::Response::json(200, json{{"data", data}, {"total", 200}}.dump());
  });
  auto* screen = Gtk::make_managed<admin::ui::AuditTrailScreen>(*scope_, [] {});
  window_->add(*screen);
  window_->show_all();
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("user_audit_log_page"); }));
  EXPECT_EQ(labelText("audit_trail_lines_0"), "-\nLog Date/Time: ") << "no address, no IP number";
  for (int page = 2; page <= 3; ++page) {
    click("user_audit_log_next");
    ASSERT_TRUE(support::pumpUntil(
        [&] { return labelText("user_audit_log_page") == "Page " + std::to_string(page); }));
  }
  const auto before = service_->requestCount();
  auto* field = GTK_ENTRY(find("audit_trail_search"));
  for (const char* text : {"a", "an", "ann "}) {
    gtk_entry_set_text(field, text);
    clock_->advance(100ms);
  }
  support::pumpFor(30ms);
  EXPECT_EQ(service_->requestCount(), before) << "nothing while the typing goes on";
  clock_->advance(300ms);
  ASSERT_TRUE(support::pumpUntil([&] { return service_->requestCount() == before + 1; }));
  EXPECT_EQ(service_->requests().back().rawQuery, "page=1&page_size=50&search=ann&timezone=UTC");
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("audit_trail_clear_filters"); }));
  click("audit_trail_clear_filters");
  clock_->advance(300ms);
  ASSERT_TRUE(support::pumpUntil([&] { return service_->requestCount() == before + 2; }));
  EXPECT_EQ(service_->requests().back().rawQuery, "page=1&page_size=50&timezone=UTC");
}

}  // namespace
