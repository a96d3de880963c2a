// "Issue credit note" on one payment of the ledger, against the loopback service: what the dialog
// is opened with, the request with its one proof, the notice and reload, and nothing sent for a
// cancelled dialog or while a request runs.

#include "billing/seats/credit_note_action.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "support/main_loop.h"
#include "support/session_service_test.h"
#include "support/temp_preferences.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using namespace billing;

// The service records the path decoded.
constexpr char kPath[] = "/company/payments/INV/7/credit-notes";

// Each test drives a real CreditNoteAction against the loopback service. The dialog is replaced by
// a hook that answers from entry_, so a test sets the user's answer before it calls start().
class CreditNoteActionTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    // A fatal assertion in the base SetUp only leaves that function. Without this return the lines
    // below would run on a half-built fixture.
    if (HasFatalFailure()) return;
    signIn("tok-1", "owner@acme.io");
    // This answer is what makes the question carry hasPassword, so the proof in the request is the
    // typed password.
    service_->route("GET", "/users/me/identities",
                    FakeService::Response::json(200, R"({"has_password":true})"));
    auto answer = FakeService::Response::json(200, "{}");
    // The delay keeps the action busy long enough for a second start() to fall inside the running
    // request.
    answer.delay = 200ms;
    service_->route("POST", kPath, answer);
    action_ = std::make_unique<CreditNoteAction>(
        api_,
        account::BrowserServices{.client = api_.client(), .clock = *clock_, .openBrowser = {}},
        locale_, texts::Language::English,
        CreditNoteAction::Hooks{
            .message = [this](const std::string& text) { messages_.push_back(text); },
            .askCreditNote =
                [this](const CreditNoteQuestion& question,
                       std::function<void(std::optional<CreditNoteEntry>)> done) {
                  // Recorded before it is answered, so questions_ also counts dialogs that end up
                  // cancelled.
                  questions_.push_back(question);
                  // Answers within the hook call itself; an empty entry_ plays the user who
                  // cancels.
                  done(entry_);
                },
            .reloadLedger = [this] { ++reloads_; },
            .busyChanged = {}});
  }
  void TearDown() override {
    // The action goes first: it was built with api_, and its hooks write to members of this
    // fixture.
    action_.reset();
    SessionServiceTest::TearDown();
  }
  // Filters by method, so the GET for the identities is not counted. Each call returns a fresh
  // copy.
  std::vector<FakeService::Request> posts() const {
    std::vector<FakeService::Request> found;
    for (const auto& request : service_->requests())
      if (request.method == "POST") found.push_back(request);
    return found;
  }

  // Order matters from here to action_: members are destroyed in reverse, and locale_ refers to
  // the store while the action was given both the clock and the locale.
  std::shared_ptr<platform::Clock> clock_ = platform::glibClock();
  support::TempPreferences store_{"credit-note"};
  common::LocaleState locale_{*store_};
  std::unique_ptr<CreditNoteAction> action_;
  std::vector<CreditNoteQuestion> questions_;
  std::vector<std::string> messages_;
  int reloads_ = 0;
  std::optional<CreditNoteEntry> entry_ = CreditNoteEntry{.amount = "2.50",
                                                          .reason = "Overcharged",
                                                          .seatAction = "SHORTEN",
                                                          .seatDays = 10,
                                                          .password = " pw "};
};

TEST_F(CreditNoteActionTest, OnePaymentOneRequestWithItsProof) {
  const json payment = {{"invoice_reference", "INV/7"},
                        {"status", "VERIFIED"},
                        {"asset", "USDT"},
                        {"paid_asset_amount", "10"},
                        {"credited_amount", "2.25"}};
  action_->start(payment);
  ASSERT_TRUE(support::pumpUntil([&] { return action_->busy(); }, 10s));
  action_->start(payment);  // busy: nothing
  ASSERT_TRUE(support::pumpUntil([&] { return !action_->busy(); }, 10s));
  ASSERT_EQ(questions_.size(), 1u);
  // Paid 10 less the 2.25 already credited.
  EXPECT_EQ(questions_[0].remaining, "7.75");
  EXPECT_EQ(questions_[0].currency, "USDT");
  EXPECT_TRUE(questions_[0].offerSeatActions);
  EXPECT_TRUE(questions_[0].hasPassword);
  ASSERT_EQ(posts().size(), 1u);
  EXPECT_EQ(posts()[0].path, kPath);
  // Compared as text, which fixes the key order, the amount as the typed string, the days as a
  // number and the blanks around the password.
  EXPECT_EQ(posts()[0].body,
            R"({"amount":"2.50","reason":"Overcharged","seat_action":"SHORTEN","seat_days":10,)"
            R"("password":" pw "})");
  EXPECT_EQ(messages_, std::vector<std::string>{"Credit note issued."});
  EXPECT_EQ(reloads_, 1);
}

TEST_F(CreditNoteActionTest, ACancelledDialogSendsNothing) {
  entry_.reset();
  // Nothing is paid, so the quoted 3 is the remainder, and without an asset the currency is empty.
  action_->start(
      {{"invoice_reference", "INV/7"}, {"status", "SUBMITTED"}, {"quoted_asset_amount", 3}});
  ASSERT_TRUE(support::pumpUntil([&] { return !questions_.empty(); }, 10s));
  // Leaves time for a wrongly sent request to arrive; checked at once, the empty list would prove
  // little.
  support::pumpFor(100ms);
  EXPECT_FALSE(questions_[0].offerSeatActions) << "seat actions only for a verified payment";
  EXPECT_EQ(questions_[0].currency, "");
  EXPECT_EQ(questions_[0].remaining, "3");
  EXPECT_TRUE(posts().empty());
  EXPECT_FALSE(action_->busy());
  EXPECT_EQ(reloads_, 0);
}

}  // namespace
