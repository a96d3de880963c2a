/*
 * Computes the heights of the price panel and the sub-panels stacked under it, and from them where
 * each sub-panel lies and which ones are near the view. The tall and short variants fill a
 * PanelHeights, which columnSubPanelHeight and subPanelExtents then read. An unset uniformSubPanel
 * there means that each panel keeps its own height, and an unset total that the column has no
 * fixed height.
 */
#include "chart/panels/panel_column_layout.h"

#include <algorithm>
#include <cmath>

namespace chart {

double subPanelHeight(ChartIndicatorId id, bool wideWindow) {
  switch (id) {
    case ChartIndicatorId::Volume:
      return wideWindow ? 132 : 104;
    case ChartIndicatorId::Macd:
      return wideWindow ? 156 : 112;
    default:
      return wideWindow ? 148 : 108;
  }
}

// Counts outside 0 to 3 are clamped, so five sub-panels leave the price panel 0.55, the same as
// three.
double pricePanelShare(int shownSubPanels) {
  constexpr double kShares[] = {1.0, 0.75, 0.65, 0.55};
  return kShares[std::clamp(shownSubPanels, 0, 3)];
}

bool usesTallLayout(std::optional<double> height, double threshold) {
  return height && std::isfinite(*height) && *height >= threshold;
}

PanelHeights tallPanelHeights(double m, std::span<const ChartIndicatorId> shown, bool compact,
                              double minPriceHeight) {
  const int c = static_cast<int>(shown.size());
  const int n = std::min(c, 3);
  PanelHeights heights;
  heights.total = m;
  // Compact makes room for the first sub-panel only: with 600 px and Volume in front the price
  // panel gets 600 - 104 = 496, if that is not under the minimum. Later panels fall below the
  // total height.
  if (compact) {
    const double first = c == 0 ? 0 : subPanelHeight(shown.front(), false);
    heights.price = std::max(minPriceHeight, m - first);
    return heights;
  }
  // With 1000 px and four sub-panels n is 3: the price panel gets 550 and each sub-panel 150,
  // unless a minimum is larger, so the fourth ends at 1150.
  heights.price = std::max(minPriceHeight, pricePanelShare(n) * m);
  if (c >= 1)
    heights.uniformSubPanel = std::max((m - heights.price) / n, kMinUniformSubPanelHeight);
  return heights;
}

PanelHeights shortPanelHeights(double minPriceHeight) { return {minPriceHeight, {}, {}}; }

double fullScreenHeight(const PanelHeights& heights, double panelHeight) {
  return heights.total ? *heights.total : heights.price + panelHeight;
}

double columnSubPanelHeight(ChartIndicatorId id, const PanelHeights& heights,
                            std::optional<ChartIndicatorId> fullScreen, bool wideWindow) {
  const double own = heights.uniformSubPanel.value_or(subPanelHeight(id, wideWindow));
  // An empty fullScreen equals no id, so the panel then keeps its column height.
  if (fullScreen == id) return fullScreenHeight(heights, own);
  return own;
}

std::vector<SubPanelExtent> subPanelExtents(std::span<const ChartIndicatorId> shown,
                                            const PanelHeights& heights,
                                            std::optional<ChartIndicatorId> fullScreen,
                                            bool wideWindow) {
  std::vector<SubPanelExtent> extents;
  // A full-screen id that is not among the shown panels is ignored and the normal column is built.
  if (fullScreen && std::ranges::find(shown, *fullScreen) != shown.end()) {
    extents.push_back(
        {columnSubPanelHeight(*fullScreen, heights, fullScreen, wideWindow), *fullScreen, 0});
    return extents;
  }
  double top = heights.price;
  for (const auto id : shown) {
    const double h = columnSubPanelHeight(id, heights, std::nullopt, wideWindow);
    extents.push_back({h, id, top});
    top += h;
  }
  return extents;
}

std::vector<ChartIndicatorId> subPanelsInView(std::span<const SubPanelExtent> extents,
                                              std::optional<PanelViewport> viewport) {
  std::vector<ChartIndicatorId> keys;
  for (const auto& e : extents) {
    // Keeps panels within half a view height of the visible part: at offset 400 and height 600,
    // those ending at 100 or later and starting at 1300 or earlier. Without a viewport all are
    // kept.
    if (!viewport || (e.top + e.height >= viewport->offset - viewport->height / 2 &&
                      e.top <= viewport->offset + 1.5 * viewport->height)) {
      keys.push_back(e.key);
    }
  }
  return keys;
}

bool backToTopVisible(bool attached, double offset, bool fullScreen) {
  return attached && offset > kBackToTopOffset && !fullScreen;
}

}  // namespace chart
