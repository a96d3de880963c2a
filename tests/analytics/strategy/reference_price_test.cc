// The reference price against the loopback exchange: which symbols are asked for at all, and
// which answers give a price.

#include "analytics/strategy/reference_price.h"

#include <gtest/gtest.h>

#include "support/exchange_test.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"

namespace {

using support::FakeService;

// Runs the reference price fetch against a local fake exchange and checks which symbols cause a
// request, which bodies yield a price and when the callback runs. The fixture points the market
// data hosts at the fake service; a test sets the response first, then starts a fetch and runs the
// main loop until the callback has stored a result. The returned handle controls delivery: it has
// to stay alive for as long as an answer is wanted.
constexpr const char* kBinanceHost = "fapi.binance.com";

class ReferencePriceTest : public support::ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    // A fatal failure in the base only returns from the base's own function, so without this check
    // the lines below would go on to use an exchange that may not have been set up.
    if (HasFatalFailure()) return;
    context_ = market_data::MarketDataContext::make(
        std::make_shared<support::ManualClock>(),
        {exchange_->urlFor(kBinanceHost), exchange_->urlFor("www.okx.com"),
         exchange_->urlFor("api.bybit.com")});
  }

  platform::Result<double> fetch(const std::string& symbol) {
    std::optional<platform::Result<double>> result;
    // Declared after the result, so it is destroyed first and no callback can write to a local
    // that is gone. It also has to live through the wait, since dropping it cancels the answer.
    auto handle =
        strategy::fetchFuturesReferencePrice(context_, symbol, [&](auto got) { result = got; });
    EXPECT_TRUE(support::pumpUntil([&] { return result.has_value(); }));
    // If the wait runs out, the caller gets an ordinary failure instead of an empty optional being
    // dereferenced.
    return result.value_or(std::unexpected(platform::Failure::plain("no answer")));
  }

  void answer(int status, const std::string& body) {
    exchange_->rest().route("GET", "/fapi/v2/ticker/price",
                            FakeService::Response::json(status, body));
  }

  market_data::MarketDataContext context_;
};

TEST_F(ReferencePriceTest, OnlyLettersAndDigitsReachTheExchange) {
  answer(200, R"({"symbol":"BTCUSDT","price":"65432.1"})");
  // The slash and the trailing blank are removed and the letters raised, so the query carries
  // BTCUSDT.
  const auto price = fetch("btc/usdt ");
  ASSERT_TRUE(price) << price.error().message;
  EXPECT_DOUBLE_EQ(*price, 65432.1);
  const auto asked = exchange_->requestsTo(kBinanceHost);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].path, "/fapi/v2/ticker/price");
  EXPECT_EQ(asked[0].rawQuery, "symbol=BTCUSDT");
  EXPECT_FALSE(asked[0].header("authorization"));

  // A blank inside, an ampersand, a hyphen or a non-ASCII letter refuses the whole symbol instead
  // of being stripped; "" and " / " leave nothing to ask for.
  for (const char* symbol : {"BTC USDT", "", " / ", "BTC&x=1", "ETH-USDT", "ÄBC"}) {
    const auto refused = fetch(symbol);
    ASSERT_FALSE(refused) << symbol;
    EXPECT_EQ(refused.error().message, strategy::kInvalidFuturesSymbol) << symbol;
  }
  // Still the one request from above: the refusals happen before anything is sent.
  EXPECT_EQ(exchange_->requestsTo(kBinanceHost).size(), 1u);
}

TEST_F(ReferencePriceTest, OnlyAFinitePriceAboveZeroIsAPrice) {
  struct Case {
    const char* body;
    std::optional<double> price;
  };
  // Each body arrives with status 200, so only its content decides. A price may be text or a
  // number; zero, a negative, a missing key, other text, a list and non-JSON all end in the same
  // message.
  const Case cases[] = {
      {R"({"price":"0.00012"})", 0.00012},       {R"({"price":101.5})", 101.5},
      {R"({"price":"0"})", std::nullopt},        {R"({"price":-1})", std::nullopt},
      {R"({"symbol":"BTCUSDT"})", std::nullopt}, {R"({"price":"abc"})", std::nullopt},
      {R"([{"price":"5"}])", std::nullopt},      {"not json", std::nullopt},
  };
  for (const auto& c : cases) {
    answer(200, c.body);
    const auto price = fetch("BTCUSDT");
    if (c.price) {
      ASSERT_TRUE(price) << c.body;
      EXPECT_DOUBLE_EQ(*price, *c.price) << c.body;
    } else {
      ASSERT_FALSE(price) << c.body;
      EXPECT_EQ(price.error().message, strategy::kInvalidFuturesPrice) << c.body;
    }
  }
}

TEST_F(ReferencePriceTest, ARefusalKeepsItsStatusAndADroppedHandleNeverAnswers) {
  answer(400, R"({"code":-1121,"msg":"Invalid symbol."})");
  const auto refused = fetch("NOPEUSDT");
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().status, 400);

  answer(200, R"({"price":"1"})");
  bool called = false;
  {
    // The handle goes at the end of this block, before the loop has run, so the answer has nobody
    // left to reach.
    auto handle =
        strategy::fetchFuturesReferencePrice(context_, "BTCUSDT", [&](auto) { called = true; });
  }
  auto refusedLater =
      strategy::fetchFuturesReferencePrice(context_, "BTC USDT", [&](auto) { called = true; });
  // A refused symbol needs no request, yet its failure must not be delivered inside the call
  // itself, or the flag would already be set before this reset.
  refusedLater = {};
  support::pumpFor(std::chrono::milliseconds(200));
  EXPECT_FALSE(called);
}

}  // namespace
