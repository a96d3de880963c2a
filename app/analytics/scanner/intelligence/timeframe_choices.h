#pragma once
// The timeframe entries of the scanner cards' pickers: a timeframe whose 12 bars the history
// window cannot hold is offered disabled, with the smallest window that would hold it.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/selector_options.h"
#include "common/texts/language.h"

namespace scanner {

// The history windows the scanner cards offer, in hours.
inline constexpr int kIntelligenceWindows[] = {6, 24, 168};

// The first of 6, 24 and 168 hours that holds 12 bars of the timeframe; none when none does.
std::optional<int> minimumReplayWindow(std::string_view timeframe);

// One entry per timeframe: enabled when there is no window or the timeframe fits it; else
// disabled, reading the timeframe, two blanks, "needs " and the smallest fitting window ("4h
// needs 7d"), or the timeframe alone when no window fits.
std::vector<common::DropdownChoice> timeframeChoicesFor(::texts::Language language,
                                                        std::span<const std::string> timeframes,
                                                        std::optional<int> windowHours);

}  // namespace scanner
