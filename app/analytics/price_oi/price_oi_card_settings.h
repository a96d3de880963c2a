#pragma once
// The Price / OI Insights card's stored choices, each under the member's scoped key. A window
// other than 6, 24 or 168 hours reads 6; the stored view counts only once the member has opened
// the card since the Summary view came, so the first opening after that shows the Summary.

#include <optional>
#include <string>
#include <string_view>

namespace platform {
class PreferenceStore;
}

namespace price_oi {

inline constexpr std::string_view kSymbolKey = "dashboard_price_oi_symbol";
inline constexpr std::string_view kTimeframeKey = "dashboard_price_oi_timeframe";
inline constexpr std::string_view kWindowKey = "dashboard_price_oi_window_hours";
inline constexpr std::string_view kViewKey = "dashboard_price_oi_view";
inline constexpr std::string_view kShowLegendKey = "dashboard_price_oi_show_legend";
inline constexpr std::string_view kSummaryIntroducedKey =
    "dashboard_price_oi_summary_introduced_v1";

inline constexpr std::string_view kSummaryView = "SUMMARY";
inline constexpr std::string_view kOverviewView = "OVERVIEW";
inline constexpr std::string_view kChartView = "CHART";
inline constexpr std::string_view kOutcomesView = "OUTCOMES";
inline constexpr std::string_view kViews[] = {kSummaryView, kOverviewView, kChartView,
                                              kOutcomesView};
inline constexpr int kWindows[] = {6, 24, 168};

struct PriceOiChoices {
  std::string symbol;  // empty: the server chooses
  std::string timeframe = "5m";
  int windowHours = 6;
  std::string view{kSummaryView};
  bool showLegend = true;
  bool operator==(const PriceOiChoices&) const = default;
};

bool isPriceOiView(std::string_view view);
bool isPriceOiWindow(int hours);

// The stored choices, the defaults without a store; marks the Summary as introduced.
PriceOiChoices readPriceOiChoices(platform::PreferenceStore* store,
                                  const std::optional<std::string>& scope);
// Symbol, timeframe, window, view and legend, in that order.
void writePriceOiChoices(platform::PreferenceStore* store, const std::optional<std::string>& scope,
                         const PriceOiChoices& choices);

}  // namespace price_oi
