// Subtracting a duration from a date-time: exact elapsed time in the same zone kind, across a
// daylight-saving change, and the range error far from 1970.

#include "common/time/date_time_arithmetic.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

using namespace std::chrono;

// The optional is dereferenced unchecked, so the text must be one the parser accepts.
common::Instant at(const char* text) { return *common::tryParseDateTime(text); }

TEST(SubtractDuration, ExactElapsedTimeInTheSameZoneKind) {
  // A negative duration moves forward: 08:00 less −2 hours is 10:00. In the last case 0.5 s less
  // 500,001 µs passes midnight by 1 µs, into 28 February.
  const struct {
    const char* from;
    bool utc;
    microseconds by;
    const char* to;
  } cases[] = {
      {"2027-01-15T08:00:00Z", true, days(1), "2027-01-14T08:00:00Z"},
      {"2027-01-15T08:00:00Z", false, hours(-2), "2027-01-15T10:00:00Z"},
      {"2027-03-01T00:00:00.5Z", true, microseconds(500'001), "2027-02-28T23:59:59.999999Z"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    const auto result = common::subtractDuration({at(c.from), c.utc}, c.by);
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, (common::DateTime{at(c.to), c.utc}));
  }
  // The range is inclusive: its edge is still a valid result, while one microsecond below the
  // negative edge is not.
  const common::Instant edge(duration_cast<microseconds>(common::kDateTimeRange));
  EXPECT_TRUE(common::subtractDuration({edge, true}, microseconds(0)));
  EXPECT_FALSE(
      common::subtractDuration({common::Instant(-edge.time_since_epoch()), true}, microseconds(1)))
      << "a range error";
  EXPECT_FALSE(common::subtractDuration({common::Instant{}, true}, microseconds::max()));
}

TEST(SubtractDuration, ADayAcrossTheSpringChangeMovesTheLocalClockByItsHour) {
  // Copied into a string because setenv may invalidate the pointer that getenv returned.
  const std::string saved = std::getenv("TZ") ? std::getenv("TZ") : "";
  setenv("TZ", "Europe/London", 1);
  // localtime_r need not read TZ again by itself, so tzset has to follow the setenv.
  tzset();
  // Noon of the day the clocks went forward, less 24 hours, is 11:00 the day before.
  const auto noon = common::tryParseDateTime("2027-03-28T12:00:00");
  ASSERT_TRUE(noon);
  // Noon in British Summer Time is 11:00 UTC. Taking off 24 elapsed hours gives 11:00 UTC on the
  // 27th, when London time still equals UTC.
  const auto before = common::subtractDuration({*noon, false}, hours(24));
  ASSERT_TRUE(before);
  const std::time_t seconds = system_clock::to_time_t(
      time_point_cast<system_clock::duration>(floor<std::chrono::seconds>(before->instant)));
  std::tm local{};
  localtime_r(&seconds, &local);
  EXPECT_EQ(local.tm_mday, 27);
  EXPECT_EQ(local.tm_hour, 11);
  EXPECT_FALSE(before->utc);
  setenv("TZ", saved.c_str(), 1);
  tzset();
}

}  // namespace
