// Request a coin as a member meets it: My Coins, Add Coin, "Request a coin" opens the member's
// requests; a coin typed in small letters and sent by Enter, the answer's message and the
// request's row; Escape leads back to My Coins.

#include <atomic>
#include <string>

#include "e2e/hub_walk.h"

namespace e2e {
namespace {

class CoinRequestWalk : public HubWalk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    serveMemberProfile();
    service_->route(
        "GET", "/user-coins/listing",
        FakeService::Response::json(
            200, json{{"data", json::array({json{
                                   {"id", 1}, {"symbol", "ETH"}, {"asset_class", "CRYPTO"}}})},
                      {"total", 1},
                      {"coin_limit", 5},
                      {"manage_company_coins", true}}
                     .dump()));
    service_->route("GET", "/user-coins/catalog-search",
                    FakeService::Response::json(200, R"({"data": []})"));
    service_->route("GET", "/company/coin-requests", [this](const FakeService::Request&) {
      return FakeService::Response::json(
          200, posted_ ? R"({"requests": [{"id": 31, "symbol": "PEPE", "status": "PENDING"}]})"
                       : R"({"requests": []})");
    });
    service_->route("POST", "/company/coin-requests", [this](const FakeService::Request& r) {
      body_ = r.body;
      posted_ = true;
      return FakeService::Response::json(200, R"({"created": true, "symbol": "PEPE"})");
    });
  }

  std::atomic<bool> posted_{false};
  std::string body_;
};

TEST_F(CoinRequestWalk, ACoinTheCatalogueLacksIsRequestedFromMyCoins) {
  if (!signInToHub()) return;
  auto entry = tabTo(ATSPI_ROLE_PUSH_BUTTON, "My Coins");
  ASSERT_TRUE(entry) << user().describeShowing();
  user().press("Return");
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "ETH/USDT", 10s)) << user().describeShowing();
  ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, "Add Coin")) << user().describeShowing();
  user().press("Return");
  auto request = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Request a coin", 10s);
  ASSERT_TRUE(request) << user().describeShowing();
  user().click(request);
  auto symbol = user().waitFor(ATSPI_ROLE_TEXT, "Coin Symbol (e.g. BTC)", 10s);
  ASSERT_TRUE(symbol) << user().describeShowing();
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "No coin requests.", 10s))
      << user().describeShowing();
  seePage("coin_request_open.png", ATSPI_ROLE_LABEL, "No coin requests.");
  user().click(symbol);
  user().type("pepe");
  user().press("Return");
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "PEPE requested.", 10s))
      << user().describeShowing();
  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "Waiting for review", 10s))
      << user().describeShowing();
  EXPECT_EQ(json::parse(body_.empty() ? "{}" : body_).value("symbol", ""), "PEPE");
  seePage("coin_request_sent.png", ATSPI_ROLE_LABEL, "PEPE");
  user().press("Escape");
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "ETH/USDT", 10s))
      << "Escape does not lead back to My Coins; showing:\n"
      << user().describeShowing();
}

}  // namespace
}  // namespace e2e
