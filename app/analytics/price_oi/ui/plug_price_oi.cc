#include "analytics/price_oi/ui/plug_price_oi.h"

#include "admin/ui/plug_admin.h"
#include "analytics/price_oi/ui/leverage_flush_card.h"
#include "analytics/price_oi/ui/price_oi_thresholds_screen.h"
#include "cards/ui/card_catalogue.h"
#include "core/ui/app_plugs.h"

namespace price_oi::ui {

void plugPriceOi(core::ui::AppPlugs& plugs) {
  addLeverageFlushCard(plugs.offer<cards::ui::CardCatalogue>());
  addThresholdsScreen(plugs.offer<admin::ui::SystemsMenuEntries>());
}

}  // namespace price_oi::ui
