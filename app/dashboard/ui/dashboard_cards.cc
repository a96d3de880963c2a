#include "dashboard/ui/dashboard_cards.h"

#include "dashboard/home_texts.h"

namespace dashboard::ui {
namespace {

namespace ht = home_texts;

cards::ui::CardEntry comingCardEntry(std::string id, const texts::TextRow& title, std::string icon,
                                     cards::FullScreenForm form,
                                     cards::ui::CardAudience audience = {}) {
  cards::ui::CardEntry entry{std::move(id), title, std::move(icon), audience};
  entry.fullScreen = form;
  entry.make = [title](common::ui::AppScope& scope, cards::CardHost) {
    auto box = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
    packComingCard(*box, scope,
                   std::string(title.form(common::ui::localizationsOf(scope).language())));
    cards::ui::MadeCard made;
    made.widget = std::move(box);
    return made;
  };
  return entry;
}

}  // namespace

void addDashboardCards(cards::ui::CardCatalogue& catalogue, std::weak_ptr<DashboardRun> run) {
  using enum cards::FullScreenForm;
  cards::ui::CardEntry myChart{"price_candlestick", ht::kMyChart, "x-office-presentation-symbolic"};
  // The chart's own card, once the chart's plug has offered it; nothing before.
  myChart.make = [run](common::ui::AppScope& scope, cards::CardHost) {
    cards::ui::MadeCard made;
    if (auto held = run.lock(); held && held->charts.card) made.widget = held->charts.card(scope);
    return made;
  };
  catalogue.add(std::move(myChart));
  // BTC Leverage Flush and Strategic Opportunity Insights keep their dashboard form on the page.
  catalogue.add(comingCardEntry("leverage_flush", ht::kLeverageFlush, "weather-showers-symbolic",
                                DashboardForm, cards::ui::CardAudience::Administrators));
  catalogue.add(comingCardEntry("strategy_signals", ht::kStrategySignals, "find-location-symbolic",
                                DashboardForm));
  catalogue.add(comingCardEntry("price_oi_analysis", ht::kPriceOi, "edit-find-symbolic", FullPage));
}

void packComingCard(Gtk::Box& box, common::ui::AppScope& scope, const std::string& title) {
  auto* heading = Gtk::make_managed<Gtk::Label>();
  heading->set_markup("<b>" + Glib::Markup::escape_text(title) + "</b>");
  heading->set_xalign(0);
  box.pack_start(*heading, Gtk::PACK_SHRINK);
  auto* coming = Gtk::make_managed<Gtk::Label>(
      std::string(common::ui::localizationsOf(scope).text(ht::kComingSoon)));
  coming->set_xalign(0);
  coming->get_style_context()->add_class("dim-label");
  box.pack_start(*coming, Gtk::PACK_SHRINK);
}

}  // namespace dashboard::ui
