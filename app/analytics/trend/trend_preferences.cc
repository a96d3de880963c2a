#include "analytics/trend/trend_preferences.h"

#include "cards/stored_settings.h"

namespace trend {
namespace {

// The nine settings in their stored order; a value of another type is read by its text or its
// whole number, as it always was.
cards::StoredSettings settingsOf(platform::PreferenceStore* store,
                                 const std::optional<std::string>& scope,
                                 TrendTrackerPreferences& p) {
  const auto windowOffered = [](int hours) {
    return hours == 1 || hours == 6 || hours == 24 || hours == 12;
  };
  const auto changedWithinOffered = [](int minutes) {
    return minutes == 5 || minutes == 15 || minutes == 60;
  };
  cards::StoredSettings settings(store, scope, "trend tracker");
  settings.whole(kWindowKey.data(), p.windowHours, windowOffered)
      .readAs(cards::storedAsWhole)
      .text(kSortKey.data(), p.sortKey)
      .readAs(cards::storedAsText)
      .text(kStatusKey.data(), p.statusFilter)
      .readAs(cards::storedAsText)
      .text(kLifecycleKey.data(), p.lifecycleFilter)
      .readAs(cards::storedAsText)
      .whole(kChangedWithinKey.data(), p.changedWithinMinutes, changedWithinOffered)
      .readAs(cards::storedAsWhole)
      .text(kSymbolKey.data(), p.symbolFilter)
      .readAs(cards::storedAsText)
      .text(kDirectionKey.data(), p.directionFilter)
      .readAs(cards::storedAsText)
      .flag(kShowLegendKey.data(), p.showLegend)
      .text(kViewKey.data(), p.viewMode)
      .readAs(cards::storedAsText);
  return settings;
}

}  // namespace

TrendTrackerPreferences readTrendTrackerPreferences(platform::PreferenceStore* store,
                                                    const std::optional<std::string>& scope) {
  TrendTrackerPreferences p;
  settingsOf(store, scope, p).read();
  if (p.windowHours == 12) p.windowHours = 24;  // an older choice, now a day
  // "radar" is the older name of the coin list.
  p.viewMode = p.viewMode == kCoinsView || p.viewMode == "radar" ? std::string(kCoinsView)
                                                                 : std::string(kSummaryView);
  return p;
}

void writeTrendTrackerPreferences(platform::PreferenceStore* store,
                                  const std::optional<std::string>& scope,
                                  const TrendTrackerPreferences& preferences) {
  auto written = preferences;
  settingsOf(store, scope, written).write();
}

}  // namespace trend
