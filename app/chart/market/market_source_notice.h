#pragma once
// The chart's banner while the futures exchange's REST is blocked and prices come from the
// backup exchanges: which backups serve, and whether the chart's coin has none.

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "common/texts/language.h"
#include "market_data/ticker_quote.h"

namespace chart::market {

// None while the exchange is not blocked. `symbolUnavailable` adds the sentence about the
// chart's coin (the part of the symbol before "/").
std::optional<std::string> marketSourceNoticeText(
    bool blocked, const std::set<market_data::BackupExchange>& sources,
    std::optional<std::string_view> symbol, bool symbolUnavailable, texts::Language language);

}  // namespace chart::market
