/*
 * Builds one banner sentence from translated pieces: a fixed lead, the names of the serving
 * backups and a tail, plus a sentence about the coin when it has no price.
 */
#include "chart/market/market_source_notice.h"

#include <algorithm>
#include <vector>

#include "chart/market/market_panel_texts.h"

namespace chart::market {

std::optional<std::string> marketSourceNoticeText(
    bool blocked, const std::set<market_data::BackupExchange>& sources,
    std::optional<std::string_view> symbol, bool symbolUnavailable, texts::Language language,
    bool noSourceReachable) {
  namespace tx = market_texts;
  if (!blocked) return std::nullopt;
  if (noSourceReachable) return std::string(tx::kNoSourceReachable.form(language));
  std::vector<std::string> names;
  for (const auto s : sources) names.emplace_back(market_data::displayNameOf(s));
  // The set's order follows the exchange values, not their display names, so the list is sorted by
  // name here.
  std::ranges::sort(names);
  std::string joined;
  for (const auto& name : names) {
    if (!joined.empty()) joined += tx::kSourcesSeparator.form(language);
    joined += name;
  }
  if (joined.empty()) joined = tx::kBothBackups.form(language);
  auto text = std::string(tx::kBackupLead.form(language)) + joined +
              std::string(tx::kBackupTail.form(language));
  if (symbol && symbolUnavailable) {
    // BTC/USDT gives BTC; without a slash, find returns npos and the whole symbol is used.
    const auto coin = symbol->substr(0, symbol->find('/'));
    text.append(" ").append(coin).append(tx::kCoinUnavailable.form(language));
  }
  return text;
}

}  // namespace chart::market
