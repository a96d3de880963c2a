#pragma once
// One price chart on screen, in its section form (the My Charts page, filling it) or its card
// form (a dashboard card of a given height): a progress mark until the first answer or the
// preferences are in, "No data available" without an answer, else the panel column; on wide
// windows the watch-list host around it, its parts chosen by the window's and the chart's width.

#include <memory>
#include <optional>

#include <gtkmm.h>

#include "chart/model/chart_screen_layout.h"
#include "chart/model/my_chart_state.h"
#include "chart/ui/chart_capture.h"
#include "chart/ui/header/chart_header.h"
#include "chart/ui/header/coin_tab_bar.h"
#include "chart/ui/header/market_source_notice.h"
#include "chart/ui/panel_column.h"
#include "chart/ui/price_panel_widget.h"
#include "chart/ui/watch_list_panel.h"
#include "common/observable.h"
#include "common/texts/language.h"

namespace chart::ui {

enum class ChartForm { Section, Card };

class MyChartView : public Gtk::Box {
 public:
  MyChartView(std::shared_ptr<MyChartState> state, texts::Language language, ChartForm form,
              std::optional<double> cardHeight = std::nullopt, ChartHeaderSeams seams = {},
              std::optional<double> slotHeight = std::nullopt);
  ~MyChartView() override;

  MyChartState& state() { return *state_; }
  WatchListHostForm hostForm() const { return hostForm_; }
  PricePanelWidget* pricePanel() { return panel_ ? &panel_->pricePanel() : nullptr; }
  PanelColumn* panelColumn() { return panel_.get(); }
  ChartHeader& header() { return *header_; }
  CoinTabBar* tabBar() { return tabBar_.get(); }
  // The watch panel while it stands beside the chart; it holds its streams until it goes.
  WatchListPanel* watchPanel() { return watchPanel_.get(); }
  // Escape's first step: back to all panels when a sub-panel is shown alone; false when none
  // is, and Escape goes on to leave the page.
  bool closeFullScreenPanel();

 private:
  void stateChanged();
  void placeBody(WatchListHostForm form);
  void setWatchPanelShown(bool shown);
  void measure();
  void placeTabBar();
  // In the panel column's header slot while the panels show, else above the placeholder.
  void placeHeader(bool inPanel);
  WatchListSettings watchListSettings();

  std::shared_ptr<MyChartState> state_;
  texts::Language language_;
  ChartForm form_;
  std::optional<double> cardHeight_;
  std::optional<double> slotHeight_;  // the dashboard slot around the card frame; none: unbounded
  common::ui::ModalHost* modals_ = nullptr;
  WatchListHostForm hostForm_ = WatchListHostForm::BodyOnly;
  bool placed_ = false;
  bool placedWatchPanelShown_ = true;
  bool headerInPanel_ = false;
  // The tabs bar (in the watch-list layout, with tabs) over the body, which holds the header in
  // its panel column; the header stands over the body only while no panels show.
  Gtk::Box column_{Gtk::ORIENTATION_VERTICAL};
  // The exported image shows the column: header, tabs bar and panels.
  CaptureBoundary capture_;
  // The header and the source notice under it; destroyed after both.
  Gtk::Box headerBlock_{Gtk::ORIENTATION_VERTICAL};
  std::unique_ptr<ChartHeader> header_;
  std::unique_ptr<MarketSourceNotice> notice_;
  std::unique_ptr<CoinTabBar> tabBar_;
  Gtk::Stack body_;
  Gtk::Spinner progress_;
  Gtk::Label noData_;
  std::unique_ptr<PanelColumn> panel_;
  Gtk::Box watchLayout_{Gtk::ORIENTATION_VERTICAL};
  Gtk::Box watchRow_{Gtk::ORIENTATION_HORIZONTAL};
  std::unique_ptr<WatchListPanel> watchPanel_;
  Gtk::Button showWatchList_;
  Gtk::Button hideWatchList_;
  common::Subscription changes_;
  sigc::connection relayout_;
};

}  // namespace chart::ui
