#pragma once
// The readable name of a MACD shadow book from its key ("preset:trigger:options..."), in the
// member's language. The dashboard's forecast card names the books of its shadow baseline with
// it too, so it stands here, with the books' own vocabulary, and not in a card.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/texts/language.h"

namespace macd {

// `book` holds "book_key" and maybe the server's "book_label". Always a text, maybe empty.
std::string shadowBookLabel(const nlohmann::json& book, ::texts::Language language);

// From the rule fields of a book object ("preset_key", "trigger", "scanner_mode" ...).
std::string shadowBookDescription(const nlohmann::json& book, ::texts::Language language);
// From a trade's "book_key" (and "book_label"): the rules in a fixed order, numbers reformatted.
std::string shadowTradeBookLabel(const nlohmann::json& trade, ::texts::Language language);

// A whole number without decimals (2), any other in its shortest decimal form (1.5).
std::string formatRuleNumber(const nlohmann::json& value);
// "SHORT only", with ", volume > n×" when a ratio is given.
std::string shortOnlyLabel(std::optional<double> ratio, ::texts::Language language);
void appendEntryRuleLabels(std::string& label, bool skipDirection, std::optional<double> pullback,
                           std::optional<double> lateness, ::texts::Language language);
// `trailing`: "live", "<n>atr" or "<n>r"; anything else adds nothing.
struct ExitRules {
  std::string trailing;
  std::optional<double> minMarketEr;
  bool btcDirection = false;
  bool bearDivergence = false;
  bool trendSplit = false;
  std::optional<double> dayStop;
};
void appendExitRuleLabels(std::string& label, const ExitRules& rules, ::texts::Language language);

std::string shadowPresetLabel(std::string_view preset, std::string_view fallback,
                              ::texts::Language language);
std::string shadowTriggerLabel(std::string_view trigger, ::texts::Language language);
std::string_view shadowScannerLabel(bool relaxed, ::texts::Language language);

}  // namespace macd
