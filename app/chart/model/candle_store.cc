#include "chart/model/candle_store.h"

#include <algorithm>

namespace chart {

void CandleStore::append(const market_data::Candle& c) {
  openTimeMs_.push_back(c.openTimeMs);
  open_.push_back(c.open);
  high_.push_back(c.high);
  low_.push_back(c.low);
  close_.push_back(c.close);
  volume_.push_back(c.volume);
}

void CandleStore::overwrite(std::size_t i, const market_data::Candle& c) {
  open_[i] = c.open;
  high_[i] = c.high;
  low_[i] = c.low;
  close_[i] = c.close;
  volume_[i] = c.volume;
}

void CandleStore::setCandles(std::span<const market_data::Candle> candles) {
  const auto byTime = [](const market_data::Candle& a, const market_data::Candle& b) {
    return a.openTimeMs < b.openTimeMs;
  };
  std::vector<market_data::Candle> ordered;
  // One pass: strictly ascending open times mean ordered and without repeats.
  if (std::adjacent_find(candles.begin(), candles.end(), [](const auto& a, const auto& b) {
        return a.openTimeMs >= b.openTimeMs;
      }) != candles.end()) {
    // One row per open time, the later row winning, so merges can search by time.
    ordered.assign(candles.begin(), candles.end());
    std::stable_sort(ordered.begin(), ordered.end(), byTime);
    std::vector<market_data::Candle> unique;
    for (const auto& c : ordered) {
      if (!unique.empty() && unique.back().openTimeMs == c.openTimeMs) {
        unique.back() = c;
      } else {
        unique.push_back(c);
      }
    }
    ordered = std::move(unique);
    candles = ordered;
  }
  const std::size_t from = candles.size() > kMaxCandles ? candles.size() - kMaxCandles : 0;
  // Column by column into their final size: a long history is copied once, not regrown.
  const std::size_t n = candles.size() - from;
  const auto fill = [&](auto& column, auto field) {
    column.resize(n);
    for (std::size_t i = 0; i < n; ++i) column[i] = candles[from + i].*field;
  };
  fill(openTimeMs_, &market_data::Candle::openTimeMs);
  fill(open_, &market_data::Candle::open);
  fill(high_, &market_data::Candle::high);
  fill(low_, &market_data::Candle::low);
  fill(close_, &market_data::Candle::close);
  fill(volume_, &market_data::Candle::volume);
  extents_.rebuild(low_, high_);
  ++generation_;
  firstDirty_ = 0;
}

CandleStore::MergeOutcome CandleStore::mergeTail(std::span<const market_data::Candle> rows) {
  // Check first, change after: a merge that cannot be placed leaves the store as it was.
  std::int64_t previous = 0;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const auto t = rows[k].openTimeMs;
    if (k > 0 && t <= previous) return MergeOutcome::NotTail;
    previous = t;
    if (empty() || t > openTimeMs_.back()) continue;
    if (!std::binary_search(openTimeMs_.begin(), openTimeMs_.end(), t)) {
      return MergeOutcome::NotTail;
    }
  }
  std::size_t first = size();
  for (const auto& row : rows) {
    if (empty() || row.openTimeMs > openTimeMs_.back()) {
      first = std::min(first, size());
      append(row);
      continue;
    }
    const auto at = std::lower_bound(openTimeMs_.begin(), openTimeMs_.end(), row.openTimeMs);
    const auto i = static_cast<std::size_t>(at - openTimeMs_.begin());
    if (candle(i) == row) continue;
    overwrite(i, row);
    first = std::min(first, i);
  }
  if (first == size()) return MergeOutcome::Unchanged;
  extents_.update(low_, high_, first);
  ++revision_;
  firstDirty_ = std::min(firstDirty_, first);
  return MergeOutcome::Merged;
}

void CandleStore::prependPage(std::span<const market_data::Candle> older) {
  // A page may come unordered or overlap the stored rows: only rows strictly older than the
  // first stored one go in, ascending, one per open time (the later row winning).
  std::vector<market_data::Candle> page;
  page.reserve(older.size());
  for (const auto& c : older) {
    if (empty() || c.openTimeMs < openTimeMs_.front()) page.push_back(c);
  }
  if (page.empty()) return;
  std::stable_sort(page.begin(), page.end(),
                   [](const auto& a, const auto& b) { return a.openTimeMs < b.openTimeMs; });
  std::vector<market_data::Candle> merged;
  merged.reserve(page.size() + size());
  for (const auto& c : page) {
    if (!merged.empty() && merged.back().openTimeMs == c.openTimeMs) {
      merged.back() = c;
    } else {
      merged.push_back(c);
    }
  }
  for (std::size_t i = 0; i < size(); ++i) merged.push_back(candle(i));
  setCandles(merged);
}

indicators::CandleColumns CandleStore::columns() const {
  return {openTimeMs_, open_, high_, low_, close_, volume_};
}

market_data::Candle CandleStore::candle(std::size_t i) const {
  return {openTimeMs_[i], open_[i], high_[i], low_[i], close_[i], volume_[i]};
}

Extremes CandleStore::priceExtremes(long first, long last) const {
  return extents_.query(low_, high_, first, last);
}

}  // namespace chart
