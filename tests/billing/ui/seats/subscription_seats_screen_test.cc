// The seats page in a real window against the loopback service: Tab reaches every control of
// both tabs' lists, a failed first load shows the empty tabs with Save held back, and the
// end-date dialog enables Save only for valid input and sends nothing when cancelled; the
// credit-note dialog shows the days only for SHORTEN and hands back the entry.

#include "billing/ui/seats/subscription_seats_screen.h"

#include "billing/ui/seats/seat_dialogs.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "support/main_loop.h"
#include "support/screens/screen_test.h"
#include "support/screens/widgets.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;

// Two members who lead to different row controls: 7 holds a seat paid by the member with an end
// date, 8 has none. The total of 12 is larger than the two rows sent, so the pager has a next page
// to offer.
json subscription() {
  return {
      {"plan_code", "TEAM"},
      {"seat_assignments_enabled", true},
      {"groups", json::array({{{"id", 1}, {"name", "Gold"}}, {{"id", 2}, {"name", "Silver"}}})},
      {"members", json::array({{{"user_id", 7},
                                {"email", "ann@acme.io"},
                                {"status", "ACTIVE"},
                                {"seat_assigned", true},
                                {"premium_seat", true},
                                {"seat_source", "MEMBER_PAYMENT"},
                                {"seat_expires_at", "2027-06-01T00:00:00Z"}},
                               {{"user_id", 8}, {"email", "ben@acme.io"}, {"status", "ACTIVE"}}})},
      {"member_pagination", {{"total", 12}}},
      {"events", json::array({{{"event_type", "SEATS_CONFIGURED"}}})},
      {"event_pagination", {{"total", 1}}}};
}

class SeatsScreenTest : public support::ScreenTest {
 protected:
  // Registers a good answer for each GET the tests rely on. A test that needs another answer
  // replaces the route before the load it concerns.
  void SetUp() override {
    ScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    session_->update([](core::SessionState::Fields& f) {
      f.token = "owner-token";
      f.tenantType = "COMPANY";
      f.tenantRole = "OWNER";
    });
    service_->route("GET", "/company/subscription",
                    FakeService::Response::json(200, subscription().dump()));
    service_->route("GET", "/company/subscription/grace-policy",
                    FakeService::Response::json(200, R"({"grace_period_days":3})"));
    service_->route("GET", "/company/billing-policy",
                    FakeService::Response::json(200, R"({"monthly_price":"5"})"));
    service_->route("GET", "/users/me/identities",
                    FakeService::Response::json(200, R"({"has_password":true})"));
  }
  // Same order as the fixture's ownership demands: the window that shows the screen, then the
  // screen, then the base with the scope_ it was built on.
  void TearDown() override {
    window_.reset();
    screen_.reset();
    ScreenTest::TearDown();
  }
  // The services are left at their defaults, as no test here uses them. modals_ shares the window,
  // so dialog fields can be found by widget().
  void open(const char* waitFor) {
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(900, 700);
    auto* overlay = Gtk::make_managed<Gtk::Overlay>();
    screen_ = std::make_unique<billing::ui::SubscriptionSeatsScreen>(
        *scope_, billing::ui::SubscriptionSeatsServices{});
    overlay->add(*screen_);
    overlay->add_overlay(*modals_);
    window_->add(*overlay);
    window_->show_all();
    ASSERT_TRUE(support::pumpUntil([&] { return widget(waitFor); }, 10s)) << waitFor;
    support::pumpFor(50ms);
  }
  GtkWidget* widget(const char* name) {
    return support::findWidget(GTK_WIDGET(window_->gobj()), name);
  }
  // False for a missing widget as well as a disabled one; it looks at the widget's own flag and
  // ignores its parents.
  bool sensitive(const char* name) {
    auto* w = widget(name);
    return w && gtk_widget_get_sensitive(w);
  }
  // Presses Tab the given number of times and collects the name of each focused widget and of all
  // its parents. A container therefore counts as reached once something inside it has the focus,
  // which is what lets the tabs' own name be checked.
  std::set<std::string> tabThrough(int presses) {
    std::set<std::string> reached;
    for (int i = 0; i < presses; ++i) {
      support::moveFocus(GTK_WIDGET(window_->gobj()), GTK_DIR_TAB_FORWARD);
      for (auto* w = gtk_window_get_focus(window_->gobj()); w; w = gtk_widget_get_parent(w))
        reached.insert(gtk_widget_get_name(w));
    }
    return reached;
  }

  std::unique_ptr<Gtk::Window> window_;
  std::unique_ptr<billing::ui::SubscriptionSeatsScreen> screen_;
};

TEST_F(SeatsScreenTest, TabReachesEveryControl) {
  open("company_seat_7");
  // 30 presses leave room for every control on the page; a repeat costs nothing because the result
  // is a set.
  const auto reached = tabThrough(30);
  // The names differ by member: changing the group and the end date belong to 7, who has a seat,
  // and waiving to 8, who has none.
  for (const char* name : {"subscription_seats_refresh", "subscription_seats_tabs",
                           "company_seat_grace", "save_company_seat_grace", "company_seat_7",
                           "company_seat_change_group_7", "company_seat_adjust_7", "company_seat_8",
                           "company_waive_8", "member_page_size", "member_next_page"})
    EXPECT_TRUE(reached.contains(name)) << name;
}

TEST_F(SeatsScreenTest, AFailedFirstLoadShowsEmptyTabsWithSaveHeldBack) {
  // Replaces the good answer from SetUp and must stand before open, which starts the load.
  service_->route("GET", "/company/subscription", FakeService::Response::apiError(500, "boom"));
  // Waits for the plan label, because no member row will come from a failed load.
  open("company_seat_plan");
  EXPECT_EQ(gtk_label_get_text(GTK_LABEL(widget("company_seat_plan"))), std::string("Plan: -"));
  // With no members the range starts at 0, not 1.
  EXPECT_EQ(gtk_label_get_text(GTK_LABEL(widget("member_page_summary"))), std::string("0–0 of 0"));
  EXPECT_FALSE(sensitive("save_company_seat_grace"));
  EXPECT_FALSE(sensitive("member_next_page"));
}

TEST_F(SeatsScreenTest, TheEndDateDialogAcceptsOnlyValidInputAndCancelSendsNothing) {
  open("company_seat_adjust_7");
  gtk_button_clicked(GTK_BUTTON(widget("company_seat_adjust_7")));
  ASSERT_TRUE(support::pumpUntil([&] { return widget("seat_adjust_password"); }, 10s));
  // Nothing has been typed yet, so the button must start disabled.
  EXPECT_FALSE(sensitive("seat_adjust_confirm"));
  gtk_entry_set_text(GTK_ENTRY(widget("seat_adjust_days")), "0");
  // The -1 tells GTK to take the text up to its terminating null.
  gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(widget("seat_adjust_reason"))),
                           "Moved later", -1);
  // A single space counts as a password here. With reason and password filled in, the days are the
  // one thing left to hold the button back.
  gtk_entry_set_text(GTK_ENTRY(widget("seat_adjust_password")), " ");
  EXPECT_FALSE(sensitive("seat_adjust_confirm")) << "0 days";
  // Only the days change, from 0 to -3, and the button comes on: a negative number is valid input,
  // zero is not.
  gtk_entry_set_text(GTK_ENTRY(widget("seat_adjust_days")), "-3");
  EXPECT_TRUE(sensitive("seat_adjust_confirm"));
  gtk_button_clicked(GTK_BUTTON(widget("seat_adjust_cancel")));
  ASSERT_TRUE(support::pumpUntil([&] { return !widget("seat_adjust_password"); }, 5s));
  // Gives a request sent by mistake time to reach the service before the list is searched.
  support::pumpFor(200ms);
  for (const auto& request : service_->requests()) EXPECT_NE(request.method, "POST");
  // Cancelling has to leave the row usable, so the dialog can be opened again.
  EXPECT_TRUE(sensitive("company_seat_adjust_7"));
}

TEST_F(SeatsScreenTest, TheCreditNoteDialogAsksDaysOnlyToShorten) {
  open("company_seat_7");
  // The outer optional tells whether the callback has run, the inner one is the dialog's answer.
  // One level could not tell a dialog still open from one that returned nothing.
  std::optional<std::optional<billing::CreditNoteEntry>> returned;
  // Opened directly on the modal layer, without going through the page, so the test chooses the
  // options itself. hasPassword is false, which leaves the password field out.
  billing::ui::presentSeatCreditNoteDialog(
      *modals_, texts::Language::English,
      {.remaining = "7.75", .currency = "USDT", .offerSeatActions = true, .hasPassword = false},
      [&](std::optional<billing::CreditNoteEntry> entry) { returned = std::move(entry); });
  ASSERT_TRUE(support::pumpUntil([&] { return widget("credit_note_amount"); }, 5s));
  EXPECT_EQ(gtk_label_get_text(GTK_LABEL(widget("credit_note_remaining"))),
            std::string("Up to 7.75 USDT can still be credited. This records the credit; return "
                        "the money yourself."));
  EXPECT_FALSE(widget("credit_note_password")) << "the provider confirms instead";
  gtk_entry_set_text(GTK_ENTRY(widget("credit_note_amount")), "12.5");
  gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(widget("credit_note_reason"))),
                           "Refund", -1);
  EXPECT_TRUE(sensitive("credit_note_confirm"));
  // Reads the field's own flag; the check after the toggle uses is_visible, which also requires
  // every parent to be visible.
  EXPECT_FALSE(gtk_widget_get_visible(widget("credit_note_days")));
  // Emits toggled as a click would, so the dialog shows the days and checks its input again.
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(widget("credit_note_seat_SHORTEN")), true);
  EXPECT_TRUE(gtk_widget_is_visible(widget("credit_note_days")));
  EXPECT_FALSE(sensitive("credit_note_confirm")) << "no days yet";
  gtk_entry_set_text(GTK_ENTRY(widget("credit_note_days")), "3");
  EXPECT_TRUE(sensitive("credit_note_confirm"));
  gtk_button_clicked(GTK_BUTTON(widget("credit_note_confirm")));
  ASSERT_TRUE(support::pumpUntil([&] { return returned.has_value(); }, 5s));
  // Tests the inner optional: the dialog must have handed back an entry before the fields below
  // are read.
  ASSERT_TRUE(*returned);
  EXPECT_EQ((*returned)->amount, "12.5");
  EXPECT_EQ((*returned)->seatAction, "SHORTEN");
  // The days arrive as a number although they were typed as text, while the amount above stays the
  // text 12.5.
  EXPECT_EQ((*returned)->seatDays, 3);
}

}  // namespace

namespace {

// Unnamed namespaces in one source file are the same namespace, so the fixture declared above is
// visible here.
TEST_F(SeatsScreenTest, RefreshWaitsForTheLoadItStarted) {
  open("company_seat_7");
  const auto asked = [&] {
    std::size_t n = 0;
    for (const auto& r : service_->requests()) n += r.path == "/company/subscription";
    return n;
  };
  // Counts the first load, so that the final check covers the presses alone.
  const auto before = asked();
  // The 400 ms delay keeps the first refresh running while the second press is made.
  auto slow = FakeService::Response::json(200, subscription().dump());
  slow.delay = 400ms;
  service_->route("GET", "/company/subscription", slow);
  ASSERT_TRUE(sensitive("subscription_seats_refresh"));
  gtk_button_clicked(GTK_BUTTON(widget("subscription_seats_refresh")));
  // Checked without running the main loop: the click handler itself has to disable the button
  // before it returns.
  EXPECT_FALSE(sensitive("subscription_seats_refresh"));
  // gtk_button_clicked emits the signal even on a disabled button, so this press does reach the
  // handler, which must refuse it while a load runs.
  gtk_button_clicked(GTK_BUTTON(widget("subscription_seats_refresh")));
  ASSERT_TRUE(support::pumpUntil([&] { return sensitive("subscription_seats_refresh"); }, 10s));
  EXPECT_EQ(asked(), before + 1) << "the second press sent nothing";
}

}  // namespace
