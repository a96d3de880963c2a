/*
 * Computes candles from a sine wave and returns them as JSON text, the same for the same
 * arguments.
 */
#include "support/fakes/candle_answers.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace support {

std::string priceCandlesAnswer(const CandleWave& wave, const CandleAnswerExtras& extras) {
  nlohmann::json rows = nlohmann::json::array();
  double close = 64000;
  for (int i = 0; i < wave.count; ++i) {
    // Each candle opens at the previous close, the first at 64,000, so there are no gaps.
    const double open = close;
    // With swing 700, period 8 and no kick, row 4 closes at 64000 + 700 * sin(0.5), about
    // 64,335.6. A kick of 80 lifts rows 0, 4, 8 by 80 and lowers the others by 30.
    close = 64000 + wave.swing * std::sin(i / wave.period) +
            (i % 4 == 0 ? wave.kick : -wave.kick * 3 / 8);
    rows.push_back({{"open_time_ms", 1'709'251'200'000LL + i * 3'600'000LL},
                    {"timestamp", ""},
                    {"open", open},
                    {"high", std::max(open, close) + wave.wickUp},
                    {"low", std::min(open, close) - wave.wickDown},
                    {"close", close},
                    {"volume", 10 + i}});
  }
  nlohmann::json answer{{"symbol", "BTC/USDT"},
                        {"timeframe", "1h"},
                        {"data", rows},
                        {"available_symbols", {"BTC/USDT", "ETH/USDT"}},
                        {"available_timeframes", extras.timeframes},
                        {"has_more_history", false}};
  // An unset extra leaves its key out instead of sending null.
  if (extras.lastUpdated) answer["last_updated"] = *extras.lastUpdated;
  if (extras.liquidityHeatmap) answer["liquidity_heatmap"] = *extras.liquidityHeatmap;
  return answer.dump();
}

}  // namespace support
