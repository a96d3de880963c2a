/*
 * Maps the card's choices to keys in the preference store and back. Reading and writing share one
 * helper that ties the stored keys to the fields of a choices object, so both directions agree on
 * names and types. The reader sets its fallbacks before it loads; the writer works on a copy,
 * because the helper needs fields it may change.
 */
#include "analytics/macd/signal_history/signal_history_preferences.h"

#include <algorithm>

#include "cards/stored_settings.h"

namespace macd {
namespace {

// The eight choices in their stored order; the mode by its name in `mode`.
cards::StoredSettings settingsOf(platform::PreferenceStore* store,
                                 const std::optional<std::string>& scope, SignalHistoryChoices& c,
                                 std::string& mode, bool withLegend) {
  // Only the listed windows pass: a stored 24 is taken, while a stored 12 is turned down and the
  // 24 set beforehand stands.
  const auto offered = [](int hours) {
    return std::ranges::find(kSignalHistoryWindows, hours) != std::end(kSignalHistoryWindows);
  };
  // A window was only ever stored as an integer: 24.0 is none.
  const auto integerOnly = [](const nlohmann::json& value) -> std::optional<nlohmann::json> {
    if (value.is_number_integer()) return value;
    return std::nullopt;
  };
  // The returned object still refers to `c` and `mode` when read() or write() runs, so both must
  // outlive it.
  cards::StoredSettings settings(store, scope, "MACD signal insights");
  settings.text(kSignalHistoryModeKey.data(), mode)
      .text(kSignalHistorySymbolKey.data(), c.symbol)
      .text(kSignalHistoryTimeframeKey.data(), c.timeframe)
      .whole(kSignalHistoryWindowKey.data(), c.windowHours, offered)
      .readAs(integerOnly)
      .flag(kSignalHistoryPriceKey.data(), c.options.showPrice)
      .flag(kSignalHistoryEventsKey.data(), c.options.showEvents)
      .flag(kSignalHistoryTradesKey.data(), c.options.showTrades);
  // Left out, the legend's key takes no part in the write and its stored value stays as it was.
  if (withLegend) settings.flag(kSignalHistoryLegendKey.data(), c.showLegend);
  return settings;
}

}  // namespace

SignalHistoryChoices readSignalHistoryChoices(platform::PreferenceStore* store,
                                              const std::optional<std::string>& scope,
                                              const SignalHistoryChoices& defaults) {
  SignalHistoryChoices choices = defaults;
  // Without a store `defaults` comes back whole, mode and symbol included; an empty store gives
  // the card's first choices for those instead.
  if (!store) return choices;
  // What is not stored reads as the card's first choices; only the chart options keep `defaults`.
  const SignalHistoryChoices first;
  choices.mode = first.mode;
  choices.symbol = first.symbol;
  choices.timeframe = first.timeframe;
  choices.windowHours = first.windowHours;
  choices.showLegend = first.showLegend;
  std::string mode;
  settingsOf(store, scope, choices, mode, true).read();
  choices.mode = signalHistoryModeNamed(mode).value_or(SignalHistoryMode::Macd);
  return choices;
}

void writeSignalHistoryChoices(platform::PreferenceStore* store,
                               const std::optional<std::string>& scope,
                               const SignalHistoryChoices& choices, bool writeLegend) {
  auto written = choices;
  std::string mode(signalHistoryModeName(choices.mode));
  settingsOf(store, scope, written, mode, writeLegend).write();
}

}  // namespace macd
