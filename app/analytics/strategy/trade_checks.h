#pragma once
// The checks of the trade forms, each giving its message in the member's language or none.

#include <optional>
#include <string>
#include <string_view>

#include "analytics/strategy/trade_record.h"
#include "common/texts/language.h"

namespace strategy {

using CheckMessage = std::optional<std::string>;

CheckMessage validateRequiredPrice(std::string_view text, texts::Language language);
CheckMessage validateStopLoss(std::string_view stop, std::string_view entry,
                              std::string_view direction, texts::Language language);
CheckMessage validateTakeProfitSide(std::string_view target, std::string_view entry,
                                    std::string_view direction, texts::Language language);
CheckMessage validateTakeProfit(std::string_view target, std::string_view entry,
                                std::string_view direction, texts::Language language);
CheckMessage validateOptionalTakeProfit(std::string_view target, std::string_view entry,
                                        std::string_view direction, texts::Language language);
CheckMessage validateLeverage(std::string_view text, texts::Language language);
// The edit sheet's one check: the stop and the first target against the trade's entry, only
// when all three read as numbers; TP2 and TP3 are left to the service.
CheckMessage validateTradeEdit(const StrategyTrade& trade, std::string_view stop,
                               std::string_view target, texts::Language language);

}  // namespace strategy
