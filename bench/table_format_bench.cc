// A 500-row by 40-column server table (20,000 cells) formatted the way a table screen does it:
// each header through the column labels, each cell through formatNumberCell as the display
// text and formatTableValue with the table named. Target: at most 20 ms per table.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/values/column_labels.h"
#include "common/values/table_value_format.h"

namespace {

using nlohmann::json;

// The columns of a trend-status table with the kinds of values the server sends in them.
std::vector<std::string> columns() {
  // The names must be distinct: they become keys of a JSON object, where a repeat would collapse
  // into one cell while the item count still included both. A new name also needs a branch in
  // cellFor, or its cells are all null.
  return {"id",
          "symbol",
          "timeframe",
          "status",
          "notified_status",
          "trend",
          "notified_trend",
          "intraday_status",
          "intraday_trend",
          "intraday_direction",
          "intraday_reason",
          "direction",
          "alignment",
          "market_regime",
          "entry_price",
          "last_price",
          "sl",
          "tp",
          "pnl",
          "drop_pct",
          "mfe_pct",
          "score",
          "trend_score",
          "leverage",
          "margin_mode",
          "entry_type",
          "ema_tag",
          "rsi_tag",
          "kdj_tag",
          "macd_tag",
          "is_active",
          "confirmed",
          "breakout_reason",
          "expansion",
          "volume",
          "created_at",
          "updated_at",
          "timestamp",
          "delivery_status",
          "reason"};
}

// The column name alone decides the JSON type, apart from reason, which mixes null and text.
// Numbers, numeric texts, booleans and codes thus all reach the formatter.
json cellFor(const std::string& column, int row) {
  // Grows from 1000.0 in row 0 to 7671.63 in row 499; the price, pnl and percentage columns derive
  // from it.
  const double x = 1000.0 + row * 13.37;
  if (column == "id") return row + 1;
  if (column == "symbol") return "COIN" + std::to_string(row % 97) + "USDT";
  if (column == "timeframe") return row % 2 ? "4h" : "15m";
  if (column == "status" || column == "notified_status") return row % 3 ? "STRONG UP" : "WAIT";
  if (column == "trend" || column == "notified_trend") return "BULLISH_DIVERGENCE";
  if (column == "intraday_status" || column == "intraday_trend") return "PULLBACK_DOW";
  if (column == "intraday_direction") {
    return row % 2 ? json("Preset MACD long; confirmations=3; bull=0.42 bear=-0.1") : json("LONG");
  }
  if (column == "intraday_reason") return "No preset MACD alignment: bull=0.5 bear=-0.25";
  if (column == "direction") return "bullish";
  if (column == "alignment") return std::to_string(row % 5) + "_TIMEFRAME(S)";
  if (column == "market_regime") return "TRENDING";
  if (column == "entry_price" || column == "last_price" || column == "sl" || column == "tp") {
    return x;
  }
  // A number sent as text: std::to_string writes six decimals, so row 0 gives 142.857143.
  if (column == "pnl") return std::to_string(x / 7);
  if (column == "drop_pct" || column == "mfe_pct") return x / 1000;
  if (column == "score" || column == "trend_score") return "7.2500";
  if (column == "leverage") return 10;
  if (column == "margin_mode") return "isolated";
  if (column == "entry_type") return "LIVE_SIGNAL";
  if (column == "ema_tag") return "EMA_BULL_CROSS";
  if (column == "rsi_tag") return "RSI_NEUTRAL_BULL";
  if (column == "kdj_tag") return "KDJ_OVERSOLD";
  if (column == "macd_tag") return "macd_foo_bar";
  // A JSON boolean, while confirmed below is the integer 0 or 1, so the two flags take different
  // types into the formatter.
  if (column == "is_active") return row % 2 == 0;
  if (column == "confirmed") return row % 2;
  if (column == "breakout_reason") return "PRICE_ABOVE_RESISTANCE";
  if (column == "expansion") return "VOLUME";
  // Multiplied as int: row 499 gives 616048933, and the product fits 32 bits up to row 1739.
  if (column == "volume") return row * 1234567;
  if (column == "created_at" || column == "updated_at") return "2026-03-14 09:30:00";
  if (column == "timestamp") return 1773480600000 + row;
  if (column == "delivery_status") return "sent";
  // The json wrappers matter: a bare nullptr beside a string literal would make the whole
  // expression a const char*, null in three rows of four, instead of a JSON null. Rows 0, 4, 8 and
  // so on carry the text, 125 of the 500.
  if (column == "reason") return row % 4 ? json(nullptr) : json("Low 4h ADX or ATR");
  return nullptr;
}

void BM_FormatServerTable(benchmark::State& state) {
  const auto& l10n = texts::localizationsFor(static_cast<texts::Language>(state.range(0)));
  const auto names = columns();
  // Built before the timed loop, so making the JSON values is left out of the measurement.
  std::vector<json> rows;
  for (int r = 0; r < 500; ++r) {
    json row = json::object();
    for (const auto& column : names) row[column] = cellFor(column, r);
    rows.push_back(std::move(row));
  }
  for (auto _ : state) {
    std::vector<std::string> headers;
    headers.reserve(names.size());
    for (const auto& column : names) headers.push_back(values::columnLabel(l10n, column));
    // Made anew in each pass, so allocating and freeing the texts is measured; reserving 20,000
    // places keeps the vector from regrowing.
    std::vector<std::string> cells;
    cells.reserve(rows.size() * names.size());
    for (const auto& row : rows) {
      // The object yields its keys in sorted order, so alignment comes first, not id. Cells
      // therefore do not line up with the headers; each is formatted under its own key.
      for (const auto& [column, raw] : row.items()) {
        const auto display = values::formatNumberCell(column, raw);
        cells.push_back(values::formatTableValue(
            l10n, column, raw, {.displayText = display, .tableName = "trend_statuses"}));
      }
    }
    benchmark::DoNotOptimize(headers.data());
    benchmark::DoNotOptimize(cells.data());
  }
  // An item is one cell, so the 20 ms target corresponds to 1,000,000 items per second.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(rows.size() * names.size()));
}
BENCHMARK(BM_FormatServerTable)
    ->ArgName("language")
    ->Arg(static_cast<int>(texts::Language::English))
    ->Arg(static_cast<int>(texts::Language::SimplifiedChinese))
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
