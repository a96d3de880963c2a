// The seat page's state and its payment dialog against the loopback service: a failed load in
// place of the plan, the paying members, the dialog's two calls with their answers on the page,
// a closed dialog's answer, and the session that asked.

#include "billing/platform/seat_plan_state.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "support/main_loop.h"
#include "support/session_service_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using namespace billing::seat_plan;

// The loopback service routes by the decoded path; the encoding itself is checked beside the
// other readings.
constexpr char kQuote[] = "/company/platform-billing/invoices/P 1/pay";
// The "P 1" in the path is the invoice_reference that invoice() sets, so the two must change
// together or the route no longer matches.
constexpr char kTransaction[] = "/company/platform-billing/invoices/P 1/transaction";

// With quote set, the invoice also carries the address and amount that the dialog needs before it
// shows its send line and hash field.
json invoice(const char* status, bool quote = false) {
  json entry = {{"invoice_reference", "P 1"}, {"month", "2026-12"}, {"paying_members", 4},
                {"amount_usd", "4.00"},       {"status", status},   {"network_code", "ETH"}};
  if (quote) {
    entry["quote_open"] = true;
    entry["destination_address"] = "0xabc";
    entry["quoted_asset_amount"] = "4.0001";
  }
  return entry;
}

// Serves both as the bill inside a plan and as the whole answer to the dialog's two calls. The
// TRON destination comes first on purpose: the invoice is on ETH, so choosing id 5 proves a match
// by network and not simply the first entry.
json billing(const json& invoice) {
  return {
      {"billed", true},
      {"unit_price_usd", "1.00"},
      {"invoices", json::array({invoice})},
      {"destinations",
       {{{"id", 4}, {"network_code", "TRON"}, {"asset", "USDT"}, {"network_name", "Tron"}},
        {{"id", 5}, {"network_code", "ETH"}, {"asset", "USDT"}, {"network_name", "Ethereum"}}}}};
}

json plan(const json& bill) { return {{"platform_seats", 3}, {"platform_billing", bill}}; }

class SeatPlanStateTest : public support::SessionServiceTest {
 protected:
  // A fatal failure in the base SetUp only returns from that function, so it has to be asked about
  // here before the session and service are used.
  void SetUp() override {
    SessionServiceTest::SetUp();
    if (HasFatalFailure()) return;
    signIn("tok-1", "owner@acme.io");
    serve(plan(billing(invoice("UNPAID"))));
  }
  // The dialog refers to the state, so it goes first, and both go before the base class takes down
  // what they were built on.
  void TearDown() override {
    dialog_.reset();
    state_.reset();
    SessionServiceTest::TearDown();
  }
  // Sets the answer for later plan requests; a test calls it again to replace the plan. A delay
  // holds the answer back so that something can happen while the request is under way.
  void serve(const json& body, std::chrono::milliseconds delay = 0ms) {
    auto response = FakeService::Response::json(200, body.dump());
    response.delay = delay;
    service_->route("GET", kSeatPlanPath, response);
  }
  // The answer arrives through the main loop, so the loop has to be pumped until loading ends; ten
  // seconds is only the limit. A failed load ends loading too, so this does not promise a plan.
  void open() {
    state_ = std::make_unique<SeatPlanState>(
        api_, texts::Language::English,
        SeatPlanState::Hooks{.message = [this](const std::string& m) { messages_.push_back(m); }});
    state_->load();
    ASSERT_TRUE(support::pumpUntil([&] { return !state_->loading(); }, 10s));
  }
  // Needs a loaded plan, so open() comes first. The dialog's messages go to the same list as the
  // state's, which lets a test check everything said to the user in one place.
  void openDialog() {
    const auto& bill = (*state_->plan())["platform_billing"];
    dialog_ = std::make_unique<PaymentState>(
        *state_, bill["invoices"][0], bill,
        PaymentState::Hooks{.message = [this](const std::string& m) { messages_.push_back(m); },
                            .close = [this] { closed_ = true; }});
  }
  void settle() {
    ASSERT_TRUE(support::pumpUntil([&] { return !dialog_->busy(); }, 10s));
  }
  // Counts plan requests only, so a test can tell a fresh load from the dialog's POST calls.
  std::size_t loads() const {
    std::size_t n = 0;
    for (const auto& r : service_->requests()) n += r.path == kSeatPlanPath;
    return n;
  }
  // Reads from the state's plan, not from the dialog, so it shows what the page itself would
  // display. The plan must not be null.
  std::string shownStatus() const {
    return (*state_->plan())["platform_billing"]["invoices"][0]["status"];
  }

  std::unique_ptr<SeatPlanState> state_;
  std::unique_ptr<PaymentState> dialog_;
  std::vector<std::string> messages_;
  bool closed_ = false;
};

TEST_F(SeatPlanStateTest, AFailedLoadShowsOnlyTheError) {
  open();
  ASSERT_NE(state_->plan(), nullptr);
  // Two ways to fail after a good load: an error status, and a 200 whose body is valid JSON but a
  // list where an object is needed. Both must clear the plan and leave a text.
  for (const auto& refusal : {FakeService::Response::apiError(500, "server_error"),
                              FakeService::Response::json(200, "[1]")}) {
    service_->route("GET", kSeatPlanPath, refusal);
    state_->load();
    ASSERT_TRUE(support::pumpUntil([&] { return !state_->loading(); }, 10s));
    EXPECT_EQ(state_->plan(), nullptr) << "the earlier plan is not shown";
    ASSERT_TRUE(state_->errorText());
    EXPECT_FALSE(state_->errorText()->empty());
  }
}

TEST_F(SeatPlanStateTest, WithoutATokenNothingIsAsked) {
  // The token goes before the state is made, so neither load() nor showMembers() has a session to
  // ask with.
  session_.update([](core::SessionState::Fields& f) { f.token.reset(); });
  state_ = std::make_unique<SeatPlanState>(api_, texts::Language::English, SeatPlanState::Hooks{});
  state_->load();
  bool shown = false;
  state_->showMembers("2026-12",
                      [&](const std::string&, std::vector<PayingMember>) { shown = true; });
  // That nothing happens can only be seen by waiting: a request sent by mistake gets this time to
  // reach the service.
  support::pumpFor(100ms);
  EXPECT_TRUE(state_->loading()) << "the progress stays";
  EXPECT_FALSE(shown);
  EXPECT_EQ(service_->requestCount(), 0u);
}

TEST_F(SeatPlanStateTest, PayingMembersOfTheMonthAsSent) {
  open();
  // The bare 3 is not a member object and is skipped, which is why two members are expected from
  // three entries.
  service_->route("GET", kPayingMembersPath, FakeService::Response::json(200, R"({"members": [
      {"name": "  ", "email": "a@acme.io"}, {"name": "Bea", "email": "b@acme.io"}, 3]})"));
  std::vector<PayingMember> members;
  std::string title;
  // The leading space would show any trimming, and the "&" would split the query if it were not
  // encoded.
  const std::string month = " 2026-12 & more";
  state_->showMembers(month, [&](const std::string& asked, std::vector<PayingMember> got) {
    title = asked;
    members = std::move(got);
  });
  ASSERT_TRUE(support::pumpUntil([&] { return !members.empty(); }, 10s));
  EXPECT_EQ(title, month);
  ASSERT_EQ(members.size(), 2u);
  EXPECT_EQ(members[0].title, "a@acme.io") << "a blank name is listed by e-mail";
  EXPECT_EQ(members[1].title, "Bea");
  EXPECT_EQ(members[1].email, "b@acme.io");
  const auto asked = service_->requests().back();
  EXPECT_EQ(asked.query.at("month"), month) << "untrimmed, as the server gave it";
  EXPECT_EQ(asked.rawQuery.find(' '), std::string::npos) << asked.rawQuery;
  EXPECT_EQ(asked.rawQuery.find("& "), std::string::npos) << asked.rawQuery;
}

TEST_F(SeatPlanStateTest, AFailedMembersLoadIsANoticeAndNoDialog) {
  open();
  service_->route("GET", kPayingMembersPath, FakeService::Response::apiError(500, "server_error"));
  bool shown = false;
  state_->showMembers("2026-12",
                      [&](const std::string&, std::vector<PayingMember>) { shown = true; });
  // The message marks the end of the failed call, so a dialog opened by it would already have set
  // shown.
  ASSERT_TRUE(support::pumpUntil([&] { return !messages_.empty(); }, 10s));
  EXPECT_FALSE(shown);
}

TEST_F(SeatPlanStateTest, AnotherWorkspaceNeverShowsTheOldCompanysPlan) {
  auto old = plan(billing(invoice("UNPAID")));
  old["platform_seats"] = 99;
  serve(old, 300ms);
  state_ = std::make_unique<SeatPlanState>(api_, texts::Language::English, SeatPlanState::Hooks{});
  std::vector<int> shown;
  // Looks at the plan on each notification, so an old plan that showed only for a moment would
  // still be recorded.
  auto watch = state_->observe([&] {
    if (const auto* p = state_->plan()) shown.push_back((*p)["platform_seats"]);
  });
  state_->load();
  // The first request must have reached the service before the route is replaced; otherwise it
  // could be answered with the new plan and the test would prove nothing.
  ASSERT_TRUE(service_->waitForRequests(1));
  serve(plan(billing(invoice("UNPAID"))));
  // No load() follows: the state itself has to ask again once the session has changed.
  session_.beginWorkspaceChange();
  session_.update([](core::SessionState::Fields& f) { f.tenantType = "COMPANY"; });
  ASSERT_TRUE(support::pumpUntil([&] { return state_->plan() != nullptr; }, 10s));
  // Longer than the 300 ms delay, so the old answer has time to arrive. Only the 3 seats may have
  // been shown, never the 99.
  support::pumpFor(400ms);
  EXPECT_EQ(shown, std::vector<int>{3});
}

TEST_F(SeatPlanStateTest, TheInvoicesNetworkIsChosenAndAQuoteKeepsTheHash) {
  open();
  // The answer is a bill, not a whole plan. It has to replace platform_billing in the state's plan
  // as well as the dialog's invoice, and both are checked below.
  service_->route("POST", kQuote,
                  FakeService::Response::json(200, billing(invoice("UNPAID", true)).dump()));
  openDialog();
  EXPECT_EQ(dialog_->chosen(), 5) << "the destination on the invoice's network";
  EXPECT_FALSE(dialog_->view().quoteOpen);
  // The spaces show that the field keeps what was typed: a quote's answer must not trim or clear
  // it.
  dialog_->setHash("  0x12  ");
  dialog_->requestQuote();
  EXPECT_TRUE(dialog_->busy());
  EXPECT_FALSE(dialog_->canAsk()) << "one call at a time";
  settle();
  EXPECT_FALSE(closed_);
  EXPECT_EQ(dialog_->hash(), "  0x12  ");
  EXPECT_EQ(dialog_->view().sendLine, "Send exactly 4.0001 USDT on  to:");
  EXPECT_EQ(dialog_->view().address, "0xabc");
  EXPECT_EQ(dialog_->invoice()["quote_open"], true);
  EXPECT_TRUE((*state_->plan())["platform_billing"]["invoices"][0]["quote_open"]);
  const auto sent = service_->requests().back();
  EXPECT_EQ(sent.path, kQuote);
  EXPECT_EQ(json::parse(sent.body), json({{"destination_id", 5}}));
  EXPECT_EQ(sent.header("Authorization"), "Bearer tok-1");
}

TEST_F(SeatPlanStateTest, ASubmittedHashClosesAndTheScreenShowsTheNewStatusWithoutALoad) {
  serve(plan(billing(invoice("UNPAID", true))));
  open();
  service_->route("POST", kTransaction,
                  FakeService::Response::json(200, billing(invoice("SUBMITTED")).dump()));
  openDialog();
  // Length is counted after trimming: 11 characters typed leave 9, which is too short, while the
  // later 10 are enough. Calling submit() anyway shows that it checks for itself and does not rely
  // on a disabled button.
  dialog_->setHash(" 123456789 ");
  EXPECT_FALSE(dialog_->canSubmit()) << "9 characters";
  dialog_->submit();
  EXPECT_FALSE(dialog_->busy());
  dialog_->setHash(" 1234567890 ");
  EXPECT_TRUE(dialog_->canSubmit());
  const auto loadsBefore = loads();
  dialog_->submit();
  settle();
  EXPECT_TRUE(closed_);
  EXPECT_EQ(messages_, std::vector<std::string>{"Payment sent for checking."});
  // The hash is sent without the spaces around it.
  EXPECT_EQ(json::parse(service_->requests().back().body),
            json({{"transaction_hash", "1234567890"}}));
  EXPECT_EQ(shownStatus(), "SUBMITTED");
  EXPECT_FALSE(feeSection((*state_->plan())["platform_billing"], "UTC", texts::Language::English)
                   .invoices.at(0)
                   .payable);
  EXPECT_EQ(loads(), loadsBefore);
}

TEST_F(SeatPlanStateTest, SubmitPaymentWaitsForAShownHashField) {
  open();
  auto noAddress = invoice("UNPAID", true);
  // Both cases have an open quote and a hash that is long enough, so the missing address or the
  // missing networks alone must stop the submit.
  noAddress["destination_address"] = "";
  auto noNetworks = billing(invoice("UNPAID", true));
  noNetworks.erase("destinations");
  struct Case {
    const char* name;
    json invoice;
    json billing;
  };
  for (const auto& c : {Case{"an open quote without an address", noAddress, billing(noAddress)},
                        Case{"no payment networks", invoice("UNPAID", true), noNetworks}}) {
    PaymentState dialog(*state_, c.invoice, c.billing, {});
    dialog.setHash("0x1234567890");
    EXPECT_TRUE(dialog.view().quoteOpen) << c.name << ": Submit payment shows";
    EXPECT_FALSE(dialog.view().sendLine) << c.name << ": no amount, address or hash field";
    EXPECT_FALSE(dialog.canSubmit()) << c.name;
    dialog.submit();
    EXPECT_FALSE(dialog.busy()) << c.name << ": nothing sent";
  }
}

TEST_F(SeatPlanStateTest, ARefusedCallKeepsEverything) {
  serve(plan(billing(invoice("UNPAID", true))));
  open();
  service_->route("POST", kTransaction, FakeService::Response::apiError(409, "conflict", "no"));
  openDialog();
  // Differs from the 5 chosen at the start, so a reset to the default after the refusal would be
  // noticed.
  dialog_->choose(4);
  dialog_->setHash("0x1234567890");
  dialog_->submit();
  settle();
  EXPECT_FALSE(closed_);
  EXPECT_EQ(messages_.size(), 1u);
  EXPECT_EQ(dialog_->chosen(), 4);
  EXPECT_EQ(dialog_->hash(), "0x1234567890");
  EXPECT_TRUE(dialog_->view().sendLine);
  EXPECT_EQ(shownStatus(), "UNPAID");
}

TEST_F(SeatPlanStateTest, ADialogClosedMidCallStillUpdatesTheScreen) {
  serve(plan(billing(invoice("UNPAID", true))));
  open();
  auto answer = FakeService::Response::json(200, billing(invoice("SUBMITTED")).dump());
  answer.delay = 200ms;
  service_->route("POST", kTransaction, answer);
  openDialog();
  dialog_->setHash("0x1234567890");
  dialog_->submit();
  // The plan load is the first request and the submit the second. Waiting for it makes sure the
  // call is under way when the dialog is destroyed, so its answer must reach the state without the
  // dialog.
  ASSERT_TRUE(service_->waitForRequests(2));
  dialog_.reset();
  ASSERT_TRUE(support::pumpUntil([&] { return shownStatus() == "SUBMITTED"; }, 10s))
      << "no Pay with the old quote";
  EXPECT_TRUE(messages_.empty()) << "the closed dialog says nothing";
  EXPECT_FALSE(closed_);
}

TEST_F(SeatPlanStateTest, APaymentAnswerAfterASignOutIsDropped) {
  serve(plan(billing(invoice("UNPAID", true))));
  open();
  auto answer = FakeService::Response::json(200, billing(invoice("SUBMITTED")).dump());
  answer.delay = 200ms;
  service_->route("POST", kTransaction, answer);
  openDialog();
  dialog_->setHash("0x1234567890");
  dialog_->submit();
  ASSERT_TRUE(service_->waitForRequests(2));
  // The session changes while the answer is held back for 200 ms; the 400 ms of pumping below then
  // let it arrive. It must not bring the plan back, give a message or close the dialog, yet it
  // still has to end the busy state.
  session_.beginWorkspaceChange();
  session_.update([](core::SessionState::Fields& f) { f.token.reset(); });
  support::pumpFor(400ms);
  EXPECT_EQ(state_->plan(), nullptr) << "what showed was the other session's";
  EXPECT_TRUE(messages_.empty());
  EXPECT_FALSE(closed_);
  EXPECT_FALSE(dialog_->busy()) << "the dialog can be used or closed again";
}

}  // namespace
