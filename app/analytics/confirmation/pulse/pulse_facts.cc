/*
 * Walks a reading's members once and sorts the known ones into typed fields, leaving the default
 * where a member is absent. Texts are copied or upper-cased on the way, while the two scores are
 * only pointed at during the walk and converted after it. The profile list is not read here: the
 * caller gets a pointer to it, valid as long as the reading itself.
 */
#include "analytics/confirmation/pulse/pulse_facts.h"

#include "analytics/confirmation/pulse/pulse_readings.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/values/value_text.h"

namespace confirmation {
namespace {

using nlohmann::json;
using namespace std::string_view_literals;

// Stands in for absent members, so the pointers below can be followed without a null check, even
// after pulseFactsOf has returned.
const json kNull;

// The text form of a value into `out`, without a copy in between for a text.
void assignText(std::string& out, const json& value) {
  if (value.is_string())
    out = value.get_ref<const std::string&>();
  else
    out = pulseTextOf(value);
}

// For members compared as fixed words: "Bullish" and "BULLISH" both end as "BULLISH", and null as
// an empty text.
void assignCode(std::string& out, const json& value) {
  out = value.is_string() ? common::asciiUpper(value.get_ref<const std::string&>())
                          : common::asciiUpper(pulseTextOf(value));
}

}  // namespace

std::string pulseTextOf(const json& value) {
  return value.is_null() ? std::string() : common::textOrJson(value);
}

PulseFacts pulseFactsOf(const json& reading, const json** details) {
  PulseFacts f;
  // Set before the object check, so the caller's pointer is usable even when the reading is no
  // object.
  if (details) *details = &kNull;
  if (!reading.is_object()) return f;
  const json* score = &kNull;
  const json* confidence = &kNull;
  for (auto it = reading.begin(); it != reading.end(); ++it) {
    const std::string_view key = it.key();
    const json& value = *it;
    // By length first: most keys are told apart without comparing a character.
    switch (key.size()) {
      // A key must stand under the case of its exact length: "macd_age_minutes" has 16 characters
      // and would never match under another.
      case 6:
        if (key == "symbol"sv) assignText(f.symbol, value);
        break;
      case 7:
        if (key == "kdj_tag"sv) f.kdj = values::valueText(value);
        if (key == "bbi_tag"sv) f.bbi = values::valueText(value);
        break;
      case 9:
        if (key == "timeframe"sv) assignText(f.timeframe, value);
        if (key == "alignment"sv) assignCode(f.alignment, value);
        break;
      case 13:
        if (key == "source_status"sv) assignCode(f.status, value);
        break;
      case 14:
        if (key == "macd_direction"sv) assignCode(f.macdDirection, value);
        break;
      case 15:
        if (key == "alignment_score"sv) score = &value;
        if (key == "profile_details"sv && details) *details = &value;
        break;
      case 16:
        if (key == "confidence_score"sv) confidence = &value;
        if (key == "technical_status"sv) assignText(f.technicalStatus, value);
        if (key == "macd_age_minutes"sv) f.macdAgeValue = common::asIntOrZero(value);
        if (key == "bullish_profiles"sv) f.bullishCount = common::asIntOrZero(value);
        if (key == "bearish_profiles"sv) f.bearishCount = common::asIntOrZero(value);
        break;
      case 19:
        if (key == "technical_direction"sv) assignText(f.technicalDirection, value);
        if (key == "scanner_age_minutes"sv) f.scannerAgeValue = common::asIntOrZero(value);
        break;
      case 20:
        // Left empty for anything but a number, so a missing delta stays distinct from a delta of
        // 0.
        if (key == "macd_histogram_delta"sv && value.is_number())
          f.histogramDelta = value.get<double>();
        break;
      case 21:
        if (key == "macd_signal_timestamp"sv) assignText(f.macdStamp, value);
        break;
      case 24:
        if (key == "scanner_signal_timestamp"sv) assignText(f.scannerStamp, value);
        break;
      default:
        break;
    }
  }
  // Derived after the walk, since the coin depends on the symbol and the members may come in any
  // order.
  f.coin = coinOfSymbol(f.symbol);
  f.scoreValue = common::asDoubleOrZero(*score);
  f.confidenceValue = common::asDoubleOrZero(*confidence);
  return f;
}

}  // namespace confirmation
