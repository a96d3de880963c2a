/*
 * Reads the Source Agreement body into bounded plain values once, then answers the card's
 * questions from them: which rows a coin keeps, which choices to offer and which one to mark. The
 * choice helpers take a null answer, as before the first load, and then offer the built-in windows
 * and sorts or just the chosen coin. Filtered rows are pointers into the answer, so it must
 * outlive them.
 */
#include "analytics/confirmation/source_agreement/source_agreement_answer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/json_fields.h"
#include "common/markets/dashboard_symbols.h"
#include "common/text_utilities.h"

namespace confirmation {
namespace {

using nlohmann::json;

constexpr std::string_view kDefaultSources[] = {"trend_states", "scanner_signals", "macd_states",
                                                "reversal_states"};
constexpr int kDefaultWindows[] = {1, 6, 24};
constexpr std::string_view kDefaultSorts[] = {"conflicts", "agreement", "symbol"};

// A server text, cut to a length a card can show.
std::string shortText(const json& value) {
  return common::cutToCodePoints(common::textOrJson(value), kMaxSourceText);
}

std::int64_t countOf(const json& object, std::string_view key) {
  return common::asIntOrZero(common::memberOrNull(object, key));
}

SourceAgreementRow readRow(const json& item) {
  SourceAgreementRow row;
  if (auto symbol = common::memberText(item, "symbol"))
    row.symbol = shortText(common::displayText(*symbol));
  if (auto consensus = common::memberText(item, "consensus")) row.consensus = shortText(*consensus);
  row.agree = countOf(item, "agree");
  row.disagree = countOf(item, "disagree");
  const auto& readings = common::memberOrNull(item, "sources");
  if (!readings.is_object()) return row;
  for (const auto& [key, value] : readings.items()) {
    // A null reading is stored as NO_DATA, the same word readingOf gives for a source the row
    // lacks.
    const auto reading = value.is_null() ? std::string(kNoData) : shortText(value);
    // Counted before the limit below: 70 LONG readings give longReadings 70 with 64 kept.
    if (reading == "LONG") ++row.longReadings;
    if (reading == "SHORT") ++row.shortReadings;
    // The key is cut exactly as the source columns are, since readingOf finds a column's reading
    // by equal text.
    if (row.readings.size() < kMaxRowReadings)
      row.readings.emplace_back(common::cutToCodePoints(key, kMaxSourceText), reading);
  }
  return row;
}

// Read returns an optional. Entries it refuses and repeats are skipped without using up the limit,
// and the first appearance sets the order: windows 6, 0, 6, 24 become 6, 24.
template <typename T, typename Read>
std::vector<T> boundedList(const json& list, Read read) {
  std::vector<T> out;
  if (!list.is_array()) return out;
  for (const auto& item : list) {
    if (out.size() == kMaxSourceChoices) break;
    auto value = read(item);
    if (value && std::find(out.begin(), out.end(), *value) == out.end())
      out.push_back(std::move(*value));
  }
  return out;
}

}  // namespace

std::string SourceAgreementRow::readingOf(std::string_view source) const {
  for (const auto& [key, reading] : readings)
    if (key == source) return reading;
  return std::string(kNoData);
}

std::optional<int> sourceWindowHours(const json& value) {
  // Starting from NaN makes a value that is neither number nor text fail the finite test below.
  double hours = std::numeric_limits<double>::quiet_NaN();
  if (value.is_number()) {
    hours = value.get<double>();
  } else if (value.is_string()) {
    const auto parsed = common::jsonInt(value);
    if (!parsed) return std::nullopt;
    hours = static_cast<double>(*parsed);
  }
  // Numbers are tested as doubles, so 6.0 passes and 6.5 is refused instead of being cut to 6. The
  // range test also comes before the cast, which would be undefined for a value too large for int.
  if (!std::isfinite(hours) || hours != std::floor(hours) || hours < 1 || hours > kMaxWindowHours)
    return std::nullopt;
  return static_cast<int>(hours);
}

SourceAgreementAnswer readSourceAgreementAnswer(const json& body) {
  SourceAgreementAnswer answer;
  if (const auto& data = common::memberOrNull(body, "data"); data.is_array()) {
    for (const auto& item : data) {
      if (answer.rows.size() == kMaxSourceRows) break;
      if (item.is_object()) answer.rows.push_back(readRow(item));
    }
  }
  const auto& sources = common::memberOrNull(body, "sources");
  // The default sources apply only when the body has no list at all; an empty list is taken at its
  // word and leaves no columns.
  if (sources.is_array()) {
    for (auto& text : common::textList(sources)) {
      if (answer.sources.size() == kMaxSourceColumns) break;
      auto key = common::cutToCodePoints(text, kMaxSourceText);
      // Compared after the cut, so two long keys that shorten to the same text make one column.
      if (std::find(answer.sources.begin(), answer.sources.end(), key) == answer.sources.end())
        answer.sources.push_back(std::move(key));
    }
  } else {
    answer.sources.assign(std::begin(kDefaultSources), std::end(kDefaultSources));
  }
  answer.conflicts = countOf(body, "conflicts");
  answer.aligned = countOf(body, "aligned");
  answer.quiet = countOf(body, "quiet");
  answer.windowChoices = boundedList<int>(common::memberOrNull(body, "window_choices"),
                                          [](const json& item) { return sourceWindowHours(item); });
  answer.sortChoices =
      boundedList<std::string>(common::memberOrNull(body, "sort_choices"),
                               [](const json& item) -> std::optional<std::string> {
                                 auto text = common::trimmedTextOrNone(item);
                                 if (!text) return std::nullopt;
                                 return common::cutToCodePoints(*text, kMaxSourceText);
                               });
  // Covers a missing list as well as one whose entries were all refused, so an answer read here
  // always offers a window, and likewise a sort below.
  if (answer.windowChoices.empty())
    answer.windowChoices.assign(std::begin(kDefaultWindows), std::end(kDefaultWindows));
  if (answer.sortChoices.empty())
    answer.sortChoices.assign(std::begin(kDefaultSorts), std::end(kDefaultSorts));
  if (auto updated = common::memberText(body, "last_updated"))
    answer.lastUpdated = shortText(*updated);
  return answer;
}

bool standsAgainstConsensus(std::string_view reading, std::string_view consensus) {
  // Only the exact words LONG and SHORT are sides: SHORT against LONG is a conflict, NO_DATA
  // against LONG is not.
  const auto side = [](std::string_view word) { return word == "LONG" || word == "SHORT"; };
  return side(reading) && side(consensus) && reading != consensus;
}

std::vector<const SourceAgreementRow*> shownSourceRows(const SourceAgreementAnswer& answer,
                                                       std::string_view symbol) {
  std::vector<const SourceAgreementRow*> rows;
  // The filter must already be in dashboard form, because only the row's symbol is normalized
  // here. The pointers hold as long as the answer's rows are left unchanged.
  for (const auto& row : answer.rows)
    if (symbol == "ALL" || common::normalizeDashboardSymbol(row.symbol).value_or("") == symbol)
      rows.push_back(&row);
  return rows;
}

std::vector<std::string> sourceCoinChoices(const SourceAgreementAnswer* answer,
                                           std::string_view symbol) {
  std::vector<std::string> coins;
  if (answer)
    for (const auto& row : answer->rows)
      if (auto coin = common::normalizeDashboardSymbol(row.symbol); coin && !coin->empty())
        coins.push_back(std::move(*coin));
  std::sort(coins.begin(), coins.end());
  // unique removes only neighbouring repeats, so the sort has to come first.
  coins.erase(std::unique(coins.begin(), coins.end()), coins.end());
  // Keeps a chosen coin selectable when the answer has no row for it. "ALL" is never added, so the
  // caller has to offer it.
  if (symbol != "ALL" && std::find(coins.begin(), coins.end(), symbol) == coins.end())
    coins.emplace_back(symbol);
  return coins;
}

std::vector<int> sourceWindowChoices(const SourceAgreementAnswer* answer) {
  if (answer) return answer->windowChoices;
  return {std::begin(kDefaultWindows), std::end(kDefaultWindows)};
}

// With choices 1, 6 and 24, a window of 12 marks 1. An empty list returns the window itself, as
// front() needs at least one element.
int markedWindowChoice(const std::vector<int>& choices, int windowHours) {
  if (choices.empty()) return windowHours;
  return std::find(choices.begin(), choices.end(), windowHours) != choices.end() ? windowHours
                                                                                 : choices.front();
}

std::vector<std::string> sourceSortChoices(const SourceAgreementAnswer* answer) {
  if (answer) return answer->sortChoices;
  return {std::begin(kDefaultSorts), std::end(kDefaultSorts)};
}

// The same rule for sorts; the result is only what to show, and the caller's chosen sort stays as
// it was.
std::string shownSortChoice(const std::vector<std::string>& choices, const std::string& sort) {
  if (choices.empty() || std::find(choices.begin(), choices.end(), sort) != choices.end())
    return sort;
  return choices.front();
}

}  // namespace confirmation
