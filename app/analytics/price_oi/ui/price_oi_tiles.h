#pragma once
// The Overview of the Price / OI Insights card: the badges and five fact tiles of the coin's
// newest reading (the first one its live price), then the six insight tiles. Made anew from the
// card's answer on every build; only the live price holds something, its coin's subscription to
// the run's live price hub. Main-loop thread only.

#include <memory>
#include <optional>
#include <string>

#include <gtkmm.h>

#include "analytics/price_oi/price_oi_analysis.h"
#include "common/observable.h"
#include "common/ui/shell/app_scope.h"
#include "market_data/ticker_quote.h"

namespace market_data {
class LivePriceStreamHub;
}

namespace price_oi::ui {

// The live price tile's holder: subscribes its coin while it stands and builds the tile again
// with each quote (nothing without a coin or for a coin the hub cannot serve).
class PriceOiLiveQuote : public Gtk::Box {
 public:
  PriceOiLiveQuote(::texts::Language language, std::string symbol, double width,
                   std::shared_ptr<market_data::LivePriceStreamHub> hub = nullptr);
  ~PriceOiLiveQuote() override;
  // The quote the tile shows; none without one.
  std::optional<market_data::TickerQuote> shown() const { return shown_; }

 private:
  void build();

  ::texts::Language language_;
  std::string symbol_;
  double width_;
  std::shared_ptr<market_data::LivePriceStreamHub> hub_;
  std::optional<market_data::TickerQuote> shown_;
  Gtk::Widget* tile_ = nullptr;
  common::Subscription quotes_;
};

// The badges and the fact tiles for `width` px.
Gtk::Widget* priceOiOverviewHeader(common::ui::AppScope& scope, Gtk::Widget& styleFrom,
                                   const std::string& symbol, const PriceOiReading& latest,
                                   double width);
// The six insight tiles for `width` px.
Gtk::Widget* priceOiInsightGrid(common::ui::AppScope& scope, Gtk::Widget& styleFrom,
                                const PriceOiReading& latest, const PriceOiInsights& insights,
                                double width);

}  // namespace price_oi::ui
