#include "dashboard/ui/dashboard_cards.h"

#include "dashboard/home_texts.h"
#include "dashboard/ui/dashboard_run.h"

namespace dashboard::ui {
namespace {

namespace ht = home_texts;

cards::ui::CardEntry comingCardEntry(std::string id, const texts::TextRow& title, std::string icon,
                                     cards::CardSection section, cards::FullScreenForm form,
                                     cards::ui::CardAudience audience = {}) {
  cards::ui::CardEntry entry{std::move(id), title, std::move(icon), audience};
  entry.section = section;
  entry.fullScreen = form;
  entry.standIn = true;
  // The title row is captured by value because this function outlives the call that made it. The
  // language is read from the scope at each making, so a card made after a language change has the
  // new text.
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
  myChart.section = {cards::SectionGroup::Analyze, 0, 10};
  myChart.make = [run](common::ui::AppScope& scope, cards::CardHost) {
    cards::ui::MadeCard made;
    // The lock keeps the run alive while its chart function makes the card. With the run gone or
    // no function set, the made card is returned with an empty widget.
    if (auto held = run.lock(); held && held->charts.card) made.widget = held->charts.card(scope);
    return made;
  };
  catalogue.add(std::move(myChart));
  // Strategic Opportunity Insights keeps its dashboard form on the page.
  catalogue.add(comingCardEntry("strategy_signals", ht::kStrategySignals, "find-location-symbolic",
                                {cards::SectionGroup::Explore, 2, 8}, DashboardForm));
}

SectionSet cardSections(const cards::ui::CardCatalogue& catalogue) {
  std::vector<SectionEntry> out;
  for (const auto& entry : catalogue.entries()) {
    // Explore is the starting value, so its case below only has to break.
    NavGroup group = NavGroup::Explore;
    switch (entry.section.group) {
      case cards::SectionGroup::NoSection:
        // This continues the loop rather than leaving the switch, so a card without a section adds
        // nothing to the set.
        continue;
      case cards::SectionGroup::Explore:
        break;
      case cards::SectionGroup::Analyze:
        group = NavGroup::Analyze;
        break;
      case cards::SectionGroup::Internal:
        group = NavGroup::Internal;
        break;
    }
    out.push_back(
        {.id = entry.id,
         .title = entry.title,
         .icon = entry.icon,
         .group = group,
         .order = entry.section.order,
         .listOrder = entry.section.listOrder,
         .administratorsOnly = entry.audience == cards::ui::CardAudience::Administrators});
  }
  return SectionSet(std::move(out));
}

void packComingCard(Gtk::Box& box, common::ui::AppScope& scope, const std::string& title) {
  // Both labels are managed: the box they are packed into owns and deletes them.
  auto* heading = Gtk::make_managed<Gtk::Label>();
  // set_markup parses its text, so the title is escaped first; a bare ampersand in it would
  // otherwise be invalid markup.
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
