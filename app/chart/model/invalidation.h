#pragma once
// How much of the chart a change makes stale: the cursor layer only, the data layers, or the
// layout. Pending changes merge by the larger level and are taken once per frame.

#include <algorithm>
#include <utility>

namespace chart {

enum class InvalidationLevel { None, Cursor, Data, Layout };

class InvalidationMask {
 public:
  void mark(InvalidationLevel level) { level_ = std::max(level_, level); }
  InvalidationLevel pending() const { return level_; }
  // The pending level, leaving none.
  InvalidationLevel take() { return std::exchange(level_, InvalidationLevel::None); }

 private:
  InvalidationLevel level_ = InvalidationLevel::None;
};

}  // namespace chart
