/*
 * Decides which rows of the answer pass the member's filters, and builds the chips, choices and
 * labels that describe those filters. The row list and the chip counts both go through
 * TrendRowFilter, so they apply the same rules; the chips of a filter are counted with that filter
 * switched off. Choice lists come from the answer when it carries an array and from the built-in
 * lists otherwise. Rows and some texts are handled as pointers and views that own nothing, so the
 * answer must outlive them.
 */
#include "analytics/trend/coins/trend_coin_filter.h"

#include <algorithm>

#include "analytics/macd/direction_words.h"
#include "analytics/trend/coins/coins_texts.h"
#include "analytics/trend/trend_tracker_answer.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"

namespace trend {
namespace {

namespace ct = coins_texts;

constexpr int kBuiltInWindows[] = {1, 6, 24};
// Each word here has its label in trendSortLabel; one added without a label there would be shown
// as attention.
constexpr std::string_view kBuiltInSorts[] = {"time_to_market",
                                              "highest_confidence",
                                              "strongest_confirmed",
                                              "fastest_weakening",
                                              "newest_change",
                                              "attention",
                                              "decaying",
                                              "improving",
                                              "strongest_up",
                                              "strongest_down",
                                              "symbol"};

// Whether a member's text form is exactly `expected`, without copying a text member.
bool textEquals(const nlohmann::json& row, std::string_view key, std::string_view expected) {
  // A member that is not text is compared by its JSON form, so the number 5 equals "5". An absent
  // one matches nothing, not even an empty text.
  const auto& value = common::memberOrNull(row, key);
  if (value.is_string()) return value.get_ref<const std::string&>() == expected;
  if (value.is_null()) return false;
  return value.dump() == expected;
}

// Only the row's side is folded, so `expected` must already be in upper case. The text branch
// compares in place without a copy, and the four-iterator equal also rejects different lengths. An
// absent member counts as empty text here, unlike in textEquals.
bool upperEquals(const nlohmann::json& row, std::string_view key, std::string_view expected) {
  const auto& value = common::memberOrNull(row, key);
  if (!value.is_string())
    return common::asciiUpper(value.is_null() ? "" : value.dump()) == expected;
  const auto& text = value.get_ref<const std::string&>();
  return std::equal(text.begin(), text.end(), expected.begin(), expected.end(), [](char a, char b) {
    return (a >= 'a' && a <= 'z' ? static_cast<char>(a - 'a' + 'A') : a) == b;
  });
}

// A member's text form as a view into the row where it is a text; empty when absent.
std::string_view textView(const nlohmann::json& row, std::string_view key, std::string& spare) {
  // The view points into the row or into `spare`, so it is valid only while the row lives and
  // until `spare` is used again. A caller that needs the text longer must copy it.
  const auto& value = common::memberOrNull(row, key);
  if (value.is_string()) return value.get_ref<const std::string&>();
  spare = value.is_null() ? std::string() : value.dump();
  return spare;
}

// Passing rows per text value under `key`; `passing` (when given) gets how many passed.
std::map<std::string, int, std::less<>> countPassingRows(
    const nlohmann::json* answer, const TrendTrackerPreferences& preferences, std::string_view key,
    bool applyLifecycleFilter, bool applyStatusFilter, int* passing = nullptr) {
  // Built once for the whole loop, because its constructor may collect and sort the symbols of all
  // rows.
  const TrendRowFilter filter(preferences, answer);
  std::map<std::string, int, std::less<>> counts;
  std::string spare;
  for (const auto* row : trendTrackerRows(answer)) {
    // The flags change places here: this function takes lifecycle before status, passes takes
    // status before lifecycle. Both are bool, so a mix-up would compile and count the wrong rows.
    if (!filter.passes(*row, applyStatusFilter, applyLifecycleFilter)) continue;
    // Added to, not set, so the caller starts it at 0. It runs before the empty-text test: a row
    // without a value under `key` counts in the total but under no value.
    if (passing) ++*passing;
    const auto value = textView(*row, key, spare);
    if (value.empty()) continue;
    // The map's transparent comparison finds a view without building a string; a copy is made only
    // for the first row of each value.
    if (auto found = counts.find(value); found != counts.end())
      ++found->second;
    else
      counts.emplace(std::string(value), 1);
  }
  return counts;
}

// An array in the answer wins even when it is empty, which leaves no choices; the built-in list
// serves only when there is no answer or no array.
std::vector<std::string> textChoices(const nlohmann::json* answer, std::string_view key,
                                     std::span<const std::string_view> builtIn) {
  if (answer) {
    const auto& list = common::memberOrNull(*answer, key);
    if (list.is_array()) return common::textList(list);
  }
  return {builtIn.begin(), builtIn.end()};
}

std::string countedLabel(std::string_view word, int count) {
  return std::string(word) + " " + std::to_string(count);
}

}  // namespace

std::vector<std::string> availableTrendSymbols(const nlohmann::json* answer) {
  std::vector<std::string> symbols;
  for (const auto* row : trendTrackerRows(answer)) {
    auto symbol = common::trimText(rowText(*row, "symbol"));
    if (!symbol.empty()) symbols.push_back(std::move(symbol));
  }
  // unique removes only neighbours, so the sort must come first. chosenTrendSymbol also relies on
  // this order for its binary search.
  std::sort(symbols.begin(), symbols.end());
  symbols.erase(std::unique(symbols.begin(), symbols.end()), symbols.end());
  return symbols;
}

// `available` must be sorted, as availableTrendSymbols returns it. A stored symbol that no row
// carries any more acts as ALL, so it does not empty the list: "SOL" against BTC and ETH gives
// ALL.
std::string chosenTrendSymbol(std::string_view symbolFilter,
                              std::span<const std::string> available) {
  if (symbolFilter == kAll) return std::string(kAll);
  return std::binary_search(available.begin(), available.end(), symbolFilter, std::less<>())
             ? std::string(symbolFilter)
             : std::string(kAll);
}

TrendRowFilter::TrendRowFilter(const TrendTrackerPreferences& preferences,
                               const nlohmann::json* answer)
    : preferences_(preferences) {
  // ALL is tested first to spare the walk over all rows when no symbol is chosen.
  chosenSymbol_ = preferences.symbolFilter == kAll
                      ? std::string(kAll)
                      : chosenTrendSymbol(preferences.symbolFilter, availableTrendSymbols(answer));
}

// Every active filter must agree, and a filter set to ALL is skipped. The two flags let the chip
// counts leave out one filter while the others still apply. Direction ignores the letter case of
// the row's text; symbol, status and lifecycle must match exactly.
bool TrendRowFilter::passes(const nlohmann::json& row, bool applyStatusFilter,
                            bool applyLifecycleFilter) const {
  const auto& p = preferences_;
  if (chosenSymbol_ != kAll && !textEquals(row, "symbol", chosenSymbol_)) return false;
  if (p.directionFilter != kAll && !upperEquals(row, "intraday_direction", p.directionFilter))
    return false;
  if (applyStatusFilter && p.statusFilter != kAll && !textEquals(row, "status", p.statusFilter))
    return false;
  if (applyLifecycleFilter && p.lifecycleFilter != kAll &&
      !textEquals(row, "lifecycle", p.lifecycleFilter))
    return false;
  // 0 switches the recency test off, so the lines below apply only to a chosen limit.
  if (p.changedWithinMinutes == 0) return true;
  std::string spare;
  // Without a previous lifecycle there was no change to date, whatever the age says.
  if (common::trimText(textView(row, "previous_lifecycle", spare)).empty()) return false;
  const auto& age = common::memberOrNull(row, "lifecycle_age_minutes");
  // The limit is inclusive: with 15, an age of 15 passes and 16 does not. Null is ruled out first,
  // since asIntOrZero would turn it into 0 and pass the row as just changed.
  return !age.is_null() && common::asIntOrZero(age) <= p.changedWithinMinutes;
}

bool passesTrendFilter(const nlohmann::json& row, const TrendTrackerPreferences& preferences,
                       const nlohmann::json* answer, bool applyStatusFilter,
                       bool applyLifecycleFilter) {
  // Builds a whole filter for one row. A loop should build one TrendRowFilter and reuse it, as
  // visibleTrendRows does, or the symbols are collected again for each row.
  return TrendRowFilter(preferences, answer).passes(row, applyStatusFilter, applyLifecycleFilter);
}

std::vector<const nlohmann::json*> visibleTrendRows(const nlohmann::json* answer,
                                                    const TrendTrackerPreferences& preferences) {
  const TrendRowFilter filter(preferences, answer);
  auto rows = trendTrackerRows(answer);
  // Removes in place and keeps the order of the remaining rows.
  std::erase_if(rows, [&](const nlohmann::json* row) { return !filter.passes(*row); });
  return rows;
}

std::map<std::string, int, std::less<>> countRowsByKey(const nlohmann::json* answer,
                                                       const TrendTrackerPreferences& preferences,
                                                       std::string_view key,
                                                       bool applyLifecycleFilter,
                                                       bool applyStatusFilter) {
  return countPassingRows(answer, preferences, key, applyLifecycleFilter, applyStatusFilter);
}

std::vector<TrendChip> trendLifecycleChips(const nlohmann::json* answer,
                                           const TrendTrackerPreferences& preferences,
                                           ::texts::Language language,
                                           const common::ColorSet& colours) {
  std::vector<TrendChip> chips;
  if (!answer) return chips;
  int all = 0;
  // The lifecycle filter is off and the status filter on, so each chip tells how many rows
  // choosing it would show. With 10 passing rows, 6 of one lifecycle, 3 of another and 1 without
  // any, the chips read 10, 6 and 3.
  const auto counts = countPassingRows(answer, preferences, "lifecycle", false, true, &all);
  const std::string& current = preferences.lifecycleFilter;
  chips.push_back({.value = std::string(kAll),
                   .label = countedLabel(ct::kAll.form(language), all),
                   .key = "trend-tracker-lifecycle:ALL",
                   .count = all,
                   .selected = current == kAll});
  for (const auto& choice : trendLifecycleChoices(answer)) {
    const auto found = counts.find(choice);
    const int count = found == counts.end() ? 0 : found->second;
    // Choices without rows are hidden, except the selected one: it stays visible with 0, so the
    // member can see what empties the list and tap it off.
    if (count < 1 && choice != current) continue;
    chips.push_back({.value = choice,
                     .label = countedLabel(lifecycleLabel(choice, language), count),
                     .key = "trend-tracker-lifecycle:" + choice,
                     .count = count,
                     .selected = choice == current,
                     .icon = std::string(lifecycleIcon(choice)),
                     .colour = lifecycleColor(choice, colours)});
  }
  return chips;
}

std::vector<TrendChip> trendStatusChips(const nlohmann::json* answer,
                                        const TrendTrackerPreferences& preferences,
                                        ::texts::Language language,
                                        const common::ColorSet& colours) {
  std::vector<TrendChip> chips;
  if (!answer) return chips;
  // The mirror of the lifecycle chips: the lifecycle filter applies and the status filter does
  // not. No separate ALL chip is put in front here; a status is cleared by tapping its chip again.
  const auto counts = countRowsByKey(answer, preferences, "status", true, false);
  const std::string& current = preferences.statusFilter;
  for (const auto& choice : trendStatusChoices(answer)) {
    const auto found = counts.find(choice);
    const int count = found == counts.end() ? 0 : found->second;
    if (count < 1 && choice != current) continue;
    TrendChip chip{.value = choice,
                   .label = countedLabel(statusLabel(choice, language), count),
                   .key = "trend-tracker-status:" + choice,
                   .count = count,
                   .selected = choice == current,
                   .icon = std::string(statusIcon(choice)),
                   .colour = statusColor(choice, colours)};
    if (choice != kAll) chip.hover = std::string(statusDescription(choice, language));
    chips.push_back(std::move(chip));
  }
  return chips;
}

// A tap on the selected chip clears the filter, any other tap replaces it: with "fading" selected,
// "fading" gives ALL and "strong" gives "strong". ALL tapped on ALL stays ALL.
std::string tappedChipFilter(std::string_view current, std::string_view value) {
  return current == value ? std::string(kAll) : std::string(value);
}

// Read from the answer's own totals, not counted from rows, so they do not move when the member
// changes a filter.
TrendDirectionCounts trendDirectionCounts(const nlohmann::json* answer) {
  if (!answer) return {};
  return {common::asIntOrZero(common::memberOrNull(*answer, "rising")),
          common::asIntOrZero(common::memberOrNull(*answer, "falling")),
          common::asIntOrZero(common::memberOrNull(*answer, "flat"))};
}

// An entry that is no number becomes 0 and keeps its place. An empty array is returned as it is,
// and shownTrendWindow then has nothing to select.
std::vector<int> trendWindowChoices(const nlohmann::json* answer) {
  if (answer) {
    const auto& list = common::memberOrNull(*answer, "window_choices");
    if (list.is_array()) {
      std::vector<int> hours;
      for (const auto& entry : list) hours.push_back(static_cast<int>(common::asIntOrZero(entry)));
      return hours;
    }
  }
  return {std::begin(kBuiltInWindows), std::end(kBuiltInWindows)};
}

std::vector<std::string> trendSortChoices(const nlohmann::json* answer) {
  return textChoices(answer, "sort_choices", kBuiltInSorts);
}

std::vector<std::string> trendStatusChoices(const nlohmann::json* answer) {
  return textChoices(answer, "status_choices", kStatuses);
}

std::vector<std::string> trendLifecycleChoices(const nlohmann::json* answer) {
  return textChoices(answer, "lifecycle_choices", kLifecycles);
}

// A window that is not offered falls back to the first choice: 12 among 1, 6 and 24 gives 1. The
// empty test must come first, since front() needs an element.
std::optional<int> shownTrendWindow(std::span<const int> choices, int windowHours) {
  if (choices.empty()) return std::nullopt;
  return std::find(choices.begin(), choices.end(), windowHours) != choices.end() ? windowHours
                                                                                 : choices.front();
}

// 0, the value that turns the recency test off in passes, takes the default label. A new limit
// needs its own case here, or it would read as All while still filtering.
std::string trendRecentChangeLabel(int minutes, ::texts::Language language) {
  switch (minutes) {
    case 5:
      return "≤5m";
    case 15:
      return "≤15m";
    case 60:
      return "≤1h";
    default:
      return std::string(ct::kAll.form(language));
  }
}

// The table holds pointers to the text rows, so the language is applied only to the row that
// matches. An unknown word gets the attention label.
std::string_view trendSortLabel(std::string_view key, ::texts::Language language) {
  static constexpr std::pair<std::string_view, const ::texts::TextRow*> kLabels[] = {
      {"time_to_market", &ct::kSortTimeToMarket},
      {"highest_confidence", &ct::kSortHighestConfidence},
      {"strongest_confirmed", &ct::kSortStrongestConfirmed},
      {"fastest_weakening", &ct::kSortFastestWeakening},
      {"newest_change", &ct::kSortNewestChange},
      {"attention", &ct::kSortAttention},
      {"decaying", &ct::kSortDecaying},
      {"improving", &ct::kSortImproving},
      {"strongest_up", &ct::kSortStrongestUp},
      {"strongest_down", &ct::kSortStrongestDown},
      {"symbol", &ct::kSortSymbol}};
  for (const auto& [word, row] : kLabels)
    if (word == key) return row->form(language);
  return ct::kSortAttention.form(language);
}

std::string trendFilterSummary(const TrendTrackerPreferences& preferences,
                               const nlohmann::json* answer, ::texts::Language language) {
  // Resolved the same way as in TrendRowFilter, so the summary names the symbol that is really
  // applied: a stored one missing from the rows reads as All.
  const auto symbol =
      preferences.symbolFilter == kAll
          ? std::string(kAll)
          : chosenTrendSymbol(preferences.symbolFilter, availableTrendSymbols(answer));
  const std::string shownSymbol = symbol == kAll ? std::string(ct::kAll.form(language)) : symbol;
  // localizeDirection is given a JSON value, so the stored word is wrapped in one for the call.
  const std::string direction =
      preferences.directionFilter == kAll
          ? std::string(ct::kAllDirections.form(language))
          : macd::localizeDirection(nlohmann::json(preferences.directionFilter), language);
  return shownSymbol + " · " + direction + " · " + std::to_string(preferences.windowHours) + "h";
}

}  // namespace trend
