/*
 * Puts one shared save function into both screen factories, then leaves handing over the chart
 * add-ons to a callback.
 */
#include "chart/ui/plug_chart.h"

#include <utility>

#include "chart/ui/header/chart_add_ons.h"
#include "core/ui/app_plugs.h"
#include "platform/storage/file_saving.h"

namespace chart::ui {

void plugChart(core::ui::AppPlugs& plugs) {
  // The file dialogs are looked up at each save, not while plugging.
  SaveFile saveFile = [platform = plugs.platform()](
                          platform::SaveFileRequest request,
                          platform::Callback<std::optional<std::string>> done) {
    platform::saveFileWithDialog(platform->fileDialogs(), std::move(request), std::move(done));
  };
  auto& screens = plugs.offer<ChartScreens>();
  // Captured by copy, since the local saveFile ends with this function.
  screens.myChartsPage = [saveFile](ChartDashboardLinks links) {
    return myChartsScreenFactory(std::move(links), saveFile);
  };
  screens.myChartCard = [saveFile](ChartDashboardLinks links, ChartScreens::CardActions actions) {
    return myChartCardFactory(std::move(links), saveFile, std::move(actions));
  };
  // Holds plugs by reference, so plugs must outlive this callback.
  plugs.whenPlugged([&plugs] { ChartAddOns::installed() = plugs.offer<ChartAddOns>(); });
}

}  // namespace chart::ui
