/*
 * Turns the text a user typed into the raw server values to search for, by comparing it with the
 * labels that user sees. Labels and typed text both pass through collapseWhitespace, so letter
 * case and spacing make no difference. stateColumnSearchValues leads: a whole trend-history
 * sentence is put back into English and is then the only answer; otherwise sentence fragments are
 * gathered first and the column's known values after them. The helpers add through addOnce, which
 * keeps the order of finding and drops repeats.
 */
#include "common/values/words/state_search.h"

#include <algorithm>
#include <array>
#include <span>

#include "common/values/macd_table_states.h"
#include "common/values/table_value_format.h"
#include "common/values/text_template.h"
#include "common/values/value_text.h"
#include "common/values/words/known_state_values.h"

namespace values {
namespace {

using texts::AppLocalizations;
using texts::Language;

void addOnce(std::vector<std::string>& found, std::string_view value) {
  if (std::find(found.begin(), found.end(), value) == found.end()) found.emplace_back(value);
}

// The query must already be in normal form, because it is looked for in a lower-cased label. It
// must not be empty either: an empty query is contained in every label and would bring back all
// the fragments.
std::vector<std::string> fragmentsFor(std::span<const SearchFragment> fragments,
                                      const AppLocalizations& l10n, std::string_view query) {
  std::vector<std::string> found;
  for (const auto& fragment : fragments) {
    if (collapseWhitespace(fragment.label.form(l10n.language())).find(query) != std::string::npos) {
      addOnce(found, fragment.fragment);
    }
  }
  return found;
}

void append(std::vector<std::string>& found, const std::vector<std::string>& more) {
  for (const auto& value : more) addOnce(found, value);
}

// The two templates of the trend-history sentence in one language, built from its words.
struct HistoryTemplates {
  TextTemplate sentence;
  TextTemplate item;
};

// The templates of all languages are built on the first call and kept. They lie in the order of
// kLanguages, so the position found there is also the index into them; the language passed in has
// to be one of that list.
const HistoryTemplates& historyTemplates(Language language) {
  static constexpr std::string_view kRequirements[] = {"__REQUIREMENTS__"};
  static constexpr std::string_view kItemParts[] = {"__TIMEFRAME__", "__COUNT__"};
  static const auto all = [] {
    std::vector<HistoryTemplates> made;
    for (auto each : texts::kLanguages) {
      const auto prefix = std::string(WordId("trendHistoryPrefix").form(each));
      const auto joiner = std::string(WordId("candlesJoiner").form(each));
      made.push_back({TextTemplate::fixed(prefix + "__REQUIREMENTS__", kRequirements),
                      TextTemplate::fixed("__TIMEFRAME__" + joiner + "__COUNT__", kItemParts)});
    }
    return made;
  }();
  const auto at = std::find(texts::kLanguages.begin(), texts::kLanguages.end(), language);
  return all[static_cast<std::size_t>(at - texts::kLanguages.begin())];
}

}  // namespace

std::string collapseWhitespace(std::string_view text) {
  return lowerCase(collapseSpace(text, " "));
}

// Entries are keyed "table.column", for example "macd_states.tag". An entry flagged macdTags takes
// its values from macdTableStates instead of its own list. A column without an entry gives an
// empty list.
std::vector<std::string> knownStateValues(std::string_view table, std::string_view column) {
  std::string key(table);
  key += '.';
  key += column;
  for (const auto& entry : kKnownColumnValues) {
    if (entry.key != key) continue;
    if (entry.macdTags) return macdTableStates();
    return {entry.values.begin(), entry.values.end()};
  }
  return {};
}

std::vector<std::string> trendReasonSearchTerms(const AppLocalizations& l10n,
                                                std::string_view query) {
  return fragmentsFor(kTrendReasonFragments, l10n, query);
}

std::vector<std::string> macdAlignmentSearchTerms(const AppLocalizations& l10n,
                                                  std::string_view query) {
  return fragmentsFor(kMacdAlignmentFragments, l10n, query);
}

std::vector<std::string> collapseReasonSearchTerms(const AppLocalizations& l10n,
                                                   std::string_view query) {
  return fragmentsFor(kCollapseReasonFragments, l10n, query);
}

// The English words must match the server's sentence letter for letter, since the result is used
// as a search value. A timeframe "1D" with the count "200" comes out as "1D candles 200". One item
// that does not fit the template gives none for the whole text.
std::optional<std::string> delocalizeTrendHistoryReason(const AppLocalizations& l10n,
                                                        std::string_view text) {
  const auto& templates = historyTemplates(l10n.language());
  const auto requirements = templates.sentence.match(trimSpace(text));
  if (!requirements || requirements->size() != 1) return std::nullopt;
  std::string out = "Insufficient pro-grade trend history: ";
  std::string_view rest = requirements->front();
  bool first = true;
  while (true) {
    const auto comma = rest.find(',');
    // On the last item comma is npos, and substr then takes all that is left.
    const auto entry = trimSpace(rest.substr(0, comma));
    const auto parts = templates.item.match(entry);
    if (!parts || parts->size() != 2) return std::nullopt;
    if (!first) out += ", ";
    first = false;
    out += (*parts)[0] + " candles " + (*parts)[1];
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return out;
}

std::vector<std::string> stateColumnSearchValues(const AppLocalizations& l10n,
                                                 std::string_view tableName,
                                                 std::string_view columnName,
                                                 std::string_view typed) {
  const auto query = collapseWhitespace(typed);
  if (query.empty()) return {};
  const auto table = lowerCase(trimSpace(tableName));
  const auto column = lowerCase(trimSpace(columnName));

  if (table == "trend_states" && column == "reason") {
    // The typed text goes in with its own letter case, not as the lower-cased query: the timeframe
    // is copied into the sentence, and "1D" must not turn into "1d".
    if (auto sentence = delocalizeTrendHistoryReason(l10n, trimSpace(typed))) {
      return {*std::move(sentence)};
    }
  }
  std::vector<std::string> found;
  if (table == "trend_states" && column == "reason") {
    append(found, trendReasonSearchTerms(l10n, query));
  }
  // The direction column is included because in trend_statuses it can hold the alignment sentence
  // as well as a signal word.
  if ((table == "trend_statuses" || table == "trend_states") &&
      (column == "intraday_direction" || column == "intraday_reason")) {
    append(found, macdAlignmentSearchTerms(l10n, query));
  }
  if (table == "market_collapse_states" && column == "reason") {
    append(found, collapseReasonSearchTerms(l10n, query));
  }
  for (const auto& value : knownStateValues(table, column)) {
    // A raw value counts only when typed whole, a label when it contains the query. STRONG_BUY is
    // thus reached by "buy" through its label "Strong Buy", but by its code only as "strong_buy".
    if (collapseWhitespace(value) == query) addOnce(found, value);
    const auto label = translateStateColumn(l10n, table, column, nlohmann::json(value));
    if (label && collapseWhitespace(*label).find(query) != std::string::npos) {
      addOnce(found, value);
    }
  }
  // A match on the text "NULL" also asks for rows whose cell is really empty, so both ways of
  // having no value are found.
  if (table == "macd_states" && std::find(found.begin(), found.end(), "NULL") != found.end()) {
    found.emplace_back(kSqlNullMarker);
  }
  return found;
}

}  // namespace values
