#pragma once
// What a chart-state test against the loopback service and exchange stands on: the test network,
// a started FakeService that is the chosen and only trusted server, a started FakeExchange that
// serves every exchange host (spot as futures), the time-zone database, a session signed in as
// "token-1" in UTC, and the services a chart built on them gets. A test's SetUp calls
// ChartLoopbackTest::SetUp() first and stops on its failure.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include <nlohmann/json.hpp>

#include "chart/model/my_chart_state.h"
#include "common/places/time_zone_names.h"
#include "core/rest/server_base_url.h"
#include "core/session/session_state.h"
#include "market_data/market_data_context.h"
#include "support/fakes/fake_exchange.h"
#include "support/fakes/fake_service.h"
#include "support/fakes/test_network.h"
#include "support/manual_clock.h"

namespace chart::testing {

// `count` candle rows as the service writes them, `step` ms apart, the last opening at `last`.
inline nlohmann::json serviceRows(std::int64_t last, std::int64_t step, int count) {
  nlohmann::json rows = nlohmann::json::array();
  for (int i = count - 1; i >= 0; --i) {
    rows.push_back({{"open_time_ms", last - i * step},
                    {"timestamp", ""},
                    {"open", 100},
                    {"high", 101},
                    {"low", 99},
                    {"close", 100},
                    {"volume", 1}});
  }
  return rows;
}

class ChartLoopbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(support::installTestNetwork());
    ASSERT_NO_FATAL_FAILURE(startServers());
    ASSERT_TRUE(common::loadTimeZoneDatabase());
    session_.update([](auto& f) {
      f.token = "token-1";
      f.timeZone = "UTC";
    });
  }

  // A fresh service and exchange in place of the running ones; charts made from here on ask
  // them.
  void startServers() {
    auto service = support::FakeService::start();
    ASSERT_TRUE(service) << service.error().message;
    service_ = std::move(*service);
    auto exchange = support::FakeExchange::start();
    ASSERT_TRUE(exchange) << exchange.error().message;
    exchange_ = std::move(*exchange);
    core::setTrustedServerAddresses({service_->baseUrl()});
    ASSERT_TRUE(core::setServerBaseUrl(service_->baseUrl()));
    context_ = market_data::MarketDataContext::make(
        clock_, {.binanceFutures = exchange_->urlFor("fapi.binance.com"),
                 .okx = exchange_->urlFor("www.okx.com"),
                 .bybit = exchange_->urlFor("api.bybit.com"),
                 .binanceSpot = exchange_->urlFor("fapi.binance.com")});
  }

  MyChartState::Services chartServices() {
    MyChartState::Services services;
    services.session = &session_;
    services.clock = clock_;
    services.api = core::ApiClient(platform::HttpClient::create(clock_));
    services.priceCandles = std::make_shared<PriceCandlesRequests>(clock_);
    services.marketData = [this] { return context_; };
    return services;
  }

  std::shared_ptr<support::ManualClock> clock_ = std::make_shared<support::ManualClock>();
  core::SessionState session_;
  std::unique_ptr<support::FakeService> service_;
  std::unique_ptr<support::FakeExchange> exchange_;
  market_data::MarketDataContext context_;
};

}  // namespace chart::testing
