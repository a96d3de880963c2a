// The application library's entry point: starts the application in the engine's view, after
// each subsystem's plug has connected its steps and screens. A new subsystem adds its line.

#include "account/ui/plug_account.h"
#include "admin/ui/plug_admin.h"
#include "alerts/ui/plug_alerts.h"
#include "analytics/confirmation/ui/plug_confirmation.h"
#include "analytics/forecast/ui/plug_forecast.h"
#include "analytics/macd/ui/plug_macd.h"
#include "analytics/price_oi/ui/plug_price_oi.h"
#include "analytics/scanner/ui/plug_scanner.h"
#include "analytics/smc/ui/plug_smc.h"
#include "analytics/strategy/ui/plug_strategy.h"
#include "analytics/trend/ui/plug_trend.h"
#include "billing/ui/plug_billing.h"
#include "cards/ui/plug_cards.h"
#include "chart/ui/plug_chart.h"
#include "common/settings_hub/ui/plug_settings_hub.h"
#include "company/ui/plug_company.h"
#include "core/startup/app_seams.h"
#include "core/ui/app_plugs.h"
#include "core/ui/plug_core.h"
#include "dashboard/ui/my_coins/plug_my_coins.h"
#include "dashboard/ui/plug_dashboard.h"
#include "drawings/ui/plug_drawings.h"
#include "engine/app_entry.h"

// C linkage keeps the name unmangled and default visibility exports it even in a build that hides
// symbols, so the function can be found by name. The host is dereferenced at once and must not be
// null.
extern "C" __attribute__((visibility("default"))) void app_library_main(engine::AppHost* host) {
  core::ui::AppPlugs plugs(*host);
  // Each plug gets the same AppPlugs object, one after the other, with the core first.
  core::ui::plugCore(plugs);
  common::settings_hub::ui::plugSettingsHub(plugs);
  cards::ui::plugCards(plugs);
  account::ui::plugAccount(plugs);
  admin::ui::plugAdmin(plugs);
  chart::ui::plugChart(plugs);
  drawings::ui::plugDrawings(plugs);
  dashboard::ui::plugMyCoins(plugs);
  dashboard::ui::plugDashboard(plugs);
  forecast::ui::plugForecast(plugs);
  confirmation::ui::plugConfirmation(plugs);
  scanner::ui::plugScanner(plugs);
  trend::ui::plugTrend(plugs);
  macd::ui::plugMacd(plugs);
  smc::ui::plugSmc(plugs);
  strategy::ui::plugStrategy(plugs);
  price_oi::ui::plugPriceOi(plugs);
  alerts::ui::plugAlerts(plugs);
  company::ui::plugCompany(plugs);
  billing::ui::plugBilling(plugs);
  // Comes last so that everything the subsystems have connected is in place when the application
  // starts; a new plug line belongs above it.
  plugs.start();
}

// Exported in the same way as app_library_main. It takes no host and builds no AppPlugs, so
// nothing a plug connects can be used from here.
extern "C" __attribute__((visibility("default"))) void app_library_prepare() {
  core::prepareStartupOffMainThread();
}
