// The per-candle studies by memo key.
#include "indicators/indicator_catalogue.h"
#include "indicators/macd.h"
#include "indicators/moving_averages.h"
#include "indicators/oscillators.h"
#include "indicators/series_kernel.h"
#include "indicators/td_sequential.h"
#include "indicators/trend_overlays.h"

namespace indicators {
namespace {

// Holds 22 of the 25 memo keys; sr, swing and rsidiv are left out. Nothing here ties the list to
// the dispatch below, so a new key needs an entry in both.
constexpr std::string_view kKernelKeys[] = {
    memo_keys::kMa,       memo_keys::kEma,        memo_keys::kBbi,        memo_keys::kBoll,
    memo_keys::kMacd,     memo_keys::kVolumeMa5,  memo_keys::kVolumeMa10, memo_keys::kTd,
    memo_keys::kRsi,      memo_keys::kKdj,        memo_keys::kObv,        memo_keys::kMaobv,
    memo_keys::kSar,      memo_keys::kSupertrend, memo_keys::kDc,         memo_keys::kDmi,
    memo_keys::kStochRsi, memo_keys::kKc,         memo_keys::kIchimoku,   memo_keys::kAo,
    memo_keys::kBrar,     memo_keys::kWvf,
};

}  // namespace

std::unique_ptr<SeriesKernel> makeSeriesKernel(std::string_view memoKey) {
  if (memoKey == memo_keys::kMacd) return makeMacdKernel();
  if (memoKey == memo_keys::kTd) return makeTdKernel();
  // A null from one family passes the key on to the next. The last family's answer is returned
  // untested, so a null from it reaches the caller.
  if (auto kernel = detail::makeMovingAverageKernel(memoKey)) return kernel;
  if (auto kernel = detail::makeOscillatorKernel(memoKey)) return kernel;
  return detail::makeTrendKernel(memoKey);
}

std::span<const std::string_view> seriesKernelKeys() { return kKernelKeys; }

}  // namespace indicators
