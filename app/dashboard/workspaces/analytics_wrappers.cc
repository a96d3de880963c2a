/*
 * Pure functions of their arguments that give sizes and identity keys for cards; the width limits
 * compare strictly, so a width of exactly 600 already takes the wider layout's value.
 */
#include "dashboard/workspaces/analytics_wrappers.h"

#include <algorithm>

namespace dashboard {

// An available height of 30 gives 0, not -18.
double workspaceContentHeight(double available) {
  return std::max(0.0, available - kWorkspaceTabBarHeight);
}

double scannerIntelligenceMinimum(double width) { return width < 600 ? 660 : 570; }

int scannerIntelligenceSpacing(double width) { return width < 600 ? 8 : 12; }

double scannerSignalsMinimum(double width) { return width < 600 ? 350 : 310; }

double macdSignalInsightsMinimum(double width) {
  if (width < 600) return 800;
  return width < 1100 ? 720 : 680;
}

std::string cardIdentityKey(std::string_view prefix, std::int64_t generation) {
  return std::string(prefix) + std::to_string(generation);
}

}  // namespace dashboard
