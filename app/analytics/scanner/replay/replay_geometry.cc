/*
 * Turns the time order of observations into fractions of the plot's width and turns pointer
 * positions back into indices. The fractions from replayXPositions are the shared input:
 * replayPickAt looks up the nearest one, and replayPointer scales one by the plot width. A pick
 * lives in plot coordinates, so the frame inset is taken off once, in replayPickAt. Nothing is
 * stored between calls.
 */
#include "analytics/scanner/replay/replay_geometry.h"

#include <algorithm>

#include "common/json_fields.h"
#include "common/time/date_time_parse.h"

namespace scanner::replay {
namespace {

constexpr double kCardGap = 12;
constexpr double kCardMargin = 8;

}  // namespace

std::vector<double> replayXPositions(std::span<const nlohmann::json* const> observations) {
  const std::size_t n = observations.size();
  std::vector<double> positions(n, 0.0);
  if (n < 2) return positions;
  std::vector<common::Instant> instants;
  instants.reserve(n);
  for (const auto* observation : observations) {
    const auto text = common::textOrNone(*observation, "timestamp");
    const auto instant = common::tryParseDateTime(text.value_or(std::string()));
    // One unreadable timestamp leaves `instants` short, which the size test below turns into even
    // spacing for the whole list.
    if (!instant) break;
    instants.push_back(*instant);
  }
  // Requiring last after first also keeps `whole` above zero for the division. Readings at 0, 10
  // and 40 minutes land at 0, 0.25 and 1.
  if (instants.size() == n && instants.back() > instants.front()) {
    const double whole = static_cast<double>((instants.back() - instants.front()).count());
    for (std::size_t i = 0; i < n; ++i) {
      const double part = static_cast<double>((instants[i] - instants.front()).count());
      // Only the first and last instants were compared, so one in between that lies outside them
      // is pinned to an edge.
      positions[i] = std::clamp(part / whole, 0.0, 1.0);
    }
    return positions;
  }
  for (std::size_t i = 0; i < n; ++i)
    positions[i] = static_cast<double>(i) / static_cast<double>(n - 1);
  return positions;
}

std::size_t nearestReplayIndex(std::span<const double> positions, double x) {
  if (positions.size() < 2) return 0;
  const auto found = std::lower_bound(positions.begin(), positions.end(), x);
  std::size_t lo = found == positions.end() ? positions.size() - 1
                                            : static_cast<std::size_t>(found - positions.begin());
  // lower_bound gives the first position not below `x`, so only its left neighbour can be nearer.
  // With 0, 0.4, 1 and x = 0.6 it finds index 2, and the distances 0.2 against 0.4 step back to 1.
  if (lo > 0 && std::abs(x - positions[lo - 1]) <= std::abs(positions[lo] - x)) --lo;
  return lo;
}

PlotPoint placeReplayCard(PlotSize plot, PlotPoint pointer, PlotSize card) {
  // The lower bound of kCardMargin keeps std::clamp's range valid when the card is larger than the
  // plot.
  const double maxLeft = std::max(kCardMargin, plot.width - card.width - kCardMargin);
  const double maxTop = std::max(kCardMargin, plot.height - card.height - kCardMargin);
  double left = pointer.x + kCardGap;
  // In a plot 400 wide, a card of 150 at pointer 300 would end at 462, past 392, so it flips to
  // 138.
  if (left + card.width > plot.width - kCardMargin) left = pointer.x - card.width - kCardGap;
  double top = pointer.y + kCardGap;
  if (top + card.height > plot.height - kCardMargin) top = pointer.y - card.height - kCardGap;
  return {std::clamp(left, kCardMargin, maxLeft), std::clamp(top, kCardMargin, maxTop)};
}

std::optional<ReplayPick> replayPickAt(PlotPoint pointer, PlotSize frame,
                                       std::span<const double> positions) {
  const double inset = 2 * kReplayFrameInset;
  if (frame.width <= inset || frame.height <= inset || positions.size() < 2) return std::nullopt;
  const double w = frame.width - inset;
  const double h = frame.height - inset;
  // A pointer over the inset border is pulled to the plot's edge and still makes a pick.
  const PlotPoint plot{std::clamp(pointer.x - kReplayFrameInset, 0.0, w),
                       std::clamp(pointer.y - kReplayFrameInset, 0.0, h)};
  return ReplayPick{static_cast<int>(nearestReplayIndex(positions, plot.x / w)), plot.x, plot.y};
}

std::size_t selectedReplayIndex(const std::optional<ReplayPick>& pick, std::size_t count) {
  if (count == 0) return 0;
  if (!pick) return count - 1;
  // A negative index is raised to 0 before the cast, which would otherwise wrap it to a huge value
  // and select the last observation.
  return std::min(static_cast<std::size_t>(std::max(pick->index, 0)), count - 1);
}

PlotPoint replayPointer(const std::optional<ReplayPick>& pick, std::size_t selected,
                        std::span<const double> positions, PlotSize plot) {
  if (pick) return {pick->x, pick->y};
  const double position = selected < positions.size() ? positions[selected] : 0.0;
  return {position * plot.width, plot.height / 2};
}

}  // namespace scanner::replay
