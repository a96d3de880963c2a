/*
 * Reads and writes the card's choices through one shared list of bindings, so both directions use
 * the same keys and types. Reading also sets the introduction flag in the store and settles which
 * view is shown, while writing saves the choices as given.
 */
#include "analytics/price_oi/price_oi_card_settings.h"

#include <algorithm>
#include <iterator>

#include "cards/stored_settings.h"
#include "common/preference_scope.h"
#include "common/text_utilities.h"
#include "platform/storage/preference_store.h"

namespace price_oi {
namespace {

// The bindings refer to the fields of c, so c must outlive the returned settings.
cards::StoredSettings settingsOf(platform::PreferenceStore* store,
                                 const std::optional<std::string>& scope, PriceOiChoices& c) {
  cards::StoredSettings settings(store, scope, "price/oi");
  settings.text(kSymbolKey.data(), c.symbol)
      .text(kTimeframeKey.data(), c.timeframe)
      .whole(kWindowKey.data(), c.windowHours, isPriceOiWindow)
      .text(kViewKey.data(), c.view)
      .flag(kShowLegendKey.data(), c.showLegend);
  return settings;
}

}  // namespace

bool isPriceOiView(std::string_view view) {
  return std::ranges::find(kViews, view) != std::end(kViews);
}

bool isPriceOiWindow(int hours) { return std::ranges::find(kWindows, hours) != std::end(kWindows); }

PriceOiChoices readPriceOiChoices(platform::PreferenceStore* store,
                                  const std::optional<std::string>& scope) {
  PriceOiChoices c;
  if (!store) return c;
  settingsOf(store, scope, c).read();
  const auto flagKey = common::scopedPreferenceKey(kSummaryIntroducedKey, scope);
  const auto flag = store->get(flagKey);
  const bool introduced = flag && flag->is_boolean() && flag->get<bool>();
  if (!introduced) store->set(flagKey, true);
  // The match against kViews is exact, so a stored "chart" passes only after becoming "CHART".
  c.view = common::asciiUpper(c.view);
  // On the first read even a valid stored "CHART" gives way to "SUMMARY".
  if (!introduced || !isPriceOiView(c.view)) c.view = std::string(kSummaryView);
  return c;
}

void writePriceOiChoices(platform::PreferenceStore* store, const std::optional<std::string>& scope,
                         const PriceOiChoices& choices) {
  auto written = choices;
  // The binding list needs a mutable object, hence the copy.
  settingsOf(store, scope, written).write();
}

}  // namespace price_oi
