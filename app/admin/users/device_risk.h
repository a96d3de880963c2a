#pragma once
// The device risk levels an account's installations carry: their labels and colours, shared by
// the users list's risk badge and the device risk page.

#include <string_view>

#include "common/colors/chart_colors.h"
#include "common/texts/text_row.h"

namespace admin {

// The theme's strong and muted colours: the critical level (and an inactive account), no risk
// (and the buttons in their grant or activate form).
inline constexpr common::Argb kCriticalColor = 0xFFD32F2F;
inline constexpr common::Argb kNoRiskColor = 0xFF757575;

enum class RiskLevel { None, Low, Medium, High, Critical };

// Upper-cased, then one of the four known levels; anything else, "NONE" included, is none.
RiskLevel riskLevelOf(std::string_view level);
const texts::TextRow& deviceRiskLabel(RiskLevel level);
common::Argb deviceRiskColor(RiskLevel level);

}  // namespace admin
