/*
 * Turns the answer's flat array of rows into shapes that can be drawn. signalTiles and trendLanes
 * both collect the distinct timestamps first, number them in ascending order, and then place each
 * row by that number, so positions are indexes and not elapsed time. The results hold pointers
 * into the JSON passed in, which must therefore outlive them and stay unmodified. Rows that are
 * not objects are skipped throughout, and input of the wrong type gives an empty result.
 */
#include "analytics/scanner/insights/signal_insights_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string_view>
#include <unordered_map>

#include "analytics/scanner/insights/signal_insights_rows.h"
#include "analytics/scanner/insights/signal_insights_texts.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"

namespace scanner {
namespace {

using nlohmann::json;

// A missing member and a null both come back as empty text, which the callers treat as "no value".
std::string textField(const json& row, std::string_view key) {
  const json& value = common::memberOrNull(row, key);
  return value.is_null() ? std::string() : common::textOrJson(value);
}

// Rank 10 becomes -1 and so sorts before rank 0. The lanes use the raw rank instead, which puts
// the same timeframe last.
int tilePosition(const std::string& timeframe) {
  const int rank = timeframeRank(timeframe);
  return rank == 10 ? -1 : rank;
}

// unique removes only neighbouring duplicates, so the sort has to come first: b, a, b becomes a,
// b, b and then a, b.
std::vector<std::string> sortedDistinct(std::vector<std::string> texts) {
  std::sort(texts.begin(), texts.end());
  texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
  return texts;
}

}  // namespace

bool tileTimeframeOrder(const std::string& a, const std::string& b) {
  return tilePosition(a) < tilePosition(b);
}

SignalTiles signalTiles(const json& rows) {
  SignalTiles tiles;
  if (!rows.is_array()) return tiles;
  std::vector<std::string> timeframes, timestamps;
  for (const auto& row : rows) {
    if (!row.is_object()) continue;
    if (auto tf = textField(row, "timeframe"); !tf.empty()) timeframes.push_back(std::move(tf));
    if (auto ts = textField(row, "timestamp"); !ts.empty()) timestamps.push_back(std::move(ts));
  }
  tiles.timeframes = sortedDistinct(std::move(timeframes));
  // Stable, so timeframes that share a position keep the alphabetical order given by
  // sortedDistinct.
  std::stable_sort(tiles.timeframes.begin(), tiles.timeframes.end(), tileTimeframeOrder);
  tiles.timestamps = sortedDistinct(std::move(timestamps));
  std::unordered_map<std::string, std::size_t> timeframeAt, timestampAt;
  for (std::size_t i = 0; i < tiles.timeframes.size(); ++i) timeframeAt[tiles.timeframes[i]] = i;
  for (std::size_t i = 0; i < tiles.timestamps.size(); ++i) timestampAt[tiles.timestamps[i]] = i;
  tiles.cells.assign(tiles.timeframes.size(),
                     std::vector<const json*>(tiles.timestamps.size(), nullptr));
  for (const auto& row : rows) {
    if (!row.is_object()) continue;
    // A row without a timeframe or timestamp looks up the empty text, which is never a key because
    // the first pass left it out.
    const auto tf = timeframeAt.find(textField(row, "timeframe"));
    const auto ts = timestampAt.find(textField(row, "timestamp"));
    if (tf != timeframeAt.end() && ts != timestampAt.end())
      tiles.cells[tf->second][ts->second] = &row;
  }
  const int n = static_cast<int>(tiles.timestamps.size());
  // Rounds n / 5 up, with a floor of 4: 23 timestamps give a step of 5, while 12 give 3 and so 4.
  tiles.labelStep = std::max((n + 4) / 5, 4);
  return tiles;
}

bool tileTimeLabelShown(int column, int columns, int labelStep) {
  if (column == 0 || column % labelStep == 0) return true;
  // With a step of 6 and 11 columns, the last column is 10 and 10 % 6 = 4, so it is labelled. With
  // 10 columns it is 9, only 3 past the label at 6, and stays blank.
  return column == columns - 1 && column % labelStep >= 4;
}

double signalConfidence(const json& row) {
  const double c = common::asDoubleOrZero(common::memberOrNull(row, "confidence_score"));
  return std::clamp(c, 0.0, 100.0);
}

double tileOpacity(const json& row) { return 0.3 + 0.7 * signalConfidence(row) / 100; }

double tilesContentWidth(double width, std::size_t timestamps) {
  // The cast comes before the subtraction because an unsigned 0 - 1 would wrap. For 100 timestamps
  // this is 99 * 20 + 62 = 2042.
  const double needed = (static_cast<double>(timestamps) - 1) * kTileColumnWidth + kTileLabelWidth;
  return std::max(width - kTileTimeframeColumn, needed);
}

double laneValue(const json& row) {
  const std::string trend = common::asciiUpper(textField(row, "trend"));
  const double c = signalConfidence(row);
  // A 0 can mean a neutral trend or a directional one without confidence.
  return trend == "BULLISH" ? c : trend == "BEARISH" ? -c : 0;
}

TrendLanes trendLanes(const json& rows) {
  TrendLanes lanes;
  if (!rows.is_array()) return lanes;
  std::vector<std::string> times;
  for (const auto& row : rows)
    if (row.is_object())
      if (auto ts = textField(row, "timestamp"); !ts.empty()) times.push_back(std::move(ts));
  lanes.times = sortedDistinct(std::move(times));
  std::unordered_map<std::string, std::size_t> indexOf;
  for (std::size_t i = 0; i < lanes.times.size(); ++i) indexOf[lanes.times[i]] = i;
  std::map<std::string, TrendLane> byTimeframe;
  for (const auto& row : rows) {
    if (!row.is_object()) continue;
    auto tf = textField(row, "timeframe");
    if (tf.empty()) continue;
    // The lane is created before the timestamp is checked, so a timeframe whose rows all lack one
    // still gets a lane, without points.
    auto& lane = byTimeframe[tf];
    if (lane.timeframe.empty()) {
      lane.timeframe = tf;
      lane.rowAt.assign(lanes.times.size(), nullptr);
    }
    const auto at = indexOf.find(textField(row, "timestamp"));
    if (at == indexOf.end()) continue;
    LanePoint point{static_cast<double>(at->second), laneValue(row), &row, true, {}, false};
    const std::string status = common::asciiUpper(textField(row, "breakout_status"));
    // status is a string_view, so it takes the literal, which lives as long as the program, and
    // not the local text that matched it.
    for (std::string_view known : {"WATCH", "BREAKOUT", "CONFIRMED", "FAILED"})
      if (status == known) point.status = known;
    point.shortDirection = common::asciiUpper(textField(row, "breakout_direction")) == "SHORT";
    lane.points.push_back(point);
    lane.rowAt[at->second] = &row;
  }
  std::array<LaneGroup, 3> groups{LaneGroup{&insights_texts::kEarly, {}},
                                  LaneGroup{&insights_texts::kIntraday, {}},
                                  LaneGroup{&insights_texts::kHigher, {}}};
  std::vector<TrendLane> ordered;
  for (auto& [tf, lane] : byTimeframe) {
    std::stable_sort(lane.points.begin(), lane.points.end(),
                     [](const LanePoint& a, const LanePoint& b) { return a.x < b.x; });
    // Fresh: its observed time (else its time) differs from the index before it.
    std::optional<std::string> previous;
    bool first = true;
    std::vector<bool> freshAt(lane.rowAt.size(), true);
    for (std::size_t i = 0; i < lane.rowAt.size(); ++i) {
      const json* row = lane.rowAt[i];
      if (!row) continue;
      auto observed = common::memberText(*row, "observed_at");
      if (!observed) observed = common::memberText(*row, "timestamp");
      // Observed times 10:00, 10:00, 10:15 give fresh, carried forward, fresh. Empty indexes are
      // skipped, so the comparison is with the last row present.
      freshAt[i] = first ? observed.has_value() : observed != previous;
      first = false;
      previous = std::move(observed);
    }
    // Points with equal x share one flag, taken from the later row.
    for (auto& point : lane.points) point.fresh = freshAt[static_cast<std::size_t>(point.x)];
    ordered.push_back(std::move(lane));
  }
  std::stable_sort(ordered.begin(), ordered.end(), [](const TrendLane& a, const TrendLane& b) {
    return timeframeRank(a.timeframe) < timeframeRank(b.timeframe);
  });
  for (auto& lane : ordered) {
    const int rank = timeframeRank(lane.timeframe);
    // Ranks 0 and 1 are early, 2 to 4 intraday, and everything above, rank 10 included, higher.
    groups[rank <= 1 ? 0 : rank <= 4 ? 1 : 2].lanes.push_back(std::move(lane));
  }
  for (auto& group : groups)
    if (!group.lanes.empty()) lanes.groups.push_back(std::move(group));
  return lanes;
}

// A third of the times, rounded up: 10 times give 4. The floor of 1 keeps the step usable when
// there are none.
int laneLabelStep(std::size_t times) { return std::max(static_cast<int>((times + 2) / 3), 1); }

TrendCounts snapshotCounts(const json& latestByTimeframe) {
  TrendCounts counts;
  if (!latestByTimeframe.is_object()) return counts;
  for (const auto& [tf, row] : latestByTimeframe.items()) {
    if (!row.is_object()) continue;
    const std::string trend = common::asciiUpper(textField(row, "trend"));
    if (trend == "BULLISH")
      ++counts.bullish;
    else if (trend == "BEARISH")
      ++counts.bearish;
    else
      ++counts.neutral;
  }
  return counts;
}

std::vector<std::string> availableSymbolsOf(const json& available, const std::string& current) {
  std::vector<std::string> symbols;
  const auto add = [&](std::string symbol) {
    if (!symbol.empty() && std::find(symbols.begin(), symbols.end(), symbol) == symbols.end())
      symbols.push_back(std::move(symbol));
  };
  if (available.is_array())
    for (const auto& item : available)
      add(item.is_null() ? std::string() : common::textOrJson(item));
  add(current);
  return symbols;
}

}  // namespace scanner
