/*
 * Builds the requests that list, create and change simulated trades, and reads the list answer.
 * TradeRequests takes the path's scope from the session at each call and joins it with a query or
 * body that the free functions build from their arguments alone. A list answer passes through
 * readTradeList on a worker before it reaches the caller, while create and update hand their
 * callback straight to the client.
 */
#include "analytics/strategy/trade_requests.h"

#include <algorithm>

#include "dashboard/loaders/trading_loads.h"
#include "platform/json_worker.h"

namespace strategy {
namespace {

constexpr std::string_view kPath = "/trading/strategy-trades";

}  // namespace

bool companyScope(const core::SessionState::Fields& fields) {
  return dashboard::isCompanyAdmin(fields);
}

std::string tradesPath(bool company) {
  return (company ? std::string("/company") : std::string()) + std::string(kPath);
}

core::ApiRequest tradeListRequest(bool company, const TradeListQuery& query) {
  core::ApiRequest request{
      .method = "GET", .path = tradesPath(company), .decodeOffMainThread = true};
  // In this order; the list keeps it.
  request.repeatedQuery = {
      {"trade_status", query.status}, {"limit", std::to_string(query.limit)}, {"offset", "0"}};
  // A blank symbol leaves the key out altogether instead of sending an empty filter; otherwise it
  // follows the offset as the last pair.
  if (auto symbol = trimmed(query.symbol); !symbol.empty())
    request.repeatedQuery.emplace_back("symbol", std::move(symbol));
  return request;
}

platform::Result<std::vector<StrategyTrade>> readTradeList(nlohmann::json&& answer,
                                                           std::size_t limit) {
  // Indexing an array or a plain value by key would throw in nlohmann::json, so any other shape is
  // turned into a failure first.
  if (!answer.is_object()) return std::unexpected(platform::Failure::plain("unexpected answer"));
  std::vector<StrategyTrade> trades;
  // On a missing key this operator inserts null, which the next test turns into an empty list.
  auto& list = answer["trades"];
  if (!list.is_array()) return trades;
  for (auto& entry : list) {
    // The limit counts trades kept, not entries seen: with a limit of 2, a number followed by
    // three objects yields the first two objects. Testing before the push makes a limit of 0 keep
    // nothing.
    if (trades.size() == limit) break;
    if (entry.is_object()) trades.push_back(std::move(entry));
  }
  return trades;
}

// ordered_json keeps the order of insertion, so the statements below set the order of the keys
// sent. Prices go out as text, confidence and leverage as numbers. An optional that is set but
// empty is still sent, as "".
nlohmann::ordered_json createTradeBody(const NewTrade& trade) {
  nlohmann::ordered_json body = nlohmann::ordered_json::object();
  body["symbol"] = trade.symbol;
  body["direction"] = trade.direction;
  body["entry_price"] = trade.entryPrice;
  body["entry_time"] = trade.entryTime;
  body["timezone"] = trade.timeZone;
  body["sl"] = trade.sl;
  body["tp"] = trade.tp;
  if (trade.tp2) body["tp2"] = *trade.tp2;
  if (trade.tp3) body["tp3"] = *trade.tp3;
  if (trade.description) body["description"] = *trade.description;
  body["status"] = trade.status;
  body["confidence_score"] = trade.confidence;
  body["leverage"] = trade.leverage;
  body["margin_mode"] = trade.marginMode;
  return body;
}

// Among the fields besides the close, only "sl" and "confidence_score" are sent every time; an
// optional that is none leaves its key out, which differs from sending "".
nlohmann::ordered_json updateTradeBody(const TradeChanges& changes) {
  nlohmann::ordered_json body = nlohmann::ordered_json::object();
  body["sl"] = changes.sl;
  if (changes.tp) body["tp"] = *changes.tp;
  if (changes.tp2) body["tp2"] = *changes.tp2;
  if (changes.tp3) body["tp3"] = *changes.tp3;
  if (changes.description) body["description"] = *changes.description;
  body["confidence_score"] = changes.confidence;
  // Status, exit price and time zone go together: without a close none of these keys appears.
  if (changes.close) {
    body["status"] = "closed";
    body["exit_price"] = changes.close->exitPrice;
    body["timezone"] = changes.close->timeZone;
    if (changes.close->exitReason) body["exit_reason"] = *changes.close->exitReason;
  }
  return body;
}

bool TradeRequests::company() const { return companyScope(api_.session().fields()); }

core::ApiCall TradeRequests::list(const TradeListQuery& query, ListDone done) const {
  // A negative limit cast straight to size_t would become a huge number and lift the cap; 0 keeps
  // no trades.
  const auto limit = static_cast<std::size_t>(std::max(query.limit, 0));
  return api_.call(
      tradeListRequest(company(), query),
      [limit, done = std::move(done)](platform::Result<nlohmann::json> answer) {
        // A failed call skips the worker and reports at once.
        if (!answer) return done(std::unexpected(answer.error()));
        // The limit was captured by value because the query may be gone when the answer arrives.
        platform::convertJsonAsync<std::vector<StrategyTrade>>(
            std::move(*answer),
            [limit](nlohmann::json&& tree) { return readTradeList(std::move(tree), limit); }, done);
      });
}

// The body is built before this returns, so the trade need not outlive the call.
core::ApiCall TradeRequests::create(const NewTrade& trade, core::SessionApi::JsonDone done) const {
  return api_.post(tradesPath(company()), createTradeBody(trade), std::move(done));
}

core::ApiCall TradeRequests::update(const StrategyTrade& trade, const TradeChanges& changes,
                                    core::SessionApi::JsonDone done) const {
  // The id becomes part of the path, so 7 and "7" both end it with "/7", and anything that is no
  // integer stops here.
  const auto id = tradeId(trade);
  if (!id)
    return core::ApiClient::failLater(platform::Failure::plain("trade id is no integer"),
                                      std::move(done));
  return api_.put(tradesPath(company()) + "/" + std::to_string(*id), updateTradeBody(changes),
                  std::move(done));
}

}  // namespace strategy
