#include "analytics/forecast/ui/plug_forecast.h"

#include "analytics/forecast/ui/market_forecast_card.h"
#include "dashboard/ui/dashboard_run.h"

namespace forecast::ui {

void plugForecast(core::ui::AppPlugs& plugs) {
  auto& cards = plugs.offer<dashboard::ui::ForecastCards>();
  cards.inlineCard = [](common::ui::AppScope& scope, dashboard::LinkedCoinService* linked,
                        dashboard::ui::ForecastCards::OpenFullScreen open,
                        std::optional<double> bodyHeight) -> std::unique_ptr<Gtk::Widget> {
    return std::make_unique<MarketForecastCard>(
        scope, linked, MarketForecastSettings{},
        [open = std::move(open)](MarketForecastSettings settings) { open(std::move(settings)); },
        bodyHeight);
  };
  cards.fullScreenCard = [](common::ui::AppScope& scope, dashboard::LinkedCoinService* linked,
                            const std::any& settings) -> std::unique_ptr<Gtk::Widget> {
    const auto* given = std::any_cast<MarketForecastSettings>(&settings);
    return std::make_unique<MarketForecastCard>(scope, linked,
                                                given ? *given : MarketForecastSettings{}, nullptr);
  };
}

}  // namespace forecast::ui
