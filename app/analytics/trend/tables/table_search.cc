/*
 * Turns what a member types into the search bar into the raw values to compare.
 * translateSearchValues tries the state columns first, then the empty-cell label, the yes/no words
 * and finally the column's candidates, whose labels are produced by the same formatter the cells
 * use. If nothing matches, the typed text itself is sent. The value lists are constants, and no
 * state is kept between calls.
 */
#include "analytics/trend/tables/table_search.h"

#include <algorithm>
#include <initializer_list>

#include "common/text_utilities.h"
#include "common/values/table_value_format.h"
#include "common/values/value_words.h"
#include "common/values/words/state_search.h"

namespace trend::tables {
namespace {

// clang-format off
constexpr std::string_view kDirectionValues[] = {
    "BULLISH", "BEARISH", "NEUTRAL", "MIXED", "CONFLICT", "LONG", "SHORT", "UP", "DOWN", "NONE"};
// "CLOSED" and "closed" are separate raw values. addOnce compares exactly, so a label that fits
// both sends both.
constexpr std::string_view kStatusValues[] = {
    "ACTIVE", "INACTIVE", "OPEN", "CLOSED", "closed", "PENDING", "EXPIRED", "ENABLED", "DISABLED",
    "SENT", "FAILED", "ERROR", "BLOCKED", "SKIPPED", "COMPLETED", "ALIGNED", "WATCH", "EARLY",
    "COMPLETE", "SCANNER_ONLY", "STALE", "MISSING", "MISSING_SCANNER", "INCOMPLETE", "ARMED",
    "QUALIFIED", "INVALIDATED", "CLAIMED", "OBSERVED", "BREAKOUT", "CONFIRMED"};
constexpr std::string_view kBreakoutReasons[] = {
    "PRICE_ABOVE_RESISTANCE", "PRICE_BELOW_SUPPORT", "RETURNED_BELOW_RESISTANCE",
    "RETURNED_ABOVE_SUPPORT", "KDJ_BBI_NEAR_RESISTANCE", "KDJ_BBI_NEAR_SUPPORT",
    "MULTI_TIMEFRAME_EXPANSION_CONFIRMED"};
constexpr std::string_view kExpansionValues[] = {"VOLUME_AND_ATR", "VOLUME", "ATR"};
constexpr std::string_view kRegimeValues[] = {"TRENDING", "RANGING", "HIGH_VOLATILITY"};
// Raw values are sent exactly as spelt here, so the case of each entry matters.
constexpr std::string_view kEntryTypes[] = {
    "multi", "div", "divergence", "reversal", "td9", "td13", "live_reversal", "live_volume_surge",
    "live_pre_breakout", "live_signal", "live_live_signal", "live_macd_early", "smc_bos_ob",
    "macd_trail", "manual", "live_mtf_conv", "multi_timeframe_macd"};
// Short and long spellings, upper and mixed case: the server stores all of them.
constexpr std::string_view kIndicatorTags[] = {
    "EMA_TRIPLE_UPTREND", "EMA_TRIPLE_DOWNTREND", "EMA_BULL_CROSS", "EMA_BULLISH_CROSS",
    "EMA_BEAR_CROSS", "EMA_BEARISH_CROSS", "OBV_STRONG_ACCUM", "OBV_STRONG_ACCUMULATION",
    "OBV_STRONG_DIST", "OBV_STRONG_DISTRIBUTION", "OBV_WEAK_ACCUM", "OBV_WEAK_ACCUMULATION",
    "OBV_WEAK_DIST", "OBV_WEAK_DISTRIBUTION", "RSI_EXTREME_BULL", "RSI_EXTREME_BULLISH",
    "RSI_OVERBOUGHT", "RSI_STRONG_BULL", "RSI_STRONG_BULLISH", "RSI_NEUTRAL", "RSI_WEAK_BULL",
    "RSI_WEAK_BULLISH", "RSI_WEAK_BEAR", "RSI_WEAK_BEARISH", "RSI_EXTREME_BEAR",
    "RSI_EXTREME_BEARISH", "RSI_OVERSOLD", "RSI_NEUTRAL_BULL", "RSI_NEUTRAL_BULLISH",
    "RSI_NEUTRAL_BEAR", "RSI_NEUTRAL_BEARISH", "MACD_STRONG_BULL", "MACD_STRONG_BULLISH",
    "MACD_WEAK_BULL", "MACD_WEAK_BULLISH", "MACD_STRONG_BEAR", "MACD_STRONG_BEARISH",
    "MACD_WEAK_BEAR", "MACD_WEAK_BEARISH", "MACD_BULL_CROSS", "MACD_BULLISH_CROSS",
    "MACD_BEAR_CROSS", "MACD_BEARISH_CROSS", "NEUTRAL", "EMA_Triple_Uptrend",
    "EMA_Triple_Downtrend", "EMA_Bullish_Cross", "EMA_Bearish_Cross", "OBV_Strong_Accum",
    "OBV_Strong_Dist", "OBV_Weak_Accum", "OBV_Weak_Dist", "RSI_Extreme_Bull", "RSI_Overbought",
    "RSI_Strong_Bull", "RSI_Neutral", "RSI_Weak_Bull", "RSI_Weak_Bear", "RSI_Extreme_Bear",
    "RSI_Oversold", "RSI_Neutral_Bull", "RSI_Neutral_Bear", "MACD_Strong_Bull", "MACD_Weak_Bull",
    "MACD_Strong_Bear", "MACD_Weak_Bear", "MACD_Bullish_Cross", "MACD_Bearish_Cross", "Neutral"};
// clang-format on

constexpr std::size_t kNotSetPrefixLetters = 3;

// Takes the array by reference so its length is deduced, and a list can grow without a count to
// keep in step.
template <std::size_t N>
void appendAll(std::vector<std::string>& out, const std::string_view (&values)[N]) {
  for (auto value : values) out.emplace_back(value);
}

// Keeps the order of first appearance. The linear scan is enough for lists this short.
void addOnce(std::vector<std::string>& list, const std::string& value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

// The label goes through the same collapseWhitespace as the query, so both sides are compared in
// one form.
std::string normalWord(const texts::AppLocalizations& l10n, values::WordId id) {
  return values::collapseWhitespace(id.form(l10n.language()));
}

bool contains(const std::string& haystack, const std::string& needle) {
  return haystack.find(needle) != std::string::npos;
}

// A run of blanks becomes a single underscore and the case is kept: "my  own tag" gives
// "my_own_tag".
std::string underscored(std::string_view text) {
  std::string out;
  bool blank = false;
  for (char c : text) {
    const bool space = c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    if (space) {
      if (!blank) out += '_';
      blank = true;
    } else {
      out += c;
      blank = false;
    }
  }
  return out;
}

}  // namespace

// The name is trimmed and lower-cased first, so " Trade_Status " is read as "trade_status" and
// gets the status values. The tests are independent, not a chain: a column that fits several
// groups collects all their values in this order.
std::vector<std::string> searchValueCandidates(std::string_view columnName) {
  const auto column = common::asciiLower(common::trimAscii(columnName));
  std::vector<std::string> out;
  if (values::isDirectionColumn(column)) appendAll(out, kDirectionValues);
  if (column == "status" || column.ends_with("_status")) appendAll(out, kStatusValues);
  if (column == "breakout_reason") appendAll(out, kBreakoutReasons);
  if (column == "expansion") appendAll(out, kExpansionValues);
  if (column == "market_regime" || column == "regime") appendAll(out, kRegimeValues);
  if (column == "entry_type") appendAll(out, kEntryTypes);
  if (values::isIndicatorTagColumn(column)) appendAll(out, kIndicatorTags);
  return out;
}

// The result is empty only for a blank text; otherwise it holds at least one value, so a search
// that matches no label still reaches the server as typed.
std::vector<std::string> translateSearchValues(const texts::AppLocalizations& l10n,
                                               std::string_view table, std::string_view columnName,
                                               std::string_view typed) {
  const std::string text = common::trimText(typed);
  if (text.empty()) return {};
  // A match here is final: the null marker and the candidates below are not added to it.
  auto state = values::stateColumnSearchValues(l10n, table, columnName, text);
  if (!state.empty()) return state;
  const auto query = values::collapseWhitespace(text);
  const auto column = common::asciiLower(common::trimAscii(columnName));
  std::vector<std::string> found;
  // Counted in code points, not bytes, since one Chinese character alone takes three bytes and
  // would otherwise pass as three letters. The query must begin the label; a match in its middle
  // does not count.
  if (common::codePointCount(query) >= kNotSetPrefixLetters &&
      normalWord(l10n, "notSet").starts_with(query))
    found.emplace_back(values::kSqlNullMarker);
  // Works on a copy that starts with the null marker, if that matched. With "No" as the label,
  // typing "No" gives only "0", being too short for "Not set". When neither word nor the marker
  // fits, the search goes on below.
  if (values::isYesNoColumn(column)) {
    auto yesNo = found;
    if (contains(normalWord(l10n, "yes"), query)) yesNo.emplace_back("1");
    if (contains(normalWord(l10n, "no"), query)) yesNo.emplace_back("0");
    if (!yesNo.empty()) return yesNo;
  }
  values::TableCellOptions options;
  options.tableName = table;
  // A candidate fits when the query equals its raw form or is part of its label. The raw test asks
  // for equality, so a fragment of a raw code matches only if the label shows it too. A value that
  // passes both tests is added once.
  for (const auto& raw : searchValueCandidates(column)) {
    if (values::collapseWhitespace(raw) == query) addOnce(found, raw);
    const auto label = values::formatTableValue(l10n, column, nlohmann::json(raw), options);
    if (contains(values::collapseWhitespace(label), query)) addOnce(found, raw);
  }
  // An unmatched tag search is sent in two spellings, since stored tags join their words with
  // underscores: "my tag" gives "my tag" and "my_tag". Text without blanks would only repeat
  // itself, so it falls through to the plain case.
  if (found.empty() && values::isIndicatorTagColumn(column)) {
    auto joined = underscored(text);
    if (joined != text) return {text, std::move(joined)};
  }
  // Reached with an empty list only when no label, raw value or marker matched, so the typed text
  // is never mixed with translated values.
  if (found.empty()) found.push_back(text);
  return found;
}

}  // namespace trend::tables
