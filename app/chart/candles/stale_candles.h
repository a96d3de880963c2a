#pragma once
// Whether the candles on screen are those the chart claims: after a switch of coin or timeframe
// the previous rows stay on screen until the new answer applies, and they must not pass for
// the new choice's. Also what a failed switch leaves: the previous timeframe chosen again when
// only the timeframe changed; the previous rows marked with an error when the coin changed
// (its tab is already the active one).

namespace chart {

class MyChartState;

enum class CandleStaleness {
  Fresh,    // the rows are of the chosen coin and timeframe (or none are shown)
  Loading,  // the choice's load runs; the rows are the previous choice's
  Failed,   // the choice's load failed; the rows are the previous choice's
};

CandleStaleness candleStaleness(const MyChartState& state);

// After the newest load failed: the timeframe of the rows on screen is the chart's again when
// the coin is the same. True when it changed the choice back.
bool restoreShownTimeframe(MyChartState& state);

}  // namespace chart
