/*
 * Picks the parts of a replay answer that the view needs without copying them. The lists and the
 * episode and summary lookups return pointers into the caller's JSON, so that JSON must outlive
 * them and stay unmodified. Members of the wrong type are treated as absent: lists come back empty
 * and single objects as nullptr.
 */
#include "analytics/scanner/replay/replay_observations.h"

#include <algorithm>
#include <cctype>

#include "common/json_fields.h"

namespace scanner::replay {
namespace {

// Items that are not objects are skipped, so an index into the result can differ from the index in
// the JSON list. The pointers returned are never null.
std::vector<const nlohmann::json*> objectsOf(const nlohmann::json& list) {
  std::vector<const nlohmann::json*> objects;
  if (!list.is_array()) return objects;
  objects.reserve(list.size());
  for (const auto& item : list) {
    if (item.is_object()) objects.push_back(&item);
  }
  return objects;
}

std::string upperText(const nlohmann::json& value) {
  std::string text = value.is_null() ? std::string() : common::textOrJson(value);
  // std::toupper is undefined for negative values, which bytes above 127 can be as plain char,
  // hence the cast.
  for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

std::optional<double> readReplayNumber(const nlohmann::json& value) {
  return common::finiteNumberOrNone(value);
}

std::vector<const nlohmann::json*> replayObservations(const nlohmann::json& answer) {
  auto objects = objectsOf(common::memberOrNull(answer, "replay"));
  // The bound counts objects after filtering. With 10,003 of them the first three are erased.
  if (objects.size() > kMaxReplayObservations)
    objects.erase(objects.begin(),
                  objects.end() - static_cast<std::ptrdiff_t>(kMaxReplayObservations));
  return objects;
}

std::vector<const nlohmann::json*> replayTrades(const nlohmann::json& answer) {
  auto objects = objectsOf(common::memberOrNull(answer, "trade_outcomes"));
  // Trades are cut at the other end from observations: the first ones stay.
  if (objects.size() > kMaxReplayTrades) objects.resize(kMaxReplayTrades);
  return objects;
}

std::string replayStateKey(const nlohmann::json& observation) {
  const auto part = [&](const char* member) {
    return common::memberText(observation, member).value_or(std::string());
  };
  // The separators keep equal words in different places apart: A in the first part gives "A||", in
  // the second "|A|".
  return part("breakout_status") + '|' + part("breakout_direction") + '|' +
         part("early_warning_direction");
}

bool replayDirectionIsShort(const nlohmann::json& observation) {
  const auto& breakout = common::memberOrNull(observation, "breakout_direction");
  // Only null falls through to the early warning. An empty breakout direction is used as it stands
  // and does not equal SHORT.
  const auto& direction =
      breakout.is_null() ? common::memberOrNull(observation, "early_warning_direction") : breakout;
  return upperText(direction) == "SHORT";
}

const nlohmann::json* replayFollowThroughEpisode(const nlohmann::json& observation,
                                                 const nlohmann::json& answer) {
  const auto& followThrough = common::memberOrNull(observation, "follow_through");
  if (!followThrough.is_object()) return nullptr;
  // Tested before the lookup because this case needs neither an `episode_id` nor the answer's
  // episodes.
  if (common::memberText(followThrough, "status") == "LEFT_CENSORED") return &followThrough;
  const auto& episodes = common::memberOrNull(answer, "follow_through_episodes");
  const auto id = common::memberText(followThrough, "episode_id");
  if (!episodes.is_object() || !id) return nullptr;
  const auto found = episodes.find(*id);
  if (found == episodes.end() || !found->is_object()) return nullptr;
  return &*found;
}

const nlohmann::json* replayFollowThroughSummary(const nlohmann::json& answer) {
  const auto& summary = common::memberOrNull(answer, "follow_through_summary");
  return summary.is_object() ? &summary : nullptr;
}

}  // namespace scanner::replay
