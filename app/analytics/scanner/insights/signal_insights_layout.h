#pragma once
// What the Scanner Signal Insights views draw, derived from the rows on every build: the tiles'
// grid (timeframes by observation times), the lanes (one per timeframe, grouped, on one shared
// time axis), the snapshot counts and the coin choices. Rows are borrowed from the answer.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/texts/text_row.h"

namespace scanner {

// Tiles. A timeframe outside the fixed order comes first.
bool tileTimeframeOrder(const std::string& a, const std::string& b);
struct SignalTiles {
  std::vector<std::string> timeframes;  // tileTimeframeOrder
  std::vector<std::string> timestamps;  // ascending as texts
  // cells[timeframe][timestamp]: the later row of that pair, none for no observation.
  std::vector<std::vector<const nlohmann::json*>> cells;
  int labelStep = 4;
};
inline constexpr double kTileColumnWidth = 20;
inline constexpr double kTileLabelWidth = 62;
inline constexpr double kTileTimeframeColumn = 44;
SignalTiles signalTiles(const nlohmann::json& rows);
// Column 0, every labelStep-th, and the last when it stands at least 4 past the one before.
bool tileTimeLabelShown(int column, int columns, int labelStep);
// 0.3 for no confidence up to 1 for 100.
double tileOpacity(const nlohmann::json& row);
// The scrolled content: the width left of W, and never less than the last label needs.
double tilesContentWidth(double width, std::size_t timestamps);
// "confidence_score" as a number or numeric text, 0 otherwise, clamped to 0..100.
double signalConfidence(const nlohmann::json& row);

// Lanes.
struct LanePoint {
  double x = 0, y = 0;
  const nlohmann::json* row = nullptr;
  bool fresh = true;  // else carried forward: drawn without its breakout state
  // The row's breakout state as its marker names it ("WATCH" ... "FAILED"; empty for none) and
  // whether the breakout points down, read once per answer.
  std::string_view status;
  bool shortDirection = false;
};
struct TrendLane {
  std::string timeframe;
  std::vector<LanePoint> points;  // by x; equal x both kept
  // The row each time index stands for (the later of equal x), none for no point there.
  std::vector<const nlohmann::json*> rowAt;
};
struct LaneGroup {
  const texts::TextRow* title;
  std::vector<TrendLane> lanes;
};
struct TrendLanes {
  std::vector<std::string> times;  // distinct "timestamp" texts, ascending
  std::vector<LaneGroup> groups;   // early, intraday, higher; empty ones left out
};
TrendLanes trendLanes(const nlohmann::json& rows);
// One axis title every this many time indexes.
int laneLabelStep(std::size_t times);
// Signed confidence: positive for BULLISH, negative for BEARISH, 0 otherwise.
double laneValue(const nlohmann::json& row);

// Snapshot counts over the map values of "latest_by_timeframe".
struct TrendCounts {
  int bullish = 0, bearish = 0, neutral = 0;
  bool operator==(const TrendCounts&) const = default;
};
TrendCounts snapshotCounts(const nlohmann::json& latestByTimeframe);

// The non-empty texts of "available_symbols" in order, the current symbol last when missing,
// each once.
std::vector<std::string> availableSymbolsOf(const nlohmann::json& available,
                                            const std::string& current);

}  // namespace scanner
