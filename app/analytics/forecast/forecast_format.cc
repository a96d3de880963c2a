/*
 * Turns the JSON values of forecast records into the texts and metric cells that the panels show.
 * Number formatters first pass through finiteNumber, so missing, non-numeric and non-finite values
 * become kMissingValue, and then through fixed or roundedExponent, which write without the process
 * locale. Code labels go through constant tables searched by rowOf; what an unknown code becomes
 * depends on the label: a fallback text, kMissingValue or the code itself. The cell builders at
 * the end combine these formatters with placeholder texts. Nothing here keeps state between calls.
 */
#include "analytics/forecast/forecast_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "analytics/forecast/forecast_texts.h"
#include "common/json_fields.h"
#include "common/texts/placeholder_format.h"

namespace forecast {
namespace {

namespace ft = forecast::texts;

// std::to_chars writes the C locale's form, never the process locale's.
std::string fixed(double value, int decimals) {
  // Room for the largest double's 309 digits (written into, never read before).
  std::array<char, 400> buffer;
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::fixed, decimals);
  // Too many decimals for the buffer end here as the missing mark, not as a cut number.
  if (error != std::errc{}) return std::string(kMissingValue);
  std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
  // A negative value that rounds to zero reads without its sign.
  if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string_view::npos)
    text.remove_prefix(1);
  return std::string(text);
}

// The decimal exponent of the value once rounded to `significant` digits, read back from its
// scientific form. Rounding can carry into the next power of ten: 0.99996 at four digits is
// written 1.000e+00 and gives 0, where the unrounded value would give -1. Zero gives 0.
int roundedExponent(double value, int significant) {
  std::array<char, 64> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::scientific, significant - 1);
  if (error != std::errc{}) return 0;
  const std::string_view text(buffer.data(), end);
  const auto e = text.find('e');
  int exponent = 0;
  const char* first = text.data() + e + 1;
  // std::from_chars accepts a minus sign but no plus; without this skip "+02" would fail to parse
  // and leave the exponent at 0.
  if (*first == '+') ++first;
  std::from_chars(first, text.data() + text.size(), exponent);
  return exponent;
}

// N has to equal the number of rows listed. Too small does not compile; too large leaves trailing
// entries with an empty name and a null row.
template <std::size_t N>
using LabelRows = std::array<std::pair<std::string_view, const ft::TextRow*>, N>;

// The row of an exactly matching text code; none for other codes and other values.
template <std::size_t N>
const ft::TextRow* rowOf(const nlohmann::json& code, const LabelRows<N>& rows) {
  // get_ref throws on a value of another type, so non-text codes have to leave before it.
  if (!code.is_string()) return nullptr;
  const auto& text = code.get_ref<const std::string&>();
  // The first match wins and case counts, so "shadow" does not find "SHADOW".
  for (const auto& [name, row] : rows)
    if (name == text) return row;
  return nullptr;
}

template <std::size_t N>
std::string_view lookup(const nlohmann::json& code, const LabelRows<N>& rows,
                        const ft::TextRow& fallback, Language language) {
  const auto* row = rowOf(code, rows);
  return (row ? *row : fallback).form(language);
}

// Unknown codes read as themselves.
template <std::size_t N>
std::string lookupOrCode(const nlohmann::json& code, const LabelRows<N>& rows, Language language) {
  if (const auto* row = rowOf(code, rows)) return std::string(row->form(language));
  if (code.is_string()) return code.get<std::string>();
  // Null reads as empty text, not as the word null; other non-text values show their JSON form,
  // such as 7 or true.
  return code.is_null() ? std::string() : code.dump();
}

// Keeps just the last two digits, so 7 gives "07" and 123 gives "23". The value must not be
// negative, or the characters fall outside the digits.
std::string twoDigits(int value) {
  return std::string{static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
  // The year is counted from March, which puts the leap day at its end; January and February
  // belong to the year before.
  y -= m <= 2;
  // Integer division truncates toward zero, so negative years are shifted by 399 to land in the
  // right 400-year era.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = y - era * 400;
  const auto doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const auto doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01. For 1970-01-01
  // the year becomes 1969, so era is 4, yoe 369, doy 306 and doe 135080; 584388 + 135080 - 719468
  // = 0.
  return era * 146097 + doe - 719468;
}

}  // namespace

// The shared gate for numbers: a numeric text such as "1.5" or a boolean gives none. Integers are
// converted to double, so those beyond 2^53 can lose their last digits.
std::optional<double> finiteNumber(const nlohmann::json& value) {
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  if (!std::isfinite(number)) return std::nullopt;
  return number;
}

std::string formatForecastNumber(const nlohmann::json& value) {
  const auto number = finiteNumber(value);
  return number ? fixed(*number, 3) : std::string(kMissingValue);
}

// Takes a fraction, not a percentage: 0.0244 gives "2.4%". A tiny negative such as -0.0004 gives
// "0.0%", since fixed drops the sign of a rounded zero.
std::string formatForecastPercent(const nlohmann::json& value) {
  const auto number = finiteNumber(value);
  if (!number) return std::string(kMissingValue);
  auto text = fixed(*number * 100.0, 1);
  text += '%';
  return text;
}

std::string formatForecastPrice(const nlohmann::json& value) {
  const auto number = finiteNumber(value);
  if (!number) return std::string(kMissingValue);
  // From 1 upwards three decimals are enough; below 1 they would hide most of a small price, so
  // the decimals follow its size.
  if (std::abs(*number) >= 1) return fixed(*number, 3);
  if (*number == 0) return "0.000";
  // Four significant digits; the exponent after rounding decides the decimals.
  const int exponent = roundedExponent(*number, 4);
  // Below this the fixed form would be mostly zeros, so 0.00000012 is written 1.200e-07. An
  // exponent of -6 still prints in fixed form, with nine decimals.
  if (exponent < -6) {
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), *number,
                                            std::chars_format::scientific, 3);
    return error == std::errc{} ? std::string(buffer.data(), end) : std::string(kMissingValue);
  }
  // The exponent is negative or 0 here: 0.012346 rounds to 1.235e-02, so 3 + 2 = 5 decimals give
  // "0.01235". With 0.99996 the exponent is 0 and the text "1.000".
  return fixed(*number, 3 - exponent);
}

// Digits before the point are never rounded away, because the decimals stop at 0: 123.456 at four
// digits gives "123.5", but 12345 at three stays "12345". The value should be finite, as it does
// not pass through finiteNumber.
std::string formatSignificant(double value, int digits) {
  return fixed(value, std::max(0, digits - 1 - roundedExponent(value, digits)));
}

// Takes milliseconds since 1970 and writes the zone's wall time with its UTC offset, as in
// "1970-01-01 05:30:00 +05:30" for 0 in a zone five and a half hours ahead.
std::string formatForecastTime(const nlohmann::json& value, const common::TimeZoneLocation& zone) {
  const auto number = finiteNumber(value);
  // Beyond ±9.2e15 ms no calendar year fits anyway; the bound keeps the cast defined.
  if (!number || *number < 0 || *number > 9.0e15) return std::string(kMissingValue);
  const auto milliseconds = static_cast<std::int64_t>(*number);
  // Negative times have already left, so this division rounds down; the milliseconds are dropped.
  const std::int64_t seconds = milliseconds / 1000;
  const auto wall = zone.wallClockAt(seconds);
  if (!wall) return std::string(kMissingValue);
  // Reading the wall clock as if it were UTC and subtracting the real instant leaves the zone's
  // offset at that moment, daylight saving included. A wall time of 05:30 at instant 0 gives 19800
  // seconds, or 330 minutes.
  const std::int64_t wallSeconds = daysFromCivil(wall->year, wall->month, wall->day) * 86400 +
                                   wall->hour * 3600 + wall->minute * 60 + wall->second;
  const std::int64_t offsetMinutes = (wallSeconds - seconds) / 60;
  // The sign is written separately, because twoDigits needs non-negative values and an offset of
  // -30 minutes has 0 hours to carry it.
  const auto magnitude = static_cast<int>(offsetMinutes < 0 ? -offsetMinutes : offsetMinutes);
  std::string text = std::to_string(wall->year);
  while (text.size() < 4) text.insert(text.begin(), '0');
  text += "-" + twoDigits(wall->month) + "-" + twoDigits(wall->day) + " " + twoDigits(wall->hour) +
          ":" + twoDigits(wall->minute) + ":" + twoDigits(wall->second) + " " +
          (offsetMinutes < 0 ? "-" : "+") + twoDigits(magnitude / 60) + ":" +
          twoDigits(magnitude % 60);
  return text;
}

// The largest unit that divides evenly wins, so days are tested before hours: 2880 gives "2d",
// 1500 gives "25h" and 90 stays "90m". Zero divides by everything and reads "0d".
std::string formatMinutesShort(std::int64_t minutes) {
  const auto euclid = [](std::int64_t a, std::int64_t b) { return ((a % b) + b) % b; };
  if (euclid(minutes, 1440) == 0) return std::to_string(minutes / 1440) + "d";
  if (euclid(minutes, 60) == 0) return std::to_string(minutes / 60) + "h";
  return std::to_string(minutes) + "m";
}

// At most the first eight characters, with no mark to show the cut; null gives an empty text
// instead of the missing mark.
std::string shortVersionId(const nlohmann::json& value) {
  std::string text = value.is_null() ? std::string() : common::textOrJson(value);
  // Whole UTF-8 characters: a continuation byte never ends the cut.
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    // The test is true at the first byte of the ninth character, so the cut falls just before it
    // and a text of exactly eight is returned whole.
    if (characters++ == 8) return text.substr(0, i);
  }
  return text;
}

// The ellipsis comes on top of the limit: "abcdef" cut to 3 becomes "abc…", while "abc" is
// returned unchanged.
std::string cutToCharacters(std::string text, std::size_t characters) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (seen++ == characters) return text.substr(0, i) + "…";
  }
  return text;
}

// Halves are rounded away from zero before printing, so 2.5 gives "3"; printing it directly with
// no decimals would give "2", as to_chars settles exact ties to even.
std::string formatForecastCount(const nlohmann::json& value) {
  const auto number = finiteNumber(value);
  if (!number) return std::string(kMissingValue);
  // Fixed form with no decimals never overflows: 1e300 prints its 301 digits.
  return fixed(std::round(*number), 0);
}

// Shows a value without imposing a number of decimals; only the missing mark and integers bypass
// the length limit.
std::string formatAsSent(const nlohmann::json& value) {
  if (value.is_null()) return std::string(kMissingValue);
  // Whole numbers, most of what is shown as sent, skip the JSON writer (never near the cut).
  if (value.is_number_unsigned()) return std::to_string(value.get<std::uint64_t>());
  // This test also holds for unsigned values, so the unsigned branch must come first:
  // 18446744073709551615 read as int64_t would turn into -1.
  if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
  std::string text;
  if (value.is_number_float()) {
    const double number = value.get<double>();
    // Whole floats lose the ".0" the JSON writer adds, so 2.0 reads "2" and 2.5 stays "2.5". From
    // 1e15 upwards the writer's own form is kept, which avoids long runs of digits.
    text = std::isfinite(number) && number == std::round(number) && std::abs(number) < 1e15
               ? fixed(number, 0)
               : value.dump();
  } else {
    text = common::textOrJson(value);
  }
  return cutToCharacters(std::move(text), kMaxSentValueCharacters);
}

// Null, non-text and unknown codes read as not ready. MODEL_INVALID and MODEL_INCOMPATIBLE share
// one text on purpose of the table, so the label alone does not tell them apart.
std::string_view forecastStatusLabel(const nlohmann::json& code, Language language) {
  static constexpr LabelRows<13> kRows{{
      {"SHADOW", &ft::kStatusShadow},
      {"DISABLED", &ft::kStatusDisabled},
      {"STALE_DATA", &ft::kStatusStaleData},
      {"MODEL_MISSING", &ft::kStatusModelMissing},
      {"V2_MODEL_PENDING", &ft::kStatusV2Pending},
      {"OUT_OF_DISTRIBUTION", &ft::kStatusOutOfDistribution},
      {"MODEL_EXPIRED", &ft::kStatusModelExpired},
      {"UNCALIBRATED", &ft::kStatusUncalibrated},
      {"LEVEL_ALREADY_REACHED", &ft::kStatusLevelReached},
      {"INSUFFICIENT_ANALOGUES", &ft::kStatusFewAnalogues},
      {"MODEL_INVALID", &ft::kStatusModelInvalid},
      {"MODEL_INCOMPATIBLE", &ft::kStatusModelInvalid},
      {"INSUFFICIENT_HISTORY", &ft::kStatusShortHistory},
  }};
  return lookup(code, kRows, ft::kStatusNotReady, language);
}

std::string_view forecastQualityLabel(const nlohmann::json& code, Language language) {
  static constexpr LabelRows<2> kRows{{
      {"PROMISING", &ft::kQualityPromising},
      {"NO_EDGE", &ft::kQualityNoEdge},
  }};
  return lookup(code, kRows, ft::kQualityInsufficient, language);
}

// Unlike the status labels, an unknown family gives the missing mark, which is the same in every
// language. Both context boosts share one name.
std::string_view modelFamilyLabel(const nlohmann::json& code, Language language) {
  static constexpr LabelRows<13> kRows{{
      {"benchmark", &ft::kFamilyBenchmark},
      {"boosted_stumps", &ft::kFamilyBoostedStumps},
      {"context_boost", &ft::kFamilyContextBoost},
      {"weekly_context_boost", &ft::kFamilyContextBoost},
      {"market_boost", &ft::kFamilyMarketBoost},
      {"scanner_boost", &ft::kFamilyScannerBoost},
      {"flow_boost", &ft::kFamilyFlowBoost},
      {"derivatives_boost", &ft::kFamilyDerivativesBoost},
      {"pooled_linear", &ft::kFamilyPooledLinear},
      {"pooled_boost", &ft::kFamilyPooledBoost},
      {"quadratic", &ft::kFamilyQuadratic},
      {"linear", &ft::kFamilyLinear},
      {"robust_linear", &ft::kFamilyRobustLinear},
  }};
  const auto* row = rowOf(code, kRows);
  return row ? row->form(language) : kMissingValue;
}

// An unlisted code gets the same insufficient text that forecastQualityLabel falls back to.
std::string_view reliabilityStatusLabel(const nlohmann::json& code, Language language) {
  static constexpr LabelRows<10> kRows{{
      {"PAPER_MONITORING_SUPPORTED", &ft::kReliabilityPaperSupported},
      {"POLICY_SUPPORTED_VERSION_PENDING", &ft::kReliabilityVersionPending},
      {"MEASURED_IMPROVEMENT", &ft::kReliabilityMeasured},
      {"RESEARCH_CHECKS_FAILED", &ft::kReliabilityChecksFailed},
      {"NO_DEMONSTRATED_IMPROVEMENT", &ft::kReliabilityNoImprovement},
      {"RECENT_UNDERPERFORMANCE", &ft::kReliabilityUnderperformance},
      {"INCOMPLETE_EVIDENCE", &ft::kReliabilityIncomplete},
      {"UNFAMILIAR_CONDITIONS", &ft::kReliabilityUnfamiliar},
      {"PROBABILITY_BAND_UNSUPPORTED", &ft::kReliabilityBandUnsupported},
      {"OBSERVATIONAL_PAPER_IMPROVEMENT", &ft::kReliabilityObservational},
  }};
  return lookup(code, kRows, ft::kQualityInsufficient, language);
}

std::string_view driftStatusLabel(const nlohmann::json& code, Language language) {
  static constexpr LabelRows<5> kRows{{
      {"OK", &ft::kDriftOk},
      {"INPUT_SHIFT", &ft::kDriftInputShift},
      {"INPUT_DRIFT", &ft::kDriftInput},
      {"PERFORMANCE_DRIFT", &ft::kDriftPerformance},
      {"INSUFFICIENT_DATA", &ft::kDriftInsufficient},
  }};
  return lookup(code, kRows, ft::kDriftNotChecked, language);
}

// Returns an owned string, unlike the labels with a fixed fallback, because an unknown event is
// shown as its own code and that text has to be built.
std::string registryEventLabel(const nlohmann::json& code, Language language) {
  static constexpr LabelRows<4> kRows{{
      {"PROMISING_GAINED", &ft::kEventPromisingGained},
      {"PROMISING_LOST", &ft::kEventPromisingLost},
      {"DRIFT_DETECTED", &ft::kEventDriftDetected},
      {"DRIFT_CLEARED", &ft::kEventDriftCleared},
  }};
  return lookupOrCode(code, kRows, language);
}

// An unknown check stays visible as its code, so a newly sent one still appears, untranslated.
std::string evidenceCheckLabel(const nlohmann::json& code, Language language) {
  static constexpr LabelRows<15> kRows{{
      {"HELDOUT_SAMPLES", &ft::kCheckHeldoutSamples},
      {"FOLD_SAMPLES", &ft::kCheckFoldSamples},
      {"WALK_FORWARD_SKILL", &ft::kCheckWalkForward},
      {"HELDOUT_BRIER_SKILL", &ft::kCheckBrierSkill},
      {"HELDOUT_MAE_SKILL", &ft::kCheckMaeSkill},
      {"FOLD_STABILITY", &ft::kCheckFoldStability},
      {"INTERVAL_COVERAGE", &ft::kCheckIntervalCoverage},
      {"HELDOUT_OOD", &ft::kCheckHeldoutOod},
      {"CALIBRATION_ERROR", &ft::kCheckCalibrationError},
      {"ADVANTAGE_INTERVAL", &ft::kCheckAdvantageInterval},
      {"TRAINING_SAMPLES", &ft::kCheckTrainingSamples},
      {"CALIBRATION_SAMPLES", &ft::kCheckCalibrationSamples},
      {"HELDOUT_INTERVAL_CONFIDENCE", &ft::kCheckIntervalConfidence},
      {"HELDOUT_BRIER_INTERVAL", &ft::kCheckBrierInterval},
      {"HELDOUT_MAE_INTERVAL", &ft::kCheckMaeInterval},
  }};
  return lookupOrCode(code, kRows, language);
}

// Adds the widening factor to a range only when the record's calibration has a factor above 1 and
// its published range is null or "legacy". Otherwise the plain cell is returned with rangeText
// untouched. A factor of 1.25 appends " (×1.25)".
ForecastMetricCell priceRangeCell(const nlohmann::json& record, std::string_view rangeText,
                                  Language language, bool bold) {
  ForecastMetricCell cell = plainCell(std::string(rangeText), std::nullopt, bold);
  const auto& calibration = common::memberOrNull(record, "range_calibration");
  if (!calibration.is_object()) return cell;
  const auto factor = finiteNumber(common::memberOrNull(calibration, "factor"));
  const auto& published = common::memberOrNull(calibration, "published_range");
  const bool legacy = published.is_null() || (published.is_string() && published == "legacy");
  if (!factor || *factor <= 1 || !calibration.contains("factor") || !legacy) return cell;
  const std::string factorText = fixed(*factor, 2);
  cell.text += " (×" + factorText + ")";
  // The leading :: is needed: inside this namespace a bare texts would find forecast::texts, which
  // holds the label rows, not the placeholder helpers.
  const ::texts::TextParam params[] = {{"factor", factorText}};
  // The accessible label starts again from rangeText, so the "(×1.25)" suffix is replaced by the
  // sentence that explains it.
  cell.accessibleLabel = std::string(rangeText) + ". " +
                         ::texts::fillPlaceholders(ft::kRangeWidened.form(language), params);
  return cell;
}

ForecastMetricCell meaningfulMoveCell(const nlohmann::json& record) {
  const auto& threshold = common::memberOrNull(record, "meaningful_move_threshold_pct");
  // Tested before formatting, so that a missing threshold does not show as the missing mark
  // followed by a percent sign.
  if (!finiteNumber(threshold)) return plainCell(std::string(kMissingValue));
  // The threshold is already in percent, so it is not multiplied by 100 as formatForecastPercent
  // would do: 1.5 gives "1.500%".
  return plainCell(formatForecastNumber(threshold) + "%");
}

}  // namespace forecast
