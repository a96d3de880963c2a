// The administration's account pages (device risk, an account's audit log, the audit trail, User
// Devices) under Xvfb against the loopback service, as one table: a double press of Refresh
// sends one load, an answer asked for by an earlier session is dropped, and a pager's press
// gives the focus back to the pager once the next page is in.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "admin/ui/audit/user_audit_log_screen.h"
#include "admin/ui/users/device_risk_screen.h"
#include "admin/ui/users/user_devices_screen.h"
#include "support/main_loop.h"
#include "support/screens/admin_screen_test.h"

namespace {

using nlohmann::json;
using support::FakeService;
using namespace std::chrono_literals;

struct PageCase {
  const char* title;
  const char* path;
  std::function<Gtk::Widget*(common::ui::AppScope&)> open;
  const char* refresh;
  const char* shown;  // a label the answer fills
  // The answer's body for a mark, each mark shown differently.
  std::function<json(const std::string& mark)> answer;
  const char* next = nullptr;  // the pager's next button, for pages that page
};

json auditAnswer(const std::string& action) {
  return {{"data", json::array({{{"action", action}}})}, {"total", 120}};
}

const PageCase kPages[] = {
    {"device risk", "/admin/users/42/device-risk",
     [](common::ui::AppScope& scope) {
       return Gtk::make_managed<admin::ui::DeviceRiskScreen>(scope, 42, "ann@acme.test", [] {});
     },
     "device_risk_refresh", "device_risk_summary_title",
     [](const std::string& mark) {
       return json{{"risk_level", mark == "first" ? "medium" : "high"}, {"devices", json::array()}};
     }},
    {"user audit log", "/admin/users/42/audit-logs",
     [](common::ui::AppScope& scope) {
       return Gtk::make_managed<admin::ui::UserAuditLogScreen>(scope, 42, "ann@acme.test", [] {});
     },
     "user_audit_log_refresh", "user_audit_log_title_0",
     [](const std::string& mark) {
       return auditAnswer(mark == "first" ? "auth.login" : "coin.added");
     },
     "user_audit_log_next"},
    {"audit trail", "/admin/audit-logs",
     [](common::ui::AppScope& scope) {
       return Gtk::make_managed<admin::ui::AuditTrailScreen>(scope, [] {});
     },
     "user_audit_log_refresh", "audit_trail_title_0",
     [](const std::string& mark) {
       return auditAnswer(mark == "first" ? "auth.login" : "coin.added");
     },
     "user_audit_log_next"},
    {"user devices", "/admin/device-installations",
     [](common::ui::AppScope& scope) {
       return Gtk::make_managed<admin::ui::UserDevicesScreen>(scope, [] {});
     },
     "user_devices_refresh", "user_devices_title_0",
     [](const std::string& mark) {
       return json{{"data", json::array({{{"platform", mark == "first" ? "android" : "ios"}}})},
                   {"total", 120}};
     },
     "user_devices_next"},
};

class AccountPagesCycleTest : public support::AdminScreenTest {
 protected:
  void serve(const PageCase& page, const std::string& mark, std::chrono::milliseconds delay) {
    auto response = FakeService::Response::json(200, page.answer(mark).dump());
    response.delay = delay;
    service_->route("GET", page.path, response);
  }
  void open(const PageCase& page) {
    serve(page, "first", 0ms);
    window_->add(*page.open(*scope_));
    window_->show_all();
    ASSERT_TRUE(support::pumpUntil([&] { return settled(page); }));
  }
  bool settled(const PageCase& page) {
    return mapped(page.shown) && gtk_widget_get_sensitive(find(page.refresh));
  }
  void press(const char* name) { gtk_button_clicked(GTK_BUTTON(find(name))); }
  void close() {
    if (window_->get_child()) window_->remove();  // managed: gone
  }
};

TEST_F(AccountPagesCycleTest, ADoublePressOfRefreshSendsOneLoad) {
  if (IsSkipped()) return;
  for (const auto& page : kPages) {
    SCOPED_TRACE(page.title);
    ASSERT_NO_FATAL_FAILURE(open(page));
    const auto first = labelText(page.shown);
    serve(page, "second", 300ms);
    const auto before = service_->requestCount();
    press(page.refresh);
    EXPECT_FALSE(gtk_widget_get_sensitive(find(page.refresh)));
    press(page.refresh);
    ASSERT_TRUE(support::pumpUntil([&] { return service_->requestCount() > before; }));
    ASSERT_TRUE(
        support::pumpUntil([&] { return settled(page) && labelText(page.shown) != first; }, 10s));
    support::pumpFor(50ms);
    EXPECT_EQ(service_->requestCount(), before + 1) << "the second press sent nothing";
    close();
  }
}

TEST_F(AccountPagesCycleTest, AnAnswerForAnEarlierSessionIsDropped) {
  if (IsSkipped()) return;
  const struct {
    const char* change;
    std::function<void()> make;
  } changes[] = {
      {"workspace switch", [&] { session_->beginWorkspaceChange(); }},
      {"sign-out", [&] { session_->clearSession(/*forget=*/false); }},
  };
  for (const auto& change : changes) {
    for (const auto& page : kPages) {
      SCOPED_TRACE(std::string(change.change) + ", " + page.title);
      session_->update([](core::SessionState::Fields& f) {
        f.token = "admin-token";
        f.isAdmin = true;
      });
      ASSERT_NO_FATAL_FAILURE(open(page));
      const auto first = labelText(page.shown);
      serve(page, "second", 200ms);
      const auto before = service_->requestCount();
      press(page.refresh);
      ASSERT_TRUE(support::pumpUntil([&] { return service_->requestCount() > before; }));
      change.make();
      support::pumpFor(400ms);
      EXPECT_EQ(labelText(page.shown), first) << "the earlier session's answer stays out";
      EXPECT_TRUE(mapped(page.shown));
      if (session_->hasToken()) {
        EXPECT_TRUE(gtk_widget_get_sensitive(find(page.refresh))) << "the load ended all the same";
      }
      close();
    }
  }
}

TEST_F(AccountPagesCycleTest, ThePagersPressKeepsTheFocusOnThePager) {
  if (IsSkipped()) return;
  for (const auto& page : kPages) {
    if (!page.next) continue;
    SCOPED_TRACE(page.title);
    ASSERT_NO_FATAL_FAILURE(open(page));
    const auto first = labelText(page.shown);
    serve(page, "second", 100ms);
    auto* next = find(page.next);
    ASSERT_TRUE(next);
    gtk_widget_grab_focus(next);
    press(page.next);
    ASSERT_TRUE(
        support::pumpUntil([&] { return settled(page) && labelText(page.shown) != first; }));
    ASSERT_TRUE(support::pumpUntil([&] {
      auto* focus = window_->get_focus();
      return focus && focus->get_name() == page.next && focus->gobj() != next;
    })) << "the next button of page two has the focus";
    close();
  }
}

}  // namespace
