/*
 * Builds picker entries by testing each timeframe against the chosen window and, when it does not
 * fit, searching the offered windows for one to name in the label.
 */
#include "analytics/scanner/intelligence/timeframe_choices.h"

#include "analytics/scanner/intelligence/intelligence_texts.h"
#include "common/markets/scanner_timeframes.h"

namespace scanner {

std::optional<int> minimumReplayWindow(std::string_view timeframe) {
  // The windows must stay in ascending order, since the first fit is returned as the smallest.
  for (int hours : kIntelligenceWindows)
    if (common::timeframeFitsWindow(timeframe, hours)) return hours;
  return std::nullopt;
}

std::vector<common::DropdownChoice> timeframeChoicesFor(::texts::Language language,
                                                        std::span<const std::string> timeframes,
                                                        std::optional<int> windowHours) {
  std::vector<common::DropdownChoice> choices;
  choices.reserve(timeframes.size());
  for (const auto& timeframe : timeframes) {
    if (!windowHours || common::timeframeFitsWindow(timeframe, *windowHours)) {
      choices.push_back({timeframe, timeframe, true});
      continue;
    }
    std::string label = timeframe;
    if (auto needed = minimumReplayWindow(timeframe)) {
      // windowChoiceLabel takes a list, so the single window is wrapped in an array and the first
      // label read back.
      const int hours[] = {*needed};
      label += "  " + std::string(texts::kTimeframeNeeds.form(language)) +
               common::windowChoiceLabel(hours).front().label;
    }
    // The first text stays the bare timeframe; the hint goes into the second.
    choices.push_back({timeframe, std::move(label), false});
  }
  return choices;
}

}  // namespace scanner
