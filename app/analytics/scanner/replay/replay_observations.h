#pragma once
// Reading the replay answer: the observations and trades as the server lists them (bounded),
// their numbers (finite only, so nothing unreadable reaches a drawing path), the state key
// whose changes get a marker, and the follow-through episode of an observation.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace scanner::replay {

inline constexpr std::size_t kMaxReplayObservations = 10'000;
inline constexpr std::size_t kMaxReplayTrades = 1'000;

// A JSON number as it stands, any other value read as decimal text; none for anything that
// gives no finite number ("inf", "nan", "1e999", null, a word).
std::optional<double> readReplayNumber(const nlohmann::json& value);

// The objects of the answer's `replay` list, oldest first; beyond the bound the newest are
// kept, since the view opens on the latest reading.
std::vector<const nlohmann::json*> replayObservations(const nlohmann::json& answer);
// The objects of `trade_outcomes`, the first kMaxReplayTrades of them.
std::vector<const nlohmann::json*> replayTrades(const nlohmann::json& answer);

// `breakout_status`, `breakout_direction` and `early_warning_direction` joined by "|", an
// absent value counting as empty.
std::string replayStateKey(const nlohmann::json& observation);

// True when the reading's direction (breakout, else early warning) is SHORT in any case.
bool replayDirectionIsShort(const nlohmann::json& observation);

// The episode the follow-through panel shows for an observation: the observation's own
// `follow_through` when it is LEFT_CENSORED, else the answer's episode under its `episode_id`
// (as text); none when any of them is missing or the entry is no object.
const nlohmann::json* replayFollowThroughEpisode(const nlohmann::json& observation,
                                                 const nlohmann::json& answer);
// `follow_through_summary` when it is an object.
const nlohmann::json* replayFollowThroughSummary(const nlohmann::json& answer);

}  // namespace scanner::replay
