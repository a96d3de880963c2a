/*
 * Sends one request for all 24-hour tickers and turns the answer into a map of quotes. The
 * returned handle owns the fetch and the callback holds it only weakly, so dropping the handle
 * means the result is never delivered. Failures reach the caller through the same callback as
 * quotes.
 */
#include "market_data/rest/binance_tickers.h"

#include <chrono>
#include <memory>

#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "market_data/json_readers.h"
#include "market_data/rest/exchange_request.h"
#include "market_data/rest/exchange_timeouts.h"

namespace market_data {
namespace {

constexpr size_t kMaxSymbols = 10'000;

struct TickersFetch {
  FetchHandle request;
};

platform::Result<TickerQuotes> readTickers(const platform::HttpResponse& response) {
  using platform::Failure;
  if (response.status != 200)
    return std::unexpected(Failure::plain("Binance 24hr " + std::to_string(response.status)));
  auto answer = parseExchangeJson(response.body);
  // An error object instead of a list fails here, as does a list of more than 10,000 entries.
  if (!answer || !answer->is_array() || answer->size() > kMaxSymbols)
    return std::unexpected(Failure::plain("Binance 24hr"));
  TickerQuotes quotes;
  for (const auto& element : *answer) {
    if (!element.is_object()) continue;
    auto quote = readTickerQuote(element);
    // One unreadable entry is left out without failing the rest.
    if (!quote) continue;
    // Keys are upper-cased, and a symbol listed twice keeps its last quote.
    quotes[common::upperCaseText(jsonText(common::memberOrNull(element, "symbol")))] = *quote;
  }
  return quotes;
}

}  // namespace

FetchHandle fetch24hTickers(const MarketDataContext& context,
                            std::function<void(platform::Result<TickerQuotes>)> done) {
  auto fetch = std::make_shared<TickersFetch>();
  fetch->request = sendExchangeGet(
      context.http, context.hostPause, context.endpoints.binanceFutures + "/fapi/v1/ticker/24hr",
      kTickers24hTimeout, [weak = std::weak_ptr(fetch), done = std::move(done)](auto outcome) {
        auto fetch = weak.lock();
        if (!fetch) return;
        if (!outcome) {
          // A paused host reads like the answer that paused it, for example "Binance 24hr 429";
          // other transport failures pass through unchanged.
          if (outcome.error().code == kHostPausedCode)
            return done(std::unexpected(platform::Failure::plain(
                "Binance 24hr " + std::to_string(outcome.error().status))));
          return done(std::unexpected(std::move(outcome.error())));
        }
        done(readTickers(*outcome));
      });
  return FetchHandle(fetch);
}

}  // namespace market_data
