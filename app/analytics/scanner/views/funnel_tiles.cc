/*
 * Describes the funnel's stages in one table and computes what the tiles show from the answer's
 * JSON. The table's keys drive the counting, so funnelCounts() and countFunnelSymbols() hold no
 * stage names of their own and work from a FunnelStageInfo.
 */
#include "analytics/scanner/views/funnel_tiles.h"

#include <limits>

#include <fmt/format.h>

#include "analytics/scanner/views/scanner_view_texts.h"
#include "common/json_fields.h"

namespace scanner {
namespace {

namespace vt = view_texts;
using common::ChartColor;

// The order here is the order funnelStages() hands out. Each code must be unique, since
// countFunnelSymbols() looks stages up by it.
constexpr FunnelStageInfo kStages[] = {
    {"EARLY", "early_long_count", "early_short_count", &vt::kEarlyWarnings, "view-reveal-symbolic",
     ChartColor::Info, 0xFF38BDF8},
    {"WATCH", "watch_long_count", "watch_short_count", &vt::kBreakoutWatch,
     "network-wireless-signal-excellent-symbolic", ChartColor::Caution, 0xFFF59E0B},
    {"BREAKOUT", "breakout_long_count", "breakout_short_count", &vt::kBreakouts,
     "weather-storm-symbolic", ChartColor::Special, 0xFF8B5CF6},
    {"CONFIRMED", "confirmed_long_count", "confirmed_short_count", &vt::kConfirmedBreakout,
     "emblem-ok-symbolic", ChartColor::Info, 0xFF06B6D4},
    {"FAILED", "failed_long_count", "failed_short_count", &vt::kFailedBreakouts,
     "process-stop-symbolic", ChartColor::Warning, 0xFFF97316},
};

}  // namespace

std::span<const FunnelStageInfo> funnelStages() { return kStages; }

long long FunnelCounts::events() const {
  long long sum = 0;
  // Two numbers overflow only when their signs agree, so bullish alone tells the direction: the
  // maximum plus 1 stays at the maximum, the minimum plus -1 at the minimum.
  if (__builtin_add_overflow(bullish, bearish, &sum))
    return bullish > 0 ? std::numeric_limits<long long>::max()
                       : std::numeric_limits<long long>::min();
  return sum;
}

FunnelCounts funnelCounts(const nlohmann::json& funnel, const FunnelStageInfo& stage) {
  return {common::asIntOrZero(common::memberOrNull(funnel, stage.longKey)),
          common::asIntOrZero(common::memberOrNull(funnel, stage.shortKey))};
}

int countFunnelSymbols(const nlohmann::json& answer, std::string_view coinFilter,
                       std::string_view code) {
  const FunnelStageInfo* stage = nullptr;
  for (const auto& each : kStages)
    if (each.code == code) stage = &each;
  const auto& bySymbol = common::memberOrNull(answer, "funnel_by_symbol");
  if (!stage || !bySymbol.is_object()) return 0;
  int count = 0;
  for (const auto& [coin, funnel] : bySymbol.items()) {
    if (coinFilter != "ALL" && coin != coinFilter) continue;
    // Counts coins, not events: 3 bullish and 2 bearish add one.
    if (funnel.is_object() && funnelCounts(funnel, *stage).events() > 0) ++count;
  }
  return count;
}

std::string postBreakoutChipText(const nlohmann::json& funnel, int horizon) {
  const auto& figures = common::memberOrNull(funnel, fmt::format("follow_through_{}m", horizon));
  const auto& success = common::memberOrNull(figures, "success_rate");
  const auto& average = common::memberOrNull(figures, "average_return_pct");
  std::string text = fmt::format("{}m  ", horizon);
  text += success.is_null() ? std::string("—")
                            : fmt::format("{:.0f}%", common::asDoubleOrZero(success));
  // The gap is added before the average is checked, so a success of 62 without an average gives
  // "30m  62%  ", ending in two blanks.
  text += "  ";
  if (!average.is_null()) text += fmt::format("{:.2f}%", common::asDoubleOrZero(average));
  return text;
}

// Checked from the widest down: 1100 gives 3 columns, 1099.5 falls through to 2.
int funnelColumns(double width) {
  if (width >= 1100) return 3;
  if (width >= 700) return 2;
  return 1;
}

double funnelTileHeight(double width) { return width >= 600 ? 184 : 168; }

}  // namespace scanner
