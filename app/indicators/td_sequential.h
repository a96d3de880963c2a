#pragma once
// TD sequential setup counts on the closes against the close four candles earlier. The kernel
// (memo key "td") has the displayed down and up counts as its first two columns and the raw
// counts as the next two.

#include <memory>
#include <span>
#include <vector>

#include "indicators/series_kernel.h"

namespace indicators {

struct TdSequentialCounts {
  std::vector<int> downCounts;
  std::vector<int> upCounts;
};

// The raw counts: runs keep counting past 9.
TdSequentialCounts computeTdSequential(std::span<const double> closes);
// The count shown: 1 … 9 and 13; 0 (no label) for everything else.
int tdDisplayCount(int count);
// Both lists passed through tdDisplayCount, as the overlay shows them.
TdSequentialCounts tdDisplayCounts(std::span<const double> closes);

std::unique_ptr<SeriesKernel> makeTdKernel();

}  // namespace indicators
