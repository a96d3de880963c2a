// The group change, the subscription's renewal and the receipt against the loopback service: what
// each sends, which notice follows, the chosen group let go before the reload, and a failure
// that keeps the offer; the subscription block and the receipt's rows as tables.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "billing/membership_state.h"
#include "billing/premium_records.h"
#include "billing/receipt.h"
#include "billing/subscription_status.h"
#include "common/texts/server_date_format.h"
#include "support/main_loop.h"
#include "support/session_service_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using namespace billing;

// SetUp answers this path and the tests count requests to it, so a reload shows up as one GET
// here.
constexpr char kOfferPath[] = "/company/premium-offer";

// The ids and the date come back in the expectations: group 2 in the form and the change bodies,
// subscription 41 in the cancel and resume paths, 2027-03-01 in the notice for a change at the
// period's end. Changing one here means changing those too.
json downgradeOffer() {
  return json::parse(R"({
    "group_id": 2, "group_name": "Silver", "current_group_name": "Gold",
    "premium_expires_at": "2027-03-01T00:00:00Z", "groups_on_offer": [2, 3],
    "subscription": {"id": 41, "provider": "STRIPE", "current_period_end": "2027-03-01T00:00:00Z"}})");
}

// Each test starts signed in, with the offer loaded and the change and renewal paths answering
// 200. A test that needs another answer routes the same path again before it acts.
class MembershipChangesTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    // A fatal failure in the base SetUp ends that function but not this one, so without the check
    // the lines below would go on with a fixture that is not ready.
    if (HasFatalFailure()) return;
    // The zone matters: shown() formats the expected dates in UTC, and the receipt test expects
    // the same zone in its query.
    signIn("tok-1", "member@acme.io", false, "UTC");
    // The routes have to stand before load() below, which asks for both the offer and the
    // invoices.
    service_->route("GET", kOfferPath, FakeService::Response::json(200, downgradeOffer().dump()));
    service_->route("GET", kPremiumInvoicesPath, FakeService::Response::json(200, "[]"));
    service_->route("POST", kPremiumGroupChangePath, FakeService::Response::json(200, "{}"));
    for (const char* path :
         {"/company/subscriptions/41/cancel", "/company/subscriptions/41/resume"})
      service_->route("POST", path, FakeService::Response::json(200, "{}"));
    // The hook captures this and collects notices in messages_, so a test can compare both their
    // wording and their number.
    state_ = std::make_unique<MembershipState>(
        api_, texts::Language::English,
        MembershipState::Hooks{
            .message = [this](const std::string& text) { messages_.push_back(text); }});
    state_->load();
    // load() answers through the main loop, so the loop is pumped until loading ends. The
    // assertions stop a test whose starting offer never came.
    ASSERT_TRUE(support::pumpUntil([&] { return !state_->loading(); }, 10s));
    ASSERT_TRUE(state_->offer());
  }
  void TearDown() override {
    // The state was built on the base fixture's api_ and its hook writes to messages_, so it goes
    // first, while both still exist.
    state_.reset();
    SessionServiceTest::TearDown();
  }
  // Waits up to ten seconds for the running action to end. The tests count the reload right after
  // this, so they rely on busy() staying true until the reload's request has reached the service.
  // A failed ASSERT here leaves this helper but not the test that called it.
  void settle() {
    ASSERT_TRUE(support::pumpUntil([&] { return !state_->busy(); }, 10s));
  }
  // Returns copies of the matching requests in the order they arrived, starting at mark_. Method
  // and path must match exactly; the query is kept apart from the path, so a reload with a
  // group_id is found under the same path.
  std::vector<FakeService::Request> sent(const std::string& method, const std::string& path) {
    std::vector<FakeService::Request> found;
    const auto all = service_->requests();
    for (std::size_t i = mark_; i < all.size(); ++i)
      if (all[i].method == method && all[i].path == path) found.push_back(all[i]);
    return found;
  }
  // Requests before this count no more.
  void mark() { mark_ = service_->requests().size(); }

  // Held by pointer so that a test can destroy the state in the middle of a request, as the closed
  // page test does.
  std::unique_ptr<MembershipState> state_;
  std::vector<std::string> messages_;
  // An index into the service's list of requests. It stays 0 until mark() is called, and then the
  // loads made by SetUp count as well.
  std::size_t mark_ = 0;
};

// Builds the expected date with the shared formatter instead of a literal, so these tests check
// where a date appears and in which zone, not how it is written.
std::string shown(const char* date) {
  return texts::formatServerDateTime(json(date), "UTC", texts::Language::English);
}

TEST_F(MembershipChangesTest, AGroupChangeSendsItsChoiceSaysSoAndReloadsWithoutAChosenGroup) {
  struct Case {
    GroupChangeWhen when;
    json body;
    std::vector<std::string> notices;
  };
  // Now and PeriodEnd name the group, and their notices take its name from the offer. Cancel sends
  // neither a group_id nor a notice, so its expected list is empty.
  const Case cases[] = {
      {GroupChangeWhen::Now, {{"group_id", 2}, {"when", "NOW"}}, {"You're now on Silver."}},
      {GroupChangeWhen::PeriodEnd,
       {{"group_id", 2}, {"when", "PERIOD_END"}},
       {"Silver starts on " + shown("2027-03-01T00:00:00Z") + "."}},
      {GroupChangeWhen::Cancel, {{"when", "CANCEL"}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(groupChangeWhenText(c.when)));
    // The rounds share one state and one service, so the requests and notices of the round before
    // must be put aside first.
    mark();
    messages_.clear();
    // The expected bodies carry group_id 2, which has to be in the form before the press. From the
    // second round on this also shows that the last reload put the answer's group back.
    ASSERT_EQ(state_->form().group, 2);
    state_->changeGroup(c.when);
    // Busy must be set before changeGroup returns; otherwise settle() could end before anything
    // was sent.
    EXPECT_TRUE(state_->busy());
    settle();
    const auto requests = sent("POST", kPremiumGroupChangePath);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(json::parse(requests[0].body), c.body);
    EXPECT_EQ(requests[0].header("X-App-Channel"), "direct");
    EXPECT_EQ(messages_, c.notices);
    const auto reloads = sent("GET", kOfferPath);
    ASSERT_EQ(reloads.size(), 1u);
    // An ordinary reload sends the form's group as group_id. After a change the choice is dropped
    // first, so the service decides which group the new offer is for.
    EXPECT_FALSE(reloads[0].query.contains("group_id"));
  }
}

TEST_F(MembershipChangesTest, AFailedChangeKeepsTheOfferAndReloadsNothing) {
  // Replaces the 200 answer from SetUp for this path, so the change is refused with a 409.
  service_->route("POST", kPremiumGroupChangePath,
                  FakeService::Response::apiError(409, "company_group_change_at_period_end"));
  mark();
  state_->changeGroup(GroupChangeWhen::Now);
  state_->changeGroup(GroupChangeWhen::Now);  // a second press while busy sends nothing
  settle();
  EXPECT_EQ(sent("POST", kPremiumGroupChangePath).size(), 1u);
  EXPECT_TRUE(sent("GET", kOfferPath).empty());
  ASSERT_TRUE(state_->offer());
  EXPECT_EQ(state_->form().group, 2);
  ASSERT_EQ(messages_.size(), 1u);
  // The wording of the error is left open here; it is enough that one notice came and that it is
  // not the success text.
  EXPECT_NE(messages_[0], "You're now on Silver.");
}

TEST_F(MembershipChangesTest, APageClosedMidChangeShowsAndReloadsNothing) {
  auto slow = FakeService::Response::json(200, "{}");
  // The delay leaves time to destroy the state while the answer is still on its way.
  slow.delay = 300ms;
  service_->route("POST", kPremiumGroupChangePath, slow);
  mark();
  state_->changeGroup(GroupChangeWhen::Now);
  // The request must have reached the service before the state goes, or the test would pass
  // without an answer ever being due.
  ASSERT_TRUE(
      support::pumpUntil([&] { return !sent("POST", kPremiumGroupChangePath).empty(); }, 5s));
  state_.reset();
  // Twice the 300 ms delay, so the late answer arrives while the loop is still running. If it were
  // still handled, it would leave a notice or a reload for the checks below to find.
  support::pumpFor(600ms);
  EXPECT_TRUE(messages_.empty());
  EXPECT_TRUE(sent("GET", kOfferPath).empty());
}

TEST_F(MembershipChangesTest, AChosenGroupIsAskedForAndTheAnswerChoosesAgain) {
  mark();
  // Choosing a group starts a load by itself, with no call to load() here.
  state_->chooseGroup(3);
  ASSERT_TRUE(support::pumpUntil([&] { return !state_->loading(); }, 10s));
  const auto reloads = sent("GET", kOfferPath);
  ASSERT_EQ(reloads.size(), 1u);
  EXPECT_EQ(reloads[0].query.at("group_id"), "3");
  // The service still answers with group 2, so the form goes from 3 back to 2: the loaded offer
  // has the last word over what was chosen.
  EXPECT_EQ(state_->form().group, 2) << "the answer's group stands";
  EXPECT_TRUE(messages_.empty());
}

TEST_F(MembershipChangesTest, ARenewalChangeNamesTheSubscriptionAndSaysNothing) {
  for (const bool stop : {true, false}) {
    mark();
    // The flag picks the path: true asks for cancel, false for resume. The request is built
    // outside the state, and act() sends it and reloads the offer afterwards.
    state_->act(subscriptionRenewalRequest(41, stop));
    settle();
    const auto path = std::string("/company/subscriptions/41/") + (stop ? "cancel" : "resume");
    ASSERT_EQ(sent("POST", path).size(), 1u) << path;
    // The subscription is named by the path alone, so the body stays empty.
    EXPECT_EQ(sent("POST", path)[0].body, "") << path;
    EXPECT_EQ(sent("GET", kOfferPath).size(), 1u) << path;
  }
  // Checked after both rounds without clearing in between, so a notice from either one would fail
  // it.
  EXPECT_TRUE(messages_.empty());
}

TEST_F(MembershipChangesTest, TheReceiptIsAskedInTheMembersZoneAndShownAsSent) {
  // The route and the recorded path are written in decoded form, though the request itself escapes
  // the reference as A%2FB%201. The amounts are text and must come through digit for digit, as in
  // 10.0000001. The bare 5 among the credit notes is there to be skipped.
  service_->route("GET", "/company/receipts/A/B 1", FakeService::Response::json(200, R"({
    "receipt_number": "R-9", "member_name": "Ana", "billing_currency": "USD",
    "billing_amount": "10.00", "paid_asset_amount": "10.0000001", "asset": "USDT",
    "transaction_id": "0xfeed", "explorer_url": "https://tronscan.test/tx/0xfeed",
    "credit_notes": [{"credit_note_number": "CN-1", "amount": "2.00", "currency": "USDT"}, 5]})"));
  ReceiptState receipt(api_, "A/B 1", texts::Language::English);
  auto changes = receipt.observe([] {});
  receipt.load();
  ASSERT_TRUE(support::pumpUntil([&] { return !receipt.loading(); }, 10s));
  ASSERT_TRUE(receipt.receipt()) << receipt.errorText().value_or("");
  const auto requests = sent("GET", "/company/receipts/A/B 1");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].query.at("timezone"), "UTC");
  const auto& rows = receipt.receipt()->rows;
  // Compared as a whole list, so the order of the rows counts too. The billed amount puts the
  // currency first (USD 10.00), the paid one puts the asset last (10.0000001 USDT).
  const std::vector<ReceiptRow> expected = {{"receipt_number", "Receipt number", "R-9"},
                                            {"receipt_member", "Member", "Ana"},
                                            {"receipt_billed", "Amount billed", "USD 10.00"},
                                            {"receipt_paid", "Paid", "10.0000001 USDT"},
                                            {"receipt_transaction", "Transaction", "0xfeed"}};
  EXPECT_EQ(rows, expected);
  EXPECT_EQ(receipt.receipt()->explorer, "https://tronscan.test/tx/0xfeed");
  EXPECT_EQ(receipt.receipt()->creditNotes, std::vector<std::string>{"CN-1 · 2.00 USDT"});
}

TEST_F(MembershipChangesTest, AFailedReceiptShowsItsError) {
  service_->route("GET", "/company/receipts/R1",
                  FakeService::Response::apiError(409, "company_receipt_not_available"));
  ReceiptState receipt(api_, "R1", texts::Language::English);
  receipt.load();
  ASSERT_TRUE(support::pumpUntil([&] { return !receipt.loading(); }, 10s));
  EXPECT_FALSE(receipt.receipt());
  // The 409's code is turned into this sentence; comparing with the optional also fails when there
  // is no error text at all.
  EXPECT_EQ(receipt.errorText(), "A receipt is available once the payment is verified.");
}

// An unescaped slash in the reference would split it into two path segments and ask for another
// resource, so it becomes %2F and the space %20.
TEST(ReceiptRequest, TheReferenceIsOneSegmentAndTheExplorerHttpsOnly) {
  const auto request = receiptRequest("A/B 1", "Asia/Kuala_Lumpur");
  EXPECT_EQ(request.path, "/company/receipts/A%2FB%201");
  EXPECT_EQ(request.query.at("timezone"), "Asia/Kuala_Lumpur");
  // Plain http, a script address and an https prefix with no host each leave the explorer link
  // empty.
  for (const char* address : {"http://tronscan.test/tx/1", "javascript:alert(1)", "https://"})
    EXPECT_FALSE(readReceipt({{"explorer_url", address}}, "UTC", texts::Language::English).explorer)
        << address;
}

TEST(SubscriptionBlock, EachStateOffersItsOneWayOn) {
  struct Case {
    const char* what;
    json subscription;
    std::string status;
    const char* note;    // "" for none
    const char* button;  // "" for none
  };
  // A missing date leaves a gap in the sentence ("on .") but the block is still shown. Just the
  // boolean true counts as stopped, so the text "true" reads as renewing. An id that is text,
  // 41.5, -3 or 1e300 keeps the status line but gives no button, since no subscription path can be
  // built from it. A stopped PayPal subscription gets a note in place of the resume button.
  const Case cases[] = {
      {"renewing",
       {{"id", 41}, {"provider", "STRIPE"}, {"current_period_end", "2027-03-01T00:00:00Z"}},
       "Subscription active: renews automatically on " + shown("2027-03-01T00:00:00Z") + ".",
       "",
       "premium_subscription_cancel"},
      {"not exactly true",
       {{"id", 41}, {"cancel_at_period_end", "true"}},
       "Subscription active: renews automatically on .",
       "",
       "premium_subscription_cancel"},
      {"stopped",
       {{"id", 41}, {"cancel_at_period_end", true}, {"current_period_end", "2027-03-01T00:00:00Z"}},
       "Subscription cancelled: your access stays until " + shown("2027-03-01T00:00:00Z") + ".",
       "",
       "premium_subscription_resume"},
      {"stopped PayPal",
       {{"id", 41}, {"cancel_at_period_end", true}, {"provider", "PAYPAL"}},
       "Subscription cancelled: your access stays until .",
       "PayPal cannot restart a cancelled subscription: you can subscribe again when your access "
       "ends.",
       ""},
      {"renewing PayPal",
       {{"id", 41}, {"provider", "PAYPAL"}},
       "Subscription active: renews automatically on .",
       "",
       "premium_subscription_cancel"},
      {"id as text", {{"id", "41"}}, "Subscription active: renews automatically on .", "", ""},
      {"id with a fraction",
       {{"id", 41.5}},
       "Subscription active: renews automatically on .",
       "",
       ""},
      {"id negative", {{"id", -3}}, "Subscription active: renews automatically on .", "", ""},
      {"id too large", {{"id", 1e300}}, "Subscription active: renews automatically on .", "", ""},
  };
  for (const auto& c : cases) {
    const auto block = subscriptionStatusItems({{"subscription", c.subscription}}, false, "UTC",
                                               texts::Language::English);
    // Asserted rather than expected because the lines below dereference the block.
    ASSERT_TRUE(block) << c.what;
    EXPECT_EQ(block->status.key, "premium_subscription_status") << c.what;
    EXPECT_EQ(block->status.text, c.status) << c.what;
    // An absent note or button is compared as "", which is how the table writes none.
    EXPECT_EQ(block->note ? block->note->text : "", c.note) << c.what;
    EXPECT_EQ(block->button ? block->button->key : "", c.button) << c.what;
  }
  // No subscription, or one that is not an object, gives no block at all, unlike a subscription
  // with a bad id.
  EXPECT_FALSE(subscriptionStatusItems(json::object(), false, "UTC", texts::Language::English));
  EXPECT_FALSE(subscriptionStatusItems({{"subscription", json::array()}}, false, "UTC",
                                       texts::Language::English));
  const auto busy =
      subscriptionStatusItems({{"subscription", {{"id", 41}, {"provider", "PAYPAL"}}}}, true, "UTC",
                              texts::Language::English);
  ASSERT_TRUE(busy && busy->button);
  // Busy disables the button but keeps it, along with its paypal and stop flags.
  EXPECT_FALSE(busy->button->enabled);
  EXPECT_TRUE(busy->paypal && busy->stop);
  EXPECT_EQ(subscriptionStopText(false, texts::Language::English),
            "Stop the automatic renewal? You keep your access until the end of the period you "
            "have paid for.");
  // The PayPal text is the ordinary question with a warning added after a blank line, so the two
  // share their first part.
  EXPECT_EQ(subscriptionStopText(true, texts::Language::English),
            subscriptionStopText(false, texts::Language::English) +
                "\n\nPayPal cannot restart a cancelled subscription: you can subscribe again "
                "when your access ends.");
}

}  // namespace
