#pragma once
// The dashboard's coin names: "btcusdt", "BTC" and "BTC/USDT" all mean the pair "BTC/USDT";
// "ALL" stands for every coin.

#include <optional>
#include <string>
#include <string_view>

namespace common {

// Trimmed and upper-cased; none when empty; "ALL" and texts with "/" unchanged; otherwise a
// trailing "USDT" is dropped (texts longer than four characters) and "/USDT" appended.
std::optional<std::string> normalizeDashboardSymbol(std::optional<std::string_view> text);

// The confirmation cards' row titles and grouping: normalizeDashboardSymbol without its
// exceptions: none and empty texts give the empty text, "ALL" gives "ALL/USDT".
std::string confirmationDisplaySymbol(std::optional<std::string_view> text);
// The comparison form: upper-cased, every "/" removed, then a trailing "USDT" dropped (texts
// longer than four characters); no trimming. "BTC/USDT", "BTCUSDT" and "btc" all give "BTC".
std::string confirmationSymbolKey(std::optional<std::string_view> text);

// A member's choice of coin or "ALL" as the scanner cards keep it: trimmed and upper-cased;
// none for none and empty texts.
std::optional<std::string> nonEmptyChoice(std::optional<std::string_view> text);

// The normalised pair, or none for "ALL" and empty texts.
std::optional<std::string> symbolFilterOrNull(std::optional<std::string_view> text);

// The coin a card asks for or hands on: trimmed and upper-cased; "ALL" gives the empty text; a
// text with "/" stays; otherwise a trailing "USDT" is dropped and "/USDT" appended, unless that
// leaves nothing ("USDT" stays "USDT").
std::string cardRequestSymbol(std::string_view text);

}  // namespace common
