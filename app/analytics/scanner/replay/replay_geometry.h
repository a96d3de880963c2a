#pragma once
// Where things sit on the replay chart: the observations across the width, the observation
// nearest the pointer, the floating card beside the pointer, and the selection a pointer in
// the chart frame makes. Pure functions on plain numbers, tested without a display.

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/scanner/intelligence/scanner_intelligence_state.h"

namespace scanner::replay {

// The frame keeps this much inside on every side around the plot.
inline constexpr double kReplayFrameInset = 12;

struct PlotPoint {
  double x = 0;
  double y = 0;
  friend bool operator==(const PlotPoint&, const PlotPoint&) = default;
};

struct PlotSize {
  double width = 0;
  double height = 0;
  friend bool operator==(const PlotSize&, const PlotSize&) = default;
};

// The card's chartSelection: the picked observation and the pointer in plot coordinates.
using ReplayPick = ChartSelection;

// One fraction 0..1 per observation: by time when every timestamp parses and the last is after
// the first, else evenly by index; all 0 with fewer than two.
std::vector<double> replayXPositions(std::span<const nlohmann::json* const> observations);

// The index whose position is nearest `x` in ascending `positions`; the earlier one on a tie.
std::size_t nearestReplayIndex(std::span<const double> positions, double x);

// The top-left of a card of `card` size beside `pointer` in a plot of `plot` size: below and to
// the right, flipped left or up where it would leave the plot, kept 8 px from the edges.
PlotPoint placeReplayCard(PlotSize plot, PlotPoint pointer, PlotSize card);

// The pick of a pointer at `pointer` in a frame of `frame` size; none for a frame of 24 px or
// less either way or fewer than two positions.
std::optional<ReplayPick> replayPickAt(PlotPoint pointer, PlotSize frame,
                                       std::span<const double> positions);

// The index shown for a stored pick (none: the latest), clamped to the observations; 0 for none.
std::size_t selectedReplayIndex(const std::optional<ReplayPick>& pick, std::size_t count);

// The pointer shown: the stored pick's, else the selected observation at half height.
PlotPoint replayPointer(const std::optional<ReplayPick>& pick, std::size_t selected,
                        std::span<const double> positions, PlotSize plot);

}  // namespace scanner::replay
