/*
 * Builds the requests and turns each answer into the value the list works with, or into a Failure.
 * Listing, deleting and searching use api.call and get decoded JSON; adding and validating use
 * api.send, because they judge status and body themselves. A validation may run in two steps, the
 * service first and then the exchange, and both end in a UserCoinValidation, so valid, statusCode
 * and refusalOf need not know who answered.
 */
#include "dashboard/my_coins/my_coins_requests.h"

#include <memory>
#include <utility>

#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "core/rest/api_error.h"
#include "market_data/json_readers.h"
#include "market_data/rest/exchange_request.h"
#include "market_data/rest/exchange_timeouts.h"
#include "platform/run_later.h"

namespace dashboard::my_coins {
namespace {

constexpr std::string_view kInvalidCoin = "invalid_binance_coin";
constexpr std::string_view kUnableToVerify = "unable_to_verify_binance_futures";
constexpr std::string_view kNotListedText =
    "This coin is either new or not listed in the Binance Exchange";
constexpr std::string_view kUnableToVerifyText = "Unable to verify coin with Binance Futures";

// Has the same members as a service answer, so refusalOf can read the client's own verdict in the
// same way.
UserCoinValidation invalidResult(std::string_view detail, int status) {
  return {nlohmann::json{{"valid", false}, {"detail", detail}, {"_statusCode", status}}};
}

bool isSuccess(int status) { return status >= 200 && status <= 299; }

// A validation in flight: the server's call, then perhaps the exchange's.
struct ValidationSteps {
  // Both steps live in one shared object owned by the returned handle, so dropping that handle
  // calls off whichever step is running.
  core::ApiCall server;
  market_data::FetchHandle exchange;
};

}  // namespace

core::ApiCall fetchUserCoins(const core::SessionApi& api, int page, std::string_view search,
                             std::function<void(platform::Result<UserCoinListing>)> done) {
  core::QueryParams query{{"page", std::to_string(page)}, {"page_size", std::to_string(kPageSize)}};
  // A search of blanks only is trimmed to nothing and the parameter is left out.
  if (auto trimmed = common::trimText(search); !trimmed.empty()) query["search"] = trimmed;
  return api.call({.method = "GET",
                   .path = "/user-coins/listing",
                   .query = std::move(query),
                   .statusRule = core::StatusRule::Only200,
                   .shape = core::BodyShape::Object},
                  [done = std::move(done)](platform::Result<nlohmann::json> answer) {
                    if (!answer) return done(std::unexpected(std::move(answer.error())));
                    done(UserCoinListing::fromJson(*answer));
                  });
}

core::ApiCall deleteUserCoins(const core::SessionApi& api, const std::vector<std::int64_t>& ids,
                              std::function<void(platform::Result<void>)> done) {
  // A list of pairs, because the same name has to appear several times: ids 7 and 9 become
  // coin_ids=7 and coin_ids=9.
  core::QueryList repeated;
  for (const auto id : ids) repeated.emplace_back("coin_ids", std::to_string(id));
  return api.call({.method = "DELETE",
                   .path = "/user-coins",
                   .repeatedQuery = std::move(repeated),
                   .shape = core::BodyShape::Object},
                  [done = std::move(done)](platform::Result<nlohmann::json> answer) {
                    if (!answer) return done(std::unexpected(std::move(answer.error())));
                    done({});
                  });
}

core::ApiCall searchCoinCatalog(
    const core::SessionApi& api, std::string_view search, int limit,
    std::function<void(platform::Result<std::vector<std::string>>)> done) {
  // Any shape is let through so that an answer that is not an object can count as no symbols
  // instead of a failure.
  return api.call(
      {.method = "GET",
       .path = "/user-coins/catalog-search",
       .query = {{"search", common::trimText(search)}, {"limit", std::to_string(limit)}},
       .shape = core::BodyShape::Any},
      [done = std::move(done)](platform::Result<nlohmann::json> answer) {
        if (!answer) return done(std::unexpected(std::move(answer.error())));
        std::vector<std::string> symbols;
        if (!answer->is_object()) return done(std::move(symbols));
        const auto& data = common::memberOrNull(*answer, "data");
        // A missing `data` and a null one look alike here; both give an empty list.
        if (data.is_null()) return done(std::move(symbols));
        if (!data.is_array())
          return done(std::unexpected(platform::Failure::plain("The catalogue is not a list")));
        for (const auto& entry : data) {
          // Counts the symbols kept, not the entries read, so empty entries do not use up the cap.
          if (symbols.size() == kMaxCatalogue) break;
          auto text = common::cutToCodePoints(common::textOrJson(entry), kMaxSymbolLength);
          if (!text.empty()) symbols.push_back(std::move(text));
        }
        done(std::move(symbols));
      });
}

core::ApiCall addUserCoin(const core::SessionApi& api, const std::string& symbol,
                          std::function<void(platform::Result<nlohmann::json>)> done) {
  nlohmann::ordered_json body{{"symbol", symbol}};
  return api.send({.method = "POST", .path = "/user-coins", .body = std::move(body)},
                  [done = std::move(done)](platform::Result<platform::HttpResponse> response) {
                    if (!response) return done(std::unexpected(std::move(response.error())));
                    // An undecodable body does not fail the call by itself: the status decides,
                    // and a success with such a body ends up as {"data": null}.
                    auto decoded = core::decodeJsonBody(*response);
                    if (!isSuccess(response->status))
                      return done(std::unexpected(core::raiseApiError(*response)));
                    nlohmann::json value = decoded.value_or(nlohmann::json());
                    // Callers look members up by name, so a bare value is wrapped: the text "ok"
                    // becomes {"data": "ok"}.
                    if (!value.is_object()) value = nlohmann::json{{"data", std::move(value)}};
                    done(std::move(value));
                  });
}

// Only the JSON boolean passes; a missing member, the text "true" or the number 1 does not.
bool UserCoinValidation::valid() const {
  return common::memberOrNull(value, "valid") == nlohmann::json(true);
}

// Gives 0 when the member is missing, is not a whole number or lies outside 0 to 999.
int UserCoinValidation::statusCode() const {
  return static_cast<int>(
      wholeNumberIn(common::memberOrNull(value, "_statusCode"), 0, 999).value_or(0));
}

std::optional<std::string> UserCoinValidation::symbol() const {
  return common::memberText(value, "symbol");
}

std::optional<std::string> UserCoinValidation::detail() const {
  return common::textOrNone(value, "detail");
}

// " btc/usdt " becomes BTCUSDT, then base BTC and market BTCUSDT; "btc" gives the same pair.
// "usdt" alone leaves an empty base and so none.
std::optional<FuturesMarket> futuresMarketOf(std::string_view symbol) {
  std::string base;
  for (const char c : common::upperCaseText(common::trimText(symbol)))
    if (c != '/') base += c;
  if (base.ends_with("USDT")) base.resize(base.size() - 4);
  if (base.empty() || base.size() > kMaxExchangeBase) return std::nullopt;
  for (const char c : base)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return std::nullopt;
  return FuturesMarket{base, base + "USDT"};
}

// Every outcome is a validation: 200 for a listed market, 400 for a symbol that is not, 502 for an
// answer that cannot be read and 503 when the exchange was not reached in time or at all.
market_data::FetchHandle checkFuturesSymbol(const market_data::MarketDataContext& exchange,
                                            std::string_view symbol,
                                            std::function<void(UserCoinValidation)> done) {
  const auto market = futuresMarketOf(symbol);
  if (!market) {
    // Answered on a later turn, as every check is.
    auto alive = std::make_shared<bool>(true);
    // The returned handle owns the flag and the task only watches it, so a handle dropped before
    // that turn silences the answer.
    platform::runLater([weak = std::weak_ptr<bool>(alive), done = std::move(done)] {
      if (weak.lock()) done(invalidResult(kInvalidCoin, 400));
    });
    return market_data::FetchHandle(alive);
  }
  // The market holds capitals and digits only, so it joins the address without escaping.
  const std::string url =
      exchange.endpoints.binanceFutures + "/fapi/v2/ticker/price?symbol=" + market->market;
  return market_data::sendExchangeGet(
      exchange.http, exchange.hostPause, url, market_data::kSymbolCheckTimeout,
      [market = *market, done = std::move(done)](platform::Result<platform::HttpResponse> answer) {
        if (!answer) {
          const auto failure = core::classifyRequestFailure(std::move(answer.error()));
          // These two codes are kept as the detail, so refusalOf passes them on; other request
          // failures share one general detail.
          if (failure.code == core::kRequestTimeout || failure.code == core::kNetworkUnavailable)
            return done(invalidResult(failure.code, 503));
          return done(invalidResult(kUnableToVerify, 502));
        }
        auto text = answer->text();
        auto parsed = text ? market_data::parseExchangeJson(*text)
                           : platform::Result<nlohmann::json>(std::unexpected(text.error()));
        if (!parsed) return done(invalidResult(kUnableToVerify, 502));
        // The exchange has to name the very market asked for; a 200 alone is not enough.
        if (answer->status == 200 && parsed->is_object() &&
            common::memberOrNull(*parsed, "symbol") == nlohmann::json(market.market)) {
          // `symbol` is the base, not the market, and saveCustomCoin adds it in place of the typed
          // text: "btcusdt" is added as BTC.
          return done({nlohmann::json{{"valid", true},
                                      {"symbol", market.base},
                                      {"market_symbol", market.market},
                                      {"market_type", "USD-M Futures"},
                                      {"_statusCode", 200}}});
        }
        done(invalidResult(kInvalidCoin, 400));
      });
}

// Sends the symbol as given and lets the service decide, unless it answers 404. The result goes to
// done once, from either step.
market_data::FetchHandle validateUserCoin(
    const core::SessionApi& api, const market_data::MarketDataContext& exchange,
    const std::string& symbol, std::function<void(platform::Result<UserCoinValidation>)> done) {
  auto steps = std::make_shared<ValidationSteps>();
  // The callback is held by the call inside steps; a strong pointer there would make the steps own
  // themselves and outlive the handle.
  std::weak_ptr<ValidationSteps> weak = steps;
  steps->server =
      api.send({.method = "GET", .path = "/user-coin-validate", .query = {{"symbol", symbol}}},
               [weak, exchange, symbol,
                done = std::move(done)](platform::Result<platform::HttpResponse> response) mutable {
                 // Keeps the steps alive until this callback returns, even if done drops the
                 // handle.
                 auto held = weak.lock();
                 if (!held) return;
                 if (!response) return done(std::unexpected(std::move(response.error())));
                 // The service without a check of its own: whatever its 404 says, the exchange
                 // decides.
                 if (response->status == 404) {
                   // Stored beside the first call, so the caller's one handle covers the second
                   // step too.
                   held->exchange = checkFuturesSymbol(
                       exchange, symbol, [done](UserCoinValidation result) { done(result); });
                   return;
                 }
                 auto decoded = core::decodeJsonBody(*response);
                 // Worded as its status in the member's language, as a bare status is.
                 if (!decoded)
                   return done(std::unexpected(
                       core::plainFailure(std::to_string(response->status), response->status)));
                 // JSON that is not an object, such as a list, becomes an empty object: not valid,
                 // with no symbol and no detail.
                 nlohmann::json value =
                     decoded->is_object() ? std::move(*decoded) : nlohmann::json::object();
                 // Written last, so the real status replaces a `_statusCode` the body may bring
                 // along.
                 value["_statusCode"] = response->status;
                 done(UserCoinValidation{std::move(value)});
               });
  return market_data::FetchHandle(steps);
}

// The order matters: a 400 means not listed, whatever its detail says. After that the
// unable-to-verify code gets its own sentence, a missing detail counts as not listed, and any
// other detail is passed on as it came.
platform::Failure refusalOf(const UserCoinValidation& validation) {
  if (validation.statusCode() == 400) return platform::Failure::plain(std::string(kNotListedText));
  const auto detail = validation.detail();
  if (detail == kUnableToVerify) return platform::Failure::plain(std::string(kUnableToVerifyText));
  if (!detail) return platform::Failure::plain(std::string(kNotListedText));
  return platform::Failure::plain(*detail);
}

}  // namespace dashboard::my_coins
