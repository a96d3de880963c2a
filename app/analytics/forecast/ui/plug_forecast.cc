#include "analytics/forecast/ui/plug_forecast.h"

#include "admin/ui/plug_admin.h"
#include "analytics/forecast/forecast_registry_texts.h"
#include "analytics/forecast/ui/forecast_registry_screen.h"
#include "analytics/forecast/ui/market_forecast_card.h"
#include "dashboard/ui/dashboard_run.h"

namespace forecast::ui {

admin::ui::SystemsMenuEntry forecastRegistryMenuEntry() {
  return {.key = "systems-forecast-registry",
          .title = &registry_texts::kTitle,
          .subtitle = &registry_texts::kEntrySubtitle,
          .icon = "package-x-generic-symbolic",
          .page = [](common::ui::AppScope& scope, std::function<void()> onBack) {
            return std::unique_ptr<Gtk::Widget>(
                std::make_unique<ForecastRegistryScreen>(scope, std::move(onBack)));
          }};
}

void plugForecast(core::ui::AppPlugs& plugs) {
  auto& cards = plugs.offer<dashboard::ui::ForecastCards>();
  cards.inlineCard = [](common::ui::AppScope& scope, cards::LinkedCoinService* linked,
                        dashboard::ui::ForecastCards::OpenFullScreen open,
                        std::optional<double> bodyHeight) -> std::unique_ptr<Gtk::Widget> {
    return std::make_unique<MarketForecastCard>(
        scope, linked, MarketForecastSettings{},
        [open = std::move(open)](MarketForecastSettings settings) { open(std::move(settings)); },
        bodyHeight);
  };
  cards.fullScreenCard = [](common::ui::AppScope& scope, cards::LinkedCoinService* linked,
                            const std::any& settings) -> std::unique_ptr<Gtk::Widget> {
    const auto* given = std::any_cast<MarketForecastSettings>(&settings);
    return std::make_unique<MarketForecastCard>(scope, linked,
                                                given ? *given : MarketForecastSettings{}, nullptr);
  };
  // The registry is an entry of the administrators' Systems menu.
  plugs.offer<admin::ui::SystemsMenuEntries>().entries.push_back(forecastRegistryMenuEntry());
}

}  // namespace forecast::ui
