// The per-candle studies by memo key.
#include <array>

#include "indicators/indicator_catalogue.h"
#include "indicators/moving_averages.h"
#include "indicators/series_kernel.h"

namespace indicators {
namespace {

constexpr std::array<std::string_view, 8> kKernelKeys = {
    memo_keys::kMa, memo_keys::kEma, memo_keys::kBbi,       memo_keys::kBoll,
    memo_keys::kDc, memo_keys::kKc,  memo_keys::kVolumeMa5, memo_keys::kVolumeMa10,
};

}  // namespace

std::unique_ptr<SeriesKernel> makeSeriesKernel(std::string_view memoKey) {
  if (auto kernel = detail::makeMovingAverageKernel(memoKey)) return kernel;
  return nullptr;
}

std::span<const std::string_view> seriesKernelKeys() { return kKernelKeys; }

}  // namespace indicators
