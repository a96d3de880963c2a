#pragma once
// The measures of the panel column: each sub-panel's height by id and window, the price
// panel's share of a tall layout, the choice between the tall layout (fixed header over a
// scrolling column) and the short one (everything scrolls), where each sub-panel lies in the
// column, which of them are near the visible part (only those are built), and when "Back to
// top" shows. Pure arithmetic.

#include <optional>
#include <span>
#include <vector>

#include "indicators/indicator_catalogue.h"

namespace chart {

using indicators::ChartIndicatorId;

inline constexpr double kMinUniformSubPanelHeight = 104;
inline constexpr double kPanelsBottomRoom = 48;
inline constexpr double kBackToTopOffset = 240;

// volume 132 / 104, macd 156 / 112, others 148 / 108 (a window of at least 600 px / narrower).
double subPanelHeight(ChartIndicatorId id, bool wideWindow);
// 1.0, 0.75, 0.65, 0.55 for min(shown sub-panels, 3) = 0 .. 3.
double pricePanelShare(int shownSubPanels);

// The tall layout when the height is a finite number at least the threshold.
bool usesTallLayout(std::optional<double> height, double threshold);

struct PanelHeights {
  double price = 0;
  std::optional<double> uniformSubPanel;  // none: each sub-panel its own height
  std::optional<double> total;            // the tall layout's panel height
};
// The tall layout's heights for a panel height `m`: on compact windows the price panel and the
// first sub-panel fill the view; on wide ones up to three sub-panels share what the price
// panel leaves.
PanelHeights tallPanelHeights(double m, std::span<const ChartIndicatorId> shown, bool compact,
                              double minPriceHeight);
// The short layout: the least price height, each sub-panel its own height.
PanelHeights shortPanelHeights(double minPriceHeight);

// A full-screen sub-panel's height: the tall layout's total, else the price height plus the
// panel's own height.
double fullScreenHeight(const PanelHeights& heights, double panelHeight);
// The height a sub-panel id is given in the column.
double columnSubPanelHeight(ChartIndicatorId id, const PanelHeights& heights,
                            std::optional<ChartIndicatorId> fullScreen, bool wideWindow);

struct SubPanelExtent {
  double height = 0;
  ChartIndicatorId key{};
  double top = 0;
  friend bool operator==(const SubPanelExtent&, const SubPanelExtent&) = default;
};
// One entry per shown id from the price panel's bottom down; only the full-screen panel, at
// top 0, while one is full screen.
std::vector<SubPanelExtent> subPanelExtents(std::span<const ChartIndicatorId> shown,
                                            const PanelHeights& heights,
                                            std::optional<ChartIndicatorId> fullScreen,
                                            bool wideWindow);

// The scroll position of the column's view; none before it is laid out.
struct PanelViewport {
  double offset = 0;
  double height = 0;
};
// The keys whose extent meets the viewport widened by half its height above and 1.5 of it
// below the offset; every key without a viewport.
std::vector<ChartIndicatorId> subPanelsInView(std::span<const SubPanelExtent> extents,
                                              std::optional<PanelViewport> viewport);

// Shown past an offset of 240 px, never while a sub-panel is full screen.
bool backToTopVisible(bool attached, double offset, bool fullScreen);

}  // namespace chart
