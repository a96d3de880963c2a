#pragma once
// Values of the exchange statistics lined up with the candles, one per candle (NaN: none), as
// the basis and taker-flow panels read them. The market-data side fills it; until it does, the
// panel shows its no-data state. A list whose length is not the candle count is not read.

#include <vector>

namespace chart {

struct CandleAlignedStats {
  std::vector<double> basisPercent;  // 0.0125 means 0.0125 %
  std::vector<double> takerBuy;      // taker buy volume
  std::vector<double> takerSell;     // taker sell volume, not negated
};

}  // namespace chart
