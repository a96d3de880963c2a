// Where the replay chart puts things, as one table: positions across the width, the nearest
// observation, the floating card, the pick a pointer makes and the index a stored pick shows.
// Then the follow-through episode an observation leads to and the numbers the chart reads.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/scanner/replay/replay_geometry.h"
#include "analytics/scanner/replay/replay_observations.h"

namespace {

using nlohmann::json;
using namespace scanner::replay;

// Wraps each stamp in an observation object and returns the positions computed for the list. A
// null entry stands for an observation with no timestamp key at all, which is a different input
// from a text that does not parse.
std::vector<double> positionsOf(std::vector<json> stamps) {
  std::vector<json> observations;
  for (auto& stamp : stamps) {
    json o = json::object();
    if (!stamp.is_null()) o["timestamp"] = stamp;
    observations.push_back(o);
  }
  // The addresses are taken in a second loop, after observations has stopped growing. Taken inside
  // the first loop, they would dangle as soon as push_back moved the vector's storage.
  std::vector<const json*> pointers;
  for (const auto& o : observations) pointers.push_back(&o);
  return replayXPositions(pointers);
}

// Flattens the optional pick into plain numbers for the table: index, x, y, or an empty vector
// when the pointer is ignored. An expected {} therefore means no pick, not a pick at zero.
std::vector<double> pick(PlotPoint pointer, PlotSize frame, std::vector<double> positions) {
  const auto found = replayPickAt(pointer, frame, positions);
  if (!found) return {};
  return {static_cast<double>(found->index), found->x, found->y};
}

// Gives the card's top left corner as {x, y}, so it fits the same table as the other cases.
std::vector<double> card(PlotSize plot, PlotPoint pointer, PlotSize size) {
  const auto at = placeReplayCard(plot, pointer, size);
  return {at.x, at.y};
}

// Every case is a callable that yields doubles, so functions with different result types share one
// table and one comparison loop.
TEST(ReplayGeometry, PositionsNearestIndexPlacementAndPicks) {
  struct Case {
    const char* name;
    std::function<std::vector<double>()> run;
    std::vector<double> expected;
  };
  // Evenly spaced positions shared by several cases. The lambdas capture them by copy, so each
  // callable owns its data.
  const std::vector<double> five{0, 0.25, 0.5, 0.75, 1};
  const Case cases[] = {
      {"one observation", [] { return positionsOf({"2024-05-01T10:00:00Z"}); }, {0}},
      {"an hour apart",
       [] {
         return positionsOf({"2024-05-01T10:00:00Z", "2024-05-01T11:00:00Z"});
       },
       {0, 1}},
      {"10:00 10:15 11:00",
       [] {
         // The first and last stamps span 60 minutes and the middle one lies 15 minutes in: 15 /
         // 60 = 0.25.
         return positionsOf(
             {"2024-05-01T10:00:00Z", "2024-05-01T10:15:00Z", "2024-05-01T11:00:00Z"});
       },
       {0, 0.25, 1}},
      {"one unparsable stamp",
       [] {
         // A text without a time has no place on a time scale, so the expected middle value is the
         // one even spacing by index gives: 1 / (3 - 1) = 0.5.
         return positionsOf({"2024-05-01T10:00:00Z", "soon", "2024-05-01T11:00:00Z"});
       },
       {0, 0.5, 1}},
      {"a missing stamp",
       [] {
         return positionsOf({"2024-05-01T10:00:00Z", nullptr, "2024-05-01T11:00:00Z"});
       },
       {0, 0.5, 1}},
      {"last equal to first",
       [] {
         // The span from first to last is zero here and dividing by it would give no usable
         // position, so the expected values are again evenly spaced.
         return positionsOf(
             {"2024-05-01T10:00:00Z", "2024-05-01T09:00:00Z", "2024-05-01T10:00:00Z"});
       },
       {0, 0.5, 1}},
      {"a stamp before the first is clamped",
       [] {
         // 09:00 is an hour before the first stamp in a span of one hour, which gives -1 before
         // clamping and 0 after it. The list is not reordered by time.
         return positionsOf(
             {"2024-05-01T10:00:00Z", "2024-05-01T09:00:00Z", "2024-05-01T11:00:00Z"});
       },
       {0, 0, 1}},
      {"nearest: half-way goes to the earlier",
       [] {
         return std::vector<double>{
             double(nearestReplayIndex(std::vector{0.0, 0.2, 0.4, 1.0}, 0.3))};
       },
       {1}},
      {"nearest: just past half-way",
       [] {
         // 0.3001 is 0.1001 away from 0.2 but only 0.0999 away from 0.4, so index 2 wins.
         return std::vector<double>{
             double(nearestReplayIndex(std::vector{0.0, 0.2, 0.4, 1.0}, 0.3001))};
       },
       {2}},
      {"nearest: beyond the last",
       [five] { return std::vector<double>{double(nearestReplayIndex(five, 7))}; },
       {4}},
      {"nearest: fewer than two",
       [] { return std::vector<double>{double(nearestReplayIndex(std::vector{0.5}, 1))}; },
       {0}},
      {"card flips left and up, then keeps 8 px",
       [] {
         // To the right the card would end at 300 + 12 + 285 = 597, past the width of 400, so it
         // flips: 300 - 12 - 285 = 3, raised to the margin of 8. Below it would end at 250 + 12 +
         // 116 = 378, past 300, so it goes up to 250 - 12 - 116 = 122.
         return card({400, 300}, {300, 250}, {285, 116});
       },
       {8, 122}},
      {"card below and right",
       [] {
         // The plain placement with room on both sides: 12 px from the pointer each way, 20 + 12 =
         // 32 and 30 + 12 = 42.
         return card({400, 300}, {20, 30}, {285, 116});
       },
       {32, 42}},
      {"card larger than the plot",
       [] {
         // Neither side has room. The flipped corner would be negative on both axes, so the 8 px
         // margin at the left and top decides and the card runs over the far edges.
         return card({100, 80}, {50, 40}, {285, 116});
       },
       {8, 8}},
      {"pick within 12 px of the left edge",
       [five] {
         // The plot lies 12 px inside the frame, so 424 x 224 leaves 400 x 200. The pointer
         // becomes 5 - 12 = -7, clamped to 0, and 100 - 12 = 88.
         return pick({5, 100}, {424, 224}, five);
       },
       {0, 0, 88}},
      {"pick beyond the frame is clamped",
       [five] {
         return pick({1000, -40}, {424, 224}, five);
       },
       {4, 400, 0}},
      {"pick at three quarters",
       [five] {
         // 312 - 12 = 300, and 300 / 400 = 0.75 is exactly the position at index 3.
         return pick({312, 112}, {424, 224}, five);
       },
       {3, 300, 100}},
      {"a 24 px frame ignores the pointer",
       [five] {
         // Two insets of 12 px use up the full width of 24, leaving no plot to divide by. The next
         // case does the same with the height.
         return pick({12, 12}, {24, 300}, five);
       },
       {}},
      {"a short frame ignores the pointer",
       [five] {
         return pick({12, 12}, {300, 24}, five);
       },
       {}},
      {"one position ignores the pointer",
       [] {
         return pick({50, 50}, {300, 300}, {0});
       },
       {}},
      {"stored index 7 of 5 shows the last",
       [] {
         // A stored pick can outlive the list it was made on, so its index is clamped to the
         // current count: 7 of 5 becomes 4.
         return std::vector<double>{double(selectedReplayIndex(ReplayPick{7, 0, 0}, 5))};
       },
       {4}},
      {"a negative stored index shows the first",
       [] {
         return std::vector<double>{double(selectedReplayIndex(ReplayPick{-2, 0, 0}, 5))};
       },
       {0}},
      {"no pick shows the latest",
       [] { return std::vector<double>{double(selectedReplayIndex(std::nullopt, 5))}; },
       {4}},
      {"no pick: the pointer of the latest at half height",
       [five] {
         // Without a pick the pointer is derived from the index: position 1 times 400 gives x, and
         // half of 300 gives y.
         const auto p = replayPointer(std::nullopt, 4, five, {400, 300});
         return std::vector<double>{p.x, p.y};
       },
       {400, 150}},
  };
  for (const auto& c : cases) {
    const auto actual = c.run();
    // For the ignored picks this size check is the whole test, since the loop below then has
    // nothing to compare. It also keeps expected[i] within bounds.
    ASSERT_EQ(actual.size(), c.expected.size()) << c.name;
    for (std::size_t i = 0; i < actual.size(); ++i)
      EXPECT_NEAR(actual[i], c.expected[i], 1e-9) << c.name << " [" << i << "]";
  }
}

TEST(ReplayObservations, FollowThroughEpisodes) {
  const json answer{
      {"follow_through_episodes",
       {{"42", {{"status", "CONFIRMED"}, {"windows", json::array()}}}, {"7", "not an object"}}},
      {"follow_through_summary", {{"distinct", 3}}}};
  const json censored{{"follow_through", {{"status", "LEFT_CENSORED"}, {"episode_id", 42}}}};
  const json numbered{{"follow_through", {{"episode_id", 42}}}};
  const json texted{{"follow_through", {{"episode_id", "42"}}}};
  const json missing{{"follow_through", {{"episode_id", 9}}}};
  const json notObject{{"follow_through", {{"episode_id", 7}}}};
  const json none = json::object();
  // The comparisons are between addresses: the result points into the argument, so that JSON must
  // outlive it. The answer does list an episode 42, yet the observation's own object is the one
  // returned here.
  EXPECT_EQ(replayFollowThroughEpisode(censored, answer), &censored["follow_through"]);
  // The episodes are keyed by text, so the number 42 has to be looked up as "42". The text id on
  // the next line finds the same entry.
  EXPECT_EQ(replayFollowThroughEpisode(numbered, answer), &answer["follow_through_episodes"]["42"]);
  EXPECT_EQ(replayFollowThroughEpisode(texted, answer), &answer["follow_through_episodes"]["42"]);
  EXPECT_EQ(replayFollowThroughEpisode(missing, answer), nullptr);
  // Episode 7 is present but is a text, and it gives null just as an absent id does. Callers may
  // treat a non-null result as an object.
  EXPECT_EQ(replayFollowThroughEpisode(notObject, answer), nullptr);
  EXPECT_EQ(replayFollowThroughEpisode(none, answer), nullptr);
  EXPECT_EQ(replayFollowThroughEpisode(numbered, json::object()), nullptr);
  EXPECT_EQ(replayFollowThroughSummary(answer), &answer["follow_through_summary"]);
  EXPECT_EQ(replayFollowThroughSummary(json{{"follow_through_summary", 3}}), nullptr);
}

TEST(ReplayObservations, NumbersAreFiniteOnly) {
  // Numeric text is accepted, with blanks around it. What has no finite value gives no number
  // instead of zero: 1e999 exceeds the range of double, and true is not read as 1.
  const std::pair<json, std::optional<double>> cases[] = {
      {1.5, 1.5},
      {"2.25", 2.25},
      {" 3 ", 3.0},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"1e999", std::nullopt},
      {"-Infinity", std::nullopt},
      {nullptr, std::nullopt},
      {"abc", std::nullopt},
      {true, std::nullopt},
      {std::numeric_limits<double>::infinity(), std::nullopt},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(readReplayNumber(value), expected) << value;
}

TEST(ReplayObservations, ListsAreObjectsOnlyAndBounded) {
  json answer{{"replay", json::array()}, {"trade_outcomes", json::array()}};
  for (std::size_t i = 0; i < kMaxReplayObservations + 5; ++i)
    answer["replay"].push_back({{"i", i}});
  // The number at the end must not use up a place. If the bound were applied before non-objects
  // are dropped, the list would come out one short and start at 6.
  answer["replay"].push_back(3);
  for (std::size_t i = 0; i < kMaxReplayTrades + 5; ++i)
    answer["trade_outcomes"].push_back({{"i", i}});
  const auto observations = replayObservations(answer);
  ASSERT_EQ(observations.size(), kMaxReplayObservations);
  EXPECT_EQ((*observations.front())["i"], 5) << "the newest are kept";
  // Trades are cut at the other end: the first kMaxReplayTrades stay, so the front is still entry
  // 0.
  const auto trades = replayTrades(answer);
  ASSERT_EQ(trades.size(), kMaxReplayTrades);
  EXPECT_EQ((*trades.front())["i"], 0);
  EXPECT_TRUE(replayObservations(json{{"replay", "x"}}).empty());
}

TEST(ReplayObservations, StateKeyAndDirection) {
  // The empty middle part keeps its separators, so a value in one place cannot be mistaken for the
  // same value in another.
  EXPECT_EQ(replayStateKey(json{{"breakout_status", "WATCH"}, {"early_warning_direction", "LONG"}}),
            "WATCH||LONG");
  EXPECT_EQ(replayStateKey(json::object()), "||");
  EXPECT_TRUE(replayDirectionIsShort(json{{"early_warning_direction", "short"}}));
  // A breakout direction takes precedence over the early warning, which counts only in its
  // absence, as in the lower case example above.
  EXPECT_FALSE(replayDirectionIsShort(
      json{{"breakout_direction", "LONG"}, {"early_warning_direction", "SHORT"}}));
  EXPECT_FALSE(replayDirectionIsShort(json::object()));
}

}  // namespace
