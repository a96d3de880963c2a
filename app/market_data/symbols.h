#pragma once
// The forms of a USDT futures pair and how one becomes another: the exchange symbol "BTCUSDT"
// of every exchange request, the coin "BTC" of the member's coin lists, and the check that a
// symbol may go into a request address at all. The display form "BTC/USDT" and the "ALL" filter
// are common::normalizeDashboardSymbol and common::symbolFilterOrNull.

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace market_data {

// Longer symbols are refused before any request (the longest listed pairs are far shorter).
inline constexpr size_t kMaxSymbolLength = 32;

// Trimmed, upper-cased, every "/" removed, "USDT" appended unless it already ends so. (A JSON
// value goes in by its text form, jsonText.)
std::string normalizeSymbol(std::string_view symbol);

// Trimmed and upper-cased; the part before the first "/", else without a trailing "USDT"; ""
// when what is left holds white space.
std::string coinOfSymbol(std::string_view symbol);

// True for 1 to kMaxSymbolLength upper-case ASCII letters and digits: the only texts a request
// address may carry as a symbol or coin.
bool isRequestSymbol(std::string_view symbol);
// normalizeSymbol of the text when the result may be sent, else none (no request is made).
std::optional<std::string> requestSymbolOf(std::string_view symbol);

// The coins of a JSON list of maps by their "symbol", empty coins left out.
std::set<std::string> coinSetOfSymbolList(const nlohmann::json& items);

// The rows (maps) whose "symbol" has its coin in the set, in order; none for an empty set.
nlohmann::json rowsForCoins(const nlohmann::json& rows, const std::set<std::string>& coins);

}  // namespace market_data
