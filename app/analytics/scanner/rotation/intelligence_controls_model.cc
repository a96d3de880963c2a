/*
 * Turns the state of the controls into lists, titles and selected values that a widget can show
 * directly. The functions keep no state and change none of their inputs, so a fallback they return
 * is not stored by them. The coin list comes first: the result of intelligenceSymbolChoices is
 * what intelligenceSelectedSymbol expects as its choices. The four filter sheet lists end in one
 * shared helper, which adds the value in force when the list lacks it.
 */
#include "analytics/scanner/rotation/intelligence_controls_model.h"

#include <algorithm>
#include <cmath>

#include "analytics/macd/direction_words.h"
#include "analytics/scanner/rotation/scanner_controls_texts.h"
#include "common/texts/app_localizations.h"
#include "common/values/words/status_words.h"

namespace scanner {
namespace {

// Copies the row's text for the language into a string of its own, so that callers can join and
// store it.
std::string tr(const ::texts::TextRow& row, ::texts::Language language) {
  return std::string(row.form(language));
}

// Compares exactly, with case: "btc" is not found in a list that holds "BTC".
bool contains(std::span<const std::string> list, std::string_view value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// The listed entries, then the value in force when it is none of them (shown as it stands).
std::vector<common::DropdownChoice> withCurrent(std::vector<common::DropdownChoice> entries,
                                                std::string_view current) {
  // Looks at the stored values, not at the translated labels, so the outcome is the same in each
  // language. An empty current value is unlisted too and becomes a blank last entry.
  const bool listed = std::any_of(entries.begin(), entries.end(),
                                  [&](const auto& entry) { return entry.value == current; });
  if (!listed) entries.push_back({std::string(current), std::string(current)});
  return entries;
}

}  // namespace

// The switch has no default, so a compiler that warns about unhandled enumerators reports a new
// view here. The leaders view, and a value outside the enumeration, get the title after the
// switch.
std::string intelligenceViewTitle(IntelligenceView view, ::texts::Language language) {
  switch (view) {
    case IntelligenceView::rotation:
      return tr(texts::kViewRotation, language);
    case IntelligenceView::funnel:
      return tr(texts::kViewFunnel, language);
    case IntelligenceView::replay:
      return tr(texts::kViewReplay, language);
    case IntelligenceView::confluence:
      return tr(texts::kViewConfluence, language);
    case IntelligenceView::outcomes:
      return tr(texts::kViewOutcomes, language);
    case IntelligenceView::recentBreakouts:
      return tr(texts::kViewRecentBreakouts, language);
    case IntelligenceView::leaders:
      break;
  }
  return tr(texts::kViewLeaders, language);
}

// The administrator's tab goes last, so the six others keep the same positions for each user.
std::vector<IntelligenceView> intelligenceTabs(bool administrator) {
  std::vector<IntelligenceView> tabs{IntelligenceView::leaders,    IntelligenceView::rotation,
                                     IntelligenceView::funnel,     IntelligenceView::replay,
                                     IntelligenceView::confluence, IntelligenceView::outcomes};
  if (administrator) tabs.push_back(IntelligenceView::recentBreakouts);
  return tabs;
}

// Built like intelligenceViewTitle, with the list icon as the fallback; a new view needs a case in
// both.
const char* intelligenceViewIcon(IntelligenceView view) {
  switch (view) {
    case IntelligenceView::rotation:
      return "view-grid-symbolic";
    case IntelligenceView::funnel:
      return "view-filter-symbolic";
    case IntelligenceView::replay:
      return "media-playlist-repeat-symbolic";
    case IntelligenceView::confluence:
      return "view-app-grid-symbolic";
    case IntelligenceView::outcomes:
      return "x-office-document-symbolic";
    case IntelligenceView::recentBreakouts:
      return "weather-storm-symbolic";
    case IntelligenceView::leaders:
      break;
  }
  return "view-list-ordered-symbolic";
}

std::vector<std::string> intelligenceSymbolChoices(std::span<const std::string> available,
                                                   std::string_view symbolFilter,
                                                   const std::optional<std::string>& symbol) {
  std::vector<std::string> choices;
  // Drops empty texts and repeats, and the first occurrence sets the place. For example, the
  // answer's BTC, ETH, BTC with the filter SOL and the card's coin ETH give BTC, ETH, SOL.
  const auto add = [&](std::string_view value) {
    if (!value.empty() && !contains(choices, value)) choices.emplace_back(value);
  };
  for (const auto& item : available) add(item);
  // "ALL" is the state without a chosen coin, so the filter does not add it as a coin.
  if (symbolFilter != "ALL") add(symbolFilter);
  if (symbol) add(*symbol);
  return choices;
}

std::optional<std::string> intelligenceSelectedSymbol(bool marketWide,
                                                      std::span<const std::string> choices,
                                                      std::string_view symbolFilter,
                                                      const std::optional<std::string>& symbol) {
  // A market-wide view gets a value in each case, even when there are no choices. With BTC and ETH
  // offered, the filter SOL reads as "ALL" and the filter ETH stays.
  if (marketWide)
    return symbolFilter == "ALL" || contains(choices, symbolFilter) ? std::string(symbolFilter)
                                                                    : std::string("ALL");
  if (symbol && contains(choices, *symbol)) return symbol;
  // Must come before front(), which is undefined on an empty list.
  if (choices.empty()) return std::nullopt;
  return choices.front();
}

std::string intelligenceSummaryLine(bool marketWide, std::string_view symbolFilter,
                                    const std::optional<std::string>& symbol,
                                    const std::optional<std::string>& timeframe, int windowHours,
                                    ::texts::Language language) {
  // Market-wide, the filter word is printed untranslated, so no filter reads "ALL"; otherwise a
  // missing or empty coin reads as the translated word for all.
  std::string coin = marketWide                   ? std::string(symbolFilter)
                     : symbol && !symbol->empty() ? *symbol
                                                  : tr(texts::kAll, language);
  // An empty timeframe counts as none: BTC without one over 24 hours reads "BTC · — · 24h". Hours
  // are not turned into days here, so a week reads "168h".
  return coin + " · " + (timeframe && !timeframe->empty() ? *timeframe : "\u2014") + " · " +
         std::to_string(windowHours) + "h";
}

std::optional<std::string> intelligenceSelectedTimeframe(std::span<const std::string> available,
                                                         const std::optional<std::string>& chosen) {
  // A chosen timeframe that is no longer offered gives way to the first one: "4h" against 15m and
  // 1h yields "15m". The result can therefore differ from the stored choice.
  if (chosen && contains(available, *chosen)) return chosen;
  if (available.empty()) return std::nullopt;
  return available.front();
}

bool scannerFiltersBadge(std::string_view direction, std::string_view event,
                         double minimumConfidence) {
  // The words are compared exactly, so an empty direction or event also sets the badge. A NaN
  // confidence does not, since its comparison with 0 is false.
  return direction != "ALL" || event != "ALL" || minimumConfidence > 0;
}

// The values stay the upper-case English words while the labels are translated; only the values
// may be compared or stored. A current value such as "MIXED" becomes a fifth entry under its own
// raw text.
std::vector<common::DropdownChoice> sheetDirectionEntries(std::string_view current,
                                                          ::texts::Language language) {
  std::vector<common::DropdownChoice> entries{{"ALL", tr(texts::kAll, language)}};
  for (const char* direction : {"BULLISH", "BEARISH", "NEUTRAL"})
    entries.push_back({direction, macd::localizeDirection(direction, language)});
  return withCurrent(std::move(entries), current);
}

// Works like sheetDirectionEntries, with labels from the status word translations.
std::vector<common::DropdownChoice> sheetEventEntries(std::string_view current,
                                                      ::texts::Language language) {
  const ::texts::AppLocalizations l10n(language);
  std::vector<common::DropdownChoice> entries{{"ALL", tr(texts::kAll, language)}};
  for (const char* event : {"EARLY", "BREAKOUT", "CONFIRMED", "FAILED"})
    entries.push_back({event, values::translateStatusWord(l10n, event)});
  return withCurrent(std::move(entries), current);
}

// The four keys are the values matched against the current sort; changing one makes a stored sort
// with the old key appear as an extra raw entry.
std::vector<common::DropdownChoice> sheetSortEntries(std::string_view current,
                                                     ::texts::Language language) {
  return withCurrent({{"opportunity", tr(texts::kOpportunity, language)},
                      {"confidence", tr(texts::kMinimumConfidence, language)},
                      {"stability", tr(texts::kStability, language)},
                      {"breakout", tr(texts::kBreakouts, language)}},
                     current);
}

// The limit is a number, but entries carry text, so it is converted before matching. "All" is the
// value 9999, and a limit of 50 adds a fourth entry "50".
std::vector<common::DropdownChoice> sheetLimitEntries(int current, ::texts::Language language) {
  return withCurrent({{"12", tr(texts::kTop12, language)},
                      {"25", tr(texts::kTop25, language)},
                      {"9999", tr(texts::kAll, language)}},
                     std::to_string(current));
}

std::string sheetConfidenceLine(double minimumConfidence, ::texts::Language language) {
  // NaN and infinity read as 0, because converting them to an integer is undefined. Halves round
  // away from zero, so 32.5 shows as 33; only the text is rounded, not the filter.
  const double shown = std::isfinite(minimumConfidence) ? std::round(minimumConfidence) : 0;
  return tr(texts::kMinimumConfidence, language) + ": " +
         std::to_string(static_cast<long long>(shown));
}

}  // namespace scanner
