// Membership as a member of a donation-funded company meets it, in each of the four languages:
// Settings, Companies, Membership; a crypto contribution with its listing chosen by keyboard, the
// terms ticked and an amount typed; then Stripe by mouse and the subscription by keyboard, whose
// request opens the payment page in the browser and whose card the member scrolls down to; a failed
// reload shows the error and Refresh brings the offer back; Escape leads back to the hub.

#include <atomic>
#include <chrono>
#include <string>

#include "account/area/account_area_texts.h"
#include "billing/membership_texts.h"
#include "e2e/billing/membership_walk.h"

namespace e2e {
namespace {

namespace mt = billing::membership_texts;

// The company hub's entry that opens the page, titled as the page is.
const texts::TextRow& kHubEntry = mt::kTitle;

json donationOffer() {
  return json::parse(R"({
    "group_id": 2, "group_name": "Supporter", "funding_model": "DONATION",
    "billing_amount": "5.00", "billing_currency": "USD", "billing_interval": "MONTH",
    "invoice_requests_enabled": true, "invoice_expiry_hours": 24,
    "payment_options": [{"gateway": "CRYPTO"},
                        {"gateway": "STRIPE", "plans": ["ONE_TIME", "SUBSCRIPTION"]}],
    "payment_destinations": [{"id": 4, "asset": "USDT", "network_name": "Tron"},
                             {"id": 5, "asset": "USDC", "network_name": "Base"}]})");
}

class MembershipWalk : public membership_walk::MembershipWalkBase {
 protected:
  void SetUp() override {
    MembershipWalkBase::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    serveMember();
    service_->route("GET", "/company/premium-offer", [this](const FakeService::Request&) {
      if (failing_) return FakeService::Response::apiError(503, "service_unavailable");
      return FakeService::Response::json(200, donationOffer().dump());
    });
    service_->route("GET", "/company/premium-invoices", [this](const FakeService::Request&) {
      json invoices = json::array();
      for (int i = 0; i < requests_; ++i)
        invoices.push_back({{"invoice_reference", "C-" + std::to_string(i + 1)},
                            {"status", "AWAITING_PAYMENT"},
                            {"contribution", true},
                            {"billing_currency", "USD"},
                            {"billing_amount", "5.00"}});
      return FakeService::Response::json(200, invoices.dump());
    });
    service_->route("POST", "/company/premium-invoices", [this](const FakeService::Request& r) {
      ++requests_;
      const auto body = json::parse(r.body);
      const bool stripe = body.value("payment_gateway", "") == "STRIPE";
      return FakeService::Response::json(
          200, stripe ? R"({"payment_url": "https://pay.acme.test/checkout/7"})" : "{}");
    });
  }
  json lastRequest() const {
    json body;
    for (const auto& r : service_->requests())
      if (r.method == "POST" && r.path == "/company/premium-invoices") body = json::parse(r.body);
    return body;
  }
  std::atomic<bool> failing_{false};
  std::atomic<int> requests_{0};
};

TEST_P(MembershipWalk, AMemberContributesChoosesHowToPayAndComesBack) {
  if (!openMembership(text(mt::kMayGiveMore))) return;
  seePage(picture("offer"), ATSPI_ROLE_LABEL, text(mt::kMayGiveMore));

  // Crypto is the first way offered: the listing by keyboard, the terms, an amount.
  // The listing's drop-down follows the last chip.
  ASSERT_TRUE(tabTo(ATSPI_ROLE_TOGGLE_BUTTON, text(mt::kGatewayStripe)))
      << user().describeShowing();
  user().press("Tab");
  user().settle(100ms);
  user().press("Down");
  user().settle(300ms);
  auto amount = tabTo(ATSPI_ROLE_TEXT, "USD", 20);
  ASSERT_TRUE(amount) << user().describeShowing();
  user().type("12.50");
  chooseByKeyboard(ATSPI_ROLE_CHECK_BOX, text(mt::kTerms));
  auto contribute = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(mt::kContribute), 5s);
  ASSERT_TRUE(contribute) << user().describeShowing();
  seePage(picture("crypto"), ATSPI_ROLE_PUSH_BUTTON, text(mt::kContribute));
  user().click(contribute);
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "C-1", 10s)) << user().describeShowing();
  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, text(mt::kContributionReady), 5s));
  auto body = lastRequest();
  EXPECT_EQ(body.value("payment_gateway", ""), "CRYPTO");
  EXPECT_EQ(body["destination_id"], 5);
  EXPECT_EQ(body.value("contribution_amount", ""), "12.50");
  EXPECT_EQ(body["contribution_terms_accepted"], true);

  // Stripe by mouse, the subscription by keyboard: the request opens the payment page.
  ASSERT_TRUE(clickControl(text(mt::kGatewayStripe))) << user().describeShowing();
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_TOGGLE_BUTTON, text(mt::kPlanSubscription), 5s))
      << user().describeShowing();
  chooseByKeyboard(ATSPI_ROLE_TOGGLE_BUTTON, text(mt::kPlanSubscription));
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, text(mt::kExplainStripe), 5s))
      << user().describeShowing();
  chooseByKeyboard(ATSPI_ROLE_CHECK_BOX, text(mt::kTerms));
  seePage(picture("stripe"), ATSPI_ROLE_LABEL, text(mt::kExplainStripe));
  ASSERT_TRUE(clickControl(text(mt::kContribute))) << user().describeShowing();
  // The new card stands under the first: the member scrolls down to it and back.
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "C-1", 10s)) << user().describeShowing();
  scrollPage(true);
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "C-2", 10s)) << user().describeShowing();
  scrollPage(false);
  body = lastRequest();
  EXPECT_EQ(body.value("payment_gateway", ""), "STRIPE");
  EXPECT_EQ(body.value("payment_plan", ""), "SUBSCRIPTION");
  EXPECT_TRUE(body["destination_id"].is_null());
  EXPECT_FALSE(body.contains("contribution_amount"));
  // The browser notes the address on its own time.
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (run_->openedAddresses().empty() && std::chrono::steady_clock::now() < deadline)
    user().settle(100ms);
  EXPECT_EQ(run_->openedAddresses(), std::vector<std::string>{"https://pay.acme.test/checkout/7"});

  // A failed reload shows the error; Refresh there brings the offer back.
  failing_ = true;
  ASSERT_TRUE(clickControl(text(mt::kRefresh))) << user().describeShowing();
  ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, text(mt::kExplainStripe), 10s))
      << user().describeShowing();
  Element retry;
  for (int i = 0; i < 50 && !retry; ++i) {
    for (const auto& e : user().showing())
      if (e.role() == ATSPI_ROLE_PUSH_BUTTON && e.name() == text(mt::kRefresh) &&
          e.box().value_or(ScreenBox{}).width > 40)
        retry = e;
    if (!retry) user().settle(100ms);
  }
  ASSERT_TRUE(retry) << user().describeShowing();
  seePage(picture("error"), ATSPI_ROLE_PUSH_BUTTON, text(mt::kRefresh));
  failing_ = false;
  user().click(retry);
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, text(mt::kMayGiveMore), 10s))
      << user().describeShowing();

  user().press("Escape");
  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, text(kHubEntry), 10s))
      << "Escape does not lead back to the hub; showing:\n"
      << user().describeShowing();
}

INSTANTIATE_TEST_SUITE_P(FourLanguages, MembershipWalk, testing::ValuesIn(kAppLanguages),
                         [](const testing::TestParamInfo<AppLanguage>& info) {
                           return std::string(info.param.tag);
                         });

}  // namespace
}  // namespace e2e
