#pragma once
// The MACD Signal Insights card: the view selector with the MACD Profiles view's three chart
// options, the filter block (coin, timeframe, Open in My Chart, window; folded into quick
// selectors below 600), the legend block with "Last refreshed", the direction analysis row
// and the view's chart, whose zoom, selection and older pages MacdChartsState keeps across
// builds. A view over its MacdDirectionWidgetState, built again (once a turn, the focus kept)
// after every change of it. Main-loop thread only.

#include <functional>
#include <memory>
#include <string>

#include <gtkmm.h>

#include "analytics/macd/chart/macd_charts_state.h"
#include "analytics/macd/direction/macd_direction_analysis.h"
#include "analytics/macd/signal_history/macd_direction_widget_state.h"
#include "cards/ui/card_rebuild.h"
#include "chart/tabs/linked_coin_follower.h"
#include "common/lifetime_token.h"
#include "common/observable.h"
#include "common/selector_options.h"
#include "common/ui/shell/app_scope.h"

namespace macd::ui {

class MacdSignalInsightsWidget : public Gtk::Box {
 public:
  struct Hosting {
    // Told the current view's name after each build (the host's guide section); may be empty.
    std::function<void(const std::string&)> onModeName{};
  };

  // Starts `state` when it has not started yet.
  MacdSignalInsightsWidget(common::ui::AppScope& scope, Hosting hosting,
                           std::shared_ptr<MacdDirectionWidgetState> state);
  ~MacdSignalInsightsWidget() override;

  MacdDirectionWidgetState& state() { return *state_; }
  std::weak_ptr<void> watch() const { return lifetime_.watch(); }

 protected:
  void on_size_allocate(Gtk::Allocation& allocation) override;

 private:
  void rebuildNow();
  void rebuild();
  Gtk::Widget* optionsRow();
  Gtk::Widget* filterBlock();
  Gtk::Widget* legendBlock();
  Gtk::Widget* viewBody();
  std::string text(const ::texts::TextRow& row) const;
  void later(std::function<void()> action);
  // The coin selector follows the dashboard's linked coin, after each build and each change.
  void scheduleFollow();

  common::ui::AppScope& scope_;
  Hosting hosting_;
  std::shared_ptr<MacdDirectionWidgetState> state_;
  // Before content_: the chart views borrow it.
  std::unique_ptr<MacdChartsState> charts_;
  std::shared_ptr<const SignalHistoryPayload> analysed_;  // the payload the analysis is of
  MacdDirectionAnalysis analysis_;
  std::unique_ptr<Gtk::Widget> content_;
  std::string toldMode_;
  bool compact_ = false;
  double screenWidth_ = 0;
  double screenHeight_ = 0;
  std::optional<common::SelectorOptions> symbolOptions_;
  chart::LinkedCoinFollower follower_;
  common::Subscription changes_;
  common::Subscription linkedChanges_;
  cards::ui::DeferredRebuild later_{[this] { rebuildNow(); }};
  sigc::connection followPending_;
  common::LifetimeToken lifetime_;
};

}  // namespace macd::ui
