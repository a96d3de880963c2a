#pragma once
// What the Scanner Intelligence controls show, as plain values: the coin choices and the one
// selected, the summary line of the "Filter and sort" panel, the timeframe entries with their
// "needs" hints, the window labels, the filter badge, and the scanner filters sheet's working
// values and entries. A stored direction, event or sort that the sheet does not list is offered
// as one more entry, so the sheet never shows another value than the one in force.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/scanner/intelligence/scanner_intelligence_card.h"
#include "analytics/scanner/intelligence/scanner_intelligence_state.h"
#include "analytics/scanner/intelligence/timeframe_choices.h"
#include "common/selector_options.h"
#include "common/texts/language.h"

namespace scanner {

// The view's title in the tabs and the export title.
std::string intelligenceViewTitle(IntelligenceView view, ::texts::Language language);
// The tabs in their order: Summary, Rotation Map, Opportunity Funnel, Signal Replay, Scanner
// Confluence, Outcomes, and Breakout Lifecycle for administrators only.
std::vector<IntelligenceView> intelligenceTabs(bool administrator);
// A symbolic icon name of the view's tab.
const char* intelligenceViewIcon(IntelligenceView view);

// The coins the selector offers: the distinct answer symbols in order, then the filter coin
// (unless "ALL") and the card's coin when missing.
std::vector<std::string> intelligenceSymbolChoices(std::span<const std::string> available,
                                                   std::string_view symbolFilter,
                                                   const std::optional<std::string>& symbol);
// The selector's value: in a market-wide view the filter when it is "ALL" or offered, else
// "ALL"; in the replay view the coin when offered, else the first choice (none without any).
std::optional<std::string> intelligenceSelectedSymbol(bool marketWide,
                                                      std::span<const std::string> choices,
                                                      std::string_view symbolFilter,
                                                      const std::optional<std::string>& symbol);
// "<coin> · <timeframe or —> · <hours>h": the filter as stored in a market-wide view, the coin
// or "All" otherwise.
std::string intelligenceSummaryLine(bool marketWide, std::string_view symbolFilter,
                                    const std::optional<std::string>& symbol,
                                    const std::optional<std::string>& timeframe, int windowHours,
                                    ::texts::Language language);

// The timeframe menu's value: the chosen one when offered, else the first offered.
std::optional<std::string> intelligenceSelectedTimeframe(std::span<const std::string> available,
                                                         const std::optional<std::string>& chosen);

// The filter button's dot: a direction or event other than "ALL", or a confidence above 0.
bool scannerFiltersBadge(std::string_view direction, std::string_view event,
                         double minimumConfidence);

// The sheet's working values, alive while it is open: the leaderboard's stored filters.
using PendingScannerFilters = LeaderFilters;
// What "Clear filters" leaves: every direction and event, 0, "opportunity", 12.
inline PendingScannerFilters clearedScannerFilters() { return {}; }

// The sheet's entries; `current` is listed after them when it is none of them.
std::vector<common::DropdownChoice> sheetDirectionEntries(std::string_view current,
                                                          ::texts::Language language);
std::vector<common::DropdownChoice> sheetEventEntries(std::string_view current,
                                                      ::texts::Language language);
std::vector<common::DropdownChoice> sheetSortEntries(std::string_view current,
                                                     ::texts::Language language);
std::vector<common::DropdownChoice> sheetLimitEntries(int current, ::texts::Language language);
// The slider's steps: 0 to 100 by 5; a value off the steps is kept as it is.
inline constexpr double kConfidenceStep = 5;
// "Minimum confidence: 35".
std::string sheetConfidenceLine(double minimumConfidence, ::texts::Language language);

}  // namespace scanner
