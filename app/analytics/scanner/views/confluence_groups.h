#pragma once
// Scanner Confluence as plain values: the rows grouped by coin in the order of the answer, the
// view's own direction filter, and each timeframe card's words and figures.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/texts/language.h"

namespace scanner {

// The row's direction upper-cased; "NEUTRAL" when missing or blank.
std::string confluenceRowDirection(const nlohmann::json& row);

struct ConfluenceGroup {
  std::string key;  // the coin; rows without one go under the card's coin
  std::vector<const nlohmann::json*> rows;
};

// Groups in the order their keys first occur, rows in order, keeping the rows whose direction
// `directionFilter` admits ("ALL" admits every row).
std::vector<ConfluenceGroup> confluenceGroups(const std::vector<const nlohmann::json*>& rows,
                                              std::string_view directionFilter,
                                              const std::optional<std::string>& cardSymbol);

// "All Multi-timeframe confluence", or the coin filter and the same words.
std::string confluenceHeading(std::string_view coinFilter, texts::Language language);

enum class DirectionIcon { up, down, flat };
DirectionIcon directionIcon(std::string_view direction);

struct ConfluenceCardView {
  std::optional<std::string> timeframe;  // none: a tap lets the server choose
  std::string timeframeLabel;            // the timeframe, or "—"
  std::string direction;                 // upper-cased, "NEUTRAL" when missing
  std::string directionWord;
  std::string confidence;  // rounded to a whole number, halves away from zero
  std::string counts;      // "Early 3 · Breakouts 1"
};

ConfluenceCardView confluenceCardView(const nlohmann::json& row, texts::Language language);

// The chip values of the direction filter, in order.
inline constexpr std::string_view kConfluenceDirections[] = {"ALL", "BULLISH", "BEARISH",
                                                             "NEUTRAL"};

}  // namespace scanner
