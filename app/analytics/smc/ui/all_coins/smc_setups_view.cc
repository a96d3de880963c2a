/*
 * Shows the smart-money setups of all coins as one of three contents: an error text, a busy
 * indicator or a two-sided panel of long and short setups. The state object holds the rows, the
 * chosen window and the chosen side; controls write only to it, and its change notice schedules a
 * render on the idle loop. Each render discards the old content and builds a new one from the
 * state, so anything that must outlast a render belongs in the state.
 */
#include "analytics/smc/ui/all_coins/smc_setups_view.h"

#include <utility>
#include <vector>

#include "analytics/smc/all_coins/smc_all_coins_texts.h"
#include "analytics/smc/all_coins/smc_setup_rows.h"
#include "cards/ui/busy_indicator.h"
#include "common/ui/colours/chart_color_scope.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/cards/bull_bear_summary_panel.h"
#include "common/ui/controls/segmented_choice.h"

namespace smc::ui {
namespace {

// The timeframe is used twice, as the visible subtitle and as the value that goes with the
// open-in-chart action. The single badge and the single badge key belong together.
common::ui::SummarySideRow summaryRow(const SmcSetupRowModel& model) {
  common::ui::SummarySideRow row;
  row.title = model.title;
  row.subtitle = model.timeframe;
  row.badges = {{model.statusLabel, model.statusColour, true}};
  row.badgeKeys = {model.statusKey};
  for (const auto& value : model.values)
    row.metrics.push_back({value.label, value.value, value.colour});
  row.showOpenInChart = true;
  row.timeframe = model.timeframe;
  return row;
}

}  // namespace

SmcSetupsView::SmcSetupsView(core::SessionApi api, const common::AppLocalizations& texts,
                             common::ui::ModalHost* modals)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      state_(std::move(api)),
      texts_(texts),
      modals_(modals) {
  set_name("smc-all-coins");
  // Observing comes before the load below, so no change the load reports is missed. The render in
  // between gives the box a content before any answer arrives.
  changes_ = state_.observe([this] { scheduleRender(); });
  render();
  state_.loadAllCoinsSetups();
}

// The idle callback holds a bare pointer to this view, so a pending one must be cancelled before
// the view goes.
SmcSetupsView::~SmcSetupsView() { pending_.disconnect(); }

void SmcSetupsView::scheduleRender() {
  // Never inside a control's own signal: the control may be one that goes.
  if (pending_.connected()) return;
  // Several changes before the loop is idle share one render, which reads the latest state.
  // Returning false makes the callback run once.
  pending_ = Glib::signal_idle().connect([this] {
    render();
    return false;
  });
}

// Builds a new control at each call, because the previous one goes with the old content. If the
// state's window is not among the offered ones, the first is shown as selected.
Gtk::Widget* SmcSetupsView::windowSelector() {
  std::vector<common::ui::SegmentedChoiceItem> items;
  std::size_t selected = 0;
  for (std::size_t i = 0; i < kSmcSetupWindows.size(); ++i) {
    const int days = kSmcSetupWindows[i];
    items.push_back({std::to_string(days), "", smcWindowLabel(days)});
    if (days == state_.windowDays()) selected = i;
  }
  auto* selector = common::ui::segmentedChoice(
      "smc-all-coins-window", items, selected,
      [this](std::size_t index) { state_.setWindowDays(kSmcSetupWindows.at(index)); });
  selector->set_halign(Gtk::ALIGN_START);
  return selector;
}

void SmcSetupsView::render() {
  // Clears the connection first, so a change reported during this render can schedule another one.
  pending_.disconnect();
  // The old widget leaves the box before content_ is replaced; on the first render there is none.
  if (content_) remove(*content_);
  const auto language = texts_.language();
  // Failure is tested before the rows, so it shows even if rows are held. The window selector
  // stays above the message, so another window can still be chosen.
  if (state_.loadFailed()) {
    auto column = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
    column->pack_start(*windowSelector(), Gtk::PACK_SHRINK);
    auto* failed =
        Gtk::make_managed<Gtk::Label>(std::string(texts::kSetupsLoadError.form(language)));
    failed->set_name("smc-all-coins-error");
    failed->set_line_wrap(true);
    failed->set_margin_top(24);
    failed->set_margin_bottom(24);
    failed->set_margin_start(24);
    failed->set_margin_end(24);
    column->pack_start(*failed, Gtk::PACK_SHRINK);
    content_ = std::move(column);
  } else if (!state_.rows()) {
    auto spinner = std::make_unique<cards::ui::BusyIndicator>("smc-all-coins-loading", 32);
    spinner->set_halign(Gtk::ALIGN_CENTER);
    spinner->set_valign(Gtk::ALIGN_CENTER);
    content_ = std::move(spinner);
  } else {
    const SmcSetupPalette palette{common::ui::colorSetOf(*this),
                                  common::ui::namedColourOf(*this, "vantyr_primary", 0xFF42A5F5),
                                  common::ui::namedColourOf(*this, "vantyr_text_muted", 0xFF9E9E9E),
                                  common::ui::namedColourOf(*this, "vantyr_outline", 0xFF757575)};
    const auto sides = splitSmcSetups(*state_.rows());
    common::ui::BullBearSummaryPanel::Config config;
    config.keyPrefix = "smc-all-coins";
    // The side goes from the state into the panel and back through the callback, which is how the
    // choice survives the rebuild.
    config.selectedSide = state_.side();
    config.onSideChange = [this](const std::string& side) { state_.setSide(side); };
    for (const auto& row : sides.longs)
      config.bullishRows.push_back(summaryRow(smcSetupRowModel(row, language, palette)));
    for (const auto& row : sides.shorts)
      config.bearishRows.push_back(summaryRow(smcSetupRowModel(row, language, palette)));
    // The language is captured by value because the panel keeps these callbacks after this
    // function's locals are gone.
    config.bullishLabel = [language](int count) { return smcLongSetupsLabel(language, count); };
    config.bearishLabel = [language](int count) { return smcShortSetupsLabel(language, count); };
    config.helpText = smcAllCoinsAbout(language, state_.companyScope(), state_.ruleTimeframe());
    config.emptyText = std::string(texts::kNoSetups.form(language));
    config.header = [this]() -> std::unique_ptr<Gtk::Widget> {
      auto box = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
      box->pack_start(*windowSelector(), Gtk::PACK_SHRINK);
      return box;
    };
    config.modals = modals_;
    content_ = std::make_unique<common::ui::BullBearSummaryPanel>(std::move(config), texts_);
  }
  pack_start(*content_, Gtk::PACK_EXPAND_WIDGET);
  // GTK 3 widgets start hidden, so new content stays invisible without this call.
  content_->show_all();
}

}  // namespace smc::ui
