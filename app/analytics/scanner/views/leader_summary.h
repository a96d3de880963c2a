#pragma once
// The Summary view's rows as plain values: the leaderboard split into its bullish and bearish
// sides, each cut to the answer's per-side limit, and each row's badges, figures and scanner
// events as they are shown. The widget only lays these out.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/colors/chart_colors.h"
#include "common/texts/language.h"

namespace scanner {

// The colour of a direction word, shared by the Summary, Scanner Confluence and the rotation
// map: the rising colour for BULLISH, the falling one for BEARISH, the neutral token otherwise.
common::Argb directionColour(const common::ColorSet& colours, std::string_view direction);

// The rows shown per side: a JSON number truncated toward zero, 10 when missing or not a number
// (a numeric text does not count). A negative limit shows nothing.
int leaderSideLimit(const nlohmann::json& answer);

// The ordered rows of `side` ("BULLISH" or "BEARISH", compared with the row's direction
// upper-cased), at most `limit` of them, in the order given.
std::vector<const nlohmann::json*> leaderSideRows(const std::vector<const nlohmann::json*>& ordered,
                                                  std::string_view side, int limit);

struct LeaderRowView {
  std::string symbol;     // empty when missing: such a row opens nothing
  std::string title;      // the symbol cleaned by displayText
  std::string direction;  // upper-cased
  std::optional<std::string> chartTimeframe;
  // The latest direction when it has turned to the other side: the "Now:" badge.
  std::optional<std::string> nowDirection;
  std::string nowText;
  std::string observationText;
  std::string confidence;  // one decimal
  std::string stability;   // one decimal and "%"
  std::string directionChanges;
  bool directionChanged = false;  // direction changes above 0: the warning colour
  std::string events;
};

LeaderRowView leaderRowView(const nlohmann::json& row,
                            const std::optional<std::string>& cardTimeframe,
                            texts::Language language);

}  // namespace scanner
