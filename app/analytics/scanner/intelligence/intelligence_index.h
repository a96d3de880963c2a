#pragma once
// What the row selection reads of an answer, read once per answer on the worker that decoded
// it: every redraw filters and orders thousands of leaderboard rows and rotation cells, and
// looking their members up each time costs the main loop more than a frame.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace scanner {

struct LeaderEntry {
  const nlohmann::json* row = nullptr;
  std::string symbol;  // the text form; empty when absent
  bool hasSymbol = false;
  std::string direction;                                                       // as the row has it
  double confidence = 0, stability = 0, breakoutKey = 0, confirmedKey = 0;     // asDoubleOrZero
  std::int64_t early = 0, watch = 0, breakout = 0, confirmed = 0, failed = 0;  // asIntOrZero
};

struct RotationEntry {
  const nlohmann::json* row = nullptr;
  std::string symbol;
  bool hasSymbol = false;
};

struct IntelligenceIndex {
  const nlohmann::json* source = nullptr;  // the answer read; the entries point into it
  std::vector<LeaderEntry> leaders;        // the object rows of `leaderboard`, in order
  std::vector<RotationEntry> rotation;     // the object cells of `rotation`, in order
};

LeaderEntry leaderEntryOf(const nlohmann::json& row);
IntelligenceIndex indexIntelligenceAnswer(const nlohmann::json& answer);

// An answer with its index, as a load hands it over.
struct IntelligenceAnswer {
  nlohmann::json object;
  IntelligenceIndex index;
};

// Held so that letting the last reference go on the main loop frees it on a worker.
std::shared_ptr<IntelligenceAnswer> holdIntelligenceAnswer(nlohmann::json&& object);
// The worker's half: every list cut (cutIntelligenceLists), then indexed.
void prepareIntelligenceAnswer(IntelligenceAnswer& answer);

}  // namespace scanner
