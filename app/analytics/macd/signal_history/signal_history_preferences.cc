#include "analytics/macd/signal_history/signal_history_preferences.h"

#include <algorithm>

#include "common/json_fields.h"
#include "common/preference_scope.h"
#include "platform/storage/preference_store.h"

namespace macd {
namespace {

std::optional<nlohmann::json> stored(const platform::PreferenceStore& store,
                                     const std::optional<std::string>& scope,
                                     std::string_view key) {
  return store.get(common::scopedPreferenceKey(key, scope));
}

bool storedFlag(const platform::PreferenceStore& store, const std::optional<std::string>& scope,
                std::string_view key, bool fallback) {
  const auto value = stored(store, scope, key);
  return value && value->is_boolean() ? value->get<bool>() : fallback;
}

}  // namespace

SignalHistoryChoices readSignalHistoryChoices(const platform::PreferenceStore* store,
                                              const std::optional<std::string>& scope,
                                              const SignalHistoryChoices& defaults) {
  SignalHistoryChoices choices = defaults;
  if (!store) return choices;
  const auto mode = common::storedText(stored(*store, scope, kSignalHistoryModeKey));
  choices.mode = mode ? signalHistoryModeNamed(*mode).value_or(SignalHistoryMode::Macd)
                      : SignalHistoryMode::Macd;
  choices.symbol = common::storedText(stored(*store, scope, kSignalHistorySymbolKey)).value_or("");
  choices.timeframe =
      common::storedText(stored(*store, scope, kSignalHistoryTimeframeKey)).value_or("15m");
  const auto window = stored(*store, scope, kSignalHistoryWindowKey);
  const auto hours = window && window->is_number_integer() ? window->get<std::int64_t>() : 24;
  choices.windowHours =
      std::ranges::find(kSignalHistoryWindows, hours) != std::end(kSignalHistoryWindows)
          ? static_cast<int>(hours)
          : 24;
  choices.showLegend = storedFlag(*store, scope, kSignalHistoryLegendKey, true);
  auto& o = choices.options;
  o.showPrice = storedFlag(*store, scope, kSignalHistoryPriceKey, o.showPrice);
  o.showEvents = storedFlag(*store, scope, kSignalHistoryEventsKey, o.showEvents);
  o.showTrades = storedFlag(*store, scope, kSignalHistoryTradesKey, o.showTrades);
  return choices;
}

void writeSignalHistoryChoices(platform::PreferenceStore* store,
                               const std::optional<std::string>& scope,
                               const SignalHistoryChoices& c, bool writeLegend) {
  if (!store) return;
  const auto put = [&](std::string_view key, nlohmann::json value) {
    store->set(common::scopedPreferenceKey(key, scope), std::move(value));
  };
  put(kSignalHistoryModeKey, std::string(signalHistoryModeName(c.mode)));
  put(kSignalHistorySymbolKey, c.symbol);
  put(kSignalHistoryTimeframeKey, c.timeframe);
  put(kSignalHistoryWindowKey, c.windowHours);
  put(kSignalHistoryPriceKey, c.options.showPrice);
  put(kSignalHistoryEventsKey, c.options.showEvents);
  put(kSignalHistoryTradesKey, c.options.showTrades);
  if (writeLegend) put(kSignalHistoryLegendKey, c.showLegend);
}

}  // namespace macd
