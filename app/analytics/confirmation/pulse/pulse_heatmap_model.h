#pragma once
// Market Pulse's heat map as plain values: the coins of the answer, the tiles of each coin and
// timeframe with their classification, texts and tooltip, for the all-coins form and for one
// coin. Rebuilt on every build from the answer's typed rows (read once, on a worker, when it
// arrived), in time linear in their number. A selected coin the
// answer lacks is shown as all coins without touching the card's coin, so nothing stores "ALL"
// over the member's choice. Outside text is bounded: a `profile_details` text above 64 KiB is
// not read, and a reading lists at most 32 profiles.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/confirmation/pulse/pulse_facts.h"
#include "analytics/confirmation/pulse/pulse_readings.h"
#include "common/texts/language.h"

namespace confirmation {

inline constexpr std::size_t kMaxProfileDetailsText = 64 * 1024;
inline constexpr std::size_t kMaxProfileDetails = 32;

// The coins of an answer's rows and what the filter leaves visible, with the answer's own
// members the builders read.
struct PulseHeatmapIndex {
  std::map<std::string, std::string> coinMap;  // coin to its first symbol
  std::vector<std::string> coins;              // ascending by text
  std::vector<std::string> timeframes;         // pulseTimeframes of all readings
  PulseAnswerFacts facts;                      // of each reading, in answer order; never null
  std::vector<std::string> macdProfiles;       // the configured profiles
  std::size_t summaryTopLimit = 10;
  const std::vector<PulseFacts>& readings() const { return *facts; }
};
// The facts of the answer's readings (pulseReadings), their profiles read.
PulseAnswerFacts pulseAnswerFacts(const nlohmann::json* answer);
// The answer as typed rows (its readings' facts read here when none are given); on a worker.
PulseRows readPulseRows(const nlohmann::json* answer, PulseAnswerFacts facts = {});
// Built once per answer and build: the summary's sides read it too.
PulseHeatmapIndex pulseHeatmapIndex(const PulseRows& rows);
PulseHeatmapIndex pulseHeatmapIndex(const nlohmann::json* answer, PulseAnswerFacts facts = {});
// The first reading's symbol whose coin is `coin`, else the coin itself.
std::string pulseSymbolForCoin(const PulseHeatmapIndex& index, std::string_view coin);

// The coin the heat map shows: the selected one when the answer holds it, else "ALL".
std::string pulseHeatmapCoin(const PulseHeatmapIndex& index, std::string_view selectedCoin);
// All coins under "ALL"; else the coins with a reading passing the filter. Ascending.
std::vector<std::string> pulseVisibleCoins(const PulseHeatmapIndex& index,
                                           std::string_view alignment);

// The filter block's subtitle parts: "All" for "ALL", else the coin; "All" for "ALL", else
// the direction word of the filter (MIXED and CONFLICT as stored).
std::string pulseCoinLabel(std::string_view shownCoin, texts::Language language);
std::string pulseAlignmentLabel(std::string_view alignment, texts::Language language);

// The reading's profiles in configured order (unconfigured ones after, by name), each
// configured profile the details lack completed as MISSING; empty when the details are no list.
std::vector<PulseProfileDetail> pulseProfileDetails(const nlohmann::json& reading,
                                                    const std::vector<std::string>& configured);

// A histogram figure: "0", 3 decimals from a magnitude of 1, else 3 significant digits.
std::string pulseProfileNumber(double value);

// The tooltip's lines joined by "\n".
std::string pulseTileTooltip(const nlohmann::json* reading, std::string_view coin,
                             std::string_view timeframe, std::string_view statusLabel,
                             const std::vector<std::string>& configured, texts::Language language);

// A label ending in " ▲" or " ▼" split for drawing the arrow in the rising or falling colour.
struct PulseTileLabel {
  std::string text;                    // the label without the arrow (all of it without one)
  std::optional<std::string> arrow;    // "▲" or "▼"
  std::optional<PulseTone> arrowTone;  // Up or Down
  bool operator==(const PulseTileLabel&) const = default;
};
PulseTileLabel pulseTileLabel(std::string_view label);

struct PulseTile {
  std::string coin;
  std::string timeframe;
  std::string symbol;  // of the reading, else the coin: what a single-coin tap opens
  bool hasReading = false;
  PulseReadingStyle style;
  PulseTileLabel label;
  std::optional<long long> score;  // the rounded alignment score of a COMPLETE reading
  std::string tooltip;
  bool operator==(const PulseTile&) const = default;
};

struct PulseCoinCard {
  std::string coin;
  std::string symbol;  // the coin map's symbol, else the coin
  std::vector<PulseTile> tiles;
};

// What the heat map view shows: all coins (one card per visible coin) or one coin's tiles.
struct PulseHeatmapModel {
  std::string coin;                  // "ALL" or the shown coin (pulseHeatmapCoin)
  std::vector<PulseCoinCard> cards;  // coin "ALL"
  std::vector<PulseTile> tiles;      // one coin
  bool empty = true;                 // "No recent data"
};

PulseHeatmapModel buildPulseHeatmapModel(const nlohmann::json* answer,
                                         std::string_view selectedCoin, std::string_view alignment,
                                         texts::Language language);
PulseHeatmapModel buildPulseHeatmapModel(const PulseHeatmapIndex& index,
                                         std::string_view selectedCoin, std::string_view alignment,
                                         texts::Language language);

}  // namespace confirmation
