/*
 * Turns one divergence signal and its candle columns into the points a tooltip tells. The
 * confirmation is settled before the extreme, the later candle and the rebound, because it bounds
 * the window of each. Points that may not exist stay empty optionals, so a reader of the story
 * tests them first.
 */
#include "indicators/rsi_divergence_story.h"

#include <algorithm>

#include "indicators/derived_series.h"
#include "indicators/oscillators.h"

namespace indicators {

RsiDivergenceStory buildRsiDivergenceStory(const RsiDivergenceSignal& signal,
                                           std::span<const double> closes,
                                           std::span<const double> highs,
                                           std::span<const double> lows) {
  RsiDivergenceStory story;
  const std::size_t n = std::min({closes.size(), highs.size(), lows.size()});
  if (n == 0 || signal.secondIndex >= n) return story;
  const bool up = signal.kind == RsiDivergenceKind::Up;
  const auto move = up ? lows : highs;     // the prices of the move
  const auto rebound = up ? highs : lows;  // the prices of the rebound
  // The earliest candle of from … to with the lowest (up) or highest (down) price.
  auto extremeOf = [](std::span<const double> prices, std::size_t from, std::size_t to,
                      bool lowest) {
    StoryPoint best{from, prices[from]};
    for (std::size_t k = from + 1; k <= to; ++k) {
      if (lowest ? prices[k] < best.price : prices[k] > best.price) best = {k, prices[k]};
    }
    return best;
  };

  const auto rsi = computeRsi(closes.first(n), 14);
  // Pivots five candles apart leave this loop empty, so such a signal has no early watch.
  for (std::size_t j = signal.firstIndex + 6; j <= signal.secondIndex && j < n; ++j) {
    const double r = rsi[j];
    if (!hasValue(r)) continue;
    const bool passed = up ? move[j] < signal.firstPrice : move[j] > signal.firstPrice;
    // With a first low of 100 at RSI 24, a candle with low 99 and RSI 27 starts the watch; at RSI
    // 31 it does not, having left the oversold zone.
    const bool held = up ? r > signal.firstRsi && r <= 30 : r < signal.firstRsi && r >= 70;
    if (passed && held) {
      story.earlyWatch = StoryPoint{j, closes[j]};
      story.earlyWatchRsi = r;
      break;
    }
  }
  if (!signal.forming && signal.secondIndex + 1 < n)
    story.confirmation = StoryPoint{signal.secondIndex + 1, closes[signal.secondIndex + 1]};

  const std::size_t end = story.confirmation ? story.confirmation->index : signal.secondIndex;
  // Pivots at 40 and 50, confirmed at 51, search candles 41 to 56, cut at the last candle.
  story.extreme = extremeOf(move, signal.firstIndex + 1, std::min(n - 1, end + 5), up);

  const std::size_t later =
      story.confirmation ? std::min(n - 1, story.confirmation->index + 24) : n - 1;
  story.later = {later, closes[later]};
  story.laterIsLast = later == n - 1;

  if (story.confirmation) {
    // An extreme on the last candle puts from past later, and the test below then leaves the
    // rebound empty instead of reading beyond the prices.
    const std::size_t from = std::max(story.extreme.index, story.confirmation->index) + 1;
    if (from <= later) story.rebound = extremeOf(rebound, from, later, !up);
  }
  return story;
}

}  // namespace indicators
