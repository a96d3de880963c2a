#pragma once
// What the shadow-books card writes into its cells and header, without widgets: the R and
// lateness formatters, the cells of a book and of a trade, the exit reasons, the column
// headers and the header's filter and window entries. Server texts stay plain text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/macd/shadow/shadow_rows.h"
#include "common/texts/language.h"

namespace macd {

// null stands for a missing value in these formatters.
// "+1.25R", "-0.50R", "0.00R"; "—" when missing.
std::string formatSignedR(const nlohmann::json& value);
// +1 rising colour, -1 falling colour, 0 the text's own colour (missing or exactly 0).
int signedRTone(const nlohmann::json& value);
std::string formatFixedOrDash(const nlohmann::json& value, int decimals, std::string_view suffix);
// "0.35 ATR (0.12%)"; the percent part only when given.
std::string formatLateness(const nlohmann::json& atr, const nlohmann::json& percent);
std::string shadowExitReasonText(const nlohmann::json& reason, ::texts::Language language);

struct ShadowBookCells {
  std::vector<std::string> texts;  // columns 0 (the description) to 11
  int netTone = 0, avgTone = 0, afterCostsTone = 0;
  bool wholeRecord = false;
  bool live = false;
  bool notRunning = false;
  std::string key;  // "book_key"
};
ShadowBookCells shadowBookCells(const nlohmann::json& book, const std::string& label);

struct ShadowTradeCells {
  std::vector<std::string> texts;  // columns 0 to 13
  int directionTone = 0;
  int resultTone = 0;
  std::optional<std::string> movedStop;    // the stop's tooltip when a trailing rule moved it
  std::optional<std::string> chartSymbol;  // the symbol's Open in My Chart, when there is one
  std::string timeframe;
  std::string rowKey;  // "macd-shadow-trade-" + id
};
ShadowTradeCells shadowTradeCells(const nlohmann::json& trade, const std::string& label,
                                  ::texts::Language language);

struct ShadowColumn {
  std::string title;
  bool numeric = false;
  bool sortable = true;
};
std::vector<ShadowColumn> shadowColumns(bool trades, ::texts::Language language);

struct ShadowChoice {
  std::string value;
  std::string label;
  bool operator==(const ShadowChoice&) const = default;
};
// Books then trades by "book_key"; a key keeps its first place, a later label wins.
std::vector<ShadowChoice> shadowBookChoices(const nlohmann::json* payload,
                                            ::texts::Language language);
// The distinct non-empty values of a trade field, by code units.
std::vector<ShadowChoice> shadowTradeValueChoices(const nlohmann::json* payload, const char* key);
// The fixed choices of a filter (trigger, scanner, activity, direction, status).
std::vector<ShadowChoice> shadowFixedChoices(ShadowFilter filter, ::texts::Language language);
// "All", the choices, and the current value when none of them holds it.
std::vector<ShadowChoice> shadowFilterEntries(const std::vector<ShadowChoice>& choices,
                                              const std::string& current,
                                              ::texts::Language language);
std::string_view shadowFilterId(ShadowFilter filter);
std::string_view shadowFilterLabel(ShadowFilter filter, ::texts::Language language);

// The server's windows from 1 to 365 days in its order; 7, 14, 30 without the key.
std::vector<int> shadowWindowChoices(const nlohmann::json* payload);
// The choices and, when it is none of them, the window in force, which is the one marked.
std::vector<int> shadowWindowEntries(const std::vector<int>& choices, int windowDays);
std::string shadowWindowLabel(int days, ::texts::Language language);
// "14d · 37".
std::string shadowHeaderSummary(int windowDays, std::size_t visibleRows,
                                ::texts::Language language);
std::string shadowPageRange(const ShadowPage& page, ::texts::Language language);

}  // namespace macd
