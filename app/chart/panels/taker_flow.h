#pragma once
// The taker-flow panel: taker buy volume as bars up, sell volume as bars down, and the
// cumulative volume delta (CVD) as a line rescaled into the bars' range; optionally the
// divergences between price swings and the CVD, with the "Div" switch in the header. The
// series and the divergences are memoised per candle list (the divergences only while shown);
// the panel scans only the visible candles for its scale.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "chart/panels/sub_panel_builders.h"
#include "common/texts/language.h"
#include "indicators/indicator_series.h"

namespace chart {

struct TakerFlowSeries {
  indicators::IndicatorSeries buy, cvd, sell;  // sell negative
  bool anyCvd = false;
};

struct TakerDivergence {
  std::size_t firstIndex = 0;
  std::size_t secondIndex = 0;
  bool bullish = false;
  friend bool operator==(const TakerDivergence&, const TakerDivergence&) = default;
};

// Per candle: buy and -sell where both lists hold a value for the candle (lists of another
// length are not read), and the running sum of buy - sell over the candles that have both.
TakerFlowSeries takerFlowData(std::span<const double> buy, std::span<const double> sell,
                              std::size_t candles);

// No price among j - 5 … j + 5 beyond prices[j] (below it for lows), and no earlier one in that
// window equal to it.
bool isStrictSwing(std::span<const double> prices, std::size_t j, bool low);

// Bullish on the lows, then bearish on the highs, ordered by the second swing.
std::vector<TakerDivergence> detectTakerDivergences(std::span<const double> highs,
                                                    std::span<const double> lows,
                                                    std::span<const double> cvd,
                                                    std::span<const double> atr);

bool takerDivergencesVisible(const MyChartState& state);

// The legend: "Taker Flow  Buy …· Sell … · Net +…", or "Taker Flow: No data".
std::string takerFlowTitle(double buy, double sell, texts::Language language);

// The bars' scale: ± 1.1 x the largest visible buy or sell (1 without volume).
double takerFlowMaxY(std::span<const double> buy, std::span<const double> sell, int first,
                     int last);
// The cvd line rescaled into ± 0.9 maxY by its visible extremes; flat or none: 0.
std::vector<double> rescaledCvd(std::span<const double> cvd, int first, int last, double maxY);

std::optional<SubPanel> buildTakerFlowPanel(SubPanelContext& context);

}  // namespace chart
