#pragma once
// The decisions of the chart header: which form it takes at a width, the timeframe labels and
// the timeframe change, the summary of the controls panel, the bell's coin, count and reference
// price, the More menu's entries, and the indicator chips' on/off with their lock texts.
// Main-loop thread only; no widgets here.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "alerts/price/price_alert_record.h"
#include "common/texts/language.h"
#include "indicators/indicator_catalogue.h"

namespace chart {

class MyChartState;

inline constexpr double kOneRowHeaderWidth = 1280;
inline constexpr double kCompactOneRowHeaderWidth = 560;
inline constexpr double kWideStackedHeaderWidth = 600;

enum class HeaderForm { OneRowFull, OneRowCompact, Stacked };
HeaderForm chartHeaderForm(double width, bool landscapeFullWindow);

// "1w" -> "1W", "1M" -> "1M", "3M" -> "1Q", "1y" -> "1Y"; any other timeframe as it stands.
std::string timeframeLabel(std::string_view timeframe);
// The symbol, " · " and the timeframe's label (empty without one).
std::string headerSummary(const MyChartState& state);
// A new timeframe is set, stored and loaded; the current one changes nothing.
void setChartTimeframe(MyChartState& state, const std::string& timeframe);

// The member's price alerts as the alerts read them; the bell counts the chart coin's enabled ones.
using alerts::normalizeAlertSymbol;
using alerts::PriceAlertRecord;
std::vector<PriceAlertRecord> priceAlertsForCoin(const std::vector<PriceAlertRecord>& alerts,
                                                 std::string_view symbol);
// The answer's symbol, else the chart's; none without either.
std::optional<std::string> priceAlertCoin(const MyChartState& state);
int enabledPriceAlertCount(const MyChartState& state, const std::vector<PriceAlertRecord>& alerts);
// The last candle's close; none without candles.
std::optional<double> priceAlertReferencePrice(const MyChartState& state);

struct MoreMenuEntry {
  std::string value;  // "edit-panels" or "share"
  std::string key;
};
// The sub-panels on screen: the panel order's enabled ids that are not locked.
std::vector<indicators::ChartIndicatorId> visibleSubPanelIds(const MyChartState& state);
std::vector<MoreMenuEntry> chartMoreMenuEntries(const MyChartState& state);

// Whether a chip or a dialog row shows the id as on: enabled and not locked.
bool indicatorShownOn(const MyChartState& state, indicators::ChartIndicatorId id);
// The lock text of a locked id: the Premium text for liquidity when signed in, else
// "Sign in to use " and the label.
std::string indicatorLockText(const MyChartState& state, indicators::ChartIndicatorId id,
                              texts::Language language);
// On or off in the set in use (the sketch's while one is open); a locked id changes nothing
// and shows its lock text. Stores the choice.
void setIndicatorShown(MyChartState& state, indicators::ChartIndicatorId id, bool on);
// The wheel hint: from a 600 px screen, while any sub-panel indicator is enabled.
bool wheelHintVisible(const MyChartState& state);

// The shortcut row: the pinned overlays, the pinned sub-panels, in their fixed orders.
struct ShortcutRowItems {
  std::vector<indicators::ChartIndicatorId> overlays;
  std::vector<indicators::ChartIndicatorId> subPanels;
  bool dividerBetween() const { return !overlays.empty() && !subPanels.empty(); }
  bool dividerBeforeButton() const { return !overlays.empty() || !subPanels.empty(); }
};
ShortcutRowItems shortcutRowItems(const MyChartState& state);

}  // namespace chart
