#pragma once
// The client's reading of the MACD profiles of one answer: their direction, agreement, momentum
// and strength.

#include "analytics/macd/signal_history/signal_history_columns.h"

namespace macd {

struct MacdDirectionAnalysis {};

MacdDirectionAnalysis analyseMacdDirection(const SignalHistoryColumns& columns);

}  // namespace macd
