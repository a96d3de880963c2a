/*
 * Reads the newest row of each profile, and a few rows before it, and reduces them to one
 * MacdDirectionAnalysis. analyseMacdDirection drives the rest in a fixed order: the agreement
 * gives the majority bias, momentum and opposition are counted against that majority, stability
 * and recent crossings are added, and only then is the strength scored. The roles and their
 * propagation are worked out last and do not affect the score. Every sample column must be as long
 * as the rows, because columns are indexed by row and their last element is read without a check.
 */
#include "analytics/macd/direction/macd_direction_analysis.h"

#include <algorithm>
#include <cmath>

#include "analytics/macd/direction/direction_colours.h"
#include "analytics/macd/direction/direction_texts.h"

namespace macd {
namespace {

using Bias = MacdDirectionBias;

// Halves away from zero, as the points are defined.
int roundedPoints(double value) { return static_cast<int>(std::lround(value)); }

// Compares the histograms of two neighbouring rows, whereas the momentum phase uses the previous
// value stored within the newest sample.
bool crossedBetween(const ProfileSample& before, const ProfileSample& now) {
  return crossoverDirectionOf(before.histogram, now.histogram).has_value();
}

}  // namespace

// The sign of the histogram picks the side and its move picks the phase: 0.4 after 0.2 is bullish
// accelerating, -0.2 after -0.5 is bearish weakening. Zero belongs to the bullish side, so 0 after
// -0.1 is bullish accelerating. Equal values have already returned Flat, and so has a missing one.
MacdMomentumPhase momentumPhaseOf(std::optional<double> histogram, std::optional<double> previous) {
  if (!histogram || !previous || *histogram == *previous) return MacdMomentumPhase::Flat;
  if (*histogram >= 0)
    return *histogram > *previous ? MacdMomentumPhase::BullishAccelerating
                                  : MacdMomentumPhase::BullishWeakening;
  return *histogram >= *previous ? MacdMomentumPhase::BearishWeakening
                                 : MacdMomentumPhase::BearishAccelerating;
}

bool isStrengthening(MacdMomentumPhase phase) {
  return phase == MacdMomentumPhase::BullishAccelerating ||
         phase == MacdMomentumPhase::BearishAccelerating;
}

bool isWeakening(MacdMomentumPhase phase) {
  return phase == MacdMomentumPhase::BullishWeakening ||
         phase == MacdMomentumPhase::BearishWeakening;
}

// Zero may start a crossing but cannot complete one. Going -0.1, 0, 0.2 gives nothing for the
// first step and Bullish for the second, so the crossing is reported once.
std::optional<MacdCrossoverDirection> crossoverDirectionOf(std::optional<double> previous,
                                                           std::optional<double> current) {
  if (!previous || !current) return std::nullopt;
  if (*previous <= 0 && *current > 0) return MacdCrossoverDirection::Bullish;
  if (*previous >= 0 && *current < 0) return MacdCrossoverDirection::Bearish;
  return std::nullopt;
}

// The bias is that of the single largest group. Counts of 2 bullish, 1 bearish and 1 neutral give
// Bullish 2/4, while 2 bullish and 2 bearish give Mixed 2/4. An empty list gives Mixed 0/0.
ProfileAgreement computeProfileAgreement(std::span<const MacdDirectionBias> directions) {
  int bullish = 0, bearish = 0, neutral = 0;
  for (Bias bias : directions) {
    if (bias == Bias::Bullish)
      ++bullish;
    else if (bias == Bias::Bearish)
      ++bearish;
    else
      ++neutral;  // a parsed direction is never mixed
  }
  ProfileAgreement agreement;
  agreement.total = bullish + bearish + neutral;
  agreement.agreeing = std::max({bullish, bearish, neutral});
  // Counts how many groups share the largest size, each comparison adding 0 or 1. More than one is
  // a tie.
  const int atTop = (bullish == agreement.agreeing) + (bearish == agreement.agreeing) +
                    (neutral == agreement.agreeing);
  if (agreement.agreeing == 0 || atTop > 1)
    agreement.bias = Bias::Mixed;
  else if (bullish == agreement.agreeing)
    agreement.bias = Bias::Bullish;
  else if (bearish == agreement.agreeing)
    agreement.bias = Bias::Bearish;
  else
    agreement.bias = Bias::Neutral;
  return agreement;
}

// stableCandles is the shortest unbroken run, back from the newest row, over all profiles: runs of
// 5, 3 and 8 give 3. A single profile that has just turned brings it down to 1. A missing entry
// reads neutral and so ends a bullish or bearish run.
DirectionStability computeDirectionStability(std::span<const std::vector<ProfileSample>> samples) {
  if (samples.empty() || samples.front().empty()) return {};
  const std::size_t rows = samples.front().size();
  DirectionStability stability;
  std::size_t stable = rows;
  for (const auto& column : samples) {
    const Bias now = column.back().bias;
    std::size_t run = 0;
    // The count stops at the smallest run so far, since a longer one could not lower the result.
    for (std::size_t r = rows; r > 0 && run < stable && column[r - 1].bias == now; --r) ++run;
    stable = std::min(stable, run);
  }
  stability.stableCandles = static_cast<int>(stable);
  // Covers up to six steps between neighbouring rows: with 10 rows, i runs from 4 to 9. With six
  // rows or fewer it starts at 1, because row 0 has no row before it.
  for (std::size_t i = rows > 6 ? rows - 6 : 1; i < rows; ++i)
    for (const auto& column : samples)
      if (column[i - 1].bias != column[i].bias) ++stability.recentChanges;
  // The limit grows with the profiles, at two changes each on average: 4 profiles are noisy from 8
  // changes on, wherever these fall.
  stability.noisy = stability.recentChanges >= 2 * static_cast<int>(samples.size());
  return stability;
}

// Weighs each share of the profiles and rounds each part on its own before adding, so the parts
// shown add up to the total unless the clamp acts. For 4 profiles, 3 agreeing give 41.25, so 41; 2
// with aligned momentum give 10; 3 stable candles give 7.5, so 8; a crossing gives 10; 1 opposing
// takes 5. The total is 64.
MacdSignalStrength computeSignalStrength(int alignedMomentum, const ProfileAgreement& agreement,
                                         int opposition, bool crossingSeen,
                                         const DirectionStability& stability) {
  // Dividing by 1 when no profile was counted avoids a division by zero.
  const double d = agreement.total == 0 ? 1.0 : agreement.total;
  MacdSignalStrength strength;
  strength.agreementPoints = roundedPoints(agreement.agreeing * 55.0 / d);
  strength.momentumPoints = roundedPoints(alignedMomentum * 20.0 / d);
  // 15 before the division keeps 2.5 and 7.5 exact, so they round up.
  strength.stabilityPoints = roundedPoints(std::clamp(stability.stableCandles, 0, 6) * 15.0 / 6.0);
  strength.crossoverPoints = crossingSeen ? 10 : 0;
  strength.oppositionPenalty = roundedPoints(opposition * 20.0 / d);
  strength.total =
      std::clamp(strength.agreementPoints + strength.momentumPoints + strength.stabilityPoints +
                     strength.crossoverPoints - strength.oppositionPenalty,
                 0, 100);
  return strength;
}

// Compares each entry with the last one present, so a gap is bridged: bullish, missing, bearish
// gives row 2, and bullish, missing, bullish gives none. The stability count differs here, since
// it reads the gap as neutral.
std::optional<std::size_t> latestDirectionChange(std::span<const ProfileSample> rows) {
  std::optional<Bias> previous;
  std::optional<std::size_t> kept;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (!rows[r].entry) continue;
    if (previous && *previous != rows[r].bias) kept = r;
    previous = rows[r].bias;
  }
  return kept;
}

// The order of the checks decides the answer: first a shared bullish or bearish direction, then a
// known change for each role, and only then the order of the rows. Rows 20, 24, 24, 31 are
// Sequential, as equal neighbours are allowed; 20, 26, 24 are NotSequential.
MacdPropagationStatus computePropagationStatus(
    std::span<const MacdDirectionBias> directions,
    std::span<const std::optional<std::size_t>> changeRows) {
  if (directions.empty() || directions.size() != changeRows.size())
    return MacdPropagationStatus::NotAligned;
  const Bias first = directions.front();
  if (first == Bias::Neutral || first == Bias::Mixed) return MacdPropagationStatus::NotAligned;
  if (std::ranges::any_of(directions, [first](Bias b) { return b != first; }))
    return MacdPropagationStatus::NotAligned;
  // Must come before the checks below, which dereference every row.
  if (std::ranges::any_of(changeRows, [](const auto& row) { return !row.has_value(); }))
    return MacdPropagationStatus::InsufficientHistory;
  // Tested before the order, because equal rows would also pass as Sequential. A single held role
  // always ends here, being compared only with itself.
  if (std::ranges::all_of(changeRows, [&](const auto& row) { return *row == *changeRows[0]; }))
    return MacdPropagationStatus::Synchronized;
  for (std::size_t i = 1; i < changeRows.size(); ++i)
    if (*changeRows[i] < *changeRows[i - 1]) return MacdPropagationStatus::NotSequential;
  return MacdPropagationStatus::Sequential;
}

// Cuts by position without parsing: the first five characters and all from the seventeenth on are
// dropped. The result is a view into the argument, so a caller that keeps it must copy it.
std::string_view shortChangeTime(std::string_view timestamp) {
  return timestamp.size() >= 16 ? timestamp.substr(5, 11) : timestamp;
}

std::string_view directionBiasLabel(MacdDirectionBias bias, ::texts::Language language) {
  switch (bias) {
    case Bias::Bullish:
      return texts::kBullish.form(language);
    case Bias::Bearish:
      return texts::kBearish.form(language);
    case Bias::Mixed:
      return texts::kMixed.form(language);
    case Bias::Neutral:
      break;
  }
  return texts::kNeutral.form(language);
}

// Bullish and bearish pass the same pair in the same order; upColor and downColor pick the
// opposite ends of it. Mixed and neutral do not depend on that pair.
common::Argb directionBiasColor(MacdDirectionBias bias, const common::ColorSet& colours) {
  switch (bias) {
    case Bias::Bullish:
      return common::upColor(colours, kDirectionGreen, kDirectionRed);
    case Bias::Bearish:
      return common::downColor(colours, kDirectionGreen, kDirectionRed);
    case Bias::Mixed:
      return common::resolveTokenColour(colours, common::ChartColor::Caution, kCautionAmber);
    case Bias::Neutral:
      break;
  }
  return common::resolveTokenColour(colours, common::ChartColor::Neutral, kNeutralGrey);
}

// Returns a default analysis with available false when there are no rows or no profiles.
MacdDirectionAnalysis analyseMacdDirection(const SignalHistoryColumns& columns) {
  MacdDirectionAnalysis analysis;
  const std::size_t rows = columns.rows.size();
  // Names and sample columns are read by the same index, so only the profiles that have both are
  // used.
  const std::size_t profiles = std::min(columns.profiles.size(), columns.samples.size());
  if (rows == 0 || profiles == 0) return analysis;
  const std::span<const std::vector<ProfileSample>> samples(columns.samples.data(), profiles);
  analysis.available = true;

  // Every listed profile counts; one missing from the newest row reads neutral.
  std::vector<Bias> latestBiases;
  latestBiases.reserve(profiles);
  for (const auto& column : samples) latestBiases.push_back(column.back().bias);
  analysis.agreement = computeProfileAgreement(latestBiases);
  const Bias majority = analysis.agreement.bias;

  for (const auto& column : samples) {
    const ProfileSample& latest = column.back();
    // A profile without an entry in the newest row was counted as neutral in the agreement, but
    // adds nothing to momentum or opposition.
    if (!latest.entry) continue;
    const MacdMomentumPhase phase = momentumPhaseOf(latest.histogram, latest.prevHistogram);
    if (isStrengthening(phase)) {
      ++analysis.strengthening;
      if (latest.bias == majority) ++analysis.alignedMomentum;
    } else if (isWeakening(phase)) {
      ++analysis.weakening;
    }
    // Only a bullish or bearish majority can be opposed, and a neutral profile with an entry
    // opposes it too. Three bullish and one such neutral give opposition 1; if the fourth has no
    // entry, it is 0.
    if ((majority == Bias::Bullish || majority == Bias::Bearish) && latest.bias != majority)
      ++analysis.opposition;
  }

  analysis.stability = computeDirectionStability(samples);

  // Looks at the three newest steps at most: with 10 rows, i runs from 7 to 9. The break leaves
  // only the inner loop, and the flag in the outer condition ends the search.
  for (std::size_t i = rows > 3 ? rows - 3 : 1; i < rows && !analysis.crossingSeen; ++i)
    for (const auto& column : samples)
      if (crossedBetween(column[i - 1], column[i])) {
        analysis.crossingSeen = true;
        break;
      }

  analysis.strength =
      computeSignalStrength(analysis.alignedMomentum, analysis.agreement, analysis.opposition,
                            analysis.crossingSeen, analysis.stability);

  // A later profile with the same role takes it over.
  std::array<std::optional<std::size_t>, kDirectionRoles.size()> holders;
  // Maps each role to a profile index. The role must match a listed word exactly, and a profile
  // with another role counts in the score but gets no role entry.
  for (std::size_t p = 0; p < profiles; ++p) {
    if (!samples[p].back().entry) continue;
    const std::string& role = samples[p].back().role;
    for (std::size_t k = 0; k < kDirectionRoles.size(); ++k)
      if (role == kDirectionRoles[k]) holders[k] = p;
  }
  std::vector<Bias> roleBiases;
  std::vector<std::optional<std::size_t>> changeRows;
  // Walking the roles in their fixed order, not the profiles in theirs, gives
  // computePropagationStatus the order it compares by.
  for (std::size_t k = 0; k < kDirectionRoles.size(); ++k) {
    if (!holders[k]) continue;
    const std::size_t p = *holders[k];
    RoleDirectionEntry entry;
    entry.role = kDirectionRoles[k];
    entry.profile = columns.profiles[p];
    entry.direction = samples[p].back().direction;
    entry.index = latestDirectionChange(samples[p]);
    if (entry.index)
      entry.timestamp = std::string(shortChangeTime(columns.rows[*entry.index].timestamp));
    roleBiases.push_back(samples[p].back().bias);
    // Pushed even when there is no change, so that this list stays as long as roleBiases; unequal
    // lengths would read as NotAligned.
    changeRows.push_back(entry.index);
    analysis.roles.push_back(std::move(entry));
  }
  // With no held role both lists are empty and the status is NotAligned.
  analysis.propagation = computePropagationStatus(roleBiases, changeRows);
  return analysis;
}

}  // namespace macd
