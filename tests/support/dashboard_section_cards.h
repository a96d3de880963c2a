#pragma once
// A catalogue holding the dashboard's sections with no plug's card behind them: each entry a
// stand-in with its section, title and icon and the page the dashboard keeps for it, so a home
// made from it shows every section and draws its own stand-ins as with no plug at all.

#include "cards/ui/card_catalogue.h"
#include "dashboard/frame/full_screen_cards.h"
#include "support/dashboard_sections.h"

namespace support {

inline void addDashboardSectionCards(cards::ui::CardCatalogue& catalogue) {
  using enum dashboard::NavGroup;
  for (const auto& s : dashboardSectionEntries()) {
    cards::ui::CardEntry entry{s.id, s.title, s.icon,
                               s.administratorsOnly ? cards::ui::CardAudience::Administrators
                                                    : cards::ui::CardAudience::Members};
    entry.section = {.group = s.group == Internal  ? cards::SectionGroup::Internal
                              : s.group == Analyze ? cards::SectionGroup::Analyze
                                                   : cards::SectionGroup::Explore,
                     .order = s.order,
                     .listOrder = s.listOrder};
    const auto page = dashboard::opensFullScreen(s.id) ? dashboard::fullScreenCardOf(s.id)
                                                       : dashboard::FullScreenCard{};
    entry.fullScreen = !page.known     ? cards::FullScreenForm::NoPage
                       : page.fullPage ? cards::FullScreenForm::FullPage
                                       : cards::FullScreenForm::DashboardForm;
    entry.selection = page.selection;
    entry.handOff = page.handOff;
    entry.standIn = true;
    catalogue.add(std::move(entry));
  }
}

}  // namespace support
