/*
 * Registers the forecast feature with two hosts that plugForecast gets from the plugs object: the
 * card catalogue and the administrators' Systems menu. Both registrations hand over factories, so
 * no screen or card exists until a host calls one with its scope. The card factory branches on the
 * host's mode, and settings travel from an inline card to its full-screen copy through the host.
 */
#include "analytics/forecast/ui/plug_forecast.h"

#include "admin/ui/plug_admin.h"
#include "analytics/forecast/forecast_registry_texts.h"
#include "analytics/forecast/ui/forecast_registry_screen.h"
#include "analytics/forecast/ui/market_forecast_card.h"
#include "cards/card_titles.h"
#include "core/ui/app_plugs.h"

namespace forecast::ui {

admin::ui::SystemsMenuEntry forecastRegistryMenuEntry() {
  return {.key = "systems-forecast-registry",
          .title = &registry_texts::kTitle,
          .subtitle = &registry_texts::kEntrySubtitle,
          .icon = "package-x-generic-symbolic",
          .page = [](common::ui::AppScope& scope, std::function<void()> onBack) {
            // The explicit conversion to the base pointer fixes the lambda's deduced return type;
            // without it the lambda would return a pointer to the concrete screen.
            return std::unique_ptr<Gtk::Widget>(
                std::make_unique<ForecastRegistryScreen>(scope, std::move(onBack)));
          }};
}

void addForecastCards(cards::ui::CardCatalogue& catalogue) {
  cards::ui::CardEntry entry{"market_forecast", cards::card_titles::kMarketForecast,
                             "weather-few-clouds-symbolic"};
  entry.section = {cards::SectionGroup::Analyze, 2, 2};
  // Inline it starts from the defaults and its "Open full screen" hands over what it shows; the
  // full-screen copy starts from that and offers no "Open full screen" itself.
  entry.make = [](common::ui::AppScope& scope, cards::CardHost host) {
    cards::ui::MadeCard made;
    if (host.mode == cards::CardMode::Inline) {
      // Stays empty when the host offers no full-screen callback, and the card is then handed an
      // empty function.
      std::function<void(MarketForecastSettings)> open;
      if (host.onOpenFullScreen)
        open = [open = std::move(host.onOpenFullScreen)](MarketForecastSettings settings) {
          open(std::move(settings));
        };
      made.widget = std::make_unique<MarketForecastCard>(
          scope, host.services.linkedCoin, MarketForecastSettings{}, std::move(open), host.height);
      return made;
    }
    // The pointer form of any_cast yields null instead of throwing when the host passed nothing or
    // another type, so the copy then starts from default settings.
    const auto* given = std::any_cast<MarketForecastSettings>(&host.settings);
    made.widget = std::make_unique<MarketForecastCard>(
        scope, host.services.linkedCoin, given ? *given : MarketForecastSettings{}, nullptr);
    return made;
  };
  catalogue.add(std::move(entry));
}

void plugForecast(core::ui::AppPlugs& plugs) {
  addForecastCards(plugs.offer<cards::ui::CardCatalogue>());
  // The registry is an entry of the administrators' Systems menu.
  plugs.offer<admin::ui::SystemsMenuEntries>().entries.push_back(forecastRegistryMenuEntry());
}

}  // namespace forecast::ui
