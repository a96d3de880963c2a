/*
 * Moves a date-time back by exact elapsed time, giving nothing when the start or the result leaves
 * the supported range.
 */
#include "common/time/date_time_arithmetic.h"

#include <cstdint>

namespace common {

std::optional<DateTime> subtractDuration(const DateTime& at, std::chrono::microseconds duration) {
  using std::chrono::microseconds;
  constexpr auto limit = std::chrono::duration_cast<microseconds>(kDateTimeRange).count();
  const auto from = at.instant.time_since_epoch().count();
  const auto by = duration.count();
  std::int64_t result = 0;
  // Nothing bounds `by` beforehand, so the subtraction itself can overflow; the builtin reports
  // that.
  if (from > limit || from < -limit || __builtin_sub_overflow(from, by, &result))
    return std::nullopt;
  if (result > limit || result < -limit) return std::nullopt;
  return DateTime{Instant(microseconds(result)), at.utc};
}

}  // namespace common
