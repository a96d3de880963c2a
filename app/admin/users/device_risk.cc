#include "admin/users/device_risk.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "admin/users/users_admin_texts.h"

namespace admin {

namespace t = users_texts;

RiskLevel riskLevelOf(std::string_view level) {
  std::string upper(level);
  std::ranges::transform(upper, upper.begin(),
                         [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (upper == "LOW") return RiskLevel::Low;
  if (upper == "MEDIUM") return RiskLevel::Medium;
  if (upper == "HIGH") return RiskLevel::High;
  if (upper == "CRITICAL") return RiskLevel::Critical;
  return RiskLevel::None;
}

const texts::TextRow& deviceRiskLabel(RiskLevel level) {
  switch (level) {
    case RiskLevel::Low:
      return t::kRiskLow;
    case RiskLevel::Medium:
      return t::kRiskMedium;
    case RiskLevel::High:
      return t::kRiskHigh;
    case RiskLevel::Critical:
      return t::kRiskCritical;
    case RiskLevel::None:
      break;
  }
  return t::kRiskNone;
}

common::Argb deviceRiskColor(RiskLevel level) {
  switch (level) {
    case RiskLevel::Low:
      return 0xFF2196F3;
    case RiskLevel::Medium:
      return 0xFFFF8F00;
    case RiskLevel::High:
      return 0xFFFF5722;
    case RiskLevel::Critical:
      return kCriticalColor;
    case RiskLevel::None:
      break;
  }
  return kNoRiskColor;
}

}  // namespace admin
