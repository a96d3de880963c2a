#pragma once
// The client's reading of the MACD profiles of one answer: their direction, agreement, momentum
// and strength, and how the latest direction change travelled through the roles early, setup,
// confirm and trend. Pure functions of the typed columns, recomputed on every rebuild.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/macd/signal_history/signal_history_columns.h"
#include "common/colors/chart_colors.h"
#include "common/shared_enums.h"
#include "common/texts/language.h"

namespace macd {

using common::MacdCrossoverDirection;
using common::MacdDirectionBias;
using common::MacdMomentumPhase;
using common::MacdPropagationStatus;

// The roles in the order a change should travel through them.
inline constexpr std::array<std::string_view, 4> kDirectionRoles = {"early", "setup", "confirm",
                                                                    "trend"};

struct ProfileAgreement {
  MacdDirectionBias bias = MacdDirectionBias::Mixed;
  int agreeing = 0;  // the size of the largest direction group
  int total = 0;     // the profiles counted
};

struct DirectionStability {
  int stableCandles = 0;
  int recentChanges = 0;
  bool noisy = false;
};

struct MacdSignalStrength {
  int total = 0;              // 0 to 100
  int agreementPoints = 0;    // 0 to 55
  int momentumPoints = 0;     // 0 to 20
  int stabilityPoints = 0;    // 0 to 15
  int crossoverPoints = 0;    // 0 or 10
  int oppositionPenalty = 0;  // 0 to 20
};

// One role and the profile that holds it, copied out of the answer so that it outlives it.
struct RoleDirectionEntry {
  std::string role;       // one of kDirectionRoles
  std::string profile;    // as the answer names it
  std::string direction;  // its direction in the newest row (upper-cased; empty: none)
  std::optional<std::string> timestamp;  // the short time of its latest change
  std::optional<std::size_t> index;      // the row of that change
};

struct MacdDirectionAnalysis {
  bool available = false;  // false: no rows or no profiles, and the card shows no row of pills
  ProfileAgreement agreement;
  int strengthening = 0;
  int weakening = 0;
  int alignedMomentum = 0;
  int opposition = 0;
  bool crossingSeen = false;
  DirectionStability stability;
  MacdSignalStrength strength;
  std::vector<RoleDirectionEntry> roles;  // in kDirectionRoles order, held roles only
  MacdPropagationStatus propagation = MacdPropagationStatus::NotAligned;
};

MacdDirectionAnalysis analyseMacdDirection(const SignalHistoryColumns& columns);

// The phase of one profile from its histogram and the previous one; either may be missing.
MacdMomentumPhase momentumPhaseOf(std::optional<double> histogram, std::optional<double> previous);
bool isStrengthening(MacdMomentumPhase phase);
bool isWeakening(MacdMomentumPhase phase);

// A histogram zero crossing between two bars; none when either value is missing or none happened.
std::optional<MacdCrossoverDirection> crossoverDirectionOf(std::optional<double> previous,
                                                           std::optional<double> current);

ProfileAgreement computeProfileAgreement(std::span<const MacdDirectionBias> directions);

// One column per profile (samples[p][r]), every column as long as the rows; a missing entry
// reads neutral.
DirectionStability computeDirectionStability(std::span<const std::vector<ProfileSample>> samples);

MacdSignalStrength computeSignalStrength(int alignedMomentum, const ProfileAgreement& agreement,
                                         int opposition, bool crossingSeen,
                                         const DirectionStability& stability);

// The row of one profile's latest direction change; rows without its entry are skipped, and its
// first entry is never a change.
std::optional<std::size_t> latestDirectionChange(std::span<const ProfileSample> rows);

// Biases and change rows in role order.
MacdPropagationStatus computePropagationStatus(
    std::span<const MacdDirectionBias> directions,
    std::span<const std::optional<std::size_t>> changeRows);

// "03-14T09:45" of "2025-03-14T09:45:00Z"; a text under 16 characters whole.
std::string_view shortChangeTime(std::string_view timestamp);

std::string_view directionBiasLabel(MacdDirectionBias bias, ::texts::Language language);
common::Argb directionBiasColor(MacdDirectionBias bias, const common::ColorSet& colours);

}  // namespace macd
