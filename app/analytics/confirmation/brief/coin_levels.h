#pragma once
// One coin's nearest tested support and resistance and its latest swings, read from a candle
// answer for the "Your coin" panel. The detection is the chart's own (indicators::
// supportResistanceZones, latestSwingPoints), so the panel and the chart's overlay agree.

#include <cstddef>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "indicators/support_resistance.h"

namespace confirmation {

// A candle answer is read to its last this many candles.
inline constexpr std::size_t kCoinLevelsCandleLimit = 1000;

struct CoinLevels {
  double lastClose = 0;
  std::optional<indicators::SupportResistanceZone> r1;  // the nearest resistance zone
  std::optional<indicators::SupportResistanceZone> s1;  // the nearest support zone
  std::optional<double> swingHigh;                      // only above the last close
  std::optional<double> swingLow;                       // only below the last close
  bool operator==(const CoinLevels&) const = default;
};

// None when the answer names another coin than `coin` or holds no candle with numeric high,
// low and close.
std::optional<CoinLevels> parseCoinLevels(const nlohmann::json& answer, std::string_view coin);

}  // namespace confirmation
