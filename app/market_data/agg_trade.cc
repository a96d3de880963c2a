#include "market_data/agg_trade.h"

#include <charconv>
#include <cmath>
#include <string>

namespace market_data {
namespace {

std::optional<double> decimalOf(const nlohmann::json& value) {
  const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
  double out = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(out))
    return std::nullopt;
  return out;
}

std::optional<int64_t> wholeOf(const nlohmann::json& value) {
  if (value.is_number_integer()) return value.get<int64_t>();
  if (value.is_number_float()) {
    const double d = value.get<double>();
    if (std::isfinite(d) && std::abs(d) < 9.0e15) return static_cast<int64_t>(d);
  }
  return std::nullopt;
}

}  // namespace

std::optional<AggTrade> parseAggTrade(std::string_view text, bool requireEvent) {
  auto message = nlohmann::json::parse(text, nullptr, false);
  if (message.is_discarded()) return std::nullopt;
  return parseAggTradeValue(message, requireEvent);
}

std::optional<AggTrade> parseAggTradeValue(const nlohmann::json& message, bool requireEvent) {
  if (!message.is_object()) return std::nullopt;
  const nlohmann::json* map = &message;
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
  if (!price || !quantity || *price <= 0 || *quantity <= 0) return std::nullopt;
  auto t = m.find("T");
  if (t == m.end()) t = m.find("E");
  if (t == m.end() || !t->is_number()) return std::nullopt;
  auto time = wholeOf(*t);
  if (!time) return std::nullopt;
  AggTrade trade;
  trade.time = *time;
  trade.price = *price;
  trade.quantity = *quantity;
  if (auto a = m.find("a"); a != m.end() && a->is_number()) trade.id = wholeOf(*a);
  auto maker = m.find("m");
  trade.takerBuy = !(maker != m.end() && maker->is_boolean() && maker->get<bool>());
  return trade;
}

}  // namespace market_data
