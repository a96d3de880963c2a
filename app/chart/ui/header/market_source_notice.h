#pragma once
// The banner above the chart ("market-source-notice") while the futures exchange's REST is
// blocked (saying so when no source at all is reachable); empty otherwise. Rebuilt on every change
// of the limiter or the live price hub.

#include <memory>
#include <string>

#include <gtkmm.h>

#include "chart/model/my_chart_state.h"
#include "common/observable.h"
#include "market_data/rest/rest_rate_limiter.h"
#include "market_data/streams/live_price_stream_hub.h"

namespace chart::ui {

class MarketSourceNotice : public Gtk::EventBox {
 public:
  MarketSourceNotice(std::shared_ptr<MyChartState> state,
                     std::shared_ptr<market_data::RestRateLimiter> limiter,
                     std::shared_ptr<market_data::LivePriceStreamHub> hub,
                     texts::Language language);
  // Reads the sources again (the chart's symbol may have changed).
  void refresh();
  const std::string& text() const { return text_; }

 private:
  std::shared_ptr<MyChartState> state_;
  std::shared_ptr<market_data::RestRateLimiter> limiter_;
  std::shared_ptr<market_data::LivePriceStreamHub> hub_;
  texts::Language language_;
  std::string text_;
  Gtk::Box row_{Gtk::ORIENTATION_HORIZONTAL, 8};
  Gtk::Image icon_;
  Gtk::Label label_;
  common::Subscription limiterChanges_, hubChanges_;
};

}  // namespace chart::ui
