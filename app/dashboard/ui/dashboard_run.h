#pragma once
// What every home dashboard of the run shares: the linked coin, the cards' layouts and the
// chart colours (made once, with the run's preference store), the catalogue the cards are made
// from, and the screens the dashboard opens (the settings hub's services, the My Charts page and
// the My Chart card, My Coins, Recent Alerts, the trend tables).

#include <map>
#include <memory>
#include <string>

#include "alerts/price/price_alert_monitor.h"
#include "cards/linked_coin_service.h"
#include "cards/ui/card_catalogue.h"
#include "common/card_layouts.h"
#include "common/colors/chart_color_preferences.h"
#include "common/settings_hub/ui/settings_hub_services.h"
#include "dashboard/dashboard_offering.h"
#include "dashboard/ui/dashboard_screens.h"
#include "dashboard/ui/market_brief_hosting.h"
#include "dashboard/ui/my_coins/plug_my_coins.h"
#include "platform/storage/preference_store.h"

namespace dashboard::ui {

struct DashboardRun {
  // The objects below are made once, on the store of the first home that stands.
  void attach(platform::PreferenceStore& store) {
    if (preferences) return;
    preferences = &store;
    linkedCoin = std::make_unique<cards::LinkedCoinService>(&store);
    layouts = std::make_unique<common::CardLayouts>(store);
    colours = std::make_unique<common::ChartColorPreferences>(store);
  }

  // What a card of the run may use, the shared coins aside (a dashboard's own).
  // The run's price-alert monitor, the alerts plug's (none without it); the Market Brief and the
  // chart's bell follow it.
  alerts::PriceAlertMonitor* priceMonitor() const {
    return alerts.priceMonitor ? alerts.priceMonitor() : nullptr;
  }

  cards::CardServices services() const {
    return {.preferences = preferences,
            .linkedCoin = linkedCoin.get(),
            .layouts = layouts.get(),
            .colours = colours.get()};
  }

  platform::PreferenceStore* preferences = nullptr;
  std::unique_ptr<cards::LinkedCoinService> linkedCoin;
  std::unique_ptr<common::CardLayouts> layouts;
  std::unique_ptr<common::ChartColorPreferences> colours;
  // What the company offers on the dashboard; every dashboard of the run refreshes it.
  DashboardOffering offering;
  // Every card the plugs added.
  cards::ui::CardCatalogue catalogue;
  // The view each card last told (for its guide), by card id.
  std::map<std::string, std::string, std::less<>> cardViews;
  common::settings_hub::ui::SettingsHubServices hub;
  HomeCharts charts;
  MarketBriefCards marketBrief;
  AlertScreens alerts;
  ServerTableScreens serverTables;
  SmcTradeBookCards smcTradeBook;
  StrategyTradeScreens strategyTrades;
  // My Coins, from its plug: the Me menu, the coin notice and the search open it.
  MyCoinsScreens myCoins;
};

}  // namespace dashboard::ui
