// The Announcements page under Xvfb against the loopback service: Refresh sends one load however
// often it is pressed and leaves the message being written as it was, an answer for an earlier
// session is dropped, and a switch keeps the focus when its row is made again.

#include "alerts/ui/announcements_admin_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "support/main_loop.h"
#include "support/screens/admin_screen_test.h"

namespace {

using support::FakeService;
using namespace std::chrono_literals;

// Drives the page from outside, finding widgets by name and judging it by the mapped rows, the
// focus and the requests the service has logged. The fixture routes its answers before open()
// builds the page, because the page loads its list as it opens. A test then routes the next
// answer, presses Refresh or flips a switch, and pumps the main loop until the effect shows.
// Delayed answers hold a load open long enough for a second press or a session change to fall
// inside it.
constexpr const char* kList = "/admin/announcements";

class AnnouncementsAdminScreenTest : public support::AdminScreenTest {
 protected:
  void SetUp() override {
    AdminScreenTest::SetUp();
    // A skip or fatal failure in the base SetUp returns from that function alone, so it has to be
    // asked for here before service_ is used.
    if (IsSkipped() || HasFatalFailure()) return;
    service_->route("GET", "/app-display-settings",
                    FakeService::Response::json(200, R"({"announcement_ticker_speed":60})"));
    list(R"([{"id":7,"message":"Old","is_enabled":true}])");
    service_->route(
        "PUT", "/admin/announcements/7/enabled",
        FakeService::Response::json(200, R"({"id":7,"message":"Old","is_enabled":false})"));
  }
  // Replaces the route's earlier answer, so a later load gets the new body. A delay keeps that
  // load in flight for the steps that follow.
  void list(const char* body, std::chrono::milliseconds delay = 0ms) {
    auto response = FakeService::Response::json(200, body);
    response.delay = delay;
    service_->route("GET", kList, response);
  }
  // The routed list must hold id 7, or the first wait runs out. The second wait sees the first
  // load finished, so a later press is a new load. The asserts return from this function alone,
  // hence ASSERT_NO_FATAL_FAILURE at the calls.
  void open() {
    window_->add(*Gtk::make_managed<alerts::ui::AnnouncementsAdminScreen>(*scope_, [] {}));
    window_->show_all();
    ASSERT_TRUE(support::pumpUntil([&] { return mapped("announcements_admin_text_7"); }));
    ASSERT_TRUE(support::pumpUntil([&] { return refreshable(); }));
  }
  std::size_t listLoads() const {
    const auto requests = service_->requests();
    return std::count_if(requests.begin(), requests.end(), [](const auto& request) {
      return request.method == "GET" && request.path == kList;
    });
  }
  bool refreshable() const { return gtk_widget_get_sensitive(find("announcements_admin_refresh")); }
  // Emits the clicked signal even on an insensitive button, so a second press still reaches the
  // page's handler.
  void refresh() { gtk_button_clicked(GTK_BUTTON(find("announcements_admin_refresh"))); }
  std::string message() const {
    auto* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(find("announcements_admin_message")));
    GtkTextIter start, end;
    gtk_text_buffer_get_bounds(buffer, &start, &end);
    // GTK hands over a newly allocated string, which is copied and then freed with g_free.
    char* text = gtk_text_buffer_get_text(buffer, &start, &end, FALSE);
    std::string copy(text);
    g_free(text);
    return copy;
  }
  std::string focused() const {
    auto* focus = window_->get_focus();
    return focus ? std::string(focus->get_name()) : std::string();
  }
};

TEST_F(AnnouncementsAdminScreenTest, ADoublePressOfRefreshSendsOneLoadAndKeepsTheTypedMessage) {
  if (IsSkipped()) return;
  ASSERT_NO_FATAL_FAILURE(open());
  ASSERT_EQ(listLoads(), 1u);
  auto* field = find("announcements_admin_message");
  gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(field)), "Markets open", -1);
  gtk_widget_grab_focus(field);
  // Id 8 is new, so its row marks the arrival of this answer. The 300 ms keep the load running
  // through both presses.
  list(R"([{"id":8,"message":"New","is_enabled":true},{"id":7,"message":"Old"}])", 300ms);
  refresh();
  EXPECT_FALSE(refreshable());
  refresh();
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("announcements_admin_text_8"); }, 10s));
  ASSERT_TRUE(support::pumpUntil([&] { return refreshable(); }));
  // A second load sent late would still be logged within this time and push the count past 2.
  support::pumpFor(50ms);
  EXPECT_EQ(listLoads(), 2u) << "the second press sent nothing";
  EXPECT_TRUE(mapped("announcements_admin_text_7")) << "the rows stayed while the load ran";
  EXPECT_EQ(message(), "Markets open");
  EXPECT_EQ(focused(), "announcements_admin_message");
}

TEST_F(AnnouncementsAdminScreenTest, AnAnswerForAnEarlierSessionIsDropped) {
  if (IsSkipped()) return;
  const struct {
    const char* change;
    std::function<void()> make;
  } changes[] = {
      {"workspace switch", [&] { session_->beginWorkspaceChange(); }},
      {"sign-out", [&] { session_->clearSession(/*forget=*/false); }},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.change);
    // Signs in again on each pass, since the change made in the pass before may have ended the
    // session.
    session_->update([](core::SessionState::Fields& f) {
      f.token = "admin-token";
      f.isAdmin = true;
    });
    list(R"([{"id":7,"message":"Old","is_enabled":true}])");
    ASSERT_NO_FATAL_FAILURE(open());
    list(R"([{"id":8,"message":"Theirs","is_enabled":true}])", 200ms);
    // The log carries over from one pass to the next, so the load is counted from here and not
    // from zero.
    const auto before = listLoads();
    refresh();
    // The session must change after the request has reached the service and before its answer, 200
    // ms later. The 400 ms pumped afterwards outlast that delay, so an answer that was not dropped
    // would have shown row 8.
    ASSERT_TRUE(support::pumpUntil([&] { return listLoads() == before + 1; }));
    change.make();
    support::pumpFor(400ms);
    EXPECT_FALSE(find("announcements_admin_text_8"));
    EXPECT_TRUE(mapped("announcements_admin_text_7"));
    window_->remove();  // managed: gone
  }
}

TEST_F(AnnouncementsAdminScreenTest, ASwitchKeepsTheFocusWhenItsRowIsMadeAgain) {
  if (IsSkipped()) return;
  ASSERT_NO_FATAL_FAILURE(open());
  auto* before = find("announcements_admin_enabled_7");
  ASSERT_TRUE(before);
  gtk_widget_grab_focus(before);
  gtk_switch_set_active(GTK_SWITCH(before), FALSE);
  // A different address under the same name shows that the row was made again. The old pointer is
  // compared but not followed, as its widget may be gone.
  ASSERT_TRUE(support::pumpUntil([&] {
    auto* now = find("announcements_admin_enabled_7");
    return now && now != before && !gtk_switch_get_active(GTK_SWITCH(now));
  }));
  support::pumpFor(30ms);
  EXPECT_EQ(focused(), "announcements_admin_enabled_7");
}

}  // namespace
