#pragma once
// The measures of the chart screen's two forms: the price panel's least height by the overlays
// that are on, the panel area's least height, the card body's height, which parts the
// watch-list host shows at a width, the tab strip's insets and the number of a duplicated tab,
// and the fill behind the panel column.

#include <optional>
#include <set>
#include <string_view>

#include "common/colors/chart_colors.h"
#include "indicators/indicator_catalogue.h"

namespace chart {

inline constexpr double kWatchListHostWidth = 1000;
inline constexpr double kWatchListPanelWidth = 280;

// 372 from a 600 px window, else 304; plus 14 for each of ema, bbi, sar, supertrend, dc, kc and
// ichimoku that is on.
double minPricePanelHeight(double windowWidth,
                           const std::set<indicators::ChartIndicatorId>& indicators);
// The price panel's least height + 150 when compact, else + 120.
double panelAreaMinHeight(double windowWidth,
                          const std::set<indicators::ChartIndicatorId>& indicators);
// The card's body: (card height, 0 for none) - 58, raised to the panel area's least height
// unless a compact window leaves it at least 360.
double cardBodyHeight(std::optional<double> cardHeight, bool compact, double panelAreaMin);
// The body inside the card frame: the desired height in an unbounded slot (none), else the
// smaller of it and the slot less 64 for the frame's header row and gap, never below 0.
double cardFrameBodyHeight(double desired, std::optional<double> slotHeight);

enum class WatchListHostForm {
  BodyOnly,       // a window below 1000 px
  BannerAndBody,  // a wide window, but the chart itself is narrower than 1000 px
  WatchLayout,    // the banner, the tab strip and the body beside the watch list
};
WatchListHostForm watchListHostForm(double windowWidth, double chartWidth);

// The section form on a screen wider than high.
bool isLandscapeFullWindow(bool section, double screenWidth, double screenHeight);

struct TabStripInsets {
  double start = 8;
  double end = 8;
};
TabStripInsets tabStripInsets(bool landscapeFullWindow);

// Behind the panels and under the chart's painters: opaque black on a dark theme, opaque white
// on a light one, so the chart's texts (in the theme's chart colours) read on it in both.
constexpr common::Argb panelBackdropColour(bool darkTheme) {
  return darkTheme ? 0xFF000000u : 0xFFFFFFFFu;
}

// n for a key with exactly one "~" followed by an integer; none otherwise.
std::optional<int> tabDuplicateNumber(std::string_view key);

}  // namespace chart
