// The forecast formatters under a decimal-comma locale, in zones east and west of UTC, and the
// label tables with their fallback rows.

#include "analytics/forecast/forecast_format.h"

#include <gtest/gtest.h>

#include <limits>

#include "common/places/time_zone_names.h"
#include "support/decimal_comma_locale.h"
#include "support/temp_dir.h"

namespace {

using nlohmann::json;
using texts::Language;
using namespace forecast;

// nlohmann::json keeps NaN and infinity as floating-point values, so both reach a formatter as
// JSON numbers and have to be turned away by value, not by type. In a failure message dump()
// prints either of them as null.
const double kNan = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

class ForecastFormat : public testing::Test {
 protected:
  // Runs once, ahead of the tests of this suite, because the named zones looked up in
  // TimesCarryTheZonesOffset come from this database.
  static void SetUpTestSuite() { ASSERT_TRUE(common::loadTimeZoneDatabase()); }
  // gtest builds a new fixture object for each test, so each test that makes a locale does so in a
  // scratch directory of its own.
  support::TempDir scratch_{"forecast-locale"};
};

TEST_F(ForecastFormat, NumbersKeepDotsAndFixedDigitsUnderADecimalCommaLocale) {
  // Has to stay alive through the loop below, since the formatters are to run while the
  // decimal-comma locale is in force. As a local it is gone before the fixture removes scratch_.
  support::DecimalCommaLocale locale(scratch_ / "locales");
  // Under an ordinary dot locale the cases would pass without proving anything about commas, so
  // the test is skipped instead of passing.
  if (!locale.active()) GTEST_SKIP() << "no decimal-comma locale is installed or can be made";
  struct Case {
    std::string (*format)(const json&);
    json value;
    const char* expected;
  };
  // Numbers take three decimals, percentages are multiplied by 100 and take one (0.523 gives
  // 52.3%). Prices vary with their magnitude: 250 has three decimals, 0.5 has four, 0.0123 has
  // five, and -0.5 is treated like 0.5. 0.99996 is the edge case: at four decimals it would round
  // up to 1.0000, and it is expected in the three-decimal form of 1. Texts and booleans give the
  // dash even when they look numeric, as "0.5" does.
  const Case cases[] = {
      {formatForecastNumber, 0.1234, "0.123"}, {formatForecastNumber, 2, "2.000"},
      {formatForecastNumber, -0.25, "-0.250"}, {formatForecastNumber, 12.3456, "12.346"},
      {formatForecastNumber, 0, "0.000"},      {formatForecastNumber, 5, "5.000"},
      {formatForecastNumber, 0.0005, "0.001"}, {formatForecastNumber, nullptr, "—"},
      {formatForecastNumber, "", "—"},         {formatForecastNumber, "abc", "—"},
      {formatForecastNumber, "0.5", "—"},      {formatForecastNumber, true, "—"},
      {formatForecastNumber, kNan, "—"},       {formatForecastNumber, kInf, "—"},
      {formatForecastPercent, 0.523, "52.3%"}, {formatForecastPercent, 1, "100.0%"},
      {formatForecastPercent, -0.05, "-5.0%"}, {formatForecastPercent, 0.8, "80.0%"},
      {formatForecastPercent, 0.0004, "0.0%"}, {formatForecastPercent, "0.8", "—"},
      {formatForecastPrice, 0.5, "0.5000"},    {formatForecastPrice, 0.0123, "0.01230"},
      {formatForecastPrice, 0, "0.000"},       {formatForecastPrice, 250, "250.000"},
      {formatForecastPrice, 1, "1.000"},       {formatForecastPrice, 0.999, "0.9990"},
      {formatForecastPrice, 1.0, "1.000"},     {formatForecastPrice, -0.5, "-0.5000"},
      {formatForecastPrice, 0.99996, "1.000"}, {formatForecastPrice, 12345.6789, "12345.679"},
      {formatForecastPrice, kInf, "—"},        {formatForecastPrice, "1", "—"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.format(c.value), c.expected) << c.value.dump();
}

TEST_F(ForecastFormat, TimesCarryTheZonesOffset) {
  support::DecimalCommaLocale locale(scratch_ / "locales");
  const auto shanghai = common::timeZoneLocation("Asia/Shanghai");
  const auto stJohns = common::timeZoneLocation("America/St_Johns");
  ASSERT_TRUE(shanghai && stJohns);
  // Twelve hours in milliseconds after the epoch. Noon UTC keeps both zones on 1 January: +08:00
  // gives 20:00 and -03:30 gives 08:30, the latter also checking an offset with a half hour and a
  // minus sign.
  const double halfDay = 43'200'000;
  EXPECT_EQ(formatForecastTime(halfDay, *shanghai), "1970-01-01 20:00:00 +08:00");
  EXPECT_EQ(formatForecastTime(halfDay, *stJohns), "1970-01-01 08:30:00 -03:30");
  EXPECT_EQ(formatForecastTime(1'740'787'200'000, common::TimeZoneLocation::utc()),
            "2025-03-01 00:00:00 +00:00");
  // The part below a second is cut, not rounded: 999.7 ms rounded up would show 08:00:01.
  EXPECT_EQ(formatForecastTime(1'740'787'200'999.7, *shanghai), "2025-03-01 08:00:00 +08:00");
  // A negative time is refused although it names a real instant before 1970. 1e300 is finite but
  // far outside a 64-bit integer, so it must be caught before a conversion, which would be
  // undefined behaviour in C++.
  for (const json& bad : {json(-1), json("43200000"), json(nullptr), json(kInf), json(1e300)})
    EXPECT_EQ(formatForecastTime(bad, *shanghai), "—") << bad.dump();
}

TEST_F(ForecastFormat, MinutesAndVersionIds) {
  // The largest unit that divides the minutes without a remainder is used: 2880 is 2d, 1500 is no
  // whole number of days but is 25h, and 1470 is neither (24.5 hours) and stays 1470m. Zero
  // divides by 1440 and so reads 0d, and the sign is kept for -60.
  const std::pair<std::int64_t, const char*> minutes[] = {
      {1440, "1d"},    {60, "1h"}, {1500, "25h"}, {2880, "2d"},  {45, "45m"},
      {1470, "1470m"}, {0, "0d"},  {10080, "7d"}, {2160, "36h"}, {-60, "-1h"}};
  for (const auto& [m, text] : minutes) EXPECT_EQ(formatMinutesShort(m), text) << m;
  EXPECT_EQ(shortVersionId("abcdefgh"), "abcdefgh");
  EXPECT_EQ(shortVersionId("abcdefghi"), "abcdefgh");
  EXPECT_EQ(shortVersionId(nullptr), "");
  // An id that arrives as a number is cut in its decimal text, not refused as the number
  // formatters refuse a text.
  EXPECT_EQ(shortVersionId(123456789), "12345678");
  // The limit of eight counts characters, not bytes. Each of these nine characters takes three
  // bytes in UTF-8, so a cut after eight bytes would land inside the third one and leave broken
  // text.
  EXPECT_EQ(shortVersionId("模型版本一二三四五"), "模型版本一二三四");
}

TEST_F(ForecastFormat, LabelTablesMatchExactlyAndFallBack) {
  const auto en = Language::English;
  EXPECT_EQ(forecastStatusLabel("MODEL_INCOMPATIBLE", en), "Invalid / incompatible model");
  // Matching is case-sensitive: lower-case "shadow" finds no row and gets the same fallback label
  // as null.
  EXPECT_EQ(forecastStatusLabel("shadow", en), "Not ready / insufficient evidence");
  EXPECT_EQ(forecastStatusLabel(nullptr, en), "Not ready / insufficient evidence");
  EXPECT_EQ(forecastStatusLabel("DISABLED", Language::SimplifiedChinese),
            "已停用 — 需要部署并审查模型");
  // This table falls back to a dash, not to a sentence. The capital L is enough to miss the row.
  EXPECT_EQ(modelFamilyLabel("Linear", en), "—");
  // Two keys share one label; comparing the two lookups keeps the test independent of the wording.
  EXPECT_EQ(modelFamilyLabel("weekly_context_boost", en), modelFamilyLabel("context_boost", en));
  EXPECT_EQ(reliabilityStatusLabel("INSUFFICIENT_EVIDENCE", en), "Insufficient evidence");
  EXPECT_EQ(reliabilityStatusLabel("SOMETHING_NEW", en), "Insufficient evidence");
  // A missing drift status reads as not checked, so that it cannot be taken for a result without
  // drift.
  EXPECT_EQ(driftStatusLabel(nullptr, en), "Not checked yet");
  EXPECT_EQ(forecastQualityLabel("GREAT", en), "Insufficient evidence");
  EXPECT_EQ(forecastQualityLabel("PROMISING", Language::Malay),
            "Bukti penyelidikan yang menjanjikan");
  EXPECT_EQ(registryEventLabel("PROMISING_LOST", en), "Lost PROMISING");
  // Event labels fall back to the raw type, unlike the status tables, so a new kind of event can
  // still be told apart in the list. Evidence checks do the same, as NEW_CHECK shows below.
  EXPECT_EQ(registryEventLabel("RETRAINED", en), "RETRAINED");
  EXPECT_EQ(evidenceCheckLabel("FOLD_STABILITY", Language::TraditionalChinese),
            "優於 Brier 基線的折數");
  EXPECT_EQ(evidenceCheckLabel("NEW_CHECK", en), "NEW_CHECK");
}

TEST_F(ForecastFormat, PriceRangeCellNotesAWidenedLegacyRange) {
  support::DecimalCommaLocale locale(scratch_ / "locales");
  // Wraps one calibration object into a record. The range text is handed in ready-made, so the
  // cases differ only in what the calibration adds to it.
  const auto cell = [](json calibration) {
    return priceRangeCell(json{{"range_calibration", calibration}}, "101.500 – 105.250",
                          Language::English);
  };
  // A factor of exactly 1 widens nothing, so the range stays without a note.
  EXPECT_EQ(cell({{"factor", 1.0}}).text, "101.500 – 105.250");
  const auto widened = cell({{"factor", 1.25}});
  EXPECT_EQ(widened.text, "101.500 – 105.250 (×1.25)");
  EXPECT_EQ(widened.accessibleLabel,
            "101.500 – 105.250. Range widened ×1.25 from recent live outcomes");
  // The factor takes two decimals, so 1.3 reads 1.30, with a dot even under this locale. An
  // explicit "legacy" behaves like the missing published_range above.
  EXPECT_EQ(cell({{"factor", 1.3}, {"published_range", "legacy"}}).text,
            "101.500 – 105.250 (×1.30)");
  // The same factor leaves no note once the published range is the calibrated one.
  EXPECT_EQ(cell({{"factor", 1.3}, {"published_range", "calibrated"}}).text, "101.500 – 105.250");
  EXPECT_EQ(cell({{"factor", "1.3"}}).text, "101.500 – 105.250");
  // Without a note the cell carries no accessibility label of its own.
  EXPECT_FALSE(cell({{"factor", "1.3"}}).accessibleLabel);
  // The threshold is already a percentage: 0.35 becomes 0.350%, whereas formatForecastPercent
  // would multiply by 100 and give 35.0%.
  EXPECT_EQ(meaningfulMoveCell(json{{"meaningful_move_threshold_pct", 0.35}}).text, "0.350%");
  EXPECT_EQ(meaningfulMoveCell(json{{"meaningful_move_threshold_pct", "0.35"}}).text, "—");
}

}  // namespace
