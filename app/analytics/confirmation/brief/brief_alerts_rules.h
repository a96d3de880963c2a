#pragma once
// The Market Brief's "Recent Alerts": the five newest shown of the whole list counted, and the
// history windows with their labels.

#include <array>
#include <cstddef>
#include <string_view>

#include "common/texts/language.h"

namespace confirmation {

inline constexpr std::size_t kBriefAlertsShown = 5;
inline constexpr std::array<int, 3> kBriefAlertWindows = {30, 360, 1440};

// The window the menu marks: the one handed in when it is a choice, else 30.
int briefAlertWindowChoice(int minutes);
// 1440 the 24-hour label, 360 the 6-hour label, any other number the 30-minute one.
std::string_view alertWindowLabel(texts::Language language, int minutes);

}  // namespace confirmation
