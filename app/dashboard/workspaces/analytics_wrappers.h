#pragma once
// The sizes and keys of the wrappers around the analytics cards of the scanner and Market Pulse
// workspaces, Price / OI and the Trend Tracker. Widths are the whole window's, in logical
// pixels.

#include <cstdint>
#include <string>
#include <string_view>

namespace dashboard {

// The workspace tab bar and its gap take this much of the card height A.
inline constexpr double kWorkspaceTabBarHeight = 48;
// B = A - 48, never below 0.
double workspaceContentHeight(double available);

// Scanner Intelligence's surface: minimum 660 below 600 px, else 570; inner spacing 8 or 12.
double scannerIntelligenceMinimum(double width);
int scannerIntelligenceSpacing(double width);
// Scanner Signals' surface: minimum 350 below 600 px, else 310.
double scannerSignalsMinimum(double width);
// MACD Signal Insights' surface: 800 below 600 px, 720 below 1100 px, else 680.
double macdSignalInsightsMinimum(double width);

// A card made anew whenever the generation changes: prefix ("market-pulse-", "trend-tracker-",
// "price-oi-", "scanner-intelligence-") and the generation.
std::string cardIdentityKey(std::string_view prefix, std::int64_t generation);

}  // namespace dashboard
