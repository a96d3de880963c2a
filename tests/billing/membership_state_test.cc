// The membership page's state against the loopback service: the two loads together, failures in
// place of the old offer, the form across reloads, the request with its notice, payment page and
// reload, and a change of workspace while a load runs.

#include "billing/membership_state.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "billing/premium_records.h"
#include "support/main_loop.h"
#include "support/session_service_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using namespace billing;

constexpr char kOfferPath[] = "/company/premium-offer";

// The order matters: STRIPE and destination 7 come first, and a fresh form is expected to start
// with them. Destination 8 is there so that a test can choose something other than the first.
json paidOffer() {
  return json::parse(R"({
    "group_id": 3, "group_name": "Gold", "billing_amount": "10.00", "billing_currency": "USD",
    "billing_interval": "MONTH", "invoice_requests_enabled": true,
    "payment_options": [{"gateway": "STRIPE", "plans": ["ONE_TIME", "SUBSCRIPTION"]},
                        {"gateway": "CRYPTO"}],
    "payment_destinations": [{"id": 7, "asset": "USDT", "network_name": "Tron"},
                             {"id": 8, "asset": "USDC", "network_name": "Base"}]})");
}

// Signs in and sets good answers but builds no state, so a test can change the answers or the
// session before the first load. open() builds the state for tests that need both hooks.
class MembershipStateTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    // A fatal failure in the base SetUp returns from there alone, so this one has to stop as well.
    if (HasFatalFailure()) return;
    signIn("tok-1", "member@acme.io");
    answer(paidOffer(), json::array({{{"invoice_reference", "INV-1"}, {"status", "VERIFIED"}}}));
  }
  void TearDown() override {
    // The state uses api_ and its hooks write to this fixture's lists, so it is destroyed before
    // either is torn down.
    state_.reset();
    SessionServiceTest::TearDown();
  }
  // Sets both answers the page loads, with one delay for the two. Calling it again replaces the
  // earlier routes, which is how a test changes what the next load sees.
  void answer(const json& offer, const json& invoices, std::chrono::milliseconds delay = 0ms) {
    auto offerAnswer = FakeService::Response::json(200, offer.dump());
    auto invoiceAnswer = FakeService::Response::json(200, invoices.dump());
    offerAnswer.delay = invoiceAnswer.delay = delay;
    service_->route("GET", kOfferPath, offerAnswer);
    service_->route("GET", kPremiumInvoicesPath, invoiceAnswer);
  }
  // Replaces the earlier state, so a loop can call it to begin each round with a fresh form. It
  // returns once the first load has ended.
  void open() {
    state_ = std::make_unique<MembershipState>(
        api_, texts::Language::English,
        MembershipState::Hooks{
            .message = [this](const std::string& text) { messages_.push_back(text); },
            .openPayment =
                [this](const std::string& url, std::function<void(bool)> done) {
                  opened_.push_back(url);
                  // Reports success at once, inside the call, so the request can finish without a
                  // browser. The address was recorded before that.
                  done(true);
                }});
    reload();
  }
  // Waits for the load to end whether it succeeded or failed; the caller checks which. A failed
  // ASSERT here does not stop the calling test.
  void reload() {
    state_->load();
    ASSERT_TRUE(support::pumpUntil([&] { return !state_->loading(); }, 10s));
  }
  void submit() {
    state_->submit();
    // The payment test expects the reload to be finished when this returns, so it relies on busy()
    // covering the reload as well as the POST.
    ASSERT_TRUE(support::pumpUntil([&] { return !state_->busy(); }, 10s));
  }
  // Searches the requests of the whole test, with no starting mark. Tests that run in rounds
  // therefore compare counts from before and after, or take the last match.
  std::vector<FakeService::Request> sent(const std::string& method, const std::string& path) {
    std::vector<FakeService::Request> found;
    for (auto& request : service_->requests())
      if (request.method == method && request.path == path) found.push_back(request);
    return found;
  }

  std::unique_ptr<MembershipState> state_;
  std::vector<std::string> messages_;
  std::vector<std::string> opened_;
};

TEST_F(MembershipStateTest, BothLoadsRunAtOnceAndApplyTogether) {
  // The delay holds both answers back, so the state can be looked at while the two requests are
  // out.
  answer(paidOffer(), json::array({{{"invoice_reference", "INV-1"}}}), 400ms);
  state_ =
      std::make_unique<MembershipState>(api_, texts::Language::English, MembershipState::Hooks{});
  state_->load();
  // The count covers requests to whatever path, so reaching 2 also relies on signing in having
  // sent none.
  ASSERT_TRUE(support::pumpUntil([&] { return service_->requestCount() == 2; }, 10s));
  EXPECT_TRUE(state_->loading()) << "both asked before either answered";
  ASSERT_TRUE(support::pumpUntil([&] { return !state_->loading(); }, 10s));
  ASSERT_NE(state_->offer(), nullptr);
  EXPECT_EQ(state_->invoices().size(), 1u);
  const auto offers = sent("GET", kOfferPath);
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_EQ(offers[0].header("X-App-Channel"), "direct");
  EXPECT_FALSE(offers[0].query.contains("group_id")) << "the server picks the first group";
  reload();
  // The first answer put group 3 in the form, and the next load asks for it by name so that a
  // refresh stays on the same group.
  EXPECT_EQ(sent("GET", kOfferPath).back().query.at("group_id"), "3");
}

TEST_F(MembershipStateTest, EitherFailureShowsTheErrorNotTheOldOffer) {
  struct Case {
    const char* what;
    const char* path;
    FakeService::Response response;
  };
  // An answer of 200 with the wrong shape counts as a failure just like an error status. One
  // invoice that is not an object rejects the whole load, not just its own row.
  const Case cases[] = {
      {"the offer refused", kOfferPath, FakeService::Response::apiError(500, "server_error")},
      {"the invoices refused", kPremiumInvoicesPath, FakeService::Response::apiError(403, "no")},
      {"the offer as a list", kOfferPath, FakeService::Response::json(200, "[]")},
      {"the invoices as an object", kPremiumInvoicesPath, FakeService::Response::json(200, "{}")},
      {"an invoice that is no object", kPremiumInvoicesPath,
       FakeService::Response::json(200, R"([{"status":"VERIFIED"},"x"])")},
  };
  for (const auto& c : cases) {
    // The round before replaced one of the routes, so both are made good again before a new state
    // opens.
    answer(paidOffer(), json::array());
    open();
    ASSERT_NE(state_->offer(), nullptr) << c.what;
    // Just one of the two answers is spoilt; the other stays good, which shows that either failure
    // is enough to drop the offer.
    service_->route("GET", c.path, c.response);
    reload();
    EXPECT_EQ(state_->offer(), nullptr) << c.what;
    EXPECT_TRUE(state_->failed()) << c.what;
    // The fallback to "" makes a missing error text fail in the same way as an empty one.
    EXPECT_FALSE(state_->errorText().value_or("").empty()) << c.what;
    answer(paidOffer(), json::array());
    reload();
    EXPECT_NE(state_->offer(), nullptr) << c.what << ": Refresh brings it back";
  }
}

TEST_F(MembershipStateTest, AReloadKeepsTheGatewayAndTakesTheFirstDestination) {
  open();
  EXPECT_EQ(state_->form().gateway, "STRIPE");
  EXPECT_EQ(state_->form().destination, 7);
  state_->chooseGateway("CRYPTO");
  state_->chooseDestination(8);
  reload();
  EXPECT_EQ(state_->form().gateway, "CRYPTO");
  // Destination 8 is still in the answer, yet the reload goes back to 7, the first one. The
  // gateway is treated differently: CRYPTO stays because it is still offered.
  EXPECT_EQ(state_->form().destination, 7);
  auto other = paidOffer();
  other["payment_options"] = json::array({{{"gateway", "PAYPAL"}}});
  // The first id is text, so it cannot be used, and the form does not move on to the valid 10
  // behind it: the destination ends up empty.
  other["payment_destinations"] = json::array({{{"id", "9"}}, {{"id", 10}}});
  answer(other, json::array());
  reload();
  EXPECT_EQ(state_->form().gateway, "PAYPAL");
  EXPECT_EQ(state_->form().destination, std::nullopt) << "an id in text counts for nothing";
}

TEST_F(MembershipStateTest, APaymentPageOpensOnlyOverHttps) {
  // Each address is paired with what the openPayment hook should receive; an empty list means the
  // hook is not called.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"http://pay.example/s/1", {}},
      {"https://pay.example/s/1", {"https://pay.example/s/1"}},
      {"javascript:alert(1)", {}}};
  for (const auto& [url, opens] : cases) {
    open();
    messages_.clear();
    opened_.clear();
    // Earlier rounds have already loaded the offer, so the reload is measured as one more than
    // this count.
    const auto loadsBefore = sent("GET", kOfferPath).size();
    service_->route("POST", kPremiumInvoicesPath,
                    FakeService::Response::json(200, json{{"payment_url", url}}.dump()));
    submit();
    EXPECT_EQ(opened_, opens) << url;
    // The request itself succeeded in each case, so the notice is the same whether or not a page
    // opens.
    EXPECT_EQ(messages_, std::vector<std::string>{"Premium invoice requested."}) << url;
    EXPECT_EQ(sent("GET", kOfferPath).size(), loadsBefore + 1) << url << ": reloaded";
    EXPECT_FALSE(state_->loading()) << url;
    const auto post = sent("POST", kPremiumInvoicesPath).back();
    EXPECT_EQ(post.header("X-App-Channel"), "direct");
    EXPECT_EQ(json::parse(post.body)["payment_gateway"], "STRIPE");
  }
}

TEST_F(MembershipStateTest, ARequestResetsTermsAndAmountAndKeepsThePlan) {
  // Donation funding with CRYPTO is the combination in which both the terms and the amount are
  // sent, so the test can see them leave and then see them cleared.
  auto donation = paidOffer();
  donation["funding_model"] = "DONATION";
  answer(donation, json::array());
  open();
  state_->chooseGateway("CRYPTO");
  state_->choosePlan(kPlanSubscription);
  state_->setTermsAccepted(true);
  state_->setAmount(" 12.5 ");
  service_->route("POST", kPremiumInvoicesPath, FakeService::Response::json(200, "{}"));
  submit();
  const auto body = json::parse(sent("POST", kPremiumInvoicesPath).back().body);
  // The form was given " 12.5 " and the body carries it trimmed.
  EXPECT_EQ(body["contribution_amount"], "12.5");
  EXPECT_EQ(body["contribution_terms_accepted"], true);
  EXPECT_EQ(messages_, std::vector<std::string>{"Your contribution details are ready."});
  // Terms and amount belong to one request and must be given again for the next. The plan and the
  // gateway below last through both the request and its reload.
  EXPECT_FALSE(state_->form().termsAccepted);
  EXPECT_EQ(state_->form().amount, "");
  EXPECT_EQ(state_->form().plan, kPlanSubscription);
  EXPECT_EQ(state_->form().gateway, "CRYPTO");
}

TEST_F(MembershipStateTest, ARefusedRequestKeepsTheForm) {
  open();
  // This offer takes no contribution, so the amount serves just as a mark in the form that a reset
  // would wipe out.
  state_->setAmount("9");
  state_->choosePlan(kPlanSubscription);
  service_->route("POST", kPremiumInvoicesPath,
                  FakeService::Response::apiError(409, "invoice_open", "An invoice is open"));
  const auto loadsBefore = sent("GET", kOfferPath).size();
  state_->submit();
  state_->submit();  // a second press while one runs sends nothing
  ASSERT_TRUE(support::pumpUntil([&] { return !state_->busy(); }, 10s));
  EXPECT_EQ(sent("POST", kPremiumInvoicesPath).size(), 1u);
  // Two presses, one request, one notice: the press that was ignored stays silent.
  EXPECT_EQ(messages_.size(), 1u);
  EXPECT_EQ(state_->form().amount, "9");
  EXPECT_EQ(state_->form().plan, kPlanSubscription);
  EXPECT_EQ(sent("GET", kOfferPath).size(), loadsBefore) << "nothing changed, nothing reloads";
}

TEST_F(MembershipStateTest, AnotherWorkspaceNeverShowsTheOldCompanysOffer) {
  auto old = paidOffer();
  old["group_name"] = "Old company";
  answer(old, json::array(), 300ms);
  state_ =
      std::make_unique<MembershipState>(api_, texts::Language::English, MembershipState::Hooks{});
  std::vector<std::string> shown;
  // Notes the group name at each notification that has an offer, so an old offer shown even for a
  // moment would stay in the list.
  auto watch = state_->observe([&] {
    if (const auto* offer = state_->offer()) shown.push_back((*offer)["group_name"]);
  });
  state_->load();
  // The old requests must have reached the service before the routes change below, or they could
  // be answered with the new company's offer.
  ASSERT_TRUE(support::pumpUntil([&] { return service_->requestCount() == 2; }, 10s));
  auto next = paidOffer();
  next["group_name"] = "New company";
  answer(next, json::array());
  // The test does not call load() again: the state has to notice the session's change and load the
  // new workspace by itself.
  session_.beginWorkspaceChange();
  session_.update([](core::SessionState::Fields& f) { f.tenantType = "COMPANY"; });
  ASSERT_TRUE(support::pumpUntil([&] { return state_->offer() != nullptr; }, 10s));
  // Longer than the 300 ms the old answers were held back, so they arrive after the new offer is
  // in place and would overwrite it if they were still applied.
  support::pumpFor(400ms);  // the old answers have come and gone
  // One entry means that the old name did not appear and that the new offer was announced a single
  // time.
  EXPECT_EQ(shown, std::vector<std::string>{"New company"});
}

TEST_F(MembershipStateTest, SignedOutNothingIsAsked) {
  // SetUp has signed in already, so the token is taken away before the state is built.
  session_.update([](core::SessionState::Fields& f) { f.token.reset(); });
  state_ =
      std::make_unique<MembershipState>(api_, texts::Language::English, MembershipState::Hooks{});
  state_->load();
  state_->submit();
  // Gives a request sent by mistake time to reach the service before the count is read.
  support::pumpFor(100ms);
  // Without a token, load() leaves the page in its loading state instead of reporting an error, so
  // a helper that waits for loading to end would time out here.
  EXPECT_TRUE(state_->loading());
  EXPECT_EQ(service_->requestCount(), 0u);
}

}  // namespace
