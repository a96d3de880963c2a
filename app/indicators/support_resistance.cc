/*
 * Finds price zones where several past pivots cluster. Pivot highs and lows that later closes have
 * not broken become levels, sorted levels close to each other merge into zones, and each zone is
 * placed on the resistance or support side of the last close. Every tolerance is a multiple of one
 * ATR, so the zones scale with the volatility of the series. The last candle sets the side and
 * enters the ATR call, but takes no part in finding or breaking pivots.
 */
#include "indicators/support_resistance.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "indicators/moving_averages.h"

namespace indicators {
namespace {

constexpr std::size_t kSide = 5;
constexpr std::size_t kLookback = 301;
constexpr std::size_t kMaxPerSide = 3;

// A level survives while no later close has broken through it by more than half an ATR; the
// side is decided by the close four candles after the pivot.
bool survives(std::span<const double> closes, std::size_t pivot, double level, double atr) {
  // Leaves out the last candle. The caller keeps pivot + 5 at or below this index, so the close at
  // pivot + 4 exists and at least one later close is tested.
  const std::size_t last = closes.size() - 2;
  const bool above = closes[pivot + 4] >= level;
  for (std::size_t k = pivot + 5; k <= last; ++k) {
    // For a level of 100 and an ATR of 4, a close of 97.9 breaks it from above while 98 does not.
    if (above && closes[k] < level - 0.5 * atr) return false;
    if (!above && closes[k] > level + 0.5 * atr) return false;
  }
  return true;
}

}  // namespace

std::vector<SupportResistanceZone> supportResistanceZones(std::span<const double> highs,
                                                          std::span<const double> lows,
                                                          std::span<const double> closes) {
  const std::size_t n = closes.size();
  if (highs.size() != n || lows.size() != n || n < 30) return {};
  const double atr = averageTrueRange14(highs, lows, closes, n - 1);
  if (!std::isfinite(atr) || atr <= 0) return {};

  std::vector<double> levels;
  // With 1000 candles, pivots run from 699 to 993. Either start is at least kSide, so i - kSide
  // cannot wrap below zero.
  for (std::size_t i = n > kLookback + kSide ? n - kLookback : kSide; i + kSide <= n - 2; ++i) {
    bool pivotHigh = std::isfinite(highs[i]);
    bool pivotLow = std::isfinite(lows[i]);
    for (std::size_t k = i - kSide; k <= i + kSide; ++k) {
      // The negated test lets equal highs pass, so a flat double top gives two levels, enough for
      // a zone. A NaN neighbour does not rule a pivot out either.
      pivotHigh = pivotHigh && !(highs[k] > highs[i]);
      pivotLow = pivotLow && !(lows[k] < lows[i]);
    }
    if (pivotHigh && survives(closes, i, highs[i], atr)) levels.push_back(highs[i]);
    if (pivotLow && survives(closes, i, lows[i], atr)) levels.push_back(lows[i]);
  }
  std::ranges::sort(levels);

  std::vector<SupportResistanceZone> resistances;
  std::vector<SupportResistanceZone> supports;
  const double lastClose = closes[n - 1];
  for (std::size_t first = 0; first < levels.size();) {
    // With an ATR of 4, neighbours may be 2 apart and a whole group 6 wide. Levels 100, 101.5, 103
    // and 106 give one group of three, with a zone from 99.6 to 103.4; 106 stands alone and is
    // dropped.
    std::size_t end = first + 1;
    while (end < levels.size() && levels[end] - levels[end - 1] <= 0.5 * atr &&
           levels[end] - levels[first] <= 1.5 * atr)
      ++end;
    if (end - first >= 2) {
      SupportResistanceZone zone{levels[first] - 0.1 * atr, levels[end - 1] + 0.1 * atr,
                                 static_cast<int>(end - first), false, 0};
      // A middle exactly at the last close counts as support.
      zone.resistance = (zone.lower + zone.upper) / 2 > lastClose;
      (zone.resistance ? resistances : supports).push_back(zone);
    }
    first = end;
  }
  // Lowest resistances and highest supports come first, so the cut to kMaxPerSide keeps those, and
  // rank restarts at 1 on each side.
  std::ranges::stable_sort(resistances, {}, &SupportResistanceZone::lower);
  std::ranges::stable_sort(supports, std::greater<>{}, &SupportResistanceZone::upper);
  std::vector<SupportResistanceZone> zones;
  for (auto* side : {&resistances, &supports}) {
    for (std::size_t k = 0; k < std::min(side->size(), kMaxPerSide); ++k) {
      zones.push_back((*side)[k]);
      zones.back().rank = static_cast<int>(k + 1);
    }
  }
  return zones;
}

}  // namespace indicators
