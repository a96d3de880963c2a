#pragma once
// What the price-alert tests stand on: the loopback service (SessionServiceTest) and a loopback
// exchange whose futures tickers the test sets (the fallbacks answer empty lists), a manual
// clock, and the monitor's connections to both. Signing in is left to the test.

#include <memory>
#include <string>

#include "alerts/price/price_alert_monitor.h"
#include "support/fakes/fake_exchange.h"
#include "support/manual_clock.h"
#include "support/session_service_test.h"

namespace support {

class AlertServiceTest : public SessionServiceTest {
 protected:
  static constexpr const char* kFuturesHost = "fapi.binance.com";

  void SetUp() override {
    SessionServiceTest::SetUp();
    if (HasFatalFailure()) return;
    auto started = FakeExchange::start();
    ASSERT_TRUE(started) << started.error().message;
    exchange_ = std::move(*started);
    exchange_->rest().route("GET", "/api/v5/market/tickers",
                            FakeService::Response::json(200, R"({"code":"0","data":[]})"));
    exchange_->rest().route(
        "GET", "/v5/market/tickers",
        FakeService::Response::json(200, R"({"retCode":0,"result":{"list":[]}})"));
    price(100);
  }

  // The futures ticker list: BTC alone, at `btc`.
  void price(double btc) {
    exchange_->rest().route("GET", "/fapi/v1/ticker/price",
                            FakeService::Response::json(200, R"([{"symbol":"BTCUSDT","price":")" +
                                                                 std::to_string(btc) + R"("}])"));
  }

  alerts::PriceAlertConnections connections() {
    return {clock_, api_,
            market_data::MarketDataContext::make(
                clock_, {exchange_->urlFor(kFuturesHost), exchange_->urlFor("www.okx.com"),
                         exchange_->urlFor("api.bybit.com")})};
  }

  size_t requestsTo(const std::string& path) const {
    size_t count = 0;
    for (const auto& request : service_->requests()) count += request.path == path;
    return count;
  }
  size_t priceRequests() const { return exchange_->requestsTo(kFuturesHost).size(); }

  std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>();
  std::unique_ptr<FakeExchange> exchange_;
};

}  // namespace support
