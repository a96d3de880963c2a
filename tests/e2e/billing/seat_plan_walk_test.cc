// Seats as the company owner meets it, in each of the four languages: Settings, Companies,
// Seats; the month's paying members, left by Escape; Pay, a network chosen by keyboard, Show the
// amount, the address copied and pasted back, the hash typed and Submit payment; the invoice
// shows its new status without Pay; Back leads to the hub.

#include <atomic>
#include <string>

#include "billing/platform/seat_plan_texts.h"
#include "common/ui/controls/shared_control_texts.h"
#include "e2e/company/company_hub_walk.h"

namespace e2e {
namespace {

using namespace company_hub_walk;
namespace sp = billing::seat_plan_texts;

// Shared by the served quote and the clipboard check: it goes out as destination_address and must
// come back unchanged when the walk pastes it.
constexpr char kAddress[] = "0xfeed0123456789";
// The walk types this with two spaces in front and expects it in the posted body without them.
constexpr char kHash[] = "0xabc1234567890";

// Builds the one invoice, P-7, in the state the two flags choose: invoice(false, true) is UNPAID
// and carries an address and an amount to send, invoice(true, false) is SUBMITTED with no quote
// fields. Its network_code ETH matches destination 5 in billing(), so the payment step starts on
// that network and not on the first one listed.
json invoice(bool submitted, bool quote) {
  json entry = {{"invoice_reference", "P-7"}, {"kind", "MONTHLY"},
                {"month", "2026-12"},         {"paying_members", 2},
                {"amount_usd", "2.00"},       {"status", submitted ? "SUBMITTED" : "UNPAID"},
                {"network_code", "ETH"},      {"due_at", "2027-01-15T00:00:00Z"}};
  if (quote) {
    entry["quote_open"] = true;
    entry["destination_address"] = kAddress;
    // Differs from amount_usd on purpose of the check: a label with 2.0004 cannot come from the
    // plain 2.00, so finding it proves that the quote reply reached the screen.
    entry["quoted_asset_amount"] = "2.0004";
    entry["network_name"] = "Tron";
    entry["quote_expires_at"] = "2027-01-03T15:00:00Z";
  }
  return entry;
}

// The billing block in the three states the walk passes through: (false, false) inside the first
// seat plan, (false, true) as the reply to Pay, (true, false) as the reply to the hash. The order
// of the destinations matters, since the walk's Up key counts on Tron, id 4, standing just before
// Ethereum, id 5.
json billing(bool submitted, bool quote) {
  return {
      {"billed", true},
      {"unit_price_usd", "1.00"},
      {"this_month", {{"month", "2027-01"}, {"paying_members", 1}, {"estimate_usd", "1.00"}}},
      {"annual",
       {{"annual_fee_usd", "99"},
        {"min_average_members", 5},
        {"min_fees_usd", "60"},
        {"started", false},
        {"year_start", "2027-05"}}},
      {"invoices", json::array({invoice(submitted, quote)})},
      {"destinations",
       {{{"id", 4}, {"network_code", "TRON"}, {"asset", "USDT"}, {"network_name", "Tron"}},
        {{"id", 5}, {"network_code", "ETH"}, {"asset", "USDT"}, {"network_name", "Ethereum"}}}}};
}

class SeatPlanWalk : public CompanyHubWalk {
 protected:
  // Signs the owner in and sets the routes, so it has to run before the hub is opened. The plan is
  // turned into text once, here: a second GET of the seat plan would still say UNPAID after the
  // hash was posted. The new status can therefore reach the page through the POST reply alone.
  void serveSeats() {
    signInAs("OWNER");
    status({{"done", 8}, {"total", 8}, {"waiting", {{"platform_invoices", 1}}}});
    const json plan = {{"pool", {{"seats", 5}, {"status", "GRACE"}}},
                       {"assigned_seats", 2},
                       {"paid_member_seats", 1},
                       {"orders",
                        {{{"order_reference", "SO-1"},
                          {"seats", 5},
                          {"billing_interval", "YEARLY"},
                          {"status", "COMPLIMENTARY"},
                          {"period_start", "2026-01-01T00:00:00Z"},
                          {"period_end", "2027-01-01T00:00:00Z"}}}},
                       {"platform_billing", billing(false, false)}};
    service_->route("GET", "/company/seat-plan", FakeService::Response::json(200, plan.dump()));
    // The second name is two spaces, not a missing field, so the page has to treat white space as
    // no name and fall back to the e-mail.
    service_->route("GET", "/company/platform-billing/members",
                    FakeService::Response::json(
                        200, R"({"members": [{"name": "Bea Tan", "email": "bea@acme.io"},
                                              {"name": "  ", "email": "cy@acme.io"}]})"));
    // Both POST routes answer with the bare billing block, the same object the plan nests under
    // platform_billing, and keep the request body for the test to compare.
    service_->route("POST", "/company/platform-billing/invoices/P-7/pay",
                    [this](const FakeService::Request& r) {
                      quoteBody_ = r.body;
                      return FakeService::Response::json(200, billing(false, true).dump());
                    });
    service_->route("POST", "/company/platform-billing/invoices/P-7/transaction",
                    [this](const FakeService::Request& r) {
                      hashBody_ = r.body;
                      return FakeService::Response::json(200, billing(true, false).dump());
                    });
  }
  // Tabs to the control and presses Space on it, as a keyboard user presses it.
  void pressByKeyboard(AtspiRole role, const std::string& name, int tabs = 30) {
    // ASSERT_TRUE needs a function that returns void, and on a miss it leaves this helper, not the
    // test that called it.
    ASSERT_TRUE(tabTo(role, name, tabs))
        << "Tab never reaches " << name << "; focus on " << user().focused().describe();
    user().press("space");
    user().settle(300ms);
  }

  // Filled by the route handlers and overwritten by a later post, so the test reads each one after
  // waiting for the screen to react to that request.
  std::string quoteBody_;
  std::string hashBody_;
};

TEST_P(SeatPlanWalk, TheOwnerSeesTheSeatsAndPaysAPlatformInvoice) {
  serveSeats();
  if (!openHub()) return;
  auto entry = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(sp::kTitle), 10s);
  ASSERT_TRUE(entry) << user().describeShowing();
  user().click(entry);
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, text(sp::kIntro), 10s)) << user().describeShowing();
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, text(sp::kFeeHeading), 5s));
  seePage(picture("seats"), ATSPI_ROLE_LABEL, text(sp::kIntro));

  // The running month's members, left by Escape.
  ASSERT_TRUE(clickControl(text(sp::kSeeMembers))) << user().describeShowing();
  auto members = text(sp::kMembersTitle);
  // Seven is the length of "{month}". The title needs that placeholder in each language: without
  // it find gives npos and replace throws. The month is the one billing() serves as this_month.
  members.replace(members.find("{month}"), 7, "2027-01");
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, members, 10s)) << user().describeShowing();
  EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, "cy@acme.io")) << "a blank name shows the e-mail";
  seePage(picture("seat_members"), ATSPI_ROLE_LABEL, members);
  user().press("Escape");
  // The members have to be gone before the next step, which clicks Pay on the page beneath them.
  ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, members, 5s)) << user().describeShowing();

  // Pay: the invoice's network is chosen; the keyboard takes the other one.
  ASSERT_TRUE(clickControl(text(sp::kPay))) << user().describeShowing();
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(sp::kShowAmount), 10s))
      << user().describeShowing();
  // The network chooser, reached by Tab under its own name.
  ASSERT_TRUE(tabTo(ATSPI_ROLE_COMBO_BOX, text(sp::kNetwork), 10))
      << "Tab never reaches " << text(sp::kNetwork) << "; focus on " << user().focused().describe();
  // One step up the list, from Ethereum, id 5, to Tron, id 4. The pause lets the choice settle
  // before focus moves on.
  user().press("Up");
  user().settle(300ms);
  pressByKeyboard(ATSPI_ROLE_PUSH_BUTTON, text(sp::kShowAmount), 10);
  // This text arrives with the quote reply, so once it shows, the handler has stored quoteBody_
  // and the next check can read it.
  const auto send = user().waitForContaining(ATSPI_ROLE_LABEL, "2.0004", 10s);
  ASSERT_TRUE(send) << user().describeShowing();
  // Compares parsed objects, so spacing does not matter, but an extra field or an id sent as text
  // fails. Had Up not changed the choice, the id would be 5.
  EXPECT_EQ(json::parse(quoteBody_), json({{"destination_id", 4}}));

  // The address copied, then pasted into the hash field to show what the clipboard holds.
  pressByKeyboard(ATSPI_ROLE_PUSH_BUTTON, text(sp::kAddressCopied), 10);
  auto hash = tabTo(ATSPI_ROLE_TEXT, text(sp::kHash), 10);
  ASSERT_TRUE(hash) << "Tab never reaches the hash; focus on " << user().focused().describe();
  user().press("ctrl+v");
  user().settle(300ms);
  EXPECT_EQ(user().focused().text(), kAddress);
  // Selects the pasted address so that the typed hash replaces it; otherwise the two would be
  // joined in one field.
  user().press("ctrl+a");
  user().type(std::string("  ") + kHash);
  user().settle(300ms);
  seePage(picture("seat_pay"), ATSPI_ROLE_PUSH_BUTTON, text(sp::kSubmit));
  pressByKeyboard(ATSPI_ROLE_PUSH_BUTTON, text(sp::kSubmit), 10);
  // Show the amount belongs to the payment step, so its going tells that the step has closed after
  // the submit.
  ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, text(sp::kShowAmount), 10s))
      << user().describeShowing();
  // The two leading spaces typed above must not be in the request: the hash is sent trimmed.
  EXPECT_EQ(json::parse(hashBody_), json({{"transaction_hash", kHash}}));

  // The invoice's new status, without Pay.
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, text(sp::kSubmitted), 10s))
      << user().describeShowing();
  // find looks once and does not wait, so this check stands after the wait for the new status;
  // earlier it could meet the old invoice with its Pay button.
  EXPECT_FALSE(user().find(ATSPI_ROLE_PUSH_BUTTON, text(sp::kPay)));
  // A count of one shows that the page drew SUBMITTED from the POST reply; a reload would have
  // fetched the fixed UNPAID plan again.
  EXPECT_EQ(requests("GET", "/company/seat-plan"), 1u) << "the answer showed without a load";
  seePage(picture("seat_submitted"), ATSPI_ROLE_LABEL, text(sp::kIntro));

  ASSERT_TRUE(clickControl(text(common::ui::control_texts::kBack))) << user().describeShowing();
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(sp::kTitle), 10s))
      << "Back does not lead to the hub; showing:\n"
      << user().describeShowing();
}

INSTANTIATE_TEST_SUITE_P(FourLanguages, SeatPlanWalk, testing::ValuesIn(kAppLanguages),
                         [](const testing::TestParamInfo<AppLanguage>& info) {
                           // The tag becomes part of the test's name, so GoogleTest needs it to be
                           // unique among the languages and free of spaces and dashes.
                           return std::string(info.param.tag);
                         });

}  // namespace
}  // namespace e2e
