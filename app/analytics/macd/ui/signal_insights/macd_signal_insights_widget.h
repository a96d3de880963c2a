#pragma once
// The MACD Signal Insights card: the view selector with the MACD Profiles view's three chart
// options, the filter block (coin, timeframe, Open in My Chart, window; folded into quick
// selectors below 600), the legend block with "Last refreshed", the direction analysis row
// and the view's chart, whose zoom, selection and older pages MacdChartsState keeps across
// builds. A view over its MacdDirectionWidgetState on the card view base: a change of it sets the
// controls' values in place and draws the legend, the analysis and the chart again; a control
// group is made again only when its form changes (the MACD options come and go with the view, the
// filter block with the offered coins and timeframes), never while a member works in it. The host
// draws the frame. Main-loop thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "analytics/macd/chart/macd_charts_state.h"
#include "analytics/macd/direction/macd_direction_analysis.h"
#include "analytics/macd/signal_history/macd_direction_widget_state.h"
#include "cards/ui/card_view.h"
#include "chart/tabs/linked_coin_follower.h"
#include "common/lifetime_token.h"
#include "common/observable.h"
#include "common/selector_options.h"
#include "common/ui/shell/app_scope.h"

namespace common::ui {
class CollapsibleControlsPanel;
class CompactDropdown;
class CompactSelector;
}  // namespace common::ui

namespace macd::ui {

class MacdSignalInsightsWidget : public cards::ui::CardView {
 public:
  struct Hosting {
    // Told the current view's name after each change of it (the host's guide section); may be
    // empty.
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
  using Option = MacdDirectionWidgetState::Option;
  struct OptionToggle {
    Option option;
    Gtk::ToggleButton* button;
  };

  void rebuild() override;
  std::string form() const override;
  bool refresh() override;
  Gtk::Widget* modeSelector();
  Gtk::Widget* optionToggles();
  Gtk::Widget* filterBlock();
  Gtk::Widget* legendBlock();
  Gtk::Widget* analysisRow();
  Gtk::Widget* viewBody();
  // What makes each group again when it changes, the values aside where they are set in place.
  std::string togglesForm() const;
  std::string filterForm() const;
  std::string drawnForm() const;
  common::SelectorOptions symbolChoice();
  // The coin, timeframe and window as the folded block's quick selectors offer them.
  std::vector<common::SelectorOptions> quickSelectors();
  Gtk::Widget* chartLink();
  std::unique_ptr<Gtk::Box> ownButtons();
  // The values of the standing controls, set without a press of their own.
  void showValues();
  // The legend, analysis and chart drawn again when what they show changed.
  void drawViews();
  void afterChange();
  bool landscape() const;
  bool narrow() const { return screenWidth_ < 600; }
  std::string text(const ::texts::TextRow& row) const;
  void later(std::function<void()> action);
  // The coin selector follows the dashboard's linked coin, after each build and each change.
  void scheduleFollow();

  common::ui::AppScope& scope_;
  Hosting hosting_;
  std::shared_ptr<MacdDirectionWidgetState> state_;
  // The chart views borrow it: the content is let go first.
  std::unique_ptr<MacdChartsState> charts_;
  std::shared_ptr<const SignalHistoryPayload> analysed_;  // the payload the analysis is of
  MacdDirectionAnalysis analysis_;
  std::string toldMode_;
  bool compact_ = false;
  double screenWidth_ = 0;
  double screenHeight_ = 0;
  std::optional<common::SelectorOptions> symbolOptions_;
  // The groups of the content as last made (managed by it; none before a payload).
  std::vector<Gtk::RadioButton*> modeSegments_;
  Gtk::Box* togglesSlot_ = nullptr;
  std::vector<OptionToggle> toggles_;
  std::string togglesForm_;
  Gtk::Box* filterSlot_ = nullptr;
  common::ui::CollapsibleControlsPanel* filters_ = nullptr;
  std::string filterForm_;
  common::ui::CompactSelector* coin_ = nullptr;
  common::ui::CompactDropdown* timeframe_ = nullptr;
  std::vector<Gtk::RadioButton*> windowSegments_;
  Gtk::Box* chartLinkSlot_ = nullptr;
  std::string chartLinkShown_;
  std::vector<Gtk::Box*> ownButtonSlots_;
  std::string ownButtonsShown_;
  Gtk::Box* legendSlot_ = nullptr;
  Gtk::Box* analysisSlot_ = nullptr;
  Gtk::Box* bodySlot_ = nullptr;
  std::string drawnForm_;
  chart::LinkedCoinFollower follower_;
  common::Subscription changes_;
  common::Subscription linkedChanges_;
  sigc::connection followPending_;
  common::LifetimeToken lifetime_;
};

}  // namespace macd::ui
