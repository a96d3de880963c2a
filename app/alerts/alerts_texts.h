#pragma once
// The alerts' own words in the four languages.

#include <array>

#include "common/texts/text_row.h"

namespace alerts::alerts_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kRecentAlertsTitle{"recent_alerts_title", "Recent Alerts", "Amaran Terkini", "最新提醒", "最新提醒"};
// clang-format on

inline constexpr std::array<const TextRow*, 1> kAll = {&kRecentAlertsTitle};

}  // namespace alerts::alerts_texts
