#pragma once
// One breakout episode of the feed as its card shows it: the coin and whether it links, the
// pills (timeframe, direction, lifecycle state) with their colours, the measurements in their
// order with their texts, the detection line and the confidence. Every text is plain text, as
// the server sent it or as formatted here; the card never reads it as markup. No GTK.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/colors/chart_colors.h"
#include "common/texts/language.h"

namespace scanner {

// "+1.23%", "-0.50%", "0.00%": the value read leniently (a non-number reads 0).
std::string signedPercentText(const nlohmann::json& value);
// "—" for null, else the value read leniently with `decimals` decimals.
std::string ratioText(const nlohmann::json& value, int decimals);
// "45m", "1h", "2h 5m", "1d", "1d 1h".
std::string episodeAgeText(std::int64_t minutes);

struct BreakoutMetric {
  std::string key;  // the episode's key it shows
  std::string label;
  std::string value;
};

struct BreakoutEpisodePlan {
  std::string symbol;
  std::string name;            // the symbol cleaned by displayText
  bool tappable = false;       // an empty coin links nowhere
  std::string timeframe;       // its pill; empty: none
  bool isLong = false;         // exactly "LONG"
  std::string directionLabel;  // empty: no pill
  std::string state;           // upper-cased; "PENDING" when absent
  std::string stateLabel;
  common::Argb directionColour = 0;
  common::Argb stateColour = 0;
  std::vector<BreakoutMetric> metrics;
  std::string detectedLine;  // "Detected at: " and the server's text, or the dash
  std::string confidenceText;
};

BreakoutEpisodePlan breakoutEpisodePlan(const nlohmann::json& episode, ::texts::Language language,
                                        const common::ColorSet& colours);

}  // namespace scanner
