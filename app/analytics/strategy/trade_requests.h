#pragma once
// The service's three operations on simulated trades, through the session-bound client. A
// company owner or administrator in the company workspace works on the company's trades
// ("/company" in front of the path); everyone else on the path alone. Main-loop thread only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/strategy/trade_record.h"
#include "core/rest/api_client.h"
#include "core/session/session_api.h"
#include "core/session/session_state.h"

namespace strategy {

inline constexpr int kTradeListLimit = 50;

bool companyScope(const core::SessionState::Fields& fields);
std::string tradesPath(bool company);

struct TradeListQuery {
  std::string symbol;           // sent trimmed, only when not blank
  std::string status = "all";   // all, open or closed
  int limit = kTradeListLimit;  // also the most trades kept of an answer
};
core::ApiRequest tradeListRequest(bool company, const TradeListQuery& query);
// The object entries of the answer's "trades", at most `limit`; a missing list is empty.
platform::Result<std::vector<StrategyTrade>> readTradeList(nlohmann::json&& answer,
                                                           std::size_t limit);

struct NewTrade {
  std::string symbol;
  std::string direction = "LONG";
  std::string entryPrice;  // as typed, trimmed
  std::string entryTime;   // formatEntryTime
  std::string timeZone;
  std::string sl;
  std::string tp;
  // Left out when none.
  std::optional<std::string> tp2{};
  std::optional<std::string> tp3{};
  std::optional<std::string> description{};
  std::string status = "open";
  int confidence = 80;
  int leverage = 1;
  std::string marginMode = "CROSS";
};
nlohmann::ordered_json createTradeBody(const NewTrade& trade);

struct TradeClose {
  std::string exitPrice;
  std::string timeZone;
  std::optional<std::string> exitReason{};
};
struct TradeChanges {
  std::string sl;  // always sent, possibly empty
  std::optional<std::string> tp{};
  std::optional<std::string> tp2{};
  std::optional<std::string> tp3{};
  std::optional<std::string> description{};
  int confidence = 80;
  std::optional<TradeClose> close{};  // none: the trade stays open
};
nlohmann::ordered_json updateTradeBody(const TradeChanges& changes);

class TradeRequests {
 public:
  explicit TradeRequests(core::SessionApi api) : api_(std::move(api)) {}

  const core::SessionApi& api() const { return api_; }
  bool company() const;

  using ListDone = std::function<void(platform::Result<std::vector<StrategyTrade>>)>;
  // The list read on a worker; `done` runs on the main loop, also when the call was dropped
  // after its answer came in: callers guard what it touches.
  [[nodiscard]] core::ApiCall list(const TradeListQuery& query, ListDone done) const;
  [[nodiscard]] core::ApiCall create(const NewTrade& trade, core::SessionApi::JsonDone done) const;
  // A trade whose id is no integer fails on a later turn, with nothing sent.
  [[nodiscard]] core::ApiCall update(const StrategyTrade& trade, const TradeChanges& changes,
                                     core::SessionApi::JsonDone done) const;

 private:
  core::SessionApi api_;
};

}  // namespace strategy
