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
// chart's coin (the part of the symbol before "/"). With `noSourceReachable` (the backups and
// the stream are down too) the banner says so instead of naming backups that serve nothing.
std::optional<std::string> marketSourceNoticeText(
    bool blocked, const std::set<market_data::BackupExchange>& sources,
    std::optional<std::string_view> symbol, bool symbolUnavailable, texts::Language language,
    bool noSourceReachable = false);

}  // namespace chart::market
