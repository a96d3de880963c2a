#pragma once
// The Scanner Signals card: per coin how many recent scanner signals were bullish, bearish or
// neutral, as a bar chart or a table, narrowed to a coin and sorted five ways, with the legend's
// totals. A thin view over ScannerSignalsLoad, drawn again after every change; the control that
// had the keyboard focus has it again afterwards. Inside the dashboard's frame the frame's
// header carries the guide and legend buttons; elsewhere the card shows its own.

#include <memory>
#include <string>

#include <gtkmm.h>

#include "analytics/scanner/signals/scanner_signals_load.h"
#include "analytics/scanner/signals/scanner_signals_rows.h"
#include "cards/card_host.h"
#include "cards/ui/card_rebuild.h"
#include "common/lifetime_token.h"
#include "common/ui/shell/app_scope.h"

namespace scanner::ui {

class ScannerSignalsCard : public Gtk::Box {
 public:
  ScannerSignalsCard(common::ui::AppScope& scope, cards::CardHost host);
  ~ScannerSignalsCard() override;

  ScannerSignalsLoad& load() { return *load_; }
  void setRefreshGeneration(std::int64_t generation);
  std::weak_ptr<void> watch() const { return lifetime_.watch(); }

 private:
  void scheduleRedraw() { pending_.schedule(); }
  // Now, keeping the focus.
  void redraw();
  void rebuild();
  std::string text(const ::texts::TextRow& row) const;
  ::texts::Language language() const;
  Gtk::Widget* viewSwitch();
  Gtk::Widget* filterBlock(const std::vector<std::string>& available);
  std::unique_ptr<Gtk::Widget> headerActions(const std::string& suffix);
  Gtk::Widget* legendBlock(const std::vector<ScannerSignalRow>& rows);
  Gtk::Widget* table(std::vector<ScannerSignalRow> rows);
  Gtk::Widget* chart(const std::vector<ScannerSignalRow>& rows);
  common::Argb secondaryText();

  common::ui::AppScope& scope_;
  cards::CardHost hosting_;
  std::unique_ptr<ScannerSignalsLoad> load_;
  SignalTrendColours colours_;
  bool narrow_ = false;
  std::string toldView_;
  cards::ui::DeferredRebuild pending_{[this] { redraw(); }};
  common::Subscription changes_;
  common::LifetimeToken lifetime_;
};

}  // namespace scanner::ui
