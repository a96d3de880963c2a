#pragma once
// RSI(14) divergences: two RSI pivots of the same kind where price makes a new extreme and RSI
// does not, the first pivot in the overbought (oversold) zone and RSI staying on its side of 50
// between them. Confirmed ones for the chart and the alerts, the live check against a live price,
// and the chart's forming one (memo key "rsidiv").

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace indicators {

enum class RsiDivergenceKind { Up, Down };  // bullish, bearish

// How the alerts report a kind to the server: "UP" or "DOWN".
std::string_view rsiDivergenceKindText(RsiDivergenceKind kind);

struct RsiDivergenceSignal {
  RsiDivergenceKind kind;
  std::size_t firstIndex;
  std::size_t secondIndex;
  double firstRsi;
  double secondRsi;
  double firstPrice;  // the lows at the pivots (up) or the highs (down)
  double secondPrice;
  bool forming = false;
  friend bool operator==(const RsiDivergenceSignal&, const RsiDivergenceSignal&) = default;
};

// Pivot distances that can pair.
inline constexpr std::size_t kMinPivotDistance = 5;
inline constexpr std::size_t kMaxPivotDistance = 22;

std::vector<RsiDivergenceSignal> detectRsiDivergences(std::span<const double> closes,
                                                      std::span<const double> highs,
                                                      std::span<const double> lows);
bool isLatestRsiExtreme(std::span<const double> closes);
// The divergence whose second pivot is the last closed candle once the live price is appended
// as one more candle.
std::optional<RsiDivergenceSignal> detectLiveRsiDivergence(std::span<const double> closes,
                                                           std::span<const double> highs,
                                                           std::span<const double> lows,
                                                           double livePrice);
std::optional<RsiDivergenceSignal> detectFormingRsiDivergence(std::span<const double> closes,
                                                              std::span<const double> highs,
                                                              std::span<const double> lows);
// The confirmed signals, then the forming one.
std::vector<RsiDivergenceSignal> rsiDivergenceSeries(std::span<const double> closes,
                                                     std::span<const double> highs,
                                                     std::span<const double> lows);

// The same, over an RSI(14) of the closes the caller already holds (the chart's kernel).
std::vector<RsiDivergenceSignal> detectRsiDivergencesOf(std::span<const double> rsi,
                                                        std::span<const double> highs,
                                                        std::span<const double> lows);
std::optional<RsiDivergenceSignal> detectFormingRsiDivergenceOf(std::span<const double> rsi,
                                                                std::span<const double> highs,
                                                                std::span<const double> lows);
std::vector<RsiDivergenceSignal> rsiDivergenceSeriesOf(std::span<const double> rsi,
                                                       std::span<const double> highs,
                                                       std::span<const double> lows);

}  // namespace indicators
