/*
 * Converts the shadow books payload into display texts: table cells, column titles, filter and
 * window choices, and the header and pager lines. Small formatters handle the values and treat
 * null as a dash; shadowBookCells and shadowTradeCells line their results up by position with the
 * columns from shadowColumns. Filter lists are first collected from the payload or from fixed
 * codes, then passed through shadowFilterEntries, which adds the "all" entry and keeps the current
 * choice visible. The functions share no changing state, and a missing payload field shows up as a
 * dash, a zero or a left-out part.
 */
#include "analytics/macd/shadow/shadow_cells.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "analytics/macd/direction_words.h"
#include "analytics/macd/shadow/shadow_texts.h"
#include "analytics/macd/shadow_book_labels.h"
#include "analytics/macd/shadow_book_texts.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/texts/placeholder_format.h"
#include "common/values/column_labels.h"
#include "common/values/number_formats.h"
#include "common/values/table_value_format.h"

namespace macd {
namespace {

using nlohmann::json;
using ::texts::Language;
namespace st = shadow_texts;

constexpr std::string_view kDash = "—";

const json& field(const json& row, const char* key) { return common::memberOrNull(row, key); }

// The fallback covers a missing or null member. A value that is present but empty goes through as
// it is, so callers that need a non-empty text must test for it.
std::string textOr(const json& row, const char* key, std::string_view fallback = kDash) {
  const auto& value = field(row, key);
  return value.is_null() ? std::string(fallback) : common::textOrJson(value);
}

std::string fixed(double value, int decimals) {
  char buffer[64];
  // The comparison also matches negative zero and swaps it for plain 0.0; printf would otherwise
  // show "-0.00".
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value == 0 ? 0.0 : value);
  return buffer;
}

std::string form(const ::texts::TextRow& row, Language language) {
  return std::string(row.form(language));
}

std::string filled(const ::texts::TextRow& row, std::string_view name, std::string_view value,
                   Language language) {
  const ::texts::TextParam params[] = {{name, value}};
  return ::texts::fillPlaceholders(row.form(language), params);
}

}  // namespace

// Gives "+1.50R" for 1.5, "-1.00R" for -1 and "0.00R" for 0. The minus comes from the number
// formatting, so just the plus has to be added.
std::string formatSignedR(const json& value) {
  if (value.is_null()) return std::string(kDash);
  const double number = common::asDoubleOrZero(value);
  std::string text = fixed(number, 2);
  if (number > 0) text.insert(0, "+");
  return text + "R";
}

// The sign as a number: 1 for a gain, -1 for a loss, and 0 for both zero and null, so a missing
// result looks neutral.
int signedRTone(const json& value) {
  if (value.is_null()) return 0;
  const double number = common::asDoubleOrZero(value);
  return number > 0 ? 1 : number < 0 ? -1 : 0;
}

std::string formatFixedOrDash(const json& value, int decimals, std::string_view suffix) {
  // The dash is returned without the suffix, so an unknown rate reads "—" and not "—%".
  if (value.is_null()) return std::string(kDash);
  return fixed(common::asDoubleOrZero(value), decimals) + std::string(suffix);
}

// With 0.4 and 0.85 this gives "0.40 ATR (0.85%)". A null percent drops the bracket, while a null
// first value still leaves its dash: "— (0.85%)".
std::string formatLateness(const json& atr, const json& percent) {
  std::string text = formatFixedOrDash(atr, 2, " ATR");
  if (!percent.is_null()) text += " (" + formatFixedOrDash(percent, 2, "%") + ")";
  return text;
}

std::string shadowExitReasonText(const json& reason, Language language) {
  // Trimmed and upper-cased before the lookup, so " tp_hit " matches "TP_HIT".
  const std::string code =
      common::upperCaseText(common::trimText(reason.is_null() ? "" : common::textOrJson(reason)));
  // Several codes share one text, such as "TIME_LIMIT" and "MAX_HOLD". The size is fixed, so
  // adding a code means changing the count too.
  static constexpr std::array<std::pair<std::string_view, const ::texts::TextRow*>, 12> kCodes{{
      {"TP", &st::kExitTakeProfit},
      {"TP_HIT", &st::kExitTakeProfit},
      {"SL", &st::kExitStopLoss},
      {"SL_HIT", &st::kExitStopLoss},
      {"TRAIL", &st::kExitTrailing},
      {"TRAILING_SL", &st::kExitTrailing},
      {"OPPOSITE_SIGNAL", &st::kExitOppositeSignal},
      {"TIME_LIMIT", &st::kExitTimeLimit},
      {"MAX_HOLD", &st::kExitTimeLimit},
      {"FLIP", &st::kExitFlip},
      {"OPPOSITE_BREAKOUT", &st::kExitOppositeBreakout},
      {"", nullptr},
  }};
  if (code.empty()) return std::string(kDash);
  // The last entry has no text row, hence the test on row before it is used.
  for (const auto& [name, row] : kCodes)
    if (row && name == code) return form(*row, language);
  // An unknown code is shown in its normalized form, so a reason the table doesn't list yet still
  // tells the reader something.
  return code;
}

// Builds the texts in the order of shadowColumns(false). That list has 13 titles and this one 12
// texts, as the last column, Details, has no text here. A new cell must be added at the same
// position in both.
ShadowBookCells shadowBookCells(const json& book, const std::string& label) {
  ShadowBookCells cells;
  cells.key = textOr(book, "book_key", "");
  cells.texts.reserve(12);
  cells.texts.push_back(label);
  cells.texts.push_back(textOr(book, "confirm_profile") + " / " + textOr(book, "trend_profile"));
  // A missing count reads as 0, unlike the rates and results below, which show a dash.
  for (const char* key : {"trades", "open", "closed", "wins", "losses"})
    cells.texts.push_back(std::to_string(common::asIntOrZero(field(book, key))));
  cells.texts.push_back(formatFixedOrDash(field(book, "win_rate_pct"), 1, "%"));
  cells.texts.push_back(formatSignedR(field(book, "net_r")));
  cells.texts.push_back(formatSignedR(field(book, "avg_r")));
  cells.texts.push_back(formatSignedR(field(book, "net_r_after_costs")));
  cells.texts.push_back(
      formatLateness(field(book, "median_lateness_atr"), field(book, "median_lateness_pct")));
  cells.netTone = signedRTone(field(book, "net_r"));
  cells.avgTone = signedRTone(field(book, "avg_r"));
  cells.afterCostsTone = signedRTone(field(book, "net_r_after_costs"));
  const auto& whole = field(book, "whole_record");
  // Just a JSON true sets the mark; text such as "true" or a number doesn't.
  cells.wholeRecord = whole.is_boolean() && whole.get<bool>();
  cells.live = isLiveOrControlBook(book);
  const auto& active = field(book, "active");
  // The test is turned round here, so a book whose "active" is missing or not a boolean counts as
  // not running.
  cells.notRunning = !(active.is_boolean() && active.get<bool>());
  return cells;
}

// Fills 14 texts in the order of shadowColumns(true). For an open trade the exit price, time,
// reason and result are dashes even if the payload holds values for them.
ShadowTradeCells shadowTradeCells(const json& trade, const std::string& label, Language language) {
  ShadowTradeCells cells;
  const bool open = isOpenTrade(trade);
  const auto& symbol = field(trade, "symbol");
  // The chart symbol keeps the text as sent, while the visible cell below gets the cleaned
  // version.
  if (!symbol.is_null()) cells.chartSymbol = common::textOrJson(symbol);
  cells.timeframe = textOr(trade, "timeframe", "");
  cells.rowKey = "macd-shadow-trade-" + textOr(trade, "id", "");
  auto& t = cells.texts;
  t.reserve(14);
  t.push_back(common::displayText(textOr(trade, "symbol")));
  t.push_back(textOr(trade, "timeframe"));
  const auto& direction = field(trade, "direction");
  if (direction.is_null()) {
    t.push_back(std::string(kDash));
  } else {
    const std::string word = common::textOrJson(direction);
    t.push_back(localizeDirection(direction, language, word));
    // The tone compares the exact upper-case words; any other direction stays neutral but is still
    // shown through localizeDirection.
    cells.directionTone = word == "LONG" ? 1 : word == "SHORT" ? -1 : 0;
  }
  t.push_back(label);
  t.push_back(textOr(trade, "entry_time"));
  t.push_back(values::formatNumberCell("entry_price", field(trade, "entry_price")));
  const auto& current = field(trade, "current_sl");
  const auto& trailing = field(trade, "trailing_sl");
  // The stop in force is the first one present of current_sl, trailing_sl and sl. With current_sl
  // null, trailing_sl 101.5 and sl 99, the cell shows 101.5.
  const auto& stop = !current.is_null()    ? current
                     : !trailing.is_null() ? trailing
                                           : field(trade, "sl");
  t.push_back(values::formatPrice(stop));
  // A trailing stop means the original one was moved, so the extra text names the original: 99 in
  // the same example.
  if (!trailing.is_null())
    cells.movedStop =
        filled(st::kMovedStop, "sl", values::formatPrice(field(trade, "sl")), language);
  t.push_back(values::formatPrice(field(trade, "tp")));
  t.push_back(form(open ? st::kColOpen : st::kColClosed, language));
  const auto& exitPrice = field(trade, "exit_price");
  t.push_back(open || exitPrice.is_null() ? std::string(kDash)
                                          : values::formatNumberCell("exit_price", exitPrice));
  t.push_back(open ? std::string(kDash) : textOr(trade, "exit_time"));
  t.push_back(open ? std::string(kDash)
                   : shadowExitReasonText(field(trade, "exit_reason"), language));
  t.push_back(open ? std::string(kDash) : formatSignedR(field(trade, "r_multiple")));
  // An open trade keeps the default tone, to match the dash in its result cell.
  if (!open) cells.resultTone = signedRTone(field(trade, "r_multiple"));
  t.push_back(formatLateness(field(trade, "lateness_atr"), field(trade, "lateness_pct")));
  return cells;
}

std::vector<ShadowColumn> shadowColumns(bool trades, Language language) {
  std::vector<ShadowColumn> columns;
  if (!trades) {
    const ::texts::TextRow* rows[] = {&st::kColBook,   &st::kColProfiles,       &st::kColTrades,
                                      &st::kColOpen,   &st::kColClosed,         &st::kColWins,
                                      &st::kColLosses, &st::kColWinRate,        &st::kColNetR,
                                      &st::kColAvgR,   &st::kColNetRAfterCosts, &st::kColLateness,
                                      &st::kDetails};
    // The numeric columns run from the trade count at 2 to the lateness at 11. The third value is
    // false just for Details at 12, which has no data of its own.
    for (int i = 0; i < 13; ++i)
      columns.push_back({form(*rows[i], language), i >= 2 && i <= 11, i != 12});
    return columns;
  }
  // A key without a translated label falls back to its upper-case form, so "sl" becomes "SL".
  const auto labelOf = [language](std::string_view key) {
    const auto label = values::lookupColumnLabel(language, key);
    return label ? std::string(*label) : common::upperCaseText(key);
  };
  // The two null entries at 6 and 7 mark the stop and target columns, whose titles come from
  // labelOf instead of a text row.
  const ::texts::TextRow* rows[] = {&st::kColSymbol,
                                    &st::kColTimeframe,
                                    &st::kColDirection,
                                    &st::kColBook,
                                    &st::kColEntryTime,
                                    &st::kColEntryPrice,
                                    nullptr,
                                    nullptr,
                                    &st::kColStatus,
                                    &st::kColExitPrice,
                                    &st::kColExitTime,
                                    &st::kColExitReason,
                                    &st::kColResult,
                                    &st::kColLateness};
  for (int i = 0; i < 14; ++i) {
    std::string title = rows[i] ? form(*rows[i], language) : labelOf(i == 6 ? "sl" : "tp");
    // These positions must follow the array above; inserting a column means renumbering them along
    // with the two special titles.
    const bool numeric = i == 5 || i == 6 || i == 7 || i == 9 || i == 12 || i == 13;
    columns.push_back({std::move(title), numeric, true});
  }
  return columns;
}

std::vector<ShadowChoice> shadowBookChoices(const json* payload, Language language) {
  std::vector<ShadowChoice> choices;
  // Adds a key once and otherwise replaces its label in place, so the last label wins and the
  // first position stays. A book "a" that also occurs in the trades ends as one entry carrying the
  // trade's label.
  const auto add = [&choices](std::string key, std::string label) {
    for (auto& choice : choices)
      if (choice.value == key) {
        choice.label = std::move(label);
        return;
      }
    choices.push_back({std::move(key), std::move(label)});
  };
  for (const auto* book : payloadRows(payload, "books"))
    add(textOr(*book, "book_key", ""), shadowBookDescription(*book, language));
  // The trades come second so that a book which appears just in a trade can be chosen as well.
  for (const auto* trade : payloadRows(payload, "recent_trades"))
    add(textOr(*trade, "book_key", ""), shadowTradeBookLabel(*trade, language));
  return choices;
}

std::vector<ShadowChoice> shadowTradeValueChoices(const json* payload, const char* key) {
  std::vector<std::string> values;
  for (const auto* trade : payloadRows(payload, "recent_trades")) {
    std::string value = textOr(*trade, key, "");
    // Empty values are left out because "" is the value of the "all" entry in the filter list.
    if (!value.empty()) values.push_back(std::move(value));
  }
  // Sorting has to precede the unique step below, which removes just neighbouring duplicates: 4h,
  // 1h, 4h becomes 1h, 4h, 4h and then 1h, 4h.
  std::sort(values.begin(), values.end(), [](const std::string& a, const std::string& b) {
    return common::compareCodeUnits(a, b) < 0;
  });
  values.erase(std::unique(values.begin(), values.end()), values.end());
  std::vector<ShadowChoice> choices;
  // The filter matches the value as sent; only its label is cleaned.
  for (auto& value : values) choices.push_back({value, common::displayText(value)});
  return choices;
}

std::vector<ShadowChoice> shadowFixedChoices(ShadowFilter filter, Language language) {
  namespace bt = macd::texts;
  // These values are codes, and just the labels depend on the language, so a chosen filter
  // survives a change of language.
  switch (filter) {
    case ShadowFilter::Trigger:
      return {{"cross", form(bt::kTriggerCross, language)},
              {"slope_turn", form(bt::kTriggerSlopeTurn, language)}};
    case ShadowFilter::Scanner:
      return {{"agree", form(bt::kScannerStrict, language)},
              {"not_opposed", form(bt::kScannerRelaxed, language)}};
    case ShadowFilter::Activity:
      return {{"active", form(st::kActive, language)},
              {"inactive", form(st::kNotRunning, language)},
              {"live", form(st::kLiveBadge, language)}};
    case ShadowFilter::Direction:
      return {{"LONG", localizeDirection("LONG", language)},
              {"SHORT", localizeDirection("SHORT", language)}};
    case ShadowFilter::Status:
      return {{"open", form(st::kColOpen, language)}, {"closed", form(st::kColClosed, language)}};
    // The book, symbol and timeframe filters end here, as their choices come from the payload.
    default:
      return {};
  }
}

std::vector<ShadowChoice> shadowFilterEntries(const std::vector<ShadowChoice>& choices,
                                              const std::string& current, Language language) {
  std::vector<ShadowChoice> entries;
  // Room for two more: the "all" entry and a current value that the choices lack.
  entries.reserve(choices.size() + 2);
  entries.push_back({"", form(st::kAll, language)});
  // An empty current value is the "all" entry itself and needs no further search.
  bool found = current.empty();
  for (const auto& choice : choices) {
    found = found || choice.value == current;
    entries.push_back(choice);
  }
  // Keeps a chosen value selectable after a new payload no longer contains it: choices 1h and 4h
  // with current 1d give "all", 1h, 4h, 1d.
  if (!found) entries.push_back({current, current});
  return entries;
}

std::string_view shadowFilterId(ShadowFilter filter) {
  // The enumerator's number is the index, so this order must follow the order of ShadowFilter, and
  // a new enumerator needs an entry here and in shadowFilterLabel.
  static constexpr std::string_view kIds[] = {"book",   "trigger",   "scanner",   "activity",
                                              "symbol", "timeframe", "direction", "status"};
  return kIds[static_cast<int>(filter)];
}

std::string_view shadowFilterLabel(ShadowFilter filter, Language language) {
  // The activity and status filters share the same title, since both are about a status, one of
  // books and the other of trades.
  static constexpr const ::texts::TextRow* kRows[] = {
      &st::kColBook,   &st::kTrigger,      &st::kScannerMode,  &st::kColStatus,
      &st::kColSymbol, &st::kColTimeframe, &st::kColDirection, &st::kColStatus};
  return kRows[static_cast<int>(filter)]->form(language);
}

std::vector<int> shadowWindowChoices(const json* payload) {
  const json& list = payload ? common::memberOrNull(*payload, "window_choices") : json();
  // Without a payload or without the member the usual three windows are offered. A member of
  // another type gives no choices, and shadowWindowEntries then still adds the current window.
  if (list.is_null()) return {7, 14, 30};
  std::vector<int> choices;
  if (!list.is_array()) return choices;
  for (const auto& item : list) {
    const auto days = common::asIntOrZero(item);
    // The range is checked on the value as read, before it is narrowed to int. Repeats are skipped
    // and the server's order is kept, so 14, 7, 14 gives 14, 7 when both are accepted.
    if (validShadowWindow(days) &&
        std::find(choices.begin(), choices.end(), static_cast<int>(days)) == choices.end())
      choices.push_back(static_cast<int>(days));
  }
  return choices;
}

// The window in use is appended if the choices lack it, so the selector can show it: 7, 14, 30
// with 10 in use becomes 7, 14, 30, 10.
std::vector<int> shadowWindowEntries(const std::vector<int>& choices, int windowDays) {
  std::vector<int> entries = choices;
  if (std::find(entries.begin(), entries.end(), windowDays) == entries.end())
    entries.push_back(windowDays);
  return entries;
}

std::string shadowWindowLabel(int days, Language language) {
  return filled(st::kWindowDays, "n", std::to_string(days), language);
}

std::string shadowHeaderSummary(int windowDays, std::size_t visibleRows, Language language) {
  return shadowWindowLabel(windowDays, language) + " · " + std::to_string(visibleRows);
}

std::string shadowPageRange(const ShadowPage& page, Language language) {
  // page.first counts from 0 and the text from 1: first 25, count 25 and total 60 read as 26, 50
  // and 60. An empty table starts at 0, as there is no first row to name.
  const std::string first = std::to_string(page.total == 0 ? 0 : page.first + 1);
  const std::string last = std::to_string(page.first + page.count);
  const std::string total = std::to_string(page.total);
  const ::texts::TextParam params[] = {{"first", first}, {"last", last}, {"total", total}};
  return ::texts::fillPlaceholders(st::kPageRange.form(language), params);
}

}  // namespace macd
