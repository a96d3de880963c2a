#pragma once
// The Coins view's filter over the rows already loaded, and the controls above it as plain
// values: the symbols on offer and the one in force, the row test, the counted lifecycle and
// status chips, the direction counts of the legend line, the window and sort choices and the
// filter bar's one-line summary. No GTK; nothing here asks the server.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/trend/trend_preferences.h"
#include "analytics/trend/trend_vocabulary.h"
#include "common/texts/language.h"

namespace trend {

// The trimmed "symbol" of every row, empty ones dropped, without duplicates, in text order.
std::vector<std::string> availableTrendSymbols(const nlohmann::json* answer);
// The stored symbol filter, or ALL when that coin is not in the answer (the stored one is kept).
std::string chosenTrendSymbol(std::string_view symbolFilter,
                              std::span<const std::string> available);

// The row test of one state of the filters; the chips count with one of its switches off.
class TrendRowFilter {
 public:
  TrendRowFilter(const TrendTrackerPreferences& preferences, const nlohmann::json* answer);
  bool passes(const nlohmann::json& row, bool applyStatusFilter = true,
              bool applyLifecycleFilter = true) const;
  const std::string& chosenSymbol() const { return chosenSymbol_; }

 private:
  const TrendTrackerPreferences& preferences_;
  std::string chosenSymbol_;
};

bool passesTrendFilter(const nlohmann::json& row, const TrendTrackerPreferences& preferences,
                       const nlohmann::json* answer, bool applyStatusFilter = true,
                       bool applyLifecycleFilter = true);

// The rows that pass with both switches on, in the server's order.
std::vector<const nlohmann::json*> visibleTrendRows(const nlohmann::json* answer,
                                                    const TrendTrackerPreferences& preferences);

// Passing rows per text value under `key` (empty values not counted).
std::map<std::string, int, std::less<>> countRowsByKey(const nlohmann::json* answer,
                                                       const TrendTrackerPreferences& preferences,
                                                       std::string_view key,
                                                       bool applyLifecycleFilter,
                                                       bool applyStatusFilter);

struct TrendChip {
  std::string value;  // ALL for the lifecycle row's first chip
  std::string label;  // the word, a blank and the count
  std::string key;    // "trend-tracker-lifecycle:" or "trend-tracker-status:" and the value
  int count = 0;
  bool selected = false;
  std::string icon{};                  // none for ALL
  TrendColour colour{};                // none: muted
  std::optional<std::string> hover{};  // the status meaning
  bool operator==(const TrendChip&) const = default;
};

// None before the first answer. Kept: ALL (lifecycle only), every offered choice with a row,
// and the choice in force even without one, so that it can be cleared.
std::vector<TrendChip> trendLifecycleChips(const nlohmann::json* answer,
                                           const TrendTrackerPreferences& preferences,
                                           ::texts::Language language,
                                           const common::ColorSet& colours);
std::vector<TrendChip> trendStatusChips(const nlohmann::json* answer,
                                        const TrendTrackerPreferences& preferences,
                                        ::texts::Language language,
                                        const common::ColorSet& colours);
// A tap: a chosen chip clears the filter to ALL, another one chooses its value.
std::string tappedChipFilter(std::string_view current, std::string_view value);

struct TrendDirectionCounts {
  std::int64_t bullish = 0;
  std::int64_t bearish = 0;
  std::int64_t neutral = 0;
  bool operator==(const TrendDirectionCounts&) const = default;
};
// The answer's rising, falling and flat; all 0 without an answer.
TrendDirectionCounts trendDirectionCounts(const nlohmann::json* answer);

// The server's lists, or the built-in ones when it sends none.
std::vector<int> trendWindowChoices(const nlohmann::json* answer);
std::vector<std::string> trendSortChoices(const nlohmann::json* answer);
std::vector<std::string> trendStatusChoices(const nlohmann::json* answer);
std::vector<std::string> trendLifecycleChoices(const nlohmann::json* answer);
// The window shown as chosen: the stored one when offered, else the first choice (none
// without choices); requests keep the stored one.
std::optional<int> shownTrendWindow(std::span<const int> choices, int windowHours);

inline constexpr int kTrendRecentChangeChoices[] = {0, 5, 15, 60};
std::string trendRecentChangeLabel(int minutes, ::texts::Language language);

std::string_view trendSortLabel(std::string_view key, ::texts::Language language);

// Symbol, " · ", direction, " · ", the window and "h".
std::string trendFilterSummary(const TrendTrackerPreferences& preferences,
                               const nlohmann::json* answer, ::texts::Language language);

}  // namespace trend
