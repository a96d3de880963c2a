#pragma once
// The Market Brief card: on one timeframe, "How's the market?" (breadth, BTC's price, the
// lean), "Your coin", "Since your last visit", "Where to look next" and "Recent Alerts", with
// the dashboard's Refresh, timeframe choice and "Last refreshed" above. A view of what the
// dashboard's Brief load keeps: update() draws it again; the Your coin panel and Where to look
// next are kept across updates (their own choices live as long as the card). From 1,100 px the
// body stands in two columns. Every action goes back to the dashboard. Element key
// "card:overview" (the dashboard's card frame).

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "alerts/price/price_alert_monitor.h"
#include "analytics/confirmation/brief/brief_readings.h"
#include "analytics/confirmation/brief/brief_visit_rules.h"
#include "analytics/confirmation/brief/your_coin.h"
#include "analytics/confirmation/ui/brief/where_to_look_next_card.h"
#include "analytics/confirmation/ui/brief/your_coin_panel.h"
#include "cards/ui/server_card_frame.h"
#include "common/ui/controls/cards/card_controls.h"
#include "dashboard/loaders/market_brief_load.h"

namespace confirmation::ui {

// What the card asks of the dashboard, fixed for the card's life.
struct MarketBriefActions {
  std::function<void()> refresh;
  std::function<void()> exploreEvidence;
  BriefOpenCard openCard;
  std::function<void(int minutes)> openAlerts;
  std::function<void(int minutes)> changeAlertWindow;
  std::function<void(const std::string& timeframe)> changeTimeframe;
  BriefCandleSource candles;
  alerts::PriceAlertMonitor* monitor = nullptr;  // prices and the price watch; none: neither
  cards::LinkedCoinService* linkedCoin = nullptr;
};

// What the card draws at one build.
struct MarketBriefInputs {
  const dashboard::MarketBriefLoad::View* view = nullptr;
  std::span<const alerts::PriceAlertRecord> priceAlerts;
  std::string timeZone = "UTC";
  BriefTime now;
  std::string errorText;  // the failed load's text in the member's language; empty: none
  // False when only the monitor changed: the view drawn last is still the load's.
  bool viewChanged = true;
};

class MarketBriefCard : public cards::ui::ServerCardFrame {
 public:
  // `header` (managed) holds the title and the guide; Refresh joins it.
  MarketBriefCard(const texts::AppLocalizations& texts, Gtk::Box* header,
                  MarketBriefActions actions);
  ~MarketBriefCard() override;

  void update(const MarketBriefInputs& inputs);
  bool wideBody() const { return wide_; }

 protected:
  void on_size_allocate(Gtk::Allocation& allocation) override;
  // Two columns may be given less than they ask: the card then lays itself out in one, which is
  // what lets a window narrowed from a wide width narrow at all.
  void get_preferred_width_vfunc(int& minimum, int& natural) const override;

 private:
  void updateTimeframes(const dashboard::MarketBriefLoad::View& view);
  void rebuildBody();
  Gtk::Widget* breadthPanel(const dashboard::MarketBriefLoad::View& view, int width);
  Gtk::Widget* errorBanner();
  void detachKeptPanels();
  void redrawPriced();
  Gtk::Widget* sincePanel();
  std::string sinceKey() const;
  std::string benchmarkMarkup(const dashboard::MarketBriefPrice& benchmark) const;
  int breadthWidth() const;
  // `slot` shows `panel` (managed) in a holder kept in `held`, replacing the one before.
  static void fill(Gtk::Box& slot, std::unique_ptr<Gtk::Box>& held, Gtk::Widget* panel);

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // before the actions it guards
  const texts::AppLocalizations& texts_;
  MarketBriefActions actions_;
  Gtk::Box* controls_ = nullptr;  // managed by the column: the timeframe choice and the chip
  std::unique_ptr<Gtk::Box> controlsRow_;
  std::vector<std::string> choices_;
  std::vector<Gtk::ToggleButton*> timeframes_;
  std::string refreshed_;
  common::ui::TimestampChip* refreshedChip_ = nullptr;  // managed by `controls_`; none: no time yet
  bool updating_ = false;

  // The inputs of the last update, kept for a relayout on a width change.
  dashboard::MarketBriefLoad::View view_;
  std::vector<alerts::PriceAlertRecord> priceAlerts_;
  std::string timeZone_;
  BriefTime now_;
  std::string errorText_;
  std::vector<CoinReading> readings_;
  bool drawn_ = false;

  // The panels that read the monitor, in slots of the body (managed by it; none before a body).
  Gtk::Box* breadthSlot_ = nullptr;
  Gtk::Box* sinceSlot_ = nullptr;
  std::unique_ptr<Gtk::Box> breadth_;
  std::unique_ptr<Gtk::Box> since_;
  Gtk::Label* benchmark_ = nullptr;  // in the breadth panel; none without a benchmark
  // What the last-visit panel was drawn from, so that a price alone leaves it standing.
  std::string sinceKey_;
  std::vector<alerts::PriceAlertRecord> sinceAlerts_;
  YourCoinPanel yourCoin_;
  WhereToLookNextCard lookNext_;
  alerts::PriceWatch benchmarkWatch_;
  bool wide_ = false;
  int width_ = 0;
  sigc::connection relayout_;
};

}  // namespace confirmation::ui
