#pragma once
// A price-candles answer as the service sends it, for the chart's screen tests: hourly BTC/USDT
// candles from 1 March 2024 whose closes run in a wave around 64,000.

#include <optional>
#include <string>
#include <vector>

namespace support {

struct CandleWave {
  int count = 120;
  double swing = 700;    // the wave's height
  double period = 8;     // candles a radian
  double kick = 0;       // every fourth close this much higher, the others a third of it lower
  double wickUp = 90;    // the high above the body
  double wickDown = 90;  // the low below the body
};

struct CandleAnswerExtras {
  std::vector<std::string> timeframes = {"15m", "1h", "4h"};
  std::optional<std::string> lastUpdated;
  std::optional<bool> liquidityHeatmap;
};

std::string priceCandlesAnswer(const CandleWave& wave, const CandleAnswerExtras& extras = {});

}  // namespace support
