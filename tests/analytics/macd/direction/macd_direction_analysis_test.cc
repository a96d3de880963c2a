// The reading of the MACD profiles: agreement, momentum, stability, crossings, strength and how
// a direction change travelled through the roles, on small answers read into typed columns.

#include "analytics/macd/direction/macd_direction_analysis.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using macd::analyseMacdDirection;
using macd::MacdDirectionAnalysis;
using macd::RoleDirectionEntry;
using nlohmann::json;
using Bias = common::MacdDirectionBias;
using Phase = common::MacdMomentumPhase;
using Status = common::MacdPropagationStatus;

// One profile's entry; a null histogram leaves the key out.
json sample(std::string_view direction, json histogram = 0.3, json previous = 0.2,
            std::string_view role = "") {
  // The defaults describe a rising positive histogram, 0.3 after 0.2. With a bullish direction
  // that is one strengthening profile, so a test states only what differs.
  json entry = {{"direction", direction}, {"prev_histogram", previous}};
  if (!histogram.is_null()) entry["histogram"] = histogram;
  // The key is left out when no role is given, so such a profile makes no role entry.
  if (!role.empty()) entry["role"] = role;
  return entry;
}

json row(int i, json profiles) {
  char stamp[32];
  // Row i lies i minutes after 09:00, so a time in a result can be traced back to its row: row 10
  // is 09:10.
  std::snprintf(stamp, sizeof stamp, "2025-03-14T%02d:%02d:00Z", 9 + i / 60, i % 60);
  return {{"timestamp", stamp}, {"macd_profiles", std::move(profiles)}};
}

// Goes through signalHistoryColumns, so the tests also cover how missing keys and numbers sent as
// text are read. The rows run from oldest to newest, and the last one is the latest reading.
MacdDirectionAnalysis analyse(const std::vector<std::string>& profiles,
                              const std::vector<json>& rows) {
  json data = json::array();
  for (std::size_t i = 0; i < rows.size(); ++i) data.push_back(row(static_cast<int>(i), rows[i]));
  return analyseMacdDirection(macd::signalHistoryColumns({{"profiles", profiles}, {"data", data}}));
}

// `count` rows in which every profile keeps the direction it has in `latest`.
std::vector<json> steady(const json& latest, int count) {
  return std::vector<json>(static_cast<std::size_t>(count), latest);
}

// The profile list sets the total, so a row that lacks one of these four still counts out of 4.
const std::vector<std::string> kFour = {"a", "b", "c", "d"};

// Each way to have nothing to read: profiles without rows, a row without profiles, and an answer
// that is an array and not an object.
TEST(MacdDirectionAnalysis, NothingWithoutRowsOrProfiles) {
  EXPECT_FALSE(analyse(kFour, {}).available);
  EXPECT_FALSE(analyse({}, {json::object()}).available);
  EXPECT_FALSE(analyseMacdDirection(macd::signalHistoryColumns(json::array())).available);
}

TEST(MacdDirectionAnalysis, AgreementMomentumAndStrengthOfTheLatestRow) {
  struct Case {
    const char* name;
    json latest;
    Bias bias;
    int agreeing, total, agreementPoints, momentumPoints, penalty;
  };
  // `up` and `down` both move away from zero, so each strengthens on its own side. `flat` has
  // equal values and belongs to no side.
  const json up = sample("BULLISH");
  const json down = sample("BEARISH", -0.3, -0.2);
  const json flat = sample("NEUTRAL", 0.1, 0.1);
  const Case cases[] = {
      {"two against two",
       {{"a", up}, {"b", up}, {"c", down}, {"d", down}},
       Bias::Mixed,
       2,
       4,
       28,
       0,
       0},
      {"three bullish and a neutral",
       {{"a", up}, {"b", up}, {"c", up}, {"d", flat}},
       Bias::Bullish,
       3,
       4,
       41,
       15,
       5},
      {"a neutral majority",
       {{"a", up}, {"b", down}, {"c", flat}, {"d", flat}},
       Bias::Neutral,
       2,
       4,
       28,
       0,
       0},
      // Missing from the newest row: counted as neutral, but neither momentum nor opposition.
      {"one profile missing", {{"a", up}, {"b", up}, {"c", up}}, Bias::Bullish, 3, 4, 41, 15, 0},
      {"Long with blanks is bullish, BULL is not",
       {{"a", sample("  Long ")}, {"b", sample("long")}, {"c", sample("BULL")}, {"d", up}},
       Bias::Bullish,
       3,
       4,
       41,
       15,
       5},
  };
  for (const auto& c : cases) {
    // Eight equal rows hold no change and no crossing, so the points depend on the latest row
    // alone. Agreement is worth up to 55: 2 of 4 is 27.5, which becomes 28, and 3 of 4 is 41.25,
    // which becomes 41. Momentum is worth up to 20, so 3 of 4 gives 15. In the BULL case the
    // fourth histogram also rises, but it earns nothing because its direction is not read as
    // bullish.
    const auto analysis = analyse(kFour, steady(c.latest, 8));
    ASSERT_TRUE(analysis.available) << c.name;
    EXPECT_EQ(analysis.agreement.bias, c.bias) << c.name;
    EXPECT_EQ(analysis.agreement.agreeing, c.agreeing) << c.name;
    EXPECT_EQ(analysis.agreement.total, c.total) << c.name;
    EXPECT_EQ(analysis.strength.agreementPoints, c.agreementPoints) << c.name;
    EXPECT_EQ(analysis.strength.momentumPoints, c.momentumPoints) << c.name;
    // The penalty of 5 appears where a clear bias meets one present profile that does not share
    // it. The mixed and neutral cases have no side to oppose and stay at 0.
    EXPECT_EQ(analysis.strength.oppositionPenalty, c.penalty) << c.name;
  }
}

TEST(MacdDirectionAnalysis, FullAgreementWithACrossingScoresOneHundred) {
  std::vector<json> rows = steady({{"a", sample("BULLISH", -0.2, -0.3)},
                                   {"b", sample("BULLISH")},
                                   {"c", sample("BULLISH")},
                                   {"d", sample("BULLISH")}},
                                  7);
  // Takes a from -0.2 to 0.1 in the last step, which is the crossing. Its direction was BULLISH
  // all along, so the stable run of seven rows is not broken.
  rows.back()["a"] = sample("BULLISH", 0.1, -0.2);
  const auto analysis = analyse(kFour, rows);
  EXPECT_TRUE(analysis.crossingSeen);
  EXPECT_EQ(analysis.stability.stableCandles, 7);
  EXPECT_EQ(analysis.strengthening, 4);
  EXPECT_EQ(analysis.alignedMomentum, 4);
  const auto& s = analysis.strength;
  // 55 + 20 + 15 + 10 - 0 = 100: each part is at its maximum, so no clamping is needed to reach
  // it.
  EXPECT_EQ((std::vector<int>{s.agreementPoints, s.momentumPoints, s.stabilityPoints,
                              s.crossoverPoints, s.oppositionPenalty, s.total}),
            (std::vector<int>{55, 20, 15, 10, 0, 100}));
}

TEST(MacdDirectionAnalysis, CrossingsCountOnlyInTheLastThreeSteps) {
  // `high` has a positive prev_histogram of its own, so a crossing can only be found by comparing
  // the histograms of neighbouring rows.
  const json low = {{"a", sample("BULLISH", -0.2, -0.1)}};
  const json high = {{"a", sample("BULLISH", 0.2, 0.1)}};
  const json textHigh = {{"a", sample("BULLISH", "0.2", 0.1)}};
  struct Case {
    const char* name;
    std::vector<json> rows;
    bool seen;
  };
  // Steps are counted between rows. Four rows make three steps, so a crossing in the first still
  // counts; a fifth row pushes it out. Text that holds a number is read as one, while unreadable
  // text and a missing key give no value to compare.
  const Case cases[] = {
      {"crossed in the last step", {low, low, low, low, high}, true},
      {"crossed three steps back", {low, high, high, high}, true},
      {"crossed four steps back", {low, high, high, high, high}, false},
      {"a histogram sent as text", {low, textHigh}, true},
      {"a histogram that is no number", {low, {{"a", sample("BULLISH", "n/a", 0.1)}}}, false},
      {"a histogram left out", {low, {{"a", sample("BULLISH", nullptr, 0.1)}}}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(analyse({"a"}, c.rows).crossingSeen, c.seen) << c.name;
}

TEST(MacdDirectionAnalysis, HistogramTextCountsLikeANumberAndUnreadableTextIsFlat) {
  const auto number = analyse({"a"}, {{{"a", sample("BULLISH", 0.35, 0.1)}}});
  const auto text = analyse({"a"}, {{{"a", sample("BULLISH", "0.35", 0.1)}}});
  const auto unreadable = analyse({"a"}, {{{"a", sample("BULLISH", "abc", 0.1)}}});
  EXPECT_EQ(number.strengthening, 1);
  EXPECT_EQ(text.strengthening, 1);
  EXPECT_EQ(text.strength.momentumPoints, number.strength.momentumPoints);
  // Both counts must be 0: text that is no number gives the flat phase, not a histogram of zero,
  // which would have counted as weakening after 0.1.
  EXPECT_EQ(unreadable.strengthening + unreadable.weakening, 0);
}

TEST(MacdDirectionAnalysis, MomentumPhases) {
  struct Case {
    std::optional<double> histogram, previous;
    Phase phase;
  };
  // The sign of the histogram picks the side and its move picks the phase. Zero belongs to the
  // bullish side, so 0.0 after -0.1 accelerates upwards. Equal values, or either value missing,
  // are flat.
  const Case cases[] = {
      {0.0, -0.1, Phase::BullishAccelerating}, {0.3, 0.1, Phase::BullishAccelerating},
      {0.1, 0.3, Phase::BullishWeakening},     {-0.3, -0.1, Phase::BearishAccelerating},
      {-0.1, -0.3, Phase::BearishWeakening},   {0.2, 0.2, Phase::Flat},
      {std::nullopt, 0.2, Phase::Flat},        {0.2, std::nullopt, Phase::Flat},
  };
  for (const auto& c : cases)
    EXPECT_EQ(macd::momentumPhaseOf(c.histogram, c.previous), c.phase)
        << c.histogram.value_or(-99) << " after " << c.previous.value_or(-99);
}

TEST(MacdDirectionAnalysis, ZeroCrossings) {
  using Cross = common::MacdCrossoverDirection;
  struct Case {
    std::optional<double> previous, current;
    std::optional<Cross> direction;
  };
  // A start at exactly zero counts as a crossing towards whichever side follows, but zero to zero
  // is none. A missing previous value gives none either, so the first reading cannot cross.
  const Case cases[] = {
      {-0.1, 0.1, Cross::Bullish},       {0.0, 0.1, Cross::Bullish}, {0.1, -0.1, Cross::Bearish},
      {0.0, -0.1, Cross::Bearish},       {0.0, 0.0, std::nullopt},   {0.1, 0.2, std::nullopt},
      {std::nullopt, 0.1, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(macd::crossoverDirectionOf(c.previous, c.current), c.direction)
        << c.previous.value_or(-99) << " then " << c.current.value_or(-99);
}

TEST(MacdDirectionAnalysis, OneRowOnly) {
  const auto analysis = analyse({"a", "b"}, {{{"a", sample("BULLISH", 0.3, 0.2, "early")},
                                              {"b", sample("BULLISH", 0.3, 0.2, "setup")}}});
  // The single row is itself one stable candle and earns 3 points. Changes and crossings need a
  // step between two rows, so both stay empty.
  EXPECT_EQ(analysis.stability.stableCandles, 1);
  EXPECT_EQ(analysis.strength.stabilityPoints, 3);
  EXPECT_EQ(analysis.stability.recentChanges, 0);
  EXPECT_FALSE(analysis.stability.noisy);
  EXPECT_FALSE(analysis.crossingSeen);
  ASSERT_EQ(analysis.roles.size(), 2u);
  // The roles are listed even though no change was seen; their index stays unset, and that is what
  // makes the history insufficient.
  for (const auto& role : analysis.roles) EXPECT_FALSE(role.index) << role.role;
  EXPECT_EQ(analysis.propagation, Status::InsufficientHistory);
}

TEST(MacdDirectionAnalysis, RecentChangesMakeItNoisyFromTwiceTheProfiles) {
  const json up = sample("BULLISH"), down = sample("BEARISH");
  const json allUp = {{"a", up}, {"b", up}, {"c", up}, {"d", up}};
  const json allDown = {{"a", down}, {"b", down}, {"c", down}, {"d", down}};
  // A copy of allUp in which only d differs, so the last step changes three profiles and not four.
  json threeUp = allUp;
  threeUp["d"] = down;
  // Seven rows make six steps: all down then all up again give 8 changes; with d staying down
  // in the last step, 7.
  const std::vector<json> eight = {allUp, allUp, allUp, allUp, allUp, allDown, allUp};
  const std::vector<json> seven = {allUp, allUp, allUp, allUp, allUp, allDown, threeUp};
  // A change more than six steps back is not recent.
  const std::vector<json> old = {allDown, allUp, allUp, allUp, allUp, allUp, allUp, allUp};
  struct Case {
    const char* name;
    std::vector<json> rows;
    int changes, stable;
    bool noisy;
  };
  // With four profiles the limit is 2 x 4 = 8, and reaching it is enough. The first two cases end
  // right after a different row, so their stable run is 1. In the last, the change lies in the
  // first of seven steps, outside the six that count, and the seven equal rows after it are
  // stable.
  const Case cases[] = {{"eight changes", eight, 8, 1, true},
                        {"seven changes", seven, 7, 1, false},
                        {"an older change", old, 0, 7, false}};
  for (const auto& c : cases) {
    const auto analysis = analyse(kFour, c.rows);
    EXPECT_EQ(analysis.stability.recentChanges, c.changes) << c.name;
    EXPECT_EQ(analysis.stability.stableCandles, c.stable) << c.name;
    EXPECT_EQ(analysis.stability.noisy, c.noisy) << c.name;
  }
}

TEST(MacdDirectionAnalysis, StabilityPointsByStableCandles) {
  // Six stable rows earn the full 15 and fewer earn their share, with halves rounded up: 1 gives
  // 2.5 and so 3, 3 gives 7.5 and so 8, 5 gives 12.5 and so 13. Beyond six it stays at 15.
  const int points[] = {0, 3, 5, 8, 10, 13, 15, 15};
  for (int stable = 0; stable < 8; ++stable) {
    // Calls the scoring directly with everything else at zero, so only the stable candles can
    // contribute.
    const auto strength =
        macd::computeSignalStrength(0, {Bias::Bullish, 0, 0}, 0, false, {stable, 0, false});
    EXPECT_EQ(strength.stabilityPoints, points[stable]) << stable;
  }
  EXPECT_EQ(macd::computeSignalStrength(0, {Bias::Bullish, 0, 0}, 9, false, {}).total, 0)
      << "never below 0";
}

// Profiles e, s, c, t hold the roles; each turns bullish at the row given (-1: never changes).
MacdDirectionAnalysis propagation(const std::map<std::string, int>& turns,
                                  const std::map<std::string, std::string>& last = {}) {
  // All four names are always passed as profiles, but the rows hold only those in `turns`. A case
  // with one entry therefore yields one role.
  const std::vector<std::string> names = {"e", "s", "c", "t"};
  const std::map<std::string, std::string> roles = {
      {"e", "early"}, {"s", "setup"}, {"c", "confirm"}, {"t", "trend"}};
  std::vector<json> rows;
  // Seventeen rows make row 16 the newest. A turn at 10 is BEARISH in rows 0 to 9 and BULLISH from
  // 10 on.
  for (int i = 0; i < 17; ++i) {
    json profiles = json::object();
    for (const auto& [name, turn] : turns) {
      std::string direction = turn >= 0 && i >= turn ? "BULLISH" : "BEARISH";
      // A negative turn is bullish from the first row, so the profile agrees with the others yet
      // has no change to place in time.
      if (turn < 0) direction = "BULLISH";
      // Only the newest row is overridden, which alters what the role says now and leaves its
      // earlier turn in place.
      if (i == 16 && last.contains(name)) direction = last.at(name);
      profiles[name] = sample(direction, 0.3, 0.2, roles.at(name));
    }
    rows.push_back(profiles);
  }
  return analyse(names, rows);
}

TEST(MacdDirectionAnalysis, PropagationThroughTheRoles) {
  struct Case {
    const char* name;
    std::map<std::string, int> turns;
    std::map<std::string, std::string> last;
    Status status;
  };
  // Alignment is judged before order: with trend bearish in row 16 the changes fall at 10, 12, 12
  // and 16, still in order, and the status is NotAligned all the same. Equal rows are allowed
  // within a sequence, as with setup and confirm at 12. When all fall on one row, as a single role
  // does by itself, they are synchronized.
  const Case cases[] = {
      {"early, setup and confirm, then trend",
       {{"e", 10}, {"s", 12}, {"c", 12}, {"t", 15}},
       {},
       Status::Sequential},
      {"setup before early",
       {{"e", 10}, {"s", 9}, {"c", 12}, {"t", 15}},
       {},
       Status::NotSequential},
      {"all at once", {{"e", 12}, {"s", 12}, {"c", 12}, {"t", 12}}, {}, Status::Synchronized},
      {"trend bearish now",
       {{"e", 10}, {"s", 12}, {"c", 12}, {"t", 15}},
       {{"t", "BEARISH"}},
       Status::NotAligned},
      {"early neutral now",
       {{"e", 10}, {"s", 12}, {"c", 12}, {"t", 15}},
       {{"e", "NEUTRAL"}},
       Status::NotAligned},
      {"one role only", {{"e", 4}}, {}, Status::Synchronized},
      {"a role that never changed", {{"e", 10}, {"s", -1}}, {}, Status::InsufficientHistory},
  };
  for (const auto& c : cases) {
    const auto analysis = propagation(c.turns, c.last);
    EXPECT_EQ(analysis.propagation, c.status) << c.name;
  }
  const auto sequential = propagation({{"e", 10}, {"s", 12}, {"c", 12}, {"t", 15}});
  ASSERT_EQ(sequential.roles.size(), 4u);
  std::vector<std::string> roles;
  for (const auto& r : sequential.roles) roles.push_back(r.role + "=" + r.profile);
  EXPECT_EQ(roles, (std::vector<std::string>{"early=e", "setup=s", "confirm=c", "trend=t"}));
  // The index is the row where the new direction first appears, 10, and the timestamp is that
  // row's own, cut to its short form.
  EXPECT_EQ(sequential.roles[0].index, 10u);
  EXPECT_EQ(sequential.roles[0].timestamp, "03-14T09:10");
  EXPECT_EQ(sequential.roles[3].direction, "BULLISH");
}

TEST(MacdDirectionAnalysis, PropagationStatusRules) {
  using Rows = std::vector<std::optional<std::size_t>>;
  // Without any role there is nothing to agree, so the answer is NotAligned and not
  // InsufficientHistory.
  EXPECT_EQ(macd::computePropagationStatus({}, Rows{}), Status::NotAligned);
  const std::vector<Bias> two = {Bias::Bearish, Bias::Bearish};
  EXPECT_EQ(macd::computePropagationStatus(two, Rows{3}), Status::NotAligned) << "lengths differ";
  // Two bearish roles are as aligned as two bullish ones. What matters is that they share a side,
  // and then the order of their rows.
  EXPECT_EQ(macd::computePropagationStatus(two, Rows{3, 5}), Status::Sequential);
  EXPECT_EQ(macd::computePropagationStatus(two, Rows{5, 3}), Status::NotSequential);
}

TEST(MacdDirectionAnalysis, TheLaterOfTwoProfilesHoldsARole) {
  const auto analysis = analyse({"a", "b", "c"}, {{{"a", sample("BULLISH", 0.3, 0.2, "confirm")},
                                                   {"b", sample("BULLISH", 0.3, 0.2, "Confirm")},
                                                   {"c", sample("BULLISH", 0.3, 0.2, "fifth")}}});
  // Roles are matched without regard to case, so a and b compete for the same one, and b wins
  // because it comes later in the profile list. The unknown role of c is dropped.
  ASSERT_EQ(analysis.roles.size(), 1u) << "only the four known roles make entries";
  EXPECT_EQ(analysis.roles[0].role, "confirm");
  EXPECT_EQ(analysis.roles[0].profile, "b");
}

TEST(MacdDirectionAnalysis, ChangeTimesAreCutFromSixteenCharacters) {
  // From sixteen characters on, the year and everything after the minutes are cut, leaving the
  // eleven characters from the sixth on. A stamp of fifteen is returned whole, so an odd or empty
  // text is not cut into nonsense.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"2025-03-14T09:45:00Z", "03-14T09:45"},
      {"2025-03-14T09:45", "03-14T09:45"},
      {"2025-03-14T09:4", "2025-03-14T09:4"},
      {"", ""},
  };
  for (auto [stamp, shown] : cases) EXPECT_EQ(macd::shortChangeTime(stamp), shown) << stamp;
}

TEST(MacdDirectionAnalysis, ChangesSkipRowsWithoutTheProfile) {
  // b is missing from the middle row; BEARISH, (none), BEARISH is no change, then BULLISH is.
  const auto analysis = analyse(
      {"a", "b"}, {{{"a", sample("BULLISH")}, {"b", sample("BEARISH", 0.3, 0.2, "early")}},
                   {{"a", sample("BULLISH")}},
                   {{"a", sample("BULLISH")}, {"b", sample("BEARISH", 0.3, 0.2, "early")}},
                   {{"a", sample("BULLISH")}, {"b", sample("BULLISH", 0.3, 0.2, "early")}}});
  ASSERT_EQ(analysis.roles.size(), 1u);
  // The index counts all rows and not just those that hold b, among which the change would be
  // number 2. It therefore still fits the row's timestamp.
  EXPECT_EQ(analysis.roles[0].index, 3u);
}

TEST(MacdDirectionAnalysis, BiasColoursFollowTheRisingColour) {
  const common::ColorSet green{common::RisingColor::Green, nullptr};
  const common::ColorSet red{common::RisingColor::Red, nullptr};
  // Bullish and bearish swap their colours with the rising choice. Neutral and mixed have no
  // direction and keep theirs.
  EXPECT_EQ(macd::directionBiasColor(Bias::Bullish, green), 0xFF4CAF50u);
  EXPECT_EQ(macd::directionBiasColor(Bias::Bullish, red), 0xFFF44336u);
  EXPECT_EQ(macd::directionBiasColor(Bias::Bearish, red), 0xFF4CAF50u);
  EXPECT_EQ(macd::directionBiasColor(Bias::Neutral, red), 0xFF9E9E9Eu);
  EXPECT_EQ(macd::directionBiasColor(Bias::Mixed, red), 0xFFFFC107u);
}

}  // namespace
