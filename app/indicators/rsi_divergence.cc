/*
 * Finds pairs of RSI pivots between which price and RSI move in opposite directions. isPivot picks
 * the candidate rows and pairOf judges two of them, in one pass over the highs and one over the
 * lows. The functions that take closes work out RSI 14 first, and most pass it to a counterpart
 * ending in Of, which accepts a ready-made RSI. Signal indices are rows of the caller's lists, and
 * lists of unequal length give an empty result.
 */
#include "indicators/rsi_divergence.h"

#include <algorithm>
#include <vector>

#include "indicators/derived_series.h"
#include "indicators/oscillators.h"

namespace indicators {
namespace {

constexpr std::size_t kSide = 5;
constexpr std::size_t kRsiPeriod = 14;

struct Pass {
  bool peak;  // bearish pass over the highs, else bullish over the lows
  // Strict on both sides, so a row that shares its RSI with a neighbour in the window is no pivot.
  bool beyond(double value, double pivot) const { return peak ? value < pivot : value > pivot; }
};

// rsi[l] is present and every other RSI of rows from … to is present and strictly on the far side.
bool isPivot(std::span<const double> rsi, std::size_t l, std::size_t from, std::size_t to,
             Pass pass) {
  if (!hasValue(rsi[l])) return false;
  for (std::size_t k = from; k <= to; ++k) {
    if (k != l && !(hasValue(rsi[k]) && pass.beyond(rsi[k], rsi[l]))) return false;
  }
  return true;
}

std::optional<RsiDivergenceSignal> pairOf(std::span<const double> rsi,
                                          std::span<const double> highs,
                                          std::span<const double> lows, std::size_t p,
                                          std::size_t l, Pass pass, bool forming) {
  // p must lie before l, or the unsigned difference wraps. The two distance limits themselves are
  // still allowed.
  const std::size_t distance = l - p;
  if (distance < kMinPivotDistance || distance > kMaxPivotDistance) return std::nullopt;
  const auto prices = pass.peak ? highs : lows;
  if (pass.peak) {
    // An RSI of 75 then 68 with highs of 100 then 104 passes and becomes a Down signal. The test
    // is negated as a whole, so a NaN price rejects the pair too.
    if (!(rsi[p] > rsi[l] && prices[l] > prices[p] && rsi[p] >= 70)) return std::nullopt;
  } else {
    if (!(rsi[p] < rsi[l] && prices[l] < prices[p] && rsi[p] <= 30)) return std::nullopt;
  }
  // Between the pivots the RSI must keep to its side of 50; a single empty entry or an exact 50
  // drops the pair.
  for (std::size_t k = p + 1; k < l; ++k) {
    if (!hasValue(rsi[k]) || !(pass.peak ? rsi[k] > 50 : rsi[k] < 50)) return std::nullopt;
  }
  return RsiDivergenceSignal{pass.peak ? RsiDivergenceKind::Down : RsiDivergenceKind::Up,
                             p,
                             l,
                             rsi[p],
                             rsi[l],
                             prices[p],
                             prices[l],
                             forming};
}

bool sameLengths(std::span<const double> a, std::span<const double> b, std::span<const double> c) {
  return a.size() == b.size() && b.size() == c.size();
}

}  // namespace

std::string_view rsiDivergenceKindText(RsiDivergenceKind kind) {
  return kind == RsiDivergenceKind::Up ? "UP" : "DOWN";
}

std::vector<RsiDivergenceSignal> detectRsiDivergencesOf(std::span<const double> rsi,
                                                        std::span<const double> highs,
                                                        std::span<const double> lows) {
  std::vector<RsiDivergenceSignal> signals;
  if (!sameLengths(rsi, highs, lows)) return signals;
  const std::size_t n = rsi.size();
  for (const Pass pass : {Pass{true}, Pass{false}}) {
    std::optional<std::size_t> previous;
    // At least one later row is needed, so the newest row is never a pivot here. Adding to l
    // instead of subtracting from n avoids wrapping on short lists.
    for (std::size_t l = kSide; l + 2 <= n; ++l) {
      // Near the end fewer rows are compared: with n = 20, row 17 is checked against two on its
      // right.
      const std::size_t right = std::min(kSide, n - l - 1);
      if (!isPivot(rsi, l, l - kSide, l + right, pass)) continue;
      // Only the nearest earlier pivot that could open a pair is tried, whether or not it belonged
      // to a signal itself.
      if (previous) {
        if (auto signal = pairOf(rsi, highs, lows, *previous, l, pass, false))
          signals.push_back(*signal);
      }
      if (l + kSide < n) previous = l;  // a pivot without five candles on its right never opens
    }
  }
  std::ranges::stable_sort(signals, {}, &RsiDivergenceSignal::secondIndex);
  return signals;
}

std::vector<RsiDivergenceSignal> detectRsiDivergences(std::span<const double> closes,
                                                      std::span<const double> highs,
                                                      std::span<const double> lows) {
  if (!sameLengths(closes, highs, lows)) return {};
  return detectRsiDivergencesOf(computeRsi(closes, kRsiPeriod), highs, lows);
}

bool isLatestRsiExtreme(std::span<const double> closes) {
  const std::size_t n = closes.size();
  if (n < 6) return false;
  const auto rsi = computeRsi(closes, kRsiPeriod);
  const double last = rsi[n - 1];
  if (!hasValue(last)) return false;
  bool above = true;
  bool below = true;
  // Reading from n - 6 is why six closes are the minimum. RSI 14 has its first value in row 14, so
  // a true result takes at least 20 closes.
  for (std::size_t k = n - 6; k < n - 1; ++k) {
    if (!hasValue(rsi[k])) return false;
    above = above && last > rsi[k];
    below = below && last < rsi[k];
  }
  return above || below;
}

std::optional<RsiDivergenceSignal> detectLiveRsiDivergence(std::span<const double> closes,
                                                           std::span<const double> highs,
                                                           std::span<const double> lows,
                                                           double livePrice) {
  if (!sameLengths(closes, highs, lows) || closes.empty()) return std::nullopt;
  // The live price becomes one more candle with equal close, high and low, which gives the last
  // closed candle the right-hand neighbour a pivot needs. For 100 closes the copies have 101 rows,
  // and only a signal ending in row 99 is returned.
  auto withLive = [livePrice](std::span<const double> values) {
    std::vector<double> copy(values.begin(), values.end());
    copy.push_back(livePrice);
    return copy;
  };
  const auto c = withLive(closes);
  const auto h = withLive(highs);
  const auto l = withLive(lows);
  const std::size_t lastClosed = closes.size() - 1;
  for (const auto& signal : detectRsiDivergences(c, h, l)) {
    if (signal.secondIndex == lastClosed) return signal;
  }
  return std::nullopt;
}

std::optional<RsiDivergenceSignal> detectFormingRsiDivergenceOf(std::span<const double> rsi,
                                                                std::span<const double> highs,
                                                                std::span<const double> lows) {
  const std::size_t n = rsi.size();
  if (!sameLengths(rsi, highs, lows) || n < 30) return std::nullopt;
  std::optional<RsiDivergenceSignal> best;
  for (const Pass pass : {Pass{true}, Pass{false}}) {
    std::optional<std::size_t> latest;
    // The newest row is tried first and has no right-hand neighbour to pass; row n - 2 has one.
    for (const std::size_t r : {n - 1, n - 2}) {
      if (r >= kSide && isPivot(rsi, r, r - kSide, n - 1, pass)) {
        latest = r;
        break;
      }
    }
    if (!latest) continue;
    std::optional<std::size_t> previous;
    // Walks back to the nearest pivot with five rows on its right, all at n - 2 or earlier: with n
    // = 30 the search starts in row 23. Ending at kSide keeps l - kSide from wrapping.
    for (std::size_t l = std::min(*latest - 1, n - 2 - kSide); l >= kSide; --l) {
      if (isPivot(rsi, l, l - kSide, l + kSide, pass)) {
        previous = l;
        break;
      }
    }
    if (!previous) continue;
    const auto signal = pairOf(rsi, highs, lows, *previous, *latest, pass, true);
    // When both passes give a pair the later second pivot wins, so a trough in row n - 1 replaces
    // a peak in row n - 2.
    if (signal && (!best || signal->secondIndex > best->secondIndex)) best = signal;
  }
  return best;
}

std::optional<RsiDivergenceSignal> detectFormingRsiDivergence(std::span<const double> closes,
                                                              std::span<const double> highs,
                                                              std::span<const double> lows) {
  if (!sameLengths(closes, highs, lows) || closes.size() < 30) return std::nullopt;
  return detectFormingRsiDivergenceOf(computeRsi(closes, kRsiPeriod), highs, lows);
}

std::vector<RsiDivergenceSignal> rsiDivergenceSeriesOf(std::span<const double> rsi,
                                                       std::span<const double> highs,
                                                       std::span<const double> lows) {
  if (highs.size() < 2) return {};
  auto signals = detectRsiDivergencesOf(rsi, highs, lows);
  // The signals so far end at row n - 2 at the latest and the forming one at n - 2 or n - 1, so
  // appending it keeps the list sorted by second pivot.
  if (auto forming = detectFormingRsiDivergenceOf(rsi, highs, lows)) signals.push_back(*forming);
  return signals;
}

std::vector<RsiDivergenceSignal> rsiDivergenceSeries(std::span<const double> closes,
                                                     std::span<const double> highs,
                                                     std::span<const double> lows) {
  if (highs.size() < 2 || !sameLengths(closes, highs, lows)) return {};
  return rsiDivergenceSeriesOf(computeRsi(closes, kRsiPeriod), highs, lows);
}

}  // namespace indicators
