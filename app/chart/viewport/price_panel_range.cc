/*
 * Grows the automatic range around the candles' own extremes, so overlay lines count only where
 * they reach further than the label room; held ends are written last and win.
 */
#include "chart/viewport/price_panel_range.h"

#include <algorithm>

namespace chart {

double tdLabelRoom(const PricePanelRangeInputs& in) {
  if (!in.tdCountsShown) return 0;
  const double plot = in.panelHeight - 74 - in.timeAxisHeight;
  if (plot < 120) return 0;
  return std::min((1.5 * in.axisFontSize + 24) / plot, 0.3);
}

std::optional<PriceRange> pricePanelRange(const PricePanelRangeInputs& in) {
  auto range = automaticPriceRange(in.candles, in.lines);
  if (!range) return std::nullopt;
  if (const double room = tdLabelRoom(in); room > 0) {
    // Each pass widens by a share of the widened range, so six passes settle it.
    for (int pass = 0; pass < 6; ++pass) {
      // At the cap of 0.3 both sides together take 0.67 of the span; staying below 1 makes the
      // passes approach a limit.
      const double extra = (range->max - range->min) * (room + 0.035);
      range->min = std::min(range->min, in.candles.min - extra);
      range->max = std::max(range->max, in.candles.max + extra);
    }
  }
  if (in.heldMin) range->min = *in.heldMin;
  if (in.heldMax) range->max = *in.heldMax;
  return range;
}

}  // namespace chart
