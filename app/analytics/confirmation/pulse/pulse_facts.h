#pragma once
// The members of one Market Pulse reading that the summary and the heat map read, found in one
// walk over the object: a full answer has thousands of readings, and looking each member up by
// name again for every use costs a redraw more than its budget.

#include <cstdint>
#include <memory>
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

struct PulseFacts {
  const nlohmann::json* reading = nullptr;
  std::string symbol, timeframe, coin;           // as text; the coin is coinOfSymbol
  std::string status, alignment, macdDirection;  // upper-cased
  const nlohmann::json* score = nullptr;         // never null: absent members point at null
  const nlohmann::json* confidence = nullptr;
  const nlohmann::json* bullishProfiles = nullptr;
  const nlohmann::json* bearishProfiles = nullptr;
  const nlohmann::json* histogramDelta = nullptr;
  const nlohmann::json* technicalStatus = nullptr;
  const nlohmann::json* technicalDirection = nullptr;
  const nlohmann::json* kdj = nullptr;
  const nlohmann::json* bbi = nullptr;
  const nlohmann::json* scannerStamp = nullptr;
  const nlohmann::json* scannerAge = nullptr;
  const nlohmann::json* macdStamp = nullptr;
  const nlohmann::json* macdAge = nullptr;
  const nlohmann::json* details = nullptr;
  // The figures as the readers take them (asDoubleOrZero, asIntOrZero), read while the walk has
  // the object at hand: going back to it for every use costs a cache miss each.
  double scoreValue = 0, confidenceValue = 0;
  std::int64_t bullishCount = 0, bearishCount = 0, scannerAgeValue = 0, macdAgeValue = 0;
  // pulseProfileDetails of the reading, when read once with the answer (pulseAnswerFacts).
  std::vector<PulseProfileDetail> profiles;
  bool profilesRead = false;
};

// The facts of every reading of an answer, in answer order, their profile lists read: made once
// per answer on a worker, as reading thousands of profile texts costs a redraw more than its
// budget. They point into the answer: valid while it lives unchanged.
using PulseAnswerFacts = std::shared_ptr<const std::vector<PulseFacts>>;

// The facts of a reading object (of anything else: all empty).
PulseFacts pulseFactsOf(const nlohmann::json& reading);

// A value as text: "" for null, a text as it stands, anything else in JSON form.
std::string pulseTextOf(const nlohmann::json& value);

}  // namespace confirmation
