/*
 * Turns a futures trade message into an AggTrade, or into none when a needed field is missing or
 * unusable. Text is decoded first and then goes through the same reader as values that are already
 * decoded.
 */
#include "market_data/agg_trade.h"

#include <string>

#include "market_data/json_readers.h"

namespace market_data {
std::optional<AggTrade> parseAggTrade(std::string_view text, bool requireEvent) {
  auto message = parseExchangeJson(text);
  if (!message) return std::nullopt;
  return parseAggTradeValue(*message, requireEvent);
}

std::optional<AggTrade> parseAggTradeValue(const nlohmann::json& message, bool requireEvent) {
  if (!message.is_object()) return std::nullopt;
  const nlohmann::json* map = &message;
  // Without an object under "data", the fields are read from the message itself.
  if (auto data = message.find("data"); data != message.end() && data->is_object()) map = &*data;
  const auto& m = *map;
  if (requireEvent) {
    auto e = m.find("e");
    if (e == m.end() || !e->is_string() || e->get<std::string>() != "aggTrade") return std::nullopt;
  }
  auto p = m.find("p");
  auto q = m.find("q");
  if (p == m.end() || q == m.end()) return std::nullopt;
  auto price = decimalOf(*p);
  auto quantity = decimalOf(*q);
  if (!price || !quantity) return std::nullopt;
  // Values that decode but cannot be real are noted as well as dropped; missing or undecodable
  // ones are dropped without a note.
  if (!isPossiblePrice(*price) || !isPossibleQuantity(*quantity) || *quantity <= 0) {
    noteImpossibleRow("aggregated trades");
    return std::nullopt;
  }
  auto t = m.find("T");
  if (t == m.end()) t = m.find("E");
  if (t == m.end()) return std::nullopt;
  auto time = wholeNumberOf(*t);
  if (!time) return std::nullopt;
  AggTrade trade;
  trade.time = *time;
  trade.price = *price;
  trade.quantity = *quantity;
  // The id is optional: if it is missing or unreadable, the trade still counts.
  if (auto a = m.find("a"); a != m.end()) trade.id = wholeNumberOf(*a);
  auto maker = m.find("m");
  trade.takerBuy = !(maker != m.end() && maker->is_boolean() && maker->get<bool>());
  return trade;
}

}  // namespace market_data
