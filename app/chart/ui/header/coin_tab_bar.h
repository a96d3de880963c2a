#pragma once
// The row of coin tabs above the wide chart: a chip per tab with its name, the coin's live
// price and 24-hour change, a menu button and a close button; the tab menu (duplicate, rename,
// close). It holds no tab data: tabs, names and actions come from the chart state. Live prices
// come from the run's ticker hub; a burst of price messages is drawn once per frame.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "chart/model/my_chart_state.h"
#include "chart/ui/once_per_frame.h"
#include "common/observable.h"
#include "common/texts/language.h"
#include "market_data/streams/live_price_stream_hub.h"

namespace chart::ui {

class CoinTabBar : public Gtk::ScrolledWindow {
 public:
  CoinTabBar(std::shared_ptr<MyChartState> state, texts::Language language,
             std::shared_ptr<market_data::LivePriceStreamHub> hub = nullptr);
  ~CoinTabBar() override;

  // Follows the chart's tabs (their keys, names and the active one).
  void refresh();
  // Price repaints so far: one per frame at most, however many messages came.
  int priceRepaints() const { return priceRepaints_; }
  void showTabMenu(const std::string& key, Gtk::Widget& anchor);

 private:
  struct Chip {
    Gtk::Box* frame = nullptr;      // "my-chart-coin-tab:" + key
    Gtk::Button* button = nullptr;  // selects the tab
    Gtk::Label* price = nullptr;
    Gtk::Image* arrow = nullptr;
    Gtk::Label* change = nullptr;
    Gtk::Box* gap = nullptr;
    std::string coin;
    Glib::RefPtr<Gtk::GestureLongPress> longPress;
  };
  void rebuild();
  void paintPrices();
  void hubChanged();
  std::vector<std::string> coinTabSymbols() const;

  std::shared_ptr<MyChartState> state_;
  texts::Language language_;
  std::shared_ptr<market_data::LivePriceStreamHub> hub_;
  Gtk::Box row_{Gtk::ORIENTATION_HORIZONTAL, 4};
  std::map<std::string, Chip> chips_;
  std::string shown_;
  bool pricesDirty_ = false;
  OncePerFrame priceFrame_{*this, [this] {
                             if (pricesDirty_) paintPrices();
                           }};
  int priceRepaints_ = 0;
  common::Subscription hubChanges_;
  common::Subscription stateChanges_;
  sigc::connection pending_;
};

}  // namespace chart::ui
