/*
 * Turns the card's state into its controls: status strip, view switch, symbol options, filter
 * summary and legend. The functions keep no state of their own; they read what they are given and
 * return values or managed widgets. For the strip, confirmationStatusChips makes the chips,
 * buildConfirmationStatusStrip draws them, stripChipFilter reads a chip's key back, and
 * afterStripTap turns such a pair into the next filters. For symbols, confirmationSymbolOptions
 * comes first, then selectedSymbolOption, whose result suits confirmationFilterSummary. The code
 * ALL stands for no filter on direction, status or symbol.
 */
#include "analytics/confirmation/ui/market_confirmation/confirmation_controls.h"

#include <algorithm>

#include "analytics/confirmation/market_confirmation/confirmation_summary.h"
#include "analytics/confirmation/ui/market_confirmation/confirmation_card_texts.h"
#include "common/markets/dashboard_symbols.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/cards/card_controls.h"
#include "common/ui/controls/cards/legend_dot_item.h"
#include "common/ui/controls/segmented_choice.h"
#include "common/ui/controls/shared_control_texts.h"
#include "common/ui/controls/showing_viewport.h"

namespace confirmation::ui {
namespace {

namespace ct = card_texts;

// Written into the keys by confirmationStatusChips and cut off again by stripChipFilter.
constexpr std::string_view kChipPrefix = "market-confirmation-chip:";

std::string text(const ::texts::TextRow& row, Language language) {
  return std::string(row.form(language));
}

}  // namespace

// Matches the codes exactly, case included; a code not listed gets the search icon.
const char* confirmationStatusIcon(std::string_view status) {
  if (status == "CONFIRMED") return "emblem-ok-symbolic";
  if (status == "DEVELOPING") return "content-loading-symbolic";
  if (status == "WATCH") return "find-location-symbolic";
  if (status == "CONFLICTED") return "dialog-warning-symbolic";
  if (status == "MIXED") return "media-playlist-shuffle-symbolic";
  if (status == "STALE") return "document-open-recent-symbolic";
  return "edit-find-symbolic";
}

// Direction and status exclude each other: choosing one resets the other to ALL, and tapping the
// active one clears it. From BULLISH, a tap on BEARISH gives BEARISH and ALL, a second tap on
// BEARISH gives ALL and ALL, and a tap on CONFIRMED gives ALL and CONFIRMED. If both arguments are
// filled, direction wins.
StripFilters afterStripTap(const StripFilters& now, std::string_view direction,
                           std::string_view status) {
  if (direction.empty() && status.empty()) return {};
  if (!direction.empty())
    return {now.direction == direction ? "ALL" : std::string(direction), "ALL"};
  return {"ALL", now.status == status ? "ALL" : std::string(status)};
}

std::vector<StatusCountChip> confirmationStatusChips(const MarketConfirmationCardState& state,
                                                     bool wide, Language language,
                                                     const common::ColorSet& colors) {
  // An empty list with static lifetime: rows binds to it without a copy, and counted holds
  // pointers into rows, so neither may refer to a temporary.
  static const std::vector<ConfirmationRow> kNone;
  const auto& rows = state.answer ? state.answer->rows : kNone;
  // The card's coin only; the direction and status filters leave the counts alone.
  const auto counted = filteredConfirmationRows(rows, "ALL", "ALL", state.symbol, state.sort);
  // A code that is no text never equals one: its JSON form differs.
  const auto count = [&](std::optional<std::string> ConfirmationRow::*member,
                         std::string_view value) {
    // The member pointer lets one lambda count directions and statuses alike. A row whose optional
    // is empty never equals a code and is left out of that count.
    return static_cast<int>(std::count_if(counted.begin(), counted.end(),
                                          [&](const auto* row) { return row->*member == value; }));
  };
  const auto tooltip = [&](const ::texts::TextRow& prefix, std::string_view label) {
    return text(prefix, language) + ": " + std::string(label);
  };
  std::vector<StatusCountChip> chips;
  StatusCountChip all;
  all.key = std::string(kChipPrefix) + "ALL";
  all.icon = "network-workgroup-symbolic";
  all.label = text(ct::kAll, language);
  all.count = static_cast<int>(counted.size());
  all.primary = true;
  // All is lit just when neither filter is set; a chosen symbol does not matter.
  all.selected = state.directionFilter == "ALL" && state.statusFilter == "ALL";
  chips.push_back(all);
  struct Direction {
    const char* code;
    const char* icon;
    const ::texts::TextRow* label;
    bool tooltip;
  };
  for (const auto& d : {Direction{"BULLISH", "go-up-symbolic", &ct::kBullish, false},
                        Direction{"BEARISH", "go-down-symbolic", &ct::kBearish, false},
                        Direction{"MIXED", "object-flip-horizontal-symbolic", &ct::kMixed, true}}) {
    StatusCountChip chip;
    chip.key = std::string(kChipPrefix) + "direction-" + d.code;
    chip.icon = d.icon;
    chip.label = text(*d.label, language);
    chip.count = count(&ConfirmationRow::direction, d.code);
    chip.colour = confirmationDirectionColour(d.code, colors);
    chip.selected = state.directionFilter == d.code;
    if (d.tooltip) chip.tooltip = tooltip(ct::kTooltipDirection, chip.label);
    chips.push_back(std::move(chip));
  }
  // With All and the three directions this makes 5 chips when narrow and 9 when wide. Rows with a
  // status outside the list still count under All, so the status counts need not add up to it.
  std::vector<const char*> statuses{"CONFIRMED"};
  if (wide) statuses.insert(statuses.end(), {"DEVELOPING", "WATCH", "CONFLICTED", "STALE"});
  for (const char* status : statuses) {
    StatusCountChip chip;
    chip.key = std::string(kChipPrefix) + "status-" + status;
    chip.icon = confirmationStatusIcon(status);
    chip.label = std::string(std::string_view(status) == "CONFIRMED"
                                 ? ct::kConfirmed.form(language)
                                 : confirmationStatusLabel(status, language));
    chip.count = count(&ConfirmationRow::status, status);
    chip.colour = confirmationStatusColour(status, colors);
    chip.selected = state.statusFilter == status;
    chip.tooltip = tooltip(ct::kTooltipStatus, chip.label);
    chips.push_back(std::move(chip));
  }
  return chips;
}

// The lengths 10 and 7 are those of direction- and status-. So
// market-confirmation-chip:direction-BULLISH loses the prefix, then ten characters, and gives
// BULLISH with an empty status. The ALL key matches neither and gives two empty strings, which
// afterStripTap reads as a reset.
std::pair<std::string, std::string> stripChipFilter(const StatusCountChip& chip) {
  std::string_view key = chip.key;
  if (key.starts_with(kChipPrefix)) key.remove_prefix(kChipPrefix.size());
  if (key.starts_with("direction-")) return {std::string(key.substr(10)), ""};
  if (key.starts_with("status-")) return {"", std::string(key.substr(7))};
  return {"", ""};
}

std::vector<std::string> confirmationSymbolOptions(const MarketConfirmationCardState& state) {
  std::vector<std::string> options;
  if (state.answer)
    for (const auto& row : state.answer->rows) {
      auto symbol = row.symbol.value_or("");
      // Skips missing and empty symbols and exact repeats; spellings that differ in case both
      // stay.
      if (symbol.empty() || std::find(options.begin(), options.end(), symbol) != options.end())
        continue;
      options.push_back(std::move(symbol));
    }
  // Used for comparing alone: the options keep their own spelling. Taking each byte as unsigned
  // char matters, since toupper is undefined for negative values other than EOF.
  const auto byDisplay = [](const std::string& symbol) {
    auto shown = confirmationDisplaySymbolOf(nlohmann::json(symbol));
    std::transform(shown.begin(), shown.end(), shown.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return shown;
  };
  std::stable_sort(options.begin(), options.end(),
                   [&](const auto& a, const auto& b) { return byDisplay(a) < byDisplay(b); });
  // Keeps a chosen symbol on offer when the answer does not hold it. It is compared by symbol key,
  // not by text, and is added after the sort, so it stands last.
  if (state.symbol != "ALL") {
    const auto key = confirmationSymbolKeyOf(nlohmann::json(state.symbol));
    if (std::none_of(options.begin(), options.end(), [&](const auto& o) {
          return confirmationSymbolKeyOf(nlohmann::json(o)) == key;
        }))
      options.push_back(state.symbol);
  }
  return options;
}

// Returns the matching option's spelling, not the state's, so the result can be found in options
// by plain comparison. A list that confirmationSymbolOptions made for the same state has a match;
// the ALL at the end covers other lists.
std::string selectedSymbolOption(const MarketConfirmationCardState& state,
                                 const std::vector<std::string>& options) {
  if (state.symbol == "ALL") return "ALL";
  const auto key = confirmationSymbolKeyOf(nlohmann::json(state.symbol));
  for (const auto& option : options)
    if (confirmationSymbolKeyOf(nlohmann::json(option)) == key) return option;
  return "ALL";
}

std::string_view confirmationSortLabel(MarketConfirmationSort sort, Language language) {
  switch (sort) {
    case MarketConfirmationSort::Strongest:
      return ct::kSortStrongest.form(language);
    case MarketConfirmationSort::Newest:
      return ct::kSortNewest.form(language);
    case MarketConfirmationSort::Symbol:
      break;
  }
  return ct::kSortSymbol.form(language);
}

std::string confirmationFilterSummary(const MarketConfirmationCardState& state,
                                      const std::string& selectedOption, Language language) {
  const std::string symbol = selectedOption == "ALL"
                                 ? text(ct::kAll, language)
                                 : confirmationDisplaySymbolOf(nlohmann::json(selectedOption));
  // A minimum of 0 means no limit and shows the word for All; 3 shows as 3+.
  const std::string minimum = state.minConfirmations == 0
                                  ? text(ct::kAll, language)
                                  : std::to_string(state.minConfirmations) + "+";
  return std::string(confirmationStatusLabel(state.statusFilter, language)) + " · " + symbol +
         " · " + minimum + " · " + std::string(confirmationSortLabel(state.sort, language));
}

Gtk::Widget* buildConfirmationStatusStrip(std::vector<StatusCountChip> chips, bool wide) {
  auto* scroll = Gtk::make_managed<Gtk::ScrolledWindow>();
  scroll->set_name("market-confirmation-status-strip");
  // Scrolls sideways when the chips are too wide and never vertically, so the strip takes the
  // height of its chips.
  scroll->set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_NEVER);
  scroll->set_propagate_natural_height(true);
  auto* line = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, wide ? 8 : 6);
  for (auto& chip : chips)
    line->pack_start(*Gtk::make_managed<StatusCountChipButton>(std::move(chip), wide),
                     Gtk::PACK_SHRINK);
  common::ui::addScrolled(*scroll, *line);
  scroll->show_all();
  return scroll;
}

// Index 0 is Summary and 1 is Candidates in three places that must agree: the order of items, the
// selected index and the callback.
Gtk::Widget* buildConfirmationViewSwitch(MarketConfirmationView view, Language language,
                                         std::function<void(MarketConfirmationView)> choose) {
  const std::vector<common::ui::SegmentedChoiceItem> items = {
      {"summary", "view-list-bullet-symbolic", text(ct::kViewSummary, language)},
      {"candidates", "view-list-symbolic", text(ct::kViewCandidates, language)}};
  return common::ui::segmentedChoice(
      "market-confirmation-view-selector", items, view == MarketConfirmationView::Summary ? 0 : 1,
      [choose = std::move(choose)](std::size_t index) {
        choose(index == 0 ? MarketConfirmationView::Summary : MarketConfirmationView::Candidates);
      });
}

Gtk::Widget* buildConfirmationLegend(const MarketConfirmationCardState& state, Language language,
                                     const common::ColorSet& colors, double screenWidth) {
  common::ui::CardControlsRow::Settings settings;
  settings.showControls = state.showLegend;
  if (state.answer && state.answer->lastUpdated) settings.lastRefreshed = state.answer->lastUpdated;
  settings.loading = state.refreshing;
  settings.scrollControls = true;
  settings.lastRefreshedLabel = text(common::ui::control_texts::kLastRefreshed, language);
  settings.maximumWidth = 600;
  // A hidden legend still yields a row, with the refresh time and loading state but no controls.
  if (!state.showLegend) {
    auto* legend = Gtk::make_managed<common::ui::CardControlsRow>(settings, screenWidth);
    legend->set_name("market-confirmation-legend");
    return legend;
  }
  auto* dots = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 12);
  dots->set_name("market-confirmation-legend-items");
  struct Item {
    const ::texts::TextRow* label;
    common::Argb colour;
  };
  // Uses the same texts and colour functions as the status chips, so a dot and its chip match.
  for (const auto& item : {Item{&ct::kBullish, confirmationDirectionColour("BULLISH", colors)},
                           Item{&ct::kBearish, confirmationDirectionColour("BEARISH", colors)},
                           Item{&ct::kMixed, confirmationDirectionColour("MIXED", colors)},
                           Item{&ct::kConfirmed, confirmationStatusColour("CONFIRMED", colors)}}) {
    dots->pack_start(
        *common::ui::legendDotItem(common::ui::cssColour(item.colour), text(*item.label, language)),
        Gtk::PACK_SHRINK);
  }
  // Has to be set before the row is constructed from settings.
  settings.controls = dots;
  auto* legend = Gtk::make_managed<common::ui::CardControlsRow>(settings, screenWidth);
  legend->set_name("market-confirmation-legend");
  return legend;
}

}  // namespace confirmation::ui
