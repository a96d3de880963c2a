/*
 * Gives market-data tests a base class that points the REST addresses of three exchanges at a
 * local server and drives everything from one manual clock. SetUp starts the server through its
 * base class and then builds the context from the server's addresses, so no context may be made
 * before that. A test scripts its answers first, starts a request through await, which runs the
 * main loop until the callback fires, and can then count what reached each host.
 */
#pragma once
// A loopback exchange under the exchanges' own host names, market-data objects of the test's
// own on a manual clock, and helpers to script answers and wait for results.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "market_data/market_data_context.h"
#include "support/exchange_test.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"

namespace market_data_test {

inline constexpr char kBinanceHost[] = "fapi.binance.com";
inline constexpr char kOkxHost[] = "www.okx.com";
inline constexpr char kBybitHost[] = "api.bybit.com";

// The path is built from the source directory fixed at compile time, so tests find their data from
// any working directory. A file that can't be opened gives an empty string and no failure here.
inline std::string fixture(std::string_view name) {
  std::ifstream in(std::string(VANTYR_SOURCE_DIR "/tests/market_data/fixtures/") +
                   std::string(name));
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class ExchangeFixture : public support::ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    // A fatal failure in the base SetUp only leaves that function, so it has to be checked before
    // exchange_ is used below.
    if (HasFatalFailure()) return;
    context_ = freshContext();
  }

  // A further context shares the clock and the exchange with context_, so time moved forward by a
  // test passes for both.
  market_data::MarketDataContext freshContext() {
    return market_data::MarketDataContext::make(clock_,
                                                {.binanceFutures = exchange_->urlFor(kBinanceHost),
                                                 .okx = exchange_->urlFor(kOkxHost),
                                                 .bybit = exchange_->urlFor(kBybitHost)});
  }

  // The route is set by method and path, with no host given. The content type is added after the
  // caller's own headers.
  void serve(const std::string& path, int status, std::string body,
             support::FakeService::Headers headers = {}) {
    headers.emplace_back("Content-Type", "application/json");
    exchange_->rest().route(
        "GET", path, {.status = status, .headers = std::move(headers), .body = std::move(body)});
  }

  // Requests that reached `host` on `path`.
  size_t requestsTo(const std::string& host, const std::string& path) const {
    size_t count = 0;
    // The comparison adds 1 for a match and 0 otherwise; the path must be equal, not just a
    // prefix.
    for (const auto& request : exchange_->requestsTo(host)) count += request.path == path;
    return count;
  }

  template <typename T, typename Start>
  std::optional<T> await(Start start) {
    std::optional<T> out;
    // The handle is kept until the wait is over, in case the request lives only as long as it
    // does. The callback writes to a local by reference, so it must not run after this function
    // returns.
    auto handle = start([&out](T value) { out = std::move(value); });
    // The failure is not fatal: the test goes on with an empty optional, so callers check it
    // before use.
    if (!support::pumpUntil([&] { return out.has_value(); })) ADD_FAILURE() << "no answer in time";
    return out;
  }

  std::shared_ptr<support::ManualClock> clock_ = std::make_shared<support::ManualClock>();
  market_data::MarketDataContext context_;
};

}  // namespace market_data_test
