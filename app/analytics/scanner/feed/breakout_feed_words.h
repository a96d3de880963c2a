#pragma once
// What the breakout feed's controls say and show: the lifecycle words and colours, the
// direction words and colours, the coins the coin control offers, the value each control shows
// (a choice the answer no longer offers falls back) and the filter block's summary line. No GTK.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/scanner/feed/breakout_feed_load.h"
#include "common/colors/chart_colors.h"
#include "common/texts/language.h"
#include "common/texts/text_row.h"

namespace scanner {

// The state compared exactly (callers upper-case the server's word); any other text, "ALL"
// included, is "All states" in the pending colour.
const ::texts::TextRow& lifecycleLabelRow(std::string_view state);
std::string lifecycleLabel(std::string_view state, ::texts::Language language);
common::Argb lifecycleColour(std::string_view state, const common::ColorSet& colours);

// Long in the member's rising colour, anything else in the falling one.
common::Argb breakoutLongColour(const common::ColorSet& colours);
common::Argb breakoutShortColour(const common::ColorSet& colours);

// "All" for "ALL", else the direction in the member's language (the text itself when it is no
// direction word).
std::string breakoutDirectionFilterLabel(std::string_view direction, ::texts::Language language);

// The host's coins, the answer's and the rows', without empty texts and repeats, sorted.
std::vector<std::string> breakoutCoinChoices(const BreakoutFeedState& state,
                                             std::span<const std::string> hostSymbols);

// The value each control shows: the state's where it is offered, else the fallback.
struct BreakoutShownChoices {
  std::string symbol;  // "ALL" for a coin in no list
  std::string timeframe;
  std::string direction;
  std::string status;  // "ALL" when not offered
  int windowHours = 24;
};
BreakoutShownChoices shownBreakoutChoices(const BreakoutFeedState& state,
                                          std::span<const std::string> hostSymbols);

// The choices of the answer held, else the built-in ones.
const BreakoutFeedAnswer& breakoutChoicesOf(const BreakoutFeedState& state);

// "All" or the coin, the minimum timeframe, the direction, the status and the window
// ("24h"), joined by " · ".
std::string breakoutFilterSummary(const BreakoutFeedState& state, ::texts::Language language);

}  // namespace scanner
