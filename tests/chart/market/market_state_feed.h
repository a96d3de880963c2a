#pragma once
// Exchange answers stored in a chart's market state as their arrival stores them: tagged with
// the chart's pair, and the memoised series that read them dropped. The chart's pair is its
// loaded answer's symbol and timeframe, which `answeredAs` sets.

#include <string>
#include <utility>

#include "chart/market/market_requests.h"
#include "chart/model/my_chart_state.h"
#include "market_data/rest/futures_statistics.h"

namespace chart::testing {

inline void answeredAs(MyChartState& state, std::string symbol, std::string timeframe) {
  LoadedAnswer answer;
  answer.symbol = std::move(symbol);
  answer.timeframe = std::move(timeframe);
  state.candles().loadedAnswer = std::move(answer);
}

inline void feedTakerRows(MyChartState& state, market_data::TakerRows rows) {
  auto& m = state.marketPanels();
  m.takerRows = std::move(rows);
  m.takerKey = market::pairKeyOf(state);
  for (const auto key :
       {market::kMemoTakerFlow, market::kMemoTakerDivergences, market::kMemoTradeCount})
    state.model().memo().erase(key);
}

// `pair`: the pair the answer is for; the chart's own when empty.
inline void feedBasis(MyChartState& state, market_data::StatSeries basis, std::string pair = {}) {
  state.marketPanels().derivatives = market::DerivativesData{
      pair.empty() ? market::pairKeyOf(state).value_or("") : pair, std::nullopt, std::move(basis)};
  state.model().memo().erase(market::kMemoMarketStats);
}

}  // namespace chart::testing
