#pragma once
// The Strategic Opportunity Insights card: the summary tiles with their quick filters, the
// MEGA, Super and Up Coming tabs, the filter and sort block, the legend, the banner that points
// at waiting MEGA signals, and one card per signal. A thin view over StrategySignalsLoad, drawn
// again after every change, the focused control focused again. On the dashboard the host's
// header carries the guide, layout, legend and Refresh; elsewhere the card shows its own.

#include <functional>
#include <memory>
#include <string>

#include <gtkmm.h>

#include "analytics/strategy/signals/strategy_signals_load.h"
#include "analytics/strategy/ui/strategy_signal_card.h"
#include "cards/card_host.h"
#include "cards/ui/card_rebuild.h"
#include "common/generic_table_query.h"
#include "common/lifetime_token.h"
#include "common/ui/shell/app_scope.h"

namespace strategy::ui {

class StrategicOpportunityCard : public Gtk::Box {
 public:
  // Opens the server's scanner signals for a symbol as a page; none: the symbol opens nothing.
  using OpenTable = std::function<void(common::ui::AppScope&, common::GenericTableQuery)>;

  StrategicOpportunityCard(common::ui::AppScope& scope, cards::CardHost host, OpenTable openTable);
  ~StrategicOpportunityCard() override;

  StrategySignalsLoad& load() { return *load_; }
  void setRefreshGeneration(std::int64_t generation) { load_->setRefreshGeneration(generation); }
  std::weak_ptr<void> watch() const { return lifetime_.watch(); }
  bool effectiveShowLegend() const { return hosting_.legendShown.value_or(ownLegend_); }

 private:
  void scheduleRedraw() { pending_.schedule(); }
  void redraw();
  void rebuild();
  std::string text(const ::texts::TextRow& row) const;
  // Runs after the handler of the control that asked: the control is made again.
  void later(std::function<void(StrategySignalsLoad&)> change);
  Gtk::Widget* errorView();
  Gtk::Widget* summaryStrip(const StrategySignalsView& view);
  Gtk::Widget* categoryRow(const StrategySignalsView& view);
  Gtk::Widget* filterBlock(const StrategySignalsView& view);
  Gtk::Widget* legendLine();
  Gtk::Widget* megaBanner(std::size_t count);
  Gtk::Widget* signalArea(const StrategySignalsView& view);
  void openScannerSignals(const std::string& displaySymbol);

  common::ui::AppScope& scope_;
  cards::CardHost hosting_;
  OpenTable openTable_;
  std::unique_ptr<StrategySignalsLoad> load_;
  SignalColours colours_;
  bool ownLegend_ = true;
  bool narrow_ = false;
  std::string toldCategory_;
  cards::ui::DeferredRebuild pending_{[this] { redraw(); }};
  common::Subscription changes_;
  common::LifetimeToken lifetime_;
};

}  // namespace strategy::ui
