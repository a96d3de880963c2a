/*
 * Turns a premium trade into the icon, size, colour and localized text that its id is marked with,
 * and any other trade into nothing.
 */
#include "analytics/strategy/premium_trade_mark.h"

#include "dashboard/workspaces/trends_texts.h"

namespace strategy {

std::optional<PremiumTradeMark> premiumTradeMark(const StrategyTrade& row,
                                                 const texts::AppLocalizations& texts,
                                                 const common::ColorSet& colours) {
  // Returns before a colour or a text is looked up.
  if (!isPremiumTrade(row)) return std::nullopt;
  // Opaque amber, alpha byte first.
  constexpr common::Argb kAmber = 0xFFFFC107u;
  return PremiumTradeMark{"starred-symbolic", 16,
                          common::resolveTokenColour(colours, common::ChartColor::Caution, kAmber),
                          std::string(texts.text(dashboard::trends_texts::kPremiumTrade))};
}

}  // namespace strategy
