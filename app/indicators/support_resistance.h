#pragma once
// Support and resistance zones from the pivots (±5 candles) of the last 300 candles, clustered by
// the ATR; shared by the sr overlay (memo key "sr") and the market brief.

#include <span>
#include <vector>

namespace indicators {

struct SupportResistanceZone {
  double lower;
  double upper;
  int touches;      // levels in the zone, at least 2
  bool resistance;  // the zone's midpoint lies above the last close
  int rank;         // 1 … 3 within its side, nearest to the price first
  friend bool operator==(const SupportResistanceZone&, const SupportResistanceZone&) = default;
};

// The resistance zones (rank 1 … 3), then the support zones; empty unless the lists have the
// same length n >= 30 and the ATR of the last candle is finite and above 0.
std::vector<SupportResistanceZone> supportResistanceZones(std::span<const double> highs,
                                                          std::span<const double> lows,
                                                          std::span<const double> closes);

}  // namespace indicators
