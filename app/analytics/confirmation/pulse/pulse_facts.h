#pragma once
// The members of one Market Pulse reading that the summary and the heat map read, found in one
// walk over the object and kept as typed values: a full answer has thousands of readings, and
// looking each member up by name again for every use costs a redraw more than its budget.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace confirmation {

// One entry of a reading's profile list.
struct PulseProfileDetail {
  std::string profile;
  std::string status;  // upper-cased
  std::string direction;
  double histogram = 0;
  double histogramDelta = 0;
  bool operator==(const PulseProfileDetail&) const = default;
};

// One reading as a typed row, read once from the answer on a worker: the summary, the heat map
// and the tooltips read these, never the answer's members. A member of another type than its
// own reads as its default (a text member in its text form, as the answer's other texts are).
struct PulseFacts {
  std::string symbol, timeframe, coin;              // as text; the coin is coinOfSymbol
  std::string status, alignment, macdDirection;     // upper-cased
  std::string technicalStatus, technicalDirection;  // as text
  std::string kdj, bbi;                             // the tags as text (values::valueText)
  std::string scannerStamp, macdStamp;              // as text; "" for none
  std::optional<double> histogramDelta;             // a number only
  double scoreValue = 0, confidenceValue = 0;       // asDoubleOrZero
  std::int64_t bullishCount = 0, bearishCount = 0, scannerAgeValue = 0, macdAgeValue = 0;
  // pulseProfileDetails of the reading, in the answer's configured order.
  std::vector<PulseProfileDetail> profiles;
  bool profilesRead = false;
};

// The facts of every reading of an answer, in answer order, their profile lists read: made once
// per answer on a worker, as reading thousands of profile texts costs a redraw more than its
// budget.
using PulseAnswerFacts = std::shared_ptr<const std::vector<PulseFacts>>;

// An answer as its typed rows: the readings and the answer's own members the views use.
struct PulseRows {
  PulseAnswerFacts readings;              // never null
  std::vector<std::string> macdProfiles;  // the configured profiles (`macd_profiles`)
  std::vector<std::string> timeframes;    // the answer's own `timeframes`
  std::size_t summaryTopLimit = 10;       // `summary_top_limit`: a number above 0, else 10
  std::string lastUpdated;                // `last_updated` as text; "" for none
};

// The facts of a reading object (of anything else: all empty), its profiles not read; `details`,
// when given, is pointed at the reading's `profile_details` (null when absent).
PulseFacts pulseFactsOf(const nlohmann::json& reading, const nlohmann::json** details = nullptr);

// A value as text: "" for null, a text as it stands, anything else in JSON form.
std::string pulseTextOf(const nlohmann::json& value);

}  // namespace confirmation
