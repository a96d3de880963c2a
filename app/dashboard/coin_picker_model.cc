/*
 * Turns the coin options into picker rows and decides which coin a submitted search text picks.
 * Both normalize the text through queryOf() and share filtered(), so a submit judges the same
 * matches that the rows list. The rows point into the caller's `options`, which must outlive them
 * and stay unchanged meanwhile.
 */
#include "dashboard/coin_picker_model.h"

#include <map>

#include "common/markets/dashboard_symbols.h"
#include "common/text_utilities.h"

namespace dashboard {
namespace {

std::vector<const CoinOption*> filtered(const std::vector<CoinOption>& options,
                                        const std::string& query) {
  std::vector<const CoinOption*> out;
  for (const auto& option : options) {
    // The query is already in upper case, so only the option's texts are converted; an empty query
    // matches every option.
    if (query.empty() || common::upperCaseText(option.label).find(query) != std::string::npos ||
        common::upperCaseText(option.value).find(query) != std::string::npos)
      out.push_back(&option);
  }
  return out;
}

std::string queryOf(std::string_view text) { return common::upperCaseText(common::trimText(text)); }

}  // namespace

// One option can stand in both the recent and the full section, so the section is part of the key.
// Rows without an option, the captions and the no-match row, have an empty key.
std::string CoinPickerRow::key() const {
  if (!option) return {};
  return std::string("coin-picker-") + (kind == Kind::Recent ? "recent" : "all") + "-" +
         option->value;
}

std::vector<CoinPickerRow> coinPickerRows(const std::vector<CoinOption>& options,
                                          std::string_view selectedValue,
                                          const std::vector<std::string>& recentCoins,
                                          std::string_view searchText) {
  const auto query = queryOf(searchText);
  std::vector<CoinPickerRow> rows;
  auto row = [&](CoinPickerRow::Kind kind, const CoinOption* option) {
    rows.push_back({kind, option, option && option->value == selectedValue});
  };
  if (query.empty()) {
    // A later option with the same coin replaces an earlier one; "ALL" has no coin.
    std::map<std::string, const CoinOption*> byCoin;
    for (const auto& option : options) {
      auto coin = common::normalizeDashboardSymbol(option.value);
      if (coin && *coin != "ALL") byCoin[*coin] = &option;
    }
    std::vector<const CoinOption*> recent;
    for (const auto& coin : recentCoins) {
      // Counts the coins found, not those looked at: a recent coin without an option is skipped
      // and takes none of the five places.
      if (recent.size() == 5) break;
      if (auto it = byCoin.find(coin); it != byCoin.end()) recent.push_back(it->second);
    }
    // Both captions appear only with a recent coin to show. Two recent coins and ten options give
    // 1 + 2 + 1 + 10 = 14 rows, as recent coins are listed again below.
    if (!recent.empty()) {
      row(CoinPickerRow::Kind::RecentCaption, nullptr);
      for (const auto* option : recent) row(CoinPickerRow::Kind::Recent, option);
      row(CoinPickerRow::Kind::AllCaption, nullptr);
    }
  }
  const auto matches = filtered(options, query);
  for (const auto* option : matches) row(CoinPickerRow::Kind::Option, option);
  if (matches.empty()) row(CoinPickerRow::Kind::NoMatch, nullptr);
  return rows;
}

std::optional<std::string> coinPickerSubmit(const std::vector<CoinOption>& options,
                                            std::string_view searchText) {
  std::optional<std::string> only;
  int enabled = 0;
  for (const auto* option : filtered(options, queryOf(searchText))) {
    if (!option->enabled) continue;
    ++enabled;
    only = option->value;
  }
  // Disabled matches do not count: one enabled and three disabled matches pick the enabled one,
  // while two enabled matches pick nothing, even if one of them equals the text exactly.
  return enabled == 1 ? only : std::nullopt;
}

}  // namespace dashboard
