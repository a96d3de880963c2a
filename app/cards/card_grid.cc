/*
 * Turns a width into a column count and an item count into rows.
 */
#include "cards/card_grid.h"

#include <algorithm>
#include <cmath>

namespace cards {

int gridColumns(common::CardLayout layout, double availableWidth, double horizontalPadding) {
  if (layout != common::CardLayout::Grid) return 1;
  // One gap is added because n items have n - 1 gaps: 848 gives 856 / 428 = 2.
  const double fit =
      std::floor((availableWidth - horizontalPadding + kGridGap) / (kGridItemWidth + kGridGap));
  if (!std::isfinite(fit)) return 1;
  return static_cast<int>(std::clamp(fit, 1.0, static_cast<double>(kGridMaxColumns)));
}

std::size_t gridRows(std::size_t itemCount, int columns) {
  const auto c = static_cast<std::size_t>(std::max(columns, 1));
  return (itemCount + c - 1) / c;
}

}  // namespace cards
