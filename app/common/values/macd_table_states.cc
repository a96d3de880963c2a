/*
 * Builds the tag list anew on each call. States vary fastest within a stage, so
 * "MACD_EARLY_NEUTRAL" comes second and "MACD_TREND_LONG_EXIT_WATCH" last.
 */
#include "common/values/macd_table_states.h"

#include <string_view>

namespace values {

std::vector<std::string> macdTableStates() {
  constexpr std::string_view kStages[] = {"EARLY", "SETUP", "CONFIRM", "TREND"};
  constexpr std::string_view kStates[] = {
      "NEUTRAL",          "BULL_EARLY_WATCH", "BULL_PULLBACK",
      "BEAR_EARLY_WATCH", "BULL_ZERO_BREAK",  "SHORT_EXIT_WATCH",
      "BEAR_ZERO_BREAK",  "BEAR_PULLBACK",    "LONG_EXIT_WATCH"};
  std::vector<std::string> tags{"MACD_NEUTRAL"};
  // Room for the stageless first tag and the 4 x 9 = 36 combinations.
  tags.reserve(1 + std::size(kStages) * std::size(kStates));
  for (auto stage : kStages) {
    for (auto state : kStates) {
      tags.push_back("MACD_" + std::string(stage) + "_" + std::string(state));
    }
  }
  return tags;
}

}  // namespace values
