/*
 * Plain size arithmetic for the dashboard's body and cards, with no state.
 */
#include "dashboard/card_frame_rules.h"

#include <algorithm>

#include "common/layout_rules.h"

namespace dashboard {

double sectionBodySpacing(double width) { return common::isNarrowWidth(width) ? 6 : 12; }

double availableCardHeight(double width, double height) {
  return std::max(0.0, height - 2 * sectionBodySpacing(width));
}

double widgetBodyHeight(double screenWidth, std::optional<double> available, double minimum,
                        double reserved) {
  const double h = available.value_or(0) - reserved;
  // Written as a negation so that a NaN remainder also gives the minimum.
  if (!(h > 0)) return minimum;
  if (h > minimum) return h;
  // With 200 left and a minimum of 300, a window 699 wide gives 200 and one 700 wide gives 300.
  return screenWidth < kCardFitWidth ? h : minimum;
}

}  // namespace dashboard
