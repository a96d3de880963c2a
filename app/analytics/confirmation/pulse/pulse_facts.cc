#include "analytics/confirmation/pulse/pulse_facts.h"

#include "analytics/confirmation/pulse/pulse_readings.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"

namespace confirmation {
namespace {

using nlohmann::json;

const json kNull;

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
    const std::string& key = it.key();
    const json& value = *it;
    // By length first: most keys are told apart without comparing a character.
    switch (key.size()) {
      case 6:
        if (key == "symbol") f.symbol = pulseTextOf(value);
        break;
      case 7:
        if (key == "kdj_tag") f.kdj = &value;
        if (key == "bbi_tag") f.bbi = &value;
        break;
      case 9:
        if (key == "timeframe") f.timeframe = pulseTextOf(value);
        if (key == "alignment") f.alignment = common::asciiUpper(pulseTextOf(value));
        break;
      case 13:
        if (key == "source_status") f.status = common::asciiUpper(pulseTextOf(value));
        break;
      case 14:
        if (key == "macd_direction") f.macdDirection = common::asciiUpper(pulseTextOf(value));
        break;
      case 15:
        if (key == "alignment_score") f.score = &value;
        if (key == "profile_details") f.details = &value;
        break;
      case 16:
        if (key == "confidence_score") f.confidence = &value;
        if (key == "technical_status") f.technicalStatus = &value;
        if (key == "macd_age_minutes") f.macdAge = &value;
        if (key == "bullish_profiles") f.bullishProfiles = &value;
        if (key == "bearish_profiles") f.bearishProfiles = &value;
        break;
      case 19:
        if (key == "technical_direction") f.technicalDirection = &value;
        if (key == "scanner_age_minutes") f.scannerAge = &value;
        break;
      case 20:
        if (key == "macd_histogram_delta") f.histogramDelta = &value;
        break;
      case 21:
        if (key == "macd_signal_timestamp") f.macdStamp = &value;
        break;
      case 24:
        if (key == "scanner_signal_timestamp") f.scannerStamp = &value;
        break;
      default:
        break;
    }
  }
  f.coin = coinOfSymbol(f.symbol);
  return f;
}

}  // namespace confirmation
