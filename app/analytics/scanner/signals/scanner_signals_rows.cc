/*
 * Turns the scanner's JSON answer into rows and derives from them what the card's views show.
 * scannerSignalRows reads the answer once, passing each count through signalCount, and the
 * functions after it work on those rows without going back to the JSON. The sort functions take
 * the rows by value and hand back a reordered list. Trend words go through signalTrendOf, so
 * labels, colours and the mixed total agree on what a word means. No state is kept between calls.
 */
#include "analytics/scanner/signals/scanner_signals_rows.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "analytics/scanner/signals/scanner_signals_texts.h"
#include "common/json_fields.h"
#include "common/layout_rules.h"
#include "common/text_utilities.h"
#include "common/values/column_labels.h"
#include "common/values/number_text.h"

namespace scanner {
namespace {

using nlohmann::json;
using ::texts::Language;

std::string number(std::int64_t value) { return std::to_string(value); }

}  // namespace

// The bounds matter to the sums made later: three counts at the cap add up to 6442450941, far
// inside 64 bits, and with no negative count a bar part can't have a negative length.
std::int64_t signalCount(const json& value) {
  const auto count = common::asIntOrZero(value);
  return std::clamp<std::int64_t>(count, 0, std::numeric_limits<std::int32_t>::max());
}

std::vector<ScannerSignalRow> scannerSignalRows(const json* answer) {
  std::vector<ScannerSignalRow> rows;
  // A null pointer, a non-object answer and a "data" that is no list all give an empty result, so
  // callers need no error path.
  if (!answer || !answer->is_object()) return rows;
  const auto& data = common::memberOrNull(*answer, "data");
  if (!data.is_array()) return rows;
  rows.reserve(data.size());
  for (const auto& item : data) {
    // Skipped items make the result shorter than "data", so a row's index is not its index in the
    // answer.
    if (!item.is_object()) continue;
    // The written return type keeps this a reference into the item; a deduced one would copy the
    // JSON value for each field.
    const auto field = [&item](std::string_view key) -> const json& {
      return common::memberOrNull(item, key);
    };
    ScannerSignalRow row;
    row.symbol = common::textForm(field("symbol")).value_or("");
    // Unlike the symbol, a missing trend stays empty here; signalTrendOf later counts it as
    // neutral.
    row.trend = common::textForm(field("trend"));
    row.price = common::asDoubleOrZero(field("price"));
    row.confidence = common::asDoubleOrZero(field("confidence_score"));
    row.bullish = signalCount(field("bullish_count"));
    row.bearish = signalCount(field("bearish_count"));
    row.neutral = signalCount(field("neutral_count"));
    row.samples = signalCount(field("sample_count"));
    row.earlyLong = signalCount(field("early_warning_long_count"));
    row.earlyShort = signalCount(field("early_warning_short_count"));
    row.timeframes = signalCount(field("timeframe_count"));
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<std::string> availableSignalSymbols(const json* answer) {
  if (!answer || !answer->is_object()) return {};
  return common::textList(common::memberOrNull(*answer, "available_symbols"));
}

// With samples 10 and kinds 4, 2 and 1 the total is 10; with samples 5 it is 7. The total is thus
// never below the three kinds together, which stackedCountParts builds on.
std::int64_t rowTotal(const ScannerSignalRow& row) {
  return std::max(row.samples, row.bullish + row.bearish + row.neutral);
}

std::int64_t netCount(const ScannerSignalRow& row) { return row.bullish - row.bearish; }

// Vectors compare element by element, so the second entry decides only when the first ties, and
// its minus sign makes the smaller value win. Under MIXED, 5 bullish and 4 bearish give {4, -1},
// ahead of 9 and 4 with {4, -5}: the more even row leads. An unknown key gives empty vectors,
// which tie everywhere and leave the ranking to confidence.
std::vector<std::int64_t> signalSortKeys(const ScannerSignalRow& row, std::string_view sortKey) {
  const auto b = row.bullish, r = row.bearish;
  if (sortKey == "BULLISH") return {b, -r};
  if (sortKey == "BEARISH") return {r, -b};
  if (sortKey == "NEUTRAL") return {row.neutral};
  if (sortKey == "MIXED") return {std::min(b, r), -(b > r ? b - r : r - b)};
  return {};
}

std::vector<ScannerSignalRow> sortScannerSignalRows(std::vector<ScannerSignalRow> rows,
                                                    std::string_view sortKey) {
  if (sortKey == "ALL") return rows;
  std::vector<std::vector<std::int64_t>> keys;
  keys.reserve(rows.size());
  // The keys are worked out once per row, not at each comparison, and keys[i] belongs to rows[i].
  // The sort therefore moves indices and leaves the rows in place, which keeps the two lists in
  // step.
  for (const auto& row : rows) keys.push_back(signalSortKeys(row, sortKey));
  std::vector<std::size_t> order(rows.size());
  std::iota(order.begin(), order.end(), 0);
  // Stable: equal rows keep the answer's order.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (keys[a] != keys[b]) return keys[a] > keys[b];
    return rows[a].confidence > rows[b].confidence;
  });
  std::vector<ScannerSignalRow> sorted;
  sorted.reserve(rows.size());
  // Moving starts only after the sort, as the comparison reads rows[a].confidence. Each index
  // occurs once in the order, so no row is moved twice.
  for (auto index : order) sorted.push_back(std::move(rows[index]));
  return sorted;
}

// Differs from sortScannerSignalRows under ALL alone: there it ranks by netCount, so 6 bullish and
// 1 bearish (5) comes before 9 and 7 (2).
std::vector<ScannerSignalRow> sortScannerSignalRowsForTable(std::vector<ScannerSignalRow> rows,
                                                            std::string_view sortKey) {
  if (sortKey != "ALL") return sortScannerSignalRows(std::move(rows), sortKey);
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return netCount(a) > netCount(b); });
  return rows;
}

// The comparison ignores ASCII case, so "Bullish" and "BULLISH" are the same. A missing or unknown
// word ends as neutral, not as an error.
SignalTrend signalTrendOf(const std::optional<std::string>& trend) {
  if (!trend) return SignalTrend::neutral;
  const auto upper = common::asciiUpper(*trend);
  if (upper == "BULLISH") return SignalTrend::bullish;
  if (upper == "BEARISH") return SignalTrend::bearish;
  if (upper == "MIXED") return SignalTrend::mixed;
  return SignalTrend::neutral;
}

std::string trendLabel(const std::optional<std::string>& trend, Language language,
                       std::optional<std::string_view> allLabel) {
  // ALL has to be caught before signalTrendOf, which knows no such trend and would turn it into
  // neutral.
  if (trend && common::asciiUpper(*trend) == "ALL")
    return std::string(allLabel.value_or(texts::kSignalsAll.form(language)));
  switch (signalTrendOf(trend)) {
    case SignalTrend::bullish:
      return std::string(texts::kSignalsBullish.form(language));
    case SignalTrend::bearish:
      return std::string(texts::kSignalsBearish.form(language));
    case SignalTrend::mixed:
      return std::string(texts::kSignalsMixed.form(language));
    case SignalTrend::neutral:
      break;
  }
  return std::string(texts::kSignalsNeutral.form(language));
}

common::Argb SignalTrendColours::of(SignalTrend trend) const {
  switch (trend) {
    case SignalTrend::bullish:
      return up;
    case SignalTrend::bearish:
      return down;
    case SignalTrend::mixed:
      return mixed;
    case SignalTrend::neutral:
      break;
  }
  return neutral;
}

// The fallback colours here equal the defaults in SignalTrendColours; changing one set alone would
// make a default-built value differ from a themed one.
SignalTrendColours signalTrendColours(const common::ColorSet& set) {
  constexpr common::Argb kGreen = 0xFF4CAF50, kRed = 0xFFF44336;
  return {.up = common::upColor(set, kGreen, kRed),
          .down = common::downColor(set, kGreen, kRed),
          .neutral = common::resolveTokenColour(set, common::ChartColor::Neutral, 0xFF9E9E9E),
          .mixed = common::resolveTokenColour(set, common::ChartColor::Caution, 0xFFFFA000)};
}

std::string displaySymbol(std::string_view symbol) {
  auto upper = common::asciiUpper(common::displayText(symbol));
  // The form with the slash is tested first because it also ends in "USDT": the next line would
  // turn BTC/USDT into BTC//USDT.
  if (upper.ends_with("/USDT")) return upper;
  if (upper.ends_with("USDT")) return upper.substr(0, upper.size() - 4) + "/USDT";
  return upper + "/USDT";
}

// The first occurrence fixes the place: BTC, ETH, BTC with the current SOL gives ALL, BTC, ETH,
// SOL. Adding the current symbol last keeps it selectable when the answer doesn't list it.
std::vector<std::string> symbolChoices(const std::vector<std::string>& available,
                                       const std::string& current) {
  std::vector<std::string> choices{"ALL"};
  const auto add = [&choices](const std::string& symbol) {
    if (std::find(choices.begin(), choices.end(), symbol) == choices.end())
      choices.push_back(symbol);
  };
  for (const auto& symbol : available) add(symbol);
  add(current);
  return choices;
}

// BTCUSDT with BULLISH reads "BTC/USDT · Bullish" in English; with both filters at ALL only the
// word for all is left.
std::string filterSummary(const std::string& symbol, const std::string& sortKey,
                          Language language) {
  std::string summary =
      symbol == "ALL" ? std::string(texts::kSignalsAll.form(language)) : displaySymbol(symbol);
  if (sortKey != "ALL") summary += " · " + trendLabel(sortKey, language);
  return summary;
}

SignalTrendTotals trendTotals(const std::vector<ScannerSignalRow>& rows) {
  SignalTrendTotals totals;
  for (const auto& row : rows) {
    totals.bullish += row.bullish;
    totals.bearish += row.bearish;
    totals.neutral += row.neutral;
    // A row has no mixed count of its own, so this total counts rows while the other three add up
    // signals.
    if (signalTrendOf(row.trend) == SignalTrend::mixed) ++totals.mixedRows;
  }
  return totals;
}

std::array<std::string, 4> signalLegendLabels(const SignalTrendTotals& totals, Language language) {
  const auto label = [language](const ::texts::TextRow& word, std::int64_t count) {
    return std::string(word.form(language)) + " " + number(count);
  };
  return {
      label(texts::kSignalsBullish, totals.bullish), label(texts::kSignalsBearish, totals.bearish),
      label(texts::kSignalsNeutral, totals.neutral), label(texts::kSignalsMixed, totals.mixedRows)};
}

std::string formatSignalPrice(double value) {
  if (!std::isfinite(value) || value <= 0) return "-";
  // Smaller prices get more decimals to keep their leading digits: 1234.5 is written with 2, 2.5
  // with 4, 0.05 with 6 and 0.001 with 8.
  const int decimals = value >= 1000 ? 2 : value >= 1 ? 4 : value >= 0.01 ? 6 : 8;
  auto text = values::fixedTextTiesToEven(value, decimals);
  // Every form has a decimal point: its trailing zeros, and then the point, go.
  while (text.ends_with('0')) text.pop_back();
  // The point stops the loop above, so zeros of the whole part stay: 1000 goes from "1000.00" to
  // "1000." and then to "1000".
  if (text.ends_with('.')) text.pop_back();
  return text;
}

std::string scannerSignalTooltip(const ScannerSignalRow& row, Language language) {
  const auto tag = std::string(::texts::languageTag(language));
  const auto word = [language](const ::texts::TextRow& row) {
    return std::string(row.form(language));
  };
  std::string text = common::displayText(row.symbol);
  // trendLabel returns only words from the text table, so the server's own trend text never
  // reaches the tooltip.
  text += "\n" + values::columnLabel(tag, "trend") + ": " + trendLabel(row.trend, language);
  text += "\n" + values::columnLabel(tag, "price") + ": " + formatSignalPrice(row.price);
  text += "\n" + values::columnLabel(tag, "confidence_score") + ": " +
          values::fixedTextTiesToEven(row.confidence, 1);
  text += "\n" + word(texts::kSignalsBullish) + ": " + number(row.bullish) + "  " +
          word(texts::kSignalsBearish) + ": " + number(row.bearish);
  text += "\n" + word(texts::kSignalsNeutral) + ": " + number(row.neutral) + "  " +
          word(texts::kSignalsSamples) + ": " + number(row.samples);
  text += "\n" + word(texts::kSignalsEarly) + ": ↑" + number(row.earlyLong) + "  ↓" +
          number(row.earlyShort);
  text += "\n" + values::columnLabel(tag, "timeframe") + ": " + number(row.timeframes);
  return text;
}

// The side being ranked comes first, so BEARISH swaps the two. ALL and unknown keys show the
// confidence as a whole number instead.
std::vector<std::string> signalBarLabels(const ScannerSignalRow& row, std::string_view sortKey) {
  const auto up = "▲" + number(row.bullish), down = "▼" + number(row.bearish);
  if (sortKey == "BULLISH" || sortKey == "MIXED") return {up, down};
  if (sortKey == "BEARISH") return {down, up};
  if (sortKey == "NEUTRAL") return {"●" + number(row.neutral)};
  return {values::fixedTextTiesToEven(row.confidence, 0)};
}

std::string shortSymbolLabel(std::string_view symbol) {
  const auto shown = common::displayText(symbol);
  // Without a slash find returns npos and substr takes the whole text: BTC/USDT becomes BTC,
  // BTCUSDT stays as it is.
  return common::asciiUpper(std::string_view(shown).substr(0, shown.find('/')));
}

// With kinds 4, 2 and 1, samples 10 and a largest total of 15, the rest is 3 and the parts are 4,
// 2, 4 and 5. They add up to the largest total, so bars of different rows share one scale. A
// largest total below the row's own leaves no empty part.
StackedCountParts stackedCountParts(const ScannerSignalRow& row, std::int64_t largestTotal) {
  const auto total = rowTotal(row);
  const auto rest = std::max<std::int64_t>(0, total - row.bullish - row.bearish - row.neutral);
  return {row.bullish, row.bearish, row.neutral + rest,
          std::max<std::int64_t>(0, largestTotal - total)};
}

std::int64_t largestRowTotal(const std::vector<ScannerSignalRow>& rows) {
  // Starting at 1 keeps the scale above zero when there are no rows or all counts are 0.
  std::int64_t largest = 1;
  for (const auto& row : rows) largest = std::max(largest, rowTotal(row));
  return largest;
}

SignalChartAxis signalChartAxis(const std::vector<ScannerSignalRow>& rows) {
  const auto top = largestRowTotal(rows);
  // Adding 4 before dividing rounds up, so the axis has at most five steps: a top of 12 gives 3, a
  // top of 11 also 3, and a top of 3 gives 1.
  return {top, std::max<std::int64_t>(1, (top + 4) / 5)};
}

double signalChartPlotWidth(std::size_t rows, double available) {
  // Ten rows need 720, so 500 available still gives 720, while 900 available is used in full.
  return std::max(available, 72.0 * static_cast<double>(rows));
}

double signalChartLabelHeight(std::string_view sortKey, bool narrow) {
  return common::scaledDimension(narrow, sortKey == "ALL" ? 42 : 56);
}

}  // namespace scanner
