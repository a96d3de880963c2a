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
  chart::paint::SmcLayerHook::installed().of = [](chart::MyChartState& state) {
    return paint::smcLayerOf(state);
  };
  plugs.offer<chart::ui::ChartAddOns>().smcBadge =
      [](const std::shared_ptr<chart::MyChartState>& state, ::texts::Language language,
         common::ui::ModalHost* modals) -> Gtk::Widget* {
    return Gtk::make_managed<SmcBadge>(state, language, modals);
  };
}

}  // namespace smc::ui
