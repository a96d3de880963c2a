#include "analytics/macd/direction/macd_direction_analysis.h"

namespace macd {

MacdDirectionAnalysis analyseMacdDirection(const SignalHistoryColumns&) { return {}; }

}  // namespace macd
