#include "analytics/smc/ui/plug_smc.h"

#include "analytics/smc/paint/smc_layer_paint.h"
#include "analytics/smc/smc_overlay.h"
#include "analytics/smc/ui/smc_badge.h"
#include "chart/header/smc_overlay_hooks.h"
#include "chart/ui/header/chart_add_ons.h"

namespace smc::ui {

void plugSmc(core::ui::AppPlugs& plugs) {
  chart::SmcOverlayHooks::installed().load = [](chart::MyChartState& state, bool force) {
    loadSmcOverlay(state, force);
  };
  chart::paint::SmcLayerHook::installed().of =
      [](chart::MyChartState& state) -> chart::paint::PricePanelLayerBuild {
    const auto& loaded = state.candles().loadedAnswer;
    if (!loaded || !loaded->symbol || !loaded->timeframe) return nullptr;
    const auto setups = smcSetupsForChart(state, *loaded->symbol, *loaded->timeframe);
    if (setups.empty()) return nullptr;
    // The reading stays alive with the build, whatever answer arrives meanwhile.
    return [setups, keep = state.smcOverlaySetups](const chart::paint::PricePanelLayerInput& in)
               -> std::shared_ptr<const chart::paint::PricePanelLayer> {
      return paint::buildSmcLayer(setups, in);
    };
  };
  plugs.offer<chart::ui::ChartAddOns>().smcBadge =
      [](const std::shared_ptr<chart::MyChartState>& state, ::texts::Language language,
         common::ui::ModalHost* modals) -> Gtk::Widget* {
    return Gtk::make_managed<SmcBadge>(state, language, modals);
  };
}

}  // namespace smc::ui
