/*
 * Turns window, card and slot sizes into panel heights, a host form and strip insets, and reads
 * the number out of a duplicated tab's key. The functions are pure; the price panel's least height
 * feeds the panel area's, which callers can pass on as the floor for the card body.
 */
#include "chart/model/chart_screen_layout.h"

#include <algorithm>
#include <charconv>

namespace chart {

using indicators::ChartIndicatorId;

double minPricePanelHeight(double windowWidth, const std::set<ChartIndicatorId>& indicators) {
  constexpr ChartIndicatorId kTaller[] = {ChartIndicatorId::Ema,     ChartIndicatorId::Bbi,
                                          ChartIndicatorId::Sar,     ChartIndicatorId::Supertrend,
                                          ChartIndicatorId::Dc,      ChartIndicatorId::Kc,
                                          ChartIndicatorId::Ichimoku};
  double height = windowWidth >= 600 ? 372 : 304;
  // Each overlay adds its own 14: a 600 px window with Ema and Bbi on gives 372 + 28 = 400.
  for (auto id : kTaller)
    if (indicators.contains(id)) height += 14;
  return height;
}

double panelAreaMinHeight(double windowWidth, const std::set<ChartIndicatorId>& indicators) {
  return minPricePanelHeight(windowWidth, indicators) + (windowWidth < 600 ? 150 : 120);
}

double cardBodyHeight(std::optional<double> cardHeight, bool compact, double panelAreaMin) {
  double h = cardHeight.value_or(0) - 58;
  // With no card height h is -58, so the floor applies even when compact. A compact card of 450
  // keeps its 392, though the floor may be higher.
  if (!compact || h < 360) h = std::max(h, panelAreaMin);
  return h;
}

double cardFrameBodyHeight(double desired, std::optional<double> slotHeight) {
  if (!slotHeight) return desired;
  // A slot under 64 gives 0 instead of a negative height.
  return std::max(0.0, std::min(desired, *slotHeight - 64));
}

WatchListHostForm watchListHostForm(double windowWidth, double chartWidth) {
  // The window is tested first, so a narrow window gives BodyOnly whatever the chart width.
  if (windowWidth < kWatchListHostWidth) return WatchListHostForm::BodyOnly;
  if (chartWidth < kWatchListHostWidth) return WatchListHostForm::BannerAndBody;
  return WatchListHostForm::WatchLayout;
}

bool isLandscapeFullWindow(bool section, double screenWidth, double screenHeight) {
  return section && screenWidth > screenHeight;
}

TabStripInsets tabStripInsets(bool landscapeFullWindow) {
  if (!landscapeFullWindow) return {};
  return {8 + 72, 8 + 40};
}

std::optional<int> tabDuplicateNumber(std::string_view key) {
  const auto at = key.find('~');
  if (at == std::string_view::npos || key.find('~', at + 1) != std::string_view::npos)
    return std::nullopt;
  const auto rest = key.substr(at + 1);
  int n = 0;
  // Parsing must consume the whole rest: "x~2" gives 2, while "x~2a", "x~" and a number too large
  // for int give none.
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
  if (rest.empty() || error != std::errc{} || end != rest.data() + rest.size()) return std::nullopt;
  return n;
}

}  // namespace chart
