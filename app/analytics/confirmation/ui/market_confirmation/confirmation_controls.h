#pragma once
// The Market Confirmation card's control pieces: the view switch, the strip of counting chips
// (Candidates only), the "Filter and sort" block and the legend strip with "Last refreshed".
// The decisions (which chips with which counts, what a tap leaves, the symbol options and the
// block's summary line) are plain functions over the card's state.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtkmm.h>

#include "analytics/confirmation/market_confirmation/market_confirmation_load.h"
#include "analytics/confirmation/ui/market_confirmation/status_count_chip.h"

namespace confirmation::ui {

// The width from which the strip shows every status and the chips are roomier.
inline constexpr double kConfirmationWideScreen = 600;

// The icon name of a status (a funnel for anything else, "ALL" too).
const char* confirmationStatusIcon(std::string_view status);

// The two filters the strip sets.
struct StripFilters {
  std::string direction = "ALL";
  std::string status = "ALL";
  bool operator==(const StripFilters&) const = default;
};
// A chip's tap: the All chip (both empty) clears both; a direction chip toggles the direction
// and clears the status; a status chip toggles the status and clears the direction.
StripFilters afterStripTap(const StripFilters& now, std::string_view direction,
                           std::string_view status);

// The chips of the strip over the held answer (rows of the card's coin only; the direction and
// status filters do not change the counts); onTap left empty. The four further statuses only
// on a wide screen.
std::vector<StatusCountChip> confirmationStatusChips(const MarketConfirmationCardState& state,
                                                     bool wide, Language language,
                                                     const common::ColorSet& colors);
// The chip's direction or status ("" for the one it does not set), read back from its key.
std::pair<std::string, std::string> stripChipFilter(const StatusCountChip& chip);

// The coins of the held answer, once each, by display form; the card's coin appended when no
// row holds it.
std::vector<std::string> confirmationSymbolOptions(const MarketConfirmationCardState& state);
// "ALL", else the first option that is the card's coin, else "ALL".
std::string selectedSymbolOption(const MarketConfirmationCardState& state,
                                 const std::vector<std::string>& options);
std::string_view confirmationSortLabel(MarketConfirmationSort sort, Language language);
// Status · symbol · minimum · order, as the folded block shows it.
std::string confirmationFilterSummary(const MarketConfirmationCardState& state,
                                      const std::string& selectedOption, Language language);

// The strip: the chips in one horizontally scrolling line (managed).
Gtk::Widget* buildConfirmationStatusStrip(std::vector<StatusCountChip> chips, bool wide);

// Summary / Candidates (managed, keyed "market-confirmation-view-selector").
Gtk::Widget* buildConfirmationViewSwitch(MarketConfirmationView view, Language language,
                                         std::function<void(MarketConfirmationView)> choose);

// The legend strip: four coloured dots, the refreshing sign and "Last refreshed" (managed).
Gtk::Widget* buildConfirmationLegend(const MarketConfirmationCardState& state, Language language,
                                     const common::ColorSet& colors, double screenWidth);

}  // namespace confirmation::ui
