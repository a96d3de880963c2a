#include "analytics/trend/trend_preferences.h"

#include <nlohmann/json.hpp>

#include "common/json_fields.h"
#include "common/preference_scope.h"
#include "platform/storage/preference_store.h"

namespace trend {
namespace {

std::optional<nlohmann::json> stored(const platform::PreferenceStore& store, std::string_view key,
                                     const std::optional<std::string>& scope) {
  auto value = store.get(common::scopedPreferenceKey(key, scope));
  if (value && value->is_null()) return std::nullopt;
  return value;
}

std::string textOr(const std::optional<nlohmann::json>& value, std::string_view fallback) {
  if (!value) return std::string(fallback);
  return common::textOrJson(*value);
}

int windowOf(const std::optional<nlohmann::json>& value) {
  if (!value) return 6;
  const auto hours = common::jsonInt(*value);
  if (!hours) return 6;
  if (*hours == 12) return 24;  // an older choice, now a day
  if (*hours == 1 || *hours == 6 || *hours == 24) return static_cast<int>(*hours);
  return 6;
}

int changedWithinOf(const std::optional<nlohmann::json>& value) {
  const auto minutes = value ? common::jsonInt(*value) : std::nullopt;
  if (minutes && (*minutes == 5 || *minutes == 15 || *minutes == 60))
    return static_cast<int>(*minutes);
  return 0;
}

}  // namespace

TrendTrackerPreferences readTrendTrackerPreferences(const platform::PreferenceStore* store,
                                                    const std::optional<std::string>& scope) {
  TrendTrackerPreferences p;
  if (!store) return p;
  p.windowHours = windowOf(stored(*store, kWindowKey, scope));
  p.sortKey = textOr(stored(*store, kSortKey, scope), p.sortKey);
  p.statusFilter = textOr(stored(*store, kStatusKey, scope), kAll);
  p.lifecycleFilter = textOr(stored(*store, kLifecycleKey, scope), kAll);
  p.changedWithinMinutes = changedWithinOf(stored(*store, kChangedWithinKey, scope));
  p.symbolFilter = textOr(stored(*store, kSymbolKey, scope), kAll);
  p.directionFilter = textOr(stored(*store, kDirectionKey, scope), kAll);
  const auto legend = stored(*store, kShowLegendKey, scope);
  p.showLegend = !legend || !legend->is_boolean() || legend->get<bool>();
  const auto view = textOr(stored(*store, kViewKey, scope), "");
  // "radar" is the older name of the coin list.
  p.viewMode =
      view == "coins" || view == "radar" ? std::string(kCoinsView) : std::string(kSummaryView);
  return p;
}

void writeTrendTrackerPreferences(platform::PreferenceStore* store,
                                  const std::optional<std::string>& scope,
                                  const TrendTrackerPreferences& p) {
  if (!store) return;
  auto put = [&](std::string_view key, nlohmann::json value) {
    store->set(common::scopedPreferenceKey(key, scope), std::move(value));
  };
  put(kWindowKey, p.windowHours);
  put(kSortKey, p.sortKey);
  put(kStatusKey, p.statusFilter);
  put(kLifecycleKey, p.lifecycleFilter);
  put(kChangedWithinKey, p.changedWithinMinutes);
  put(kSymbolKey, p.symbolFilter);
  put(kDirectionKey, p.directionFilter);
  put(kShowLegendKey, p.showLegend);
  put(kViewKey, p.viewMode);
}

}  // namespace trend
