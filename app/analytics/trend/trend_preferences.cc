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
      .otherType(cards::storedAsWhole)
      .text(kSortKey.data(), p.sortKey)
      .otherType(cards::storedAsText)
      .text(kStatusKey.data(), p.statusFilter)
      .otherType(cards::storedAsText)
      .text(kLifecycleKey.data(), p.lifecycleFilter)
      .otherType(cards::storedAsText)
      .whole(kChangedWithinKey.data(), p.changedWithinMinutes, changedWithinOffered)
      .otherType(cards::storedAsWhole)
      .text(kSymbolKey.data(), p.symbolFilter)
      .otherType(cards::storedAsText)
      .text(kDirectionKey.data(), p.directionFilter)
      .otherType(cards::storedAsText)
      .flag(kShowLegendKey.data(), p.showLegend)
      .text(kViewKey.data(), p.viewMode)
      .otherType(cards::storedAsText);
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
