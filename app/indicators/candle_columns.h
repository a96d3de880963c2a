#pragma once
// A read-only view of candles as columns, oldest first: what every indicator kernel reads. The
// columns are owned elsewhere (the chart's candle store, a test table, an alert's cache).

#include <cstddef>
#include <cstdint>
#include <span>

namespace indicators {

enum class CandleField { Open, High, Low, Close, Volume };

struct CandleColumns {
  std::span<const std::int64_t> openTimeMs = {};
  std::span<const double> open = {};
  std::span<const double> high = {};
  std::span<const double> low = {};
  std::span<const double> close = {};
  std::span<const double> volume = {};

  constexpr std::span<const double> field(CandleField which) const {
    switch (which) {
      case CandleField::Open:
        return open;
      case CandleField::High:
        return high;
      case CandleField::Low:
        return low;
      case CandleField::Volume:
        return volume;
      case CandleField::Close:
        break;
    }
    return close;
  }
};

}  // namespace indicators
