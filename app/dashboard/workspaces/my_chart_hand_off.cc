/*
 * Stores the coin and timeframe for the My Chart section and opens it. The selection is saved and
 * the reload count raised before the section opens, so the new values are already in the store by
 * then.
 */
#include "dashboard/workspaces/my_chart_hand_off.h"

#include "common/preference_scope.h"
#include "common/text_utilities.h"
#include "dashboard/home_dashboard_state.h"
#include "platform/storage/preference_store.h"

namespace dashboard {

void savePriceCandlesSelection(platform::PreferenceStore& preferences,
                               const std::optional<std::string>& scope, const std::string& symbol,
                               const std::optional<std::string>& timeframe) {
  preferences.set(common::scopedPreferenceKey(kPriceCandlesSymbolKey, scope), symbol);
  if (!timeframe) return;
  const auto trimmed = common::trimText(*timeframe);
  if (!trimmed.empty())
    preferences.set(common::scopedPreferenceKey(kPriceCandlesTimeframeKey, scope), trimmed);
}

bool HomeDashboardState::setPriceCandlesSymbol(
    const std::string& symbol, const std::optional<std::string>& timeframe,
    const std::function<void(const std::string&)>& linkedCoin) {
  // An unavailable section ends the call before the coin is linked or stored, so a false from here
  // means nothing changed.
  if (!isSectionAvailable(context_, kMyChartSection)) return false;
  if (linkedCoin) linkedCoin(symbol);
  if (preferences_) savePriceCandlesSelection(*preferences_, scope_, symbol, timeframe);
  ++myChartReload_;
  return openDashboardSection(kMyChartSection);
}

}  // namespace dashboard
