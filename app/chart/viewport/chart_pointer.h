#pragma once
// What the pointer over the candle layer points at: the pointed candle (kept in the chart
// state, so the legend and the sub-panels follow it), and the price and time under the pointer,
// which only the tags read. A move inside one candle asks for the cursor layer alone. Where the
// pointer stands is kept, so that after a zoom, a pan or new rows the tags are taken again for
// a pointer that has not moved.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "chart/model/invalidation.h"

namespace chart {

class MyChartState;

struct PointerPrice {
  double price = 0;
  double y = 0;  // in the candle layer
};

struct PointerTime {
  std::string label;
  double x = 0;  // in the candle layer
};

enum class PointerEventKind {
  Move,  // a move or press that is part of an interaction
  End,   // the pointer left, was lifted, or the gesture was cancelled
};

struct PointerEvent {
  PointerEventKind kind = PointerEventKind::Move;
  std::optional<double> chartX;  // the candle axis value under the pointer
  std::optional<double> chartY;  // the price under the pointer
  double localX = 0;
  double localY = 0;
};

// The candle whose open time is nearest a pointer time (ascending times): halfway between two
// picks the later; before the first is 0, after the last the last; -1 without candles. The
// drawing layer's hover reports a time, not a candle position.
int nearestCandleByTime(std::span<const std::int64_t> openTimes, double timeMs);

class ChartPointer {
 public:
  // `chartOwnsPointer`: the active drawing tool is the cross or the cursor. Returns None when
  // nothing changed, Cursor when only the tags move, Data when the pointed candle changed.
  InvalidationLevel track(MyChartState& state, const PointerEvent& event, bool chartOwnsPointer);
  // Forgets the pointer (the candles were replaced).
  void clear() {
    price_.reset();
    time_.reset();
    at_.reset();
  }

  const std::optional<PointerPrice>& price() const { return price_; }
  const std::optional<PointerTime>& time() const { return time_; }
  // Where the pointer stands in the candle layer while it points at a candle.
  struct Spot {
    double x = 0, y = 0;
  };
  const std::optional<Spot>& at() const { return at_; }

 private:
  std::optional<PointerPrice> price_;
  std::optional<PointerTime> time_;
  std::optional<Spot> at_;
  // The candle and timeframe the time label was written for.
  std::int64_t labelOpenTime_ = 0;
  std::string labelTimeframe_;
};

}  // namespace chart
