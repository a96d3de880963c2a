/*
 * Reads the service's candle answer from JSON and pairs candles with their local timestamps.
 * Parsing is lenient: only a body that is not an object fails, while an unusable field stays empty
 * or false and a row without a usable open time is left out. Text lengths, list sizes and the
 * number of rows are capped, which bounds what one answer can hold.
 */
#include "chart/candles/price_candles_answer.h"

#include "common/json_fields.h"
#include "market_data/json_readers.h"

namespace chart {
namespace {

// An absent, null, empty or overlong value all give none; a long text is dropped, not cut, so no
// shortened symbol can pass for a real one.
std::optional<std::string> textOf(const nlohmann::json& body, const char* key) {
  const auto at = body.find(key);
  if (at == body.end() || at->is_null()) return std::nullopt;
  auto text = market_data::jsonText(*at);
  if (text.empty() || text.size() > PriceCandlesAnswer::kMaxTextLength) return std::nullopt;
  return text;
}

std::vector<std::string> textsOf(const nlohmann::json& body, const char* key) {
  const auto at = body.find(key);
  if (at == body.end() || !at->is_array()) return {};
  std::vector<std::string> texts;
  for (const auto& item : *at) {
    // Counts the texts kept, so skipped items do not use up the limit.
    if (texts.size() >= PriceCandlesAnswer::kMaxListItems) break;
    auto text = market_data::jsonText(item);
    if (!text.empty() && text.size() <= PriceCandlesAnswer::kMaxTextLength) {
      texts.push_back(std::move(text));
    }
  }
  return texts;
}

// A missing price or volume reads as 0 and the row stays; only the open time decides whether a row
// is kept.
double numberOf(const nlohmann::json& row, const char* key) {
  const auto at = row.find(key);
  return at == row.end() ? 0 : market_data::jsonToDouble(*at);
}

}  // namespace

platform::Result<PriceCandlesAnswer> PriceCandlesAnswer::fromJson(const nlohmann::json& body) {
  if (!body.is_object()) {
    return std::unexpected(platform::Failure::plain("The price candles answer is not an object"));
  }
  PriceCandlesAnswer answer;
  answer.symbol = textOf(body, "symbol");
  answer.timeframe = textOf(body, "timeframe");
  answer.availableSymbols = textsOf(body, "available_symbols");
  answer.availableTimeframes = textsOf(body, "available_timeframes");
  answer.lastUpdated = textOf(body, "last_updated");
  // Only a JSON true sets the flag: a number or a text compares unequal, so 1 or "true" counts as
  // false.
  answer.hasMoreHistory = common::memberOrNull(body, "has_more_history") == true;
  answer.source = textOf(body, "_source");
  answer.liquidityHeatmap = common::memberOrNull(body, "liquidity_heatmap") == true;

  const auto data = body.find("data");
  // An answer without a data array is still a success, with its other fields set and no rows.
  if (data == body.end() || !data->is_array()) return answer;
  // Keeps the end of the array: with five rows too many, reading starts at index 5. The cut comes
  // before the row checks, so skipped rows are not made up for by earlier ones.
  const std::size_t first = data->size() > kMaxRows ? data->size() - kMaxRows : 0;
  for (std::size_t i = first; i < data->size(); ++i) {
    const auto& row = (*data)[i];
    if (!row.is_object()) continue;
    const auto openTime = row.find("open_time_ms");
    if (openTime == row.end()) continue;
    const auto openTimeMs = market_data::timestampOf(*openTime);
    if (!openTimeMs) continue;
    answer.data.push_back({*openTimeMs, numberOf(row, "open"), numberOf(row, "high"),
                           numberOf(row, "low"), numberOf(row, "close"), numberOf(row, "volume")});
  }
  return answer;
}

// Gives one row per candle in the same order, so an index means the same candle in both lists.
std::vector<CandleRow> toLocalCandleMaps(std::span<const market_data::Candle> candles,
                                         const LocalTimeZone& zone) {
  std::vector<CandleRow> rows;
  rows.reserve(candles.size());
  for (const auto& c : candles) rows.push_back({c, zone.timestampOf(c.openTimeMs)});
  return rows;
}

}  // namespace chart
