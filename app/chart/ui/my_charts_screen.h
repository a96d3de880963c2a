#pragma once
// The My Charts page: the chart in its section form under a page header with a way back (the
// back button or Escape), and the chart state it owns for its whole life. Also the card form
// as the home screen shows it until the dashboard's cards land.

#include <memory>

#include <gtkmm.h>

#include "chart/my_chart_state.h"
#include "chart/ui/my_chart_view.h"
#include "common/ui/page_header.h"
#include "common/ui/screen_factory.h"

namespace chart::ui {

// The services a chart of this run uses: the session, the REST client and the shared answers.
MyChartState::Services chartServicesOf(common::ui::AppScope& scope);
// What the header of a chart of this run opens: the modal dialogs and the coin's alerts page.
ChartHeaderSeams chartHeaderSeamsOf(common::ui::AppScope& scope);

class MyChartsScreen : public Gtk::Box {
 public:
  MyChartsScreen(common::ui::AppScope& scope, std::function<void()> onBack);
  ~MyChartsScreen() override;

  MyChartView& view() { return *view_; }

 protected:
  // The page holds the focus for Escape, yet Tab goes on into its controls.
  bool on_focus(Gtk::DirectionType direction) override;

 private:
  std::shared_ptr<MyChartState> state_;
  common::ui::PageHeader header_;
  std::unique_ptr<MyChartView> view_;
};

// A card of the chart, `height` pixels tall, owning its state.
class MyChartCard : public Gtk::Frame {
 public:
  MyChartCard(common::ui::AppScope& scope, double height);
  ~MyChartCard() override;

 private:
  std::shared_ptr<MyChartState> state_;
  std::unique_ptr<MyChartView> view_;
};

// The page pushed over the current one; it pops itself.
common::ui::ScreenFactory myChartsScreenFactory();
// The card the home screen shows, 500 px tall.
common::ui::ScreenFactory myChartCardFactory();

}  // namespace chart::ui
