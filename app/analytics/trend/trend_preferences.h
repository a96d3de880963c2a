/*
 * Carries the settings as one plain value whose member initialisers are the defaults. Reading and
 * writing both pass the whole struct through one shared list of keys in the .cc, so a new field
 * needs an entry there to be stored.
 */
#pragma once
// The Trend Tracker's nine stored settings, each under the member's scoped key; values out of
// range read back as their defaults (a stored window of 12 as 24), the sort key as stored.

#include <optional>
#include <string>
#include <string_view>

namespace platform {
// Declared only, which is enough for the pointers below.
class PreferenceStore;
}

namespace trend {

// These keys are passed on through data(), so each must stay a whole, zero-terminated literal.
// Renaming one leaves the value stored under the old name unread.
inline constexpr std::string_view kWindowKey = "dashboard_trend_tracker_window";
inline constexpr std::string_view kSortKey = "dashboard_trend_tracker_sort_v3";
inline constexpr std::string_view kStatusKey = "dashboard_trend_tracker_status";
inline constexpr std::string_view kLifecycleKey = "dashboard_trend_tracker_lifecycle";
inline constexpr std::string_view kChangedWithinKey = "dashboard_trend_tracker_changed_within";
inline constexpr std::string_view kSymbolKey = "dashboard_trend_tracker_symbol";
inline constexpr std::string_view kDirectionKey = "dashboard_trend_tracker_direction";
inline constexpr std::string_view kShowLegendKey = "dashboard_trend_tracker_show_legend";
inline constexpr std::string_view kViewKey = "dashboard_trend_tracker_view";

// The default of the status, lifecycle, symbol and direction filters.
inline constexpr std::string_view kAll = "ALL";
inline constexpr std::string_view kSummaryView = "summary";
// Reading yields this for "coins" or the older "radar"; any other stored view becomes the summary.
inline constexpr std::string_view kCoinsView = "coins";

struct TrendTrackerPreferences {
  int windowHours = 6;
  std::string sortKey = "time_to_market";
  std::string statusFilter{kAll};
  std::string lifecycleFilter{kAll};
  // 0 is not among the offered 5, 15 and 60 minutes.
  int changedWithinMinutes = 0;
  std::string symbolFilter{kAll};
  std::string directionFilter{kAll};
  bool showLegend = true;
  std::string viewMode{kSummaryView};
  bool operator==(const TrendTrackerPreferences&) const = default;
};

// Defaults without a store.
TrendTrackerPreferences readTrendTrackerPreferences(platform::PreferenceStore* store,
                                                    const std::optional<std::string>& scope);
void writeTrendTrackerPreferences(platform::PreferenceStore* store,
                                  const std::optional<std::string>& scope,
                                  const TrendTrackerPreferences& preferences);

}  // namespace trend
