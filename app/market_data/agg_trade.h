#pragma once
// One aggregated trade of a futures symbol, read from the websocket stream or a REST page.

#include <cstdint>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace market_data {

struct AggTrade {
  std::optional<int64_t> id;  // "a", consecutive per symbol
  int64_t time = 0;           // ms since the epoch: "T", else "E"
  double price = 0;           // > 0
  double quantity = 0;        // > 0
  bool takerBuy = true;       // false exactly when "m" (buyer is maker) is true

  bool operator==(const AggTrade&) const = default;
};

// A stream message (JSON text, bare or in the combined envelope); with `requireEvent` its "e"
// must be "aggTrade". None for anything else.
std::optional<AggTrade> parseAggTrade(std::string_view text, bool requireEvent);
// An already decoded element (a REST page's entries carry no "e").
std::optional<AggTrade> parseAggTradeValue(const nlohmann::json& message, bool requireEvent);

}  // namespace market_data
