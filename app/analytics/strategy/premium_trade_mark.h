#pragma once
// How a premium trade's id is marked wherever a strategy_trades table shows it: the card's
// widget cell and the server tables' cell renderer draw it from this one definition.

#include <optional>
#include <string>

#include "analytics/strategy/trade_record.h"
#include "common/colors/chart_colors.h"
#include "common/texts/app_localizations.h"

namespace strategy {

struct PremiumTradeMark {
  const char* icon;
  int pixelSize;
  common::Argb colour;  // the theme's caution colour
  std::string text;     // tooltip and spoken name
};

// The mark of `row`; none when it is no premium trade.
std::optional<PremiumTradeMark> premiumTradeMark(const StrategyTrade& row,
                                                 const texts::AppLocalizations& texts,
                                                 const common::ColorSet& colours);

}  // namespace strategy
