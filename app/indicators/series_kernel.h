#pragma once
// Kernels: every per-candle study is written once, as a step over a small copyable state that
// computes one row. A full run is the step from row 0. A run keeps checkpoints (the state before a
// row) every kCheckpointInterval rows and before the last row that may still change; an advance
// after a tail merge restores the checkpoint at or before the first changed row and steps to the
// end. Same code in the same order, so an advanced series equals a full run bit for bit.
//
// A kernel K provides:
//   State                        copyable, value-initialised at row 0; after step(i) it may depend
//                                only on input rows <= i
//   kColumns                     how many columns its series has
//   kLookahead                   how many rows ahead an output row may read (Ichimoku's lagging
//                                line reads the close 25 rows later); 0 for most
//   rows(candles)                how many rows its inputs give (the shortest input it reads)
//   step(candles, i, state, out) computes row i; may read rows < i of its own columns
//   steps(candles, from, to, ...)  optional: rows from … to − 1 in one loop, for the hottest ones;
//                                the same arithmetic as step, so the same bits (a run can be told
//                                to take the row step only, which the tests compare it with)

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "indicators/candle_columns.h"
#include "indicators/derived_series.h"

namespace indicators {

inline constexpr std::size_t kCheckpointInterval = 1024;

template <typename K>
concept Kernel = std::copyable<typename K::State> &&
    requires(const K kernel, const CandleColumns& candles, std::size_t i, typename K::State& state,
             DerivedSeries& out) {
  { K::kColumns } -> std::convertible_to<std::size_t>;
  { K::kLookahead } -> std::convertible_to<std::size_t>;
  { kernel.rows(candles) } -> std::same_as<std::size_t>;
  kernel.step(candles, i, state, out);
};

template <Kernel K>
class KernelRun {
 public:
  explicit KernelRun(K kernel = K{}) : kernel_(std::move(kernel)), series_(K::kColumns) {}

  // Brings the series up to date with candles whose rows before firstDirty are the ones of the
  // previous advance (0 after a new generation: a full run).
  const DerivedSeries& advance(const CandleColumns& candles, std::size_t firstDirty) {
    using State = typename K::State;
    const std::size_t rows = kernel_.rows(candles);
    std::size_t start = std::min({firstDirty, series_.validUpTo(), rows});
    start = start > K::kLookahead ? start - K::kLookahead : 0;

    while (!regular_.empty() && regular_.back().first > start) regular_.pop_back();
    if (tailRow_ > start) tailRow_ = kNoRow;
    std::size_t from = 0;
    State state{};
    if (!regular_.empty()) {
      from = regular_.back().first;
      state = regular_.back().second;
    }
    if (tailRow_ != kNoRow && tailRow_ > from) {
      from = tailRow_;
      state = tailState_;
    }

    series_.resizeRows(rows);
    const std::size_t tailRow = rows > K::kLookahead + 1 ? rows - 1 - K::kLookahead : 0;
    for (std::size_t i = from; i < rows;) {
      if (i % kCheckpointInterval == 0 && i > 0 && (regular_.empty() || regular_.back().first < i))
        regular_.emplace_back(i, state);
      if (i == tailRow) {
        tailRow_ = i;
        tailState_ = state;
      }
      // Step without per-row checks up to the next row that takes a checkpoint.
      std::size_t next = std::min(rows, (i / kCheckpointInterval + 1) * kCheckpointInterval);
      if (tailRow > i && tailRow < next) next = tailRow;
      if constexpr (requires { kernel_.steps(candles, i, next, state, series_); }) {
        if (!rowByRow_) {
          kernel_.steps(candles, i, next, state, series_);
          i = next;
          continue;
        }
      }
      for (; i < next; ++i) kernel_.step(candles, i, state, series_);
    }
    series_.setValidUpTo(rows);
    return series_;
  }

  const DerivedSeries& series() const { return series_; }
  DerivedSeries takeSeries() && { return std::move(series_); }
  void stepRowByRow() { rowByRow_ = true; }

 private:
  K kernel_;
  bool rowByRow_ = false;
  DerivedSeries series_;
  std::vector<std::pair<std::size_t, typename K::State>> regular_;
  static constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);
  std::size_t tailRow_ = kNoRow;  // the checkpoint before the rows that may still change
  typename K::State tailState_{};
};

// One full run of a kernel over the candles.
template <Kernel K>
DerivedSeries runFull(const CandleColumns& candles, K kernel = K{}) {
  KernelRun<K> run(std::move(kernel));
  run.advance(candles, 0);
  return std::move(run).takeSeries();
}

// A kernel run behind one interface, as the chart's series memo holds it under a memo key.
class SeriesKernel {
 public:
  virtual ~SeriesKernel() = default;
  virtual const DerivedSeries& advance(const CandleColumns& candles, std::size_t firstDirty) = 0;
  virtual const DerivedSeries& series() const = 0;
  // From now on by the row step alone, never the one-loop stepping (which must give its bits).
  virtual void stepRowByRow() = 0;
};

template <Kernel K>
class SeriesKernelOf final : public SeriesKernel {
 public:
  explicit SeriesKernelOf(K kernel = K{}) : run_(std::move(kernel)) {}
  const DerivedSeries& advance(const CandleColumns& candles, std::size_t firstDirty) override {
    return run_.advance(candles, firstDirty);
  }
  const DerivedSeries& series() const override { return run_.series(); }
  void stepRowByRow() override { run_.stepRowByRow(); }

 private:
  KernelRun<K> run_;
};

template <Kernel K>
std::unique_ptr<SeriesKernel> makeSeriesKernelOf(K kernel = K{}) {
  return std::make_unique<SeriesKernelOf<K>>(std::move(kernel));
}

// The kernel of a per-candle study by its memo key ("ma", "rsi", "volume-ma5", ...); null for keys
// that are not per-candle series (the whole-history analyses "sr", "swing", "rsidiv", and the
// series other subsystems compute).
std::unique_ptr<SeriesKernel> makeSeriesKernel(std::string_view memoKey);

// Every memo key makeSeriesKernel knows, in catalogue order.
std::span<const std::string_view> seriesKernelKeys();

}  // namespace indicators
