#pragma once
// The Market Forecast card of the home dashboard: the reading guide, the view selector of the
// full view, the filters of the open view, the forecast block of each coin of the page and the
// paging bar. Inline it draws its own header with Refresh and Open full screen; full screen the
// page draws the header. Made again from the load's state after every change (once a turn); a
// control that had the keyboard focus has it again, and once more when the new controls are mapped.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtkmm.h>

#include "analytics/forecast/forecast_records.h"
#include "analytics/forecast/market_forecast_load.h"
#include "analytics/forecast/ui/forecast_panels.h"
#include "cards/linked_coin_service.h"
#include "cards/ui/card_view.h"
#include "chart/tabs/linked_coin_follower.h"
#include "common/ui/controls/cards/card_controls.h"
#include "common/ui/shell/app_scope.h"

namespace forecast::ui {

class MarketForecastCard : public cards::ui::CardView {
 public:
  using OpenFullScreen = std::function<void(MarketForecastSettings)>;
  // `openFullScreen` empty: the card stands in the full-screen page.
  MarketForecastCard(common::ui::AppScope& scope, cards::LinkedCoinService* linkedCoin,
                     const MarketForecastSettings& settings, OpenFullScreen openFullScreen,
                     std::optional<double> bodyHeight = std::nullopt);
  ~MarketForecastCard() override;

  MarketForecastLoad& load() { return *load_; }

 private:
  static Config frameConfig(common::ui::AppScope& scope, MarketForecastCard* card, bool inlineCard);
  void rebuild() override;
  void scheduleFollow();
  std::unique_ptr<Gtk::Widget> content();
  Gtk::Widget* filterRow(const ForecastPage& page);
  Gtk::Widget* dropdown(const std::string& name, const std::string& label,
                        const std::string& current, std::vector<common::ui::DropdownEntry> options,
                        std::function<void(ForecastQuery&, const std::string&)> set,
                        double maximum = 230);
  Gtk::Widget* pagingBar(const ForecastPage& page);
  std::string text(const ::texts::TextRow& row) const;

  common::ui::AppScope& scope_;
  cards::LinkedCoinService* linkedCoin_;
  OpenFullScreen openFullScreen_;
  std::optional<double> bodyHeight_;
  ForecastViewMemory memory_;  // open sections and sideways positions, as long as the card
  std::unique_ptr<MarketForecastLoad> load_;
  std::optional<common::SelectorOptions> symbolOptions_;
  chart::LinkedCoinFollower follower_;
  sigc::connection followPending_;
  Gtk::Box* header_ = nullptr;
  Gtk::ScrolledWindow* scroll_ = nullptr;
  bool scrollTop_ = false;
  common::Subscription changes_;
  common::Subscription scrollChanges_;
  common::Subscription linkedChanges_;
};

}  // namespace forecast::ui
