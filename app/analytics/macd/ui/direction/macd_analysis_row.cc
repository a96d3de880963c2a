/*
 * Turns a finished direction analysis into a wrapping row of pills. Each pill becomes a chip; the
 * agreement pill's chip is wrapped in a button that opens Direction details. The button keeps its
 * own copies of what the dialog needs, so a click works after the input and the analysis are gone.
 */
#include "analytics/macd/ui/direction/macd_analysis_row.h"

#include "analytics/macd/direction/direction_pills.h"
#include "analytics/macd/ui/direction/direction_details_dialog.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/app_chip.h"
#include "common/ui/shell/modal_host.h"

namespace macd::ui {
namespace {

// Handed to the theme lookup as the accent to use when the theme does not name one.
constexpr common::Argb kAccentFallback = 0xFF42A5F5;

// Without withKey the chip stays unnamed: inside the agreement button the button carries pill.key,
// and two widgets under one key could not be told apart.
common::ui::AppChip* chipOf(const AnalysisPill& pill, bool withKey) {
  common::ui::AppChipConfig config;
  config.label = pill.label;
  config.color = pill.colour;
  config.leadingIcon = pill.icon;
  config.trailingIcon = pill.trailingIcon;
  config.size = common::AppChipSize::Regular;
  config.emphasis = true;
  config.tooltip = pill.tooltip;
  if (withKey) config.key = pill.key;
  auto* chip = Gtk::make_managed<common::ui::AppChip>(std::move(config));
  chip->set_valign(Gtk::ALIGN_CENTER);
  return chip;
}

// A FlowBox would make the cell by itself, but a cell made here can be kept out of the focus
// chain, so Tab does not stop on it before the button inside.
void addToRow(Gtk::FlowBox& row, Gtk::Widget& item) {
  auto* child = Gtk::make_managed<Gtk::FlowBoxChild>();
  child->set_can_focus(false);
  item.set_halign(Gtk::ALIGN_START);  // a pill keeps its own width in its column
  child->add(item);
  row.add(*child);
}

// The agreement pill is a real button, so Tab reaches it and Enter or Space opens the dialog.
Gtk::Button* agreementButton(const AnalysisPill& pill, DirectionDetails details,
                             const MacdAnalysisRowInput& input) {
  auto* button = Gtk::make_managed<Gtk::Button>();
  button->set_name(pill.key);
  button->set_relief(Gtk::RELIEF_NONE);
  button->set_tooltip_text(pill.tooltip);
  // The button holds a chip and no text of its own, so the name a screen reader speaks is set by
  // hand.
  button->get_accessible()->set_name(pill.label);
  button->get_accessible()->set_description(pill.tooltip);  // what the tooltip says, read aloud
  common::ui::setWidgetCss(*button, "* { padding: 0; min-height: 0; min-width: 0; }");
  auto* chip = chipOf(pill, false);
  // The button already carries the same tooltip, so the chip's own is turned off.
  chip->set_has_tooltip(false);
  button->add(*chip);
  // The host is looked up at the click, because the button is in no window while the row is being
  // built. The fallback is a plain pointer and must live as long as the row; with neither host the
  // click does nothing. Each click passes a fresh copy of the details, so the dialog can be opened
  // again.
  button->signal_clicked().connect([button, details = std::move(details), fallback = input.modals,
                                    language = input.language, colours = input.colours] {
    common::ui::ModalHost* modals = common::ui::modalHostOf(*button);
    if (!modals) modals = fallback;
    if (modals) showDirectionDetails(*modals, details, language, colours);
  });
  return button;
}

}  // namespace

std::unique_ptr<Gtk::Widget> makeMacdAnalysisRow(const MacdAnalysisRowInput& input) {
  if (!input.analysis || !input.analysis->available) {
    auto empty = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
    empty->set_name("macd-analysis-row-empty");
    return empty;
  }
  auto block = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  block->set_name("macd-analysis-row");
  block->set_margin_start(12);
  block->set_margin_end(12);
  block->set_margin_bottom(8);
  auto* row = Gtk::make_managed<Gtk::FlowBox>();
  row->set_selection_mode(Gtk::SELECTION_NONE);
  row->set_can_focus(false);
  row->set_homogeneous(false);
  row->set_column_spacing(8);
  row->set_row_spacing(6);
  // At most four pills on a line; a narrower row wraps them onto more lines.
  row->set_max_children_per_line(4);
  block->pack_start(*row, Gtk::PACK_SHRINK);

  const common::Argb accent = common::ui::namedColourOf(*block, "vantyr_primary", kAccentFallback);
  const MacdDirectionAnalysis& analysis = *input.analysis;
  for (const auto& pill : analysisPills(analysis, input.language, input.colours, accent)) {
    if (pill.kind != AnalysisPillKind::Agreement) {
      addToRow(*row, *chipOf(pill, true));
      continue;
    }
    // The dialog shows the entries of the moment it opened, copied here.
    addToRow(*row,
             *agreementButton(
                 pill, DirectionDetails{analysis.roles, analysis.agreement, analysis.propagation},
                 input));
  }
  block->show_all();
  return block;
}

}  // namespace macd::ui
