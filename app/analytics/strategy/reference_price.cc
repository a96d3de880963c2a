/*
 * Fetches one futures price from Binance and hands it to a callback. The symbol is normalized
 * first; a bad one is reported from an idle callback, a good one goes into a GET whose body is
 * decoded asynchronously and then checked by readReferencePrice. The results of both paths pass
 * through one wrapper that looks at a shared flag, and the returned handle owns that flag, so
 * dropping the handle silences the callback at any stage.
 */
#include "analytics/strategy/reference_price.h"

#include <cctype>
#include <memory>

#include <glib.h>

#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "market_data/rest/exchange_request.h"
#include "market_data/rest/exchange_timeouts.h"
#include "platform/json_worker.h"

namespace strategy {
namespace {

platform::Failure formatFailure(std::string_view text) {
  return platform::Failure::plain(std::string(text));
}

// An exchange refusal keeps its status but never reaches the service's failure hooks: a 401
// from the exchange says nothing about the member's session.
platform::Failure exchangeRefusal(int status) {
  platform::Failure failure;
  failure.kind = platform::Failure::Kind::Api;
  failure.status = status;
  failure.code = "http_" + std::to_string(status);
  return failure;
}

}  // namespace

// "btc/usdt" gives BTCUSDT, while "BTC-USDT" gives none because of the dash. The result is
// appended to the query without escaping, which works only because nothing but A-Z and 0-9 gets
// through.
std::optional<std::string> futuresSymbolOf(std::string_view symbol) {
  std::string out;
  for (char c : common::trimAscii(symbol)) {
    if (c == '/') continue;
    // std::toupper is undefined for negative values, which a plain char can hold for non-ASCII
    // bytes, hence the cast.
    const auto upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (!((upper >= 'A' && upper <= 'Z') || (upper >= '0' && upper <= '9'))) return std::nullopt;
    out.push_back(upper);
  }
  if (out.empty()) return std::nullopt;
  return out;
}

platform::Result<double> readReferencePrice(const nlohmann::json& answer) {
  if (!answer.is_object()) return std::unexpected(formatFailure(kInvalidFuturesPrice));
  const auto& price = common::memberOrNull(answer, "price");
  // Rejects null, booleans, arrays and objects before the number is read.
  if (!price.is_number() && !price.is_string())
    return std::unexpected(formatFailure(kInvalidFuturesPrice));
  const auto value = common::finiteNumberOrNone(price);
  // "0" and "-1" parse as numbers but fail here like a missing price.
  if (!value || *value <= 0) return std::unexpected(formatFailure(kInvalidFuturesPrice));
  return *value;
}

market_data::FetchHandle fetchFuturesReferencePrice(
    const market_data::MarketDataContext& context, std::string_view symbol,
    std::function<void(platform::Result<double>)> done) {
  // The handle owns this flag and the callbacks hold it weakly, so they cannot keep it alive
  // themselves.
  auto alive = std::make_shared<bool>(true);
  std::weak_ptr<bool> watch = alive;
  auto deliver = [watch, done = std::move(done)](platform::Result<double> result) {
    if (watch.lock()) done(std::move(result));
  };
  const auto exchangeSymbol = futuresSymbolOf(symbol);
  if (!exchangeSymbol) {
    // Reporting from the idle source lets the caller store the handle first; a direct call would
    // run `done` before this function has returned. The source runs once, and its destroy function
    // frees the heap-allocated call.
    g_idle_add_full(
        G_PRIORITY_DEFAULT,
        [](gpointer data) -> gboolean {
          auto* call = static_cast<std::function<void()>*>(data);
          (*call)();
          return G_SOURCE_REMOVE;
        },
        new std::function<void()>(
            [deliver] { deliver(std::unexpected(formatFailure(kInvalidFuturesSymbol))); }),
        [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
    return market_data::FetchHandle(alive);
  }
  auto request = market_data::sendExchangeGet(
      context.http, context.hostPause,
      context.endpoints.binanceFutures + "/fapi/v2/ticker/price?symbol=" + *exchangeSymbol,
      market_data::kSymbolCheckTimeout, [deliver](platform::Result<platform::HttpResponse> answer) {
        if (!answer) return deliver(std::unexpected(answer.error()));
        // 404 becomes the code "http_404"; statuses up to 399 go on to the decoder.
        if (answer->status > 399) return deliver(std::unexpected(exchangeRefusal(answer->status)));
        platform::decodeJsonBodyAsync<double>(
            answer->header("content-type"), std::move(answer->body),
            [](nlohmann::json&& tree) { return readReferencePrice(tree); },
            [deliver](platform::Result<double> price) {
              // An answer that is no JSON fails as one without a usable price.
              if (!price) return deliver(std::unexpected(formatFailure(kInvalidFuturesPrice)));
              deliver(std::move(price));
            });
      });
  // One handle has to hold both parts: the request covers the transfer, while the flag also covers
  // the decoding that follows it.
  auto both = std::make_shared<std::pair<std::shared_ptr<bool>, market_data::FetchHandle>>(
      alive, std::move(request));
  return market_data::FetchHandle(both);
}

}  // namespace strategy
