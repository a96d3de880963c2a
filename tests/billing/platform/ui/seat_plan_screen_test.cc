// The seat page in a real window against the loopback service: the members dialog of a month,
// and the payment dialog from "Pay" to the submitted hash, with the copy of the address and the
// page showing the invoice's new status without a load.

#include "billing/ui/platform/seat_plan_screen.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "billing/platform/seat_plan.h"
#include "common/ui/shell/modal_host.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"
#include "support/screens/widgets.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using namespace billing::seat_plan;

// Invoice P-7 as the service sends it. Its network is ETH, the second destination in billing(), so
// a preselection by network can be told from a fallback to the first.
json invoice(const char* status, bool quote) {
  json entry = {{"invoice_reference", "P-7"}, {"kind", "MONTHLY"},    {"month", "2026-12"},
                {"paying_members", 2},        {"amount_usd", "2.00"}, {"status", status},
                {"network_code", "ETH"}};
  // The members that a POST to the pay path adds. Without them the dialog has no amount or address
  // to show.
  if (quote) {
    entry["quote_open"] = true;
    entry["destination_address"] = "0xfeed01";
    entry["quoted_asset_amount"] = "2.0004";
    entry["network_name"] = "Ethereum";
    entry["quote_expires_at"] = "2027-01-03T15:00:00Z";
  }
  return entry;
}

// The same shape serves twice: under platform_billing in the loaded plan, and as the whole answer
// to the two POSTs, from which the page updates itself.
json billing(const json& invoice) {
  return {
      {"billed", true},
      {"unit_price_usd", "1.00"},
      {"this_month", {{"month", "2027-01"}, {"paying_members", 1}, {"estimate_usd", "1.00"}}},
      {"invoices", json::array({invoice})},
      {"destinations",
       {{{"id", 4}, {"network_code", "TRON"}, {"asset", "USDT"}, {"network_name", "Tron"}},
        {{"id", 5}, {"network_code", "ETH"}, {"asset", "USDT"}, {"network_name", "Ethereum"}}}}};
}

// Signs in a company owner and routes a plan with one unpaid invoice. The screen is not built in
// SetUp but in open() or in the test, so a test can first replace a route that the load will use.
class SeatPlanScreenTest : public support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // A skip or a fatal failure in the base leaves just the base's own SetUp. Without this check
    // the code below would go on with a session and a service that may not exist.
    if (IsSkipped() || HasFatalFailure()) return;
    session_->update([](core::SessionState::Fields& f) {
      f.token = "owner-token";
      f.tenantType = "COMPANY";
      f.tenantRole = "OWNER";
    });
    service_->route("GET", kSeatPlanPath,
                    FakeService::Response::json(
                        200, json{{"platform_seats", 3},
                                  {"platform_billing", billing(invoice("UNPAID", false))}}
                                 .dump()));
  }
  void TearDown() override {
    // The window goes first, while the screen inside it still exists, then the screen, and the
    // base last, because the screen was built on the base's scope_.
    window_.reset();
    screen_.reset();
    ScreenTest::TearDown();
  }
  void open() {
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(900, 900);
    auto* overlay = Gtk::make_managed<Gtk::Overlay>();
    screen_ = std::make_unique<billing::ui::SeatPlanScreen>(*scope_);
    overlay->add(*screen_);
    // The modal host lies over the page in the same overlay, so a dialog appears above the screen
    // and in the same widget tree that widget() searches.
    overlay->add_overlay(*modals_);
    window_->add(*overlay);
    window_->show_all();
    // The Pay button comes from the loaded invoice, so once it is there the answer has arrived and
    // the page is built.
    ASSERT_TRUE(support::pumpUntil([&] { return widget("platform_invoice_pay_P-7"); }, 10s));
  }
  // Looks the widget up anew at each call and gives null when there is none. Do not keep the
  // pointer across a page update, which can replace the widget.
  GtkWidget* widget(const char* name) {
    return support::findWidget(GTK_WIDGET(window_->gobj()), name);
  }
  // True when the widget and all its parents are visible, so a shown control inside a hidden box
  // does not count.
  bool showing(const char* name) {
    auto* w = widget(name);
    return w && gtk_widget_is_visible(w);
  }
  bool sensitive(const char* name) {
    auto* w = widget(name);
    return w && gtk_widget_is_sensitive(w);
  }
  // A missing widget and an empty label both give "", so a test that cares about the difference
  // must check widget() too. The name must belong to a label, because of the cast.
  std::string text(const char* name) {
    auto* w = widget(name);
    return w ? gtk_label_get_text(GTK_LABEL(w)) : "";
  }

  // The names of the focused widget and its parents over `presses` of Tab: a drop-down's inner
  // button is known by the drop-down around it.
  std::set<std::string> tabbed(int presses) {
    std::set<std::string> reached;
    for (int i = 0; i < presses; ++i) {
      support::moveFocus(GTK_WIDGET(window_->gobj()), GTK_DIR_TAB_FORWARD);
      // Climbs from the focused widget up to the window and collects each name, so a name in the
      // set means that the focus was on that widget or somewhere inside it.
      for (auto* w = gtk_window_get_focus(window_->gobj()); w; w = gtk_widget_get_parent(w))
        reached.insert(gtk_widget_get_name(w));
    }
    return reached;
  }

  std::unique_ptr<Gtk::Window> window_;
  std::unique_ptr<billing::ui::SeatPlanScreen> screen_;
};

// Twenty presses are well above the number of controls named in either list. The page is walked
// first, then the dialog with its quote open, since the hash field and the submit button are
// hidden before that.
TEST_F(SeatPlanScreenTest, TabReachesEveryControlOfThePageAndOfTheDialog) {
  open();
  auto reached = tabbed(20);
  for (const char* name :
       {"seat_plan-back", "seat_plan_refresh", "platform_billing_this_month_members",
        "platform_invoice_members_P-7", "platform_invoice_pay_P-7"})
    EXPECT_TRUE(reached.contains(name)) << name;
  service_->route("POST", "/company/platform-billing/invoices/P-7/pay",
                  FakeService::Response::json(200, billing(invoice("UNPAID", true)).dump()));
  gtk_button_clicked(GTK_BUTTON(widget("platform_invoice_pay_P-7")));
  ASSERT_TRUE(support::pumpUntil([&] { return widget("platform_pay_dialog"); }, 5s));
  gtk_button_clicked(GTK_BUTTON(widget("platform_pay_amount")));
  ASSERT_TRUE(support::pumpUntil([&] { return showing("platform_pay_hash"); }, 10s));
  // Long enough to make the submit button sensitive. GTK gives no focus to an insensitive button,
  // so with a short hash Tab would pass over it.
  gtk_entry_set_text(GTK_ENTRY(widget("platform_pay_hash")), "0x1234567890");
  support::pumpFor(20ms);
  // Assigned and not merged: the names from the walk over the page must be gone for the last check
  // to mean anything.
  reached = tabbed(20);
  for (const char* name : {"platform_pay_network", "platform_pay_amount", "platform_pay_copy",
                           "platform_pay_hash", "platform_pay_close", "platform_pay_submit"})
    EXPECT_TRUE(reached.contains(name)) << name;
  EXPECT_FALSE(reached.contains("platform_invoice_pay_P-7")) << "the page under the dialog";
}

TEST_F(SeatPlanScreenTest, AFailedLoadShowsOnlyTheErrorText) {
  // Replaces the route from SetUp, and has to come before the screen is made, which starts the
  // load.
  service_->route("GET", kSeatPlanPath, FakeService::Response::apiError(500, "server_error"));
  // Built by hand, because open() waits for the Pay button and a failed load does not bring one.
  window_ = std::make_unique<Gtk::Window>();
  auto* overlay = Gtk::make_managed<Gtk::Overlay>();
  screen_ = std::make_unique<billing::ui::SeatPlanScreen>(*scope_);
  overlay->add(*screen_);
  overlay->add_overlay(*modals_);
  window_->add(*overlay);
  window_->show_all();
  ASSERT_TRUE(support::pumpUntil([&] { return widget("seat_plan_error"); }, 10s));
  EXPECT_NE(text("seat_plan_error"), "");
  EXPECT_FALSE(widget("company_seat_plan_status"));
  EXPECT_FALSE(widget("seat_plan_intro"));
}

// The name is a single space, which counts as no name, so the row is titled by the email. The
// dialog's month is 2027-01 from this_month and not 2026-12 from the invoice.
TEST_F(SeatPlanScreenTest, SeeMembersOpensTheMonthsMembers) {
  service_->route("GET", kPayingMembersPath, FakeService::Response::json(200, R"({"members": [
      {"name": " ", "email": "a@acme.io"}]})"));
  open();
  gtk_button_clicked(GTK_BUTTON(widget("platform_billing_this_month_members")));
  ASSERT_TRUE(support::pumpUntil([&] { return widget("platform_members_dialog"); }, 10s));
  EXPECT_EQ(text("platform_members_dialog-title"), "Paying members, 2027-01");
  EXPECT_EQ(text("platform_member_title"), "a@acme.io");
  gtk_button_clicked(GTK_BUTTON(widget("platform_members_close")));
  // Checked straight after the click without running the main loop, so the close must take effect
  // within the click.
  EXPECT_EQ(modals_->openCount(), 0u);
}

// Follows one invoice through its states: unpaid, quoted by the first POST, submitted by the
// second. Both answers carry the full billing, so the new status can reach the page without
// another GET.
TEST_F(SeatPlanScreenTest, PayFromTheNetworkToTheSubmittedHash) {
  service_->route("POST", "/company/platform-billing/invoices/P-7/pay",
                  FakeService::Response::json(200, billing(invoice("UNPAID", true)).dump()));
  service_->route("POST", "/company/platform-billing/invoices/P-7/transaction",
                  FakeService::Response::json(200, billing(invoice("SUBMITTED", false)).dump()));
  open();
  gtk_button_clicked(GTK_BUTTON(widget("platform_invoice_pay_P-7")));
  ASSERT_TRUE(support::pumpUntil([&] { return widget("platform_pay_dialog"); }, 5s));
  EXPECT_EQ(text("platform_pay_dialog-title"), "2026-12 · 2 paying members · USD 2.00");
  // Destination 5 is preselected because its network is the invoice's ETH. Combo box ids are
  // strings, hence "5".
  EXPECT_STREQ(gtk_combo_box_get_active_id(GTK_COMBO_BOX(widget("platform_pay_network"))), "5");
  EXPECT_FALSE(showing("platform_pay_hash"));
  EXPECT_FALSE(showing("platform_pay_submit"));
  // Picks the other network on purpose: the body checked below then proves that the user's choice
  // is sent and not the preselection.
  gtk_combo_box_set_active_id(GTK_COMBO_BOX(widget("platform_pay_network")), "4");
  gtk_button_clicked(GTK_BUTTON(widget("platform_pay_amount")));
  ASSERT_TRUE(support::pumpUntil([&] { return showing("platform_pay_hash"); }, 10s));
  const auto quote = service_->requests().back();
  EXPECT_EQ(json::parse(quote.body), json({{"destination_id", 4}}));
  // Tron was chosen, yet the line names Ethereum: the text comes from the service's answer and not
  // from the drop-down.
  EXPECT_EQ(text("platform_pay_send"), "Send exactly 2.0004 USDT on Ethereum to:");
  EXPECT_EQ(text("platform_pay_address"), "0xfeed01");
  gtk_button_clicked(GTK_BUTTON(widget("platform_pay_copy")));
  EXPECT_EQ(Gtk::Clipboard::get()->wait_for_text(), "0xfeed01");

  // Twelve characters with the spaces, 9 without. The button has to be visible but insensitive, so
  // the rule is seen to count the trimmed text.
  gtk_entry_set_text(GTK_ENTRY(widget("platform_pay_hash")), "  123456789 ");
  support::pumpFor(20ms);
  EXPECT_TRUE(showing("platform_pay_submit"));
  EXPECT_FALSE(sensitive("platform_pay_submit")) << "9 characters";
  gtk_entry_set_text(GTK_ENTRY(widget("platform_pay_hash")), "  1234567890 ");
  ASSERT_TRUE(support::pumpUntil([&] { return sensitive("platform_pay_submit"); }, 5s));
  gtk_button_clicked(GTK_BUTTON(widget("platform_pay_submit")));
  ASSERT_TRUE(support::pumpUntil([&] { return modals_->openCount() == 0; }, 10s));
  // The hash goes out trimmed, although the field still held spaces around it.
  EXPECT_EQ(json::parse(service_->requests().back().body),
            json({{"transaction_hash", "1234567890"}}));
  ASSERT_TRUE(support::pumpUntil([&] { return !widget("platform_invoice_pay_P-7"); }, 5s))
      << "a submitted invoice offers no payment";
  // Searches for a part, since the status line also holds the reference and the due date.
  EXPECT_NE(text("platform_invoice_P-7_status").find("Checking your payment"), std::string::npos);
  std::size_t loads = 0;
  // The comparison adds 1 for each request to the plan's path. The single load is the one from
  // open().
  for (const auto& request : service_->requests()) loads += request.path == kSeatPlanPath;
  EXPECT_EQ(loads, 1u) << "the page took the answer without a load";
}

}  // namespace
