#include "analytics/confirmation/pulse/pulse_facts.h"

#include "analytics/confirmation/pulse/pulse_readings.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"

namespace confirmation {
namespace {

using nlohmann::json;
using namespace std::string_view_literals;

const json kNull;

// The text form of a value into `out`, without a copy in between for a text.
void assignText(std::string& out, const json& value) {
  if (value.is_string())
    out = value.get_ref<const std::string&>();
  else
    out = pulseTextOf(value);
}

void assignCode(std::string& out, const json& value) {
  out = value.is_string() ? common::asciiUpper(value.get_ref<const std::string&>())
                          : common::asciiUpper(pulseTextOf(value));
}

}  // namespace

std::string pulseTextOf(const json& value) {
  return value.is_null() ? std::string() : common::textOrJson(value);
}

PulseFacts pulseFactsOf(const json& reading) {
  PulseFacts f;
  for (auto* member : {&f.score, &f.confidence, &f.bullishProfiles, &f.bearishProfiles,
                       &f.histogramDelta, &f.technicalStatus, &f.technicalDirection, &f.kdj, &f.bbi,
                       &f.scannerStamp, &f.scannerAge, &f.macdStamp, &f.macdAge, &f.details})
    *member = &kNull;
  f.reading = &reading;
  if (!reading.is_object()) return f;
  for (auto it = reading.begin(); it != reading.end(); ++it) {
    const std::string_view key = it.key();
    const json& value = *it;
    // By length first: most keys are told apart without comparing a character.
    switch (key.size()) {
      case 6:
        if (key == "symbol"sv) assignText(f.symbol, value);
        break;
      case 7:
        if (key == "kdj_tag"sv) f.kdj = &value;
        if (key == "bbi_tag"sv) f.bbi = &value;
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
        if (key == "alignment_score"sv) f.score = &value;
        if (key == "profile_details"sv) f.details = &value;
        break;
      case 16:
        if (key == "confidence_score"sv) f.confidence = &value;
        if (key == "technical_status"sv) f.technicalStatus = &value;
        if (key == "macd_age_minutes"sv) f.macdAge = &value;
        if (key == "bullish_profiles"sv) f.bullishProfiles = &value;
        if (key == "bearish_profiles"sv) f.bearishProfiles = &value;
        break;
      case 19:
        if (key == "technical_direction"sv) f.technicalDirection = &value;
        if (key == "scanner_age_minutes"sv) f.scannerAge = &value;
        break;
      case 20:
        if (key == "macd_histogram_delta"sv) f.histogramDelta = &value;
        break;
      case 21:
        if (key == "macd_signal_timestamp"sv) f.macdStamp = &value;
        break;
      case 24:
        if (key == "scanner_signal_timestamp"sv) f.scannerStamp = &value;
        break;
      default:
        break;
    }
  }
  f.coin = coinOfSymbol(f.symbol);
  f.scoreValue = common::asDoubleOrZero(*f.score);
  f.confidenceValue = common::asDoubleOrZero(*f.confidence);
  f.bullishCount = common::asIntOrZero(*f.bullishProfiles);
  f.bearishCount = common::asIntOrZero(*f.bearishProfiles);
  f.scannerAgeValue = common::asIntOrZero(*f.scannerAge);
  f.macdAgeValue = common::asIntOrZero(*f.macdAge);
  return f;
}

}  // namespace confirmation
