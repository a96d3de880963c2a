/*
 * Ties one Market Brief card to its live sources and gives the dashboard a factory for it. State
 * flows down through follow(), which gathers the load's view, the alerts, the time zone and the
 * clock into one set of inputs for update(). The member's actions flow back up through the
 * callbacks built in actionsOf(). The load is required, while the monitor and the linked coin may
 * each be null and are then not observed.
 */
#include "analytics/confirmation/ui/brief/brief_card_plug.h"

#include "analytics/confirmation/ui/brief/brief_card.h"
#include "common/texts/error_localizer.h"
#include "common/ui/shell/app_scope.h"
#include "core/ui/app_plugs.h"
#include "dashboard/ui/market_brief_hosting.h"

namespace confirmation::ui {
namespace {

// The card as the overview hosts it: drawn again on each change of the Brief's load, of the
// price-alert monitor and of the linked coin, from what they hold at that moment.
class HostedMarketBriefCard : public MarketBriefCard {
 public:
  HostedMarketBriefCard(common::ui::AppScope& scope, dashboard::ui::MarketBriefHosting hosting)
      : MarketBriefCard(common::ui::localizationsOf(scope), hosting.header, actionsOf(hosting)),
        scope_(scope),
        load_(*hosting.load),
        monitor_(hosting.monitor) {
    loadChanges_ = load_.observe([this] { follow(true); });
    if (monitor_) monitorChanges_ = monitor_->observe([this] { follow(false); });
    // Your coin follows the linked coin and offers the recent coins as chips.
    if (hosting.linkedCoin) linkedChanges_ = hosting.linkedCoin->observe([this] { follow(false); });
    // The first draw, made here so that the card doesn't wait for a source to change.
    follow(true);
  }

 private:
  // Static because it runs while the base class is being built, before load_ and monitor_ exist.
  // The callbacks therefore capture the load's pointer itself, so the load has to outlive the
  // card.
  static MarketBriefActions actionsOf(const dashboard::ui::MarketBriefHosting& hosting) {
    auto* load = hosting.load;
    MarketBriefActions actions;
    actions.refresh = [load] { load->loadMarketBrief(true); };
    actions.exploreEvidence = hosting.exploreEvidence;
    actions.openCard = hosting.openCard;
    actions.openAlerts = hosting.openAlerts;
    actions.changeAlertWindow = [load](int minutes) { load->setAnnouncementWindow(minutes); };
    actions.changeTimeframe = [load](const std::string& tf) { load->setTimeframe(tf); };
    actions.candles = [load](const std::string& coin, const std::string& timeframe,
                             BriefCandleDone done) {
      return load->loadBriefCandles(coin, timeframe, std::move(done));
    };
    actions.monitor = hosting.monitor;
    actions.linkedCoin = hosting.linkedCoin;
    return actions;
  }

  // True comes from the load and from the first draw; the monitor and the linked coin pass false.
  void follow(bool viewChanged) {
    const auto& view = load_.view();
    MarketBriefInputs inputs;
    // The inputs only borrow the view, so they are good for this one call.
    inputs.view = &view;
    if (monitor_) inputs.priceAlerts = monitor_->alerts();
    inputs.timeZone = scope_.states.session.fields().timeZone;
    inputs.now = scope_.clock.now();
    if (view.error)
      inputs.errorText =
          texts::localizeErrorMessage(common::ui::localizationsOf(scope_), *view.error);
    inputs.viewChanged = viewChanged;
    update(inputs);
  }

  common::ui::AppScope& scope_;
  dashboard::MarketBriefLoad& load_;
  alerts::PriceAlertMonitor* monitor_;
  // Members of the derived class, so they are destroyed before the MarketBriefCard base that
  // follow() draws.
  common::Subscription loadChanges_;
  common::Subscription monitorChanges_;
  common::Subscription linkedChanges_;
};

}  // namespace

dashboard::ui::MarketBriefCards marketBriefCards() {
  dashboard::ui::MarketBriefCards cards;
  cards.card = [](common::ui::AppScope& scope,
                  dashboard::ui::MarketBriefHosting hosting) -> std::unique_ptr<Gtk::Widget> {
    // The constructor dereferences the load and the actions call it unchecked, so without one
    // there is no card.
    if (!hosting.load) return nullptr;
    return std::make_unique<HostedMarketBriefCard>(scope, std::move(hosting));
  };
  return cards;
}

void plugMarketBrief(core::ui::AppPlugs& plugs) {
  plugs.offer<dashboard::ui::MarketBriefCards>() = marketBriefCards();
}

}  // namespace confirmation::ui
