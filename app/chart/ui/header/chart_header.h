#pragma once
// The chart's header above its panels: the symbol and timeframe pickers, the indicator shortcut
// row, the last refresh, the price-alert bell and the More menu, as one row on wide charts and
// stacked (its pickers in a collapsible "Filter and sort" panel) otherwise, with the tour card
// under it while the tour is on (it waits for a dialog over the page to close). It holds no chart
// data: it reads the state, shows a changed value (the last refresh, the chosen symbol and
// timeframe, a chip on or off) in place and rebuilds only when its form changes, never under a
// control in use.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "chart/header/chart_header_rules.h"
#include "chart/model/my_chart_state.h"
#include "chart/tabs/linked_coin_follower.h"
#include "chart/ui/chart_theme.h"
#include "common/observable.h"
#include "common/texts/language.h"
#include "common/ui/shell/modal_host.h"

namespace chart::ui {

// What the header hands to the rest of the program.
struct ChartHeaderSeams {
  common::ui::ModalHost* modals = nullptr;
  // The coin's price alerts screen, for a symbol and a reference price.
  std::function<void(const std::string&, std::optional<double>)> openPriceAlerts;
  // The member's price alerts and their changes; none: no alerts yet.
  std::function<std::vector<PriceAlertRecord>()> priceAlerts;
  std::function<common::Subscription(std::function<void()>)> observePriceAlerts;
  std::function<void()> share;
  // The dashboard's linked coin, which the compact one-row header follows, and its changes;
  // none: nothing to follow.
  std::function<LinkedCoinView()> linkedCoin;
  std::function<common::Subscription(std::function<void()>)> observeLinkedCoin;
};

class ChartHeader : public Gtk::Box {
 public:
  ChartHeader(std::shared_ptr<MyChartState> state, texts::Language language,
              ChartHeaderSeams seams);
  ~ChartHeader() override;

  HeaderForm form() const { return form_; }
  // Lays the header out for a width now (the chart column's).
  void setWidth(double width);

 private:
  std::string signature() const;
  bool tourWaits() const;
  void scheduleRebuild();
  void rebuild();
  bool controlsInUse();
  void showValues();
  std::unique_ptr<Gtk::Widget> buildOneRow(bool compact);
  std::unique_ptr<Gtk::Widget> buildStacked(bool wide);
  Gtk::Widget* symbolSelector(int height);
  Gtk::Widget* timeframeChips(bool compact);
  Gtk::Widget* priceAlertButton(bool compact);
  Gtk::Widget* moreMenu(bool compact);
  Gtk::Widget* refreshedChip(bool iconOnly);
  void placeFollower(bool compact);
  void scheduleFollow();

  std::shared_ptr<MyChartState> state_;
  texts::Language language_;
  ChartHeaderSeams seams_;
  double width_ = 0;
  HeaderForm form_ = HeaderForm::Stacked;
  std::string shown_;
  std::unique_ptr<Gtk::Widget> body_;
  std::unique_ptr<Gtk::Widget> tour_;
  Gtk::Separator divider_{Gtk::ORIENTATION_HORIZONTAL};
  common::Subscription changes_;
  common::Subscription alertChanges_;
  sigc::connection pending_;
  sigc::connection focusWait_;
  sigc::connection menuWait_;
  // The last-refresh chip and its text (none in the icon form), shown in place.
  Gtk::Widget* refreshed_ = nullptr;
  Gtk::Label* refreshedText_ = nullptr;
  // Present while the compact one-row form is shown.
  std::optional<LinkedCoinFollower> follower_;
  common::Subscription linkedChanges_;
  sigc::connection followPending_;
  ChartThemeWatch themeChanged_;
};

}  // namespace chart::ui
