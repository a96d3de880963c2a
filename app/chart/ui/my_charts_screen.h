#pragma once
// The My Charts page: the chart in its section form under a page header with a way back (the
// back button or Escape; Escape first closes a sub-panel shown alone), and the chart state it
// owns for its whole life. Also the card form
// as the home screen shows it until the dashboard's cards land.

#include <memory>
#include <vector>

#include <gtkmm.h>

#include "alerts/price/price_alert_monitor.h"
#include "alerts/price/price_alert_record.h"
#include "chart/model/my_chart_state.h"
#include "chart/ui/chart_capture.h"
#include "chart/ui/my_chart_card_frame.h"
#include "common/ui/shell/page_header.h"
#include "common/ui/shell/screen_factory.h"

namespace chart::ui {

class MyChartView;
struct ChartHeaderSeams;

// What the dashboard lends the charts it opens: its linked coin, its changes and the way to make
// a coin the linked one, and the member's price alerts. Empty: no dashboard, nothing linked.
struct ChartDashboardLinks {
  std::function<LinkedCoinView()> linkedCoin;
  std::function<common::Subscription(std::function<void()>)> observeLinkedCoin;
  std::function<void(const std::string&)> selectLinkedCoin;
  // The member's price alerts the bell counts, and their changes; none: no alerts.
  std::function<std::vector<alerts::PriceAlertRecord>()> priceAlerts;
  std::function<common::Subscription(std::function<void()>)> observePriceAlerts;
  // The coin's price alerts screen, with the chart's last close; none: a page stands for it.
  std::function<std::unique_ptr<Gtk::Widget>(common::ui::AppScope&, const std::string& symbol,
                                             std::optional<double> price,
                                             std::function<void()> back)>
      priceAlertsScreen;
};

// The links' price alerts as the run's monitor holds them, asked for each time (none yet: no
// alerts, no changes).
void lendPriceAlerts(ChartDashboardLinks& links,
                     std::function<alerts::PriceAlertMonitor*()> monitor);

// The services a chart of this run uses: the session, the REST client and the shared answers.
MyChartState::Services chartServicesOf(common::ui::AppScope& scope,
                                       const ChartDashboardLinks& links = {});
// The file-saving service of the run (the save dialog and the write).
using SaveFile =
    std::function<void(platform::SaveFileRequest, platform::Callback<std::optional<std::string>>)>;

// What the header of a chart of this run opens: the modal dialogs, the coin's alerts page and,
// with a file-saving service, the image export of `state`; and the linked coin it follows.
ChartHeaderSeams chartHeaderSeamsOf(common::ui::AppScope& scope,
                                    const std::shared_ptr<MyChartState>& state = nullptr,
                                    SaveFile saveFile = {}, const ChartDashboardLinks& links = {});

class MyChartsScreen : public Gtk::Box {
 public:
  MyChartsScreen(common::ui::AppScope& scope, std::function<void()> onBack,
                 const ChartDashboardLinks& links = {}, SaveFile saveFile = {});
  ~MyChartsScreen() override;

  MyChartView& view() { return *view_; }

 private:
  std::shared_ptr<MyChartState> state_;
  common::ui::PageHeader header_;
  std::unique_ptr<MyChartView> view_;
};

// The My Chart card: the chart, `height` pixels tall, in its card frame, owning its state.
class MyChartCard : public Gtk::Box {
 public:
  MyChartCard(common::ui::AppScope& scope, double height, const ChartDashboardLinks& links = {},
              MyChartCardActions actions = {}, SaveFile saveFile = {});
  ~MyChartCard() override;

  MyChartView& view() { return *view_; }
  MyChartCardFrame& frame() { return *frame_; }

 private:
  std::shared_ptr<MyChartState> state_;
  std::unique_ptr<MyChartView> view_;
  std::unique_ptr<MyChartCardFrame> frame_;
};

// The page pushed over the current one; it pops itself.
common::ui::ScreenFactory myChartsScreenFactory(ChartDashboardLinks links = {},
                                                SaveFile saveFile = {});
// The card the home screen shows, 500 px tall, with the actions the dashboard gives it.
common::ui::ScreenFactory myChartCardFactory(
    ChartDashboardLinks links = {}, SaveFile saveFile = {},
    std::function<MyChartCardActions(common::ui::AppScope&)> actions = {});

}  // namespace chart::ui
