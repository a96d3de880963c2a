#pragma once
// IndicatorSeries: the plain result of a study over number lists, one entry per candle, NaN where
// the candle has no value (a gap in a panel, a dash in a legend).

#include <vector>

#include "indicators/derived_series.h"

namespace indicators {

using IndicatorSeries = std::vector<double>;

}  // namespace indicators
