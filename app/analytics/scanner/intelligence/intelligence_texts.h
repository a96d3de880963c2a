#pragma once
// Scanner Intelligence's own words of its logic in the four languages.

#include "common/texts/text_row.h"

namespace scanner::texts {

using ::texts::TextRow;

// clang-format off
// A timeframe the window cannot hold: "4h  needs 7d".
inline constexpr TextRow kTimeframeNeeds{"scanner_timeframe_needs", "needs ", "perlu ", "需 ", "需 "};
// clang-format on

}  // namespace scanner::texts
