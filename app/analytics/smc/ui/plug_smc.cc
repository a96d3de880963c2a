/*
 * Fills the slots through which the chart, the dashboard and the company hub reach the smart-money
 * features, so those callers need not know the classes behind them. plugSmc only stores lambdas;
 * overlays load and widgets are built later, when a host calls its slot.
 */
#include "analytics/smc/ui/plug_smc.h"

#include "account/ui/area/leave_company_ui.h"
#include "analytics/smc/company/company_smc_setup_state.h"
#include "analytics/smc/company/company_smc_texts.h"
#include "analytics/smc/paint/smc_layer_paint.h"
#include "analytics/smc/smc_overlay.h"
#include "analytics/smc/ui/company/company_smc_setup_screen.h"
#include "analytics/smc/ui/company/company_smc_trade_book.h"
#include "analytics/smc/ui/smc_badge.h"
#include "chart/header/smc_overlay_hooks.h"
#include "chart/ui/header/chart_add_ons.h"
#include "core/ui/app_plugs.h"
#include "dashboard/ui/dashboard_screens.h"

namespace smc::ui {

void plugSmc(core::ui::AppPlugs& plugs) {
  chart::SmcOverlayHooks::installed().load = [](chart::MyChartState& state, bool force) {
    loadSmcOverlay(state, force);
  };
  chart::paint::SmcLayerHook::installed().of = [](chart::MyChartState& state) {
    return paint::smcLayerOf(state);
  };
  // The badge is a managed widget, so the container it is added to owns it. The card body and
  // setup screen below come as unique_ptr instead, and their caller owns them.
  plugs.offer<chart::ui::ChartAddOns>().smcBadge =
      [](const std::shared_ptr<chart::MyChartState>& state, ::texts::Language language,
         common::ui::ModalHost* modals) -> Gtk::Widget* {
    return Gtk::make_managed<SmcBadge>(state, language, modals);
  };
  plugs.offer<dashboard::ui::SmcTradeBookCards>().body =
      [](common::ui::AppScope& scope, std::shared_ptr<dashboard::CompanySmcTradeBookState> book)
      -> std::unique_ptr<Gtk::Widget> {
    return std::make_unique<CompanySmcTradeBook>(scope, std::move(book));
  };
  auto& hub = plugs.offer<account::ui::CompanyHubScreens>();
  hub.smcSetup = [](common::ui::AppScope& scope) -> std::unique_ptr<Gtk::Widget> {
    return std::make_unique<CompanySmcSetupScreen>(scope);
  };
  hub.smcTile = [](::texts::Language language) {
    return std::pair<std::string, std::string>(company_texts::kTitle.form(language),
                                               company_texts::kHubSubtitle.form(language));
  };
  hub.smcAvailable = [](const core::SessionApi& api, std::function<void(bool)> done) {
    // Availability needs both an answer and the platform switch: a failed fetch reports false,
    // just as a switched-off platform does, so the caller cannot tell the two apart.
    return fetchCompanySmcSetup(api,
                                [done = std::move(done)](platform::Result<CompanySmcSetup> answer) {
                                  done(answer && answer->platformEnabled());
                                });
  };
}

}  // namespace smc::ui
