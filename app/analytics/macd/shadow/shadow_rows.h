#pragma once
// Which loaded rows the shadow-books card shows: the filters and the search, a total order by
// the chosen column and the page. Every row is read once per answer (ShadowAnswerRows, on the
// loader's worker): its filter fields, sort values, tie key, and in each language its label (the
// book's description or the trade's book name) and search text, so a redraw reads no JSON.

#include <array>
#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/macd/shadow/shadow_view_state.h"
#include "common/texts/language.h"

namespace macd {

// The payload's list under `key` ("books", "recent_trades"), objects only.
std::vector<const nlohmann::json*> payloadRows(const nlohmann::json* payload, const char* key);
const char* shadowListKey(const ShadowBooksViewState& view);

// "is_live" true, or, when "is_live" is missing, "is_control" true.
bool isLiveOrControlBook(const nlohmann::json& book);
// A trade is open when its lower-cased "status" is "open".
bool isOpenTrade(const nlohmann::json& trade);

// `label`: the row's description (books) or book name (trades).
bool matchesShadowFilters(const ShadowBooksViewState& view, const nlohmann::json& row,
                          const std::string& label);

// Missing, a number or a text.
using ShadowSortValue = std::variant<std::monostate, double, std::string>;
ShadowSortValue shadowSortValue(const nlohmann::json& row, int column, bool trades,
                                const std::string& label);

struct ShadowRow {
  const nlohmann::json* row = nullptr;
  std::string label;
  ShadowSortValue sortValue;
  std::string tieKey;  // "book_key" + " " + "id"
};
// Negative when a comes first. Missing values go last and numbers before texts in both
// directions; ties fall to "book_key" + " " + "id", also in both directions.
int compareShadowRows(const ShadowRow& a, const ShadowRow& b, bool ascending);

// One loaded row as the filters, the search and the sort read it.
struct ShadowRowFacts {
  const nlohmann::json* row = nullptr;
  std::string bookKey, trigger, scannerMode, symbol, timeframe, direction;
  std::string status;  // lower-cased
  bool active = false;
  bool liveOrControl = false;
  std::array<std::string, 4> labels;        // by language
  std::array<std::string, 4> search;        // by language: the label and every value, lower-cased
  std::vector<ShadowSortValue> sortValues;  // by column; a label column holds none
  std::string tieKey;
};

// The rows of one answer, read once; they point into the answer, which must outlive them.
struct ShadowAnswerRows {
  std::vector<ShadowRowFacts> books, trades;
};
ShadowAnswerRows readShadowAnswerRows(const nlohmann::json* payload);

// The rows of the current view that pass, in display order.
std::vector<ShadowRow> visibleShadowRows(const ShadowAnswerRows& rows,
                                         const ShadowBooksViewState& view,
                                         ::texts::Language language);
// The same over an answer read for this call.
std::vector<ShadowRow> visibleShadowRows(const nlohmann::json* payload,
                                         const ShadowBooksViewState& view,
                                         ::texts::Language language);

struct ShadowPage {
  int shown = 0;  // the page shown: pageIndex limited to 0 .. last
  int last = 0;
  int first = 0;  // position of its first row
  int count = 0;  // its rows
  int total = 0;
};
ShadowPage shadowPage(int total, int pageIndex, int rowsPerPage);

}  // namespace macd
