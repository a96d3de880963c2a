#pragma once
// The cards the dashboard adds to the catalogue itself: My Chart from the chart's screens, and
// a stand-in for each section whose subsystem is still to come. The dashboard's plug adds them
// before the others, so a subsystem that arrives with a card of the same id replaces its
// stand-in. Main-loop thread only.

#include <memory>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "cards/ui/card_catalogue.h"
#include "common/ui/shell/app_scope.h"
#include "dashboard/home_sections.h"

namespace dashboard::ui {

struct DashboardRun;

// `run` is held weakly: the catalogue may outlive it.
void addDashboardCards(cards::ui::CardCatalogue& catalogue, std::weak_ptr<DashboardRun> run);

// The sections the catalogue's cards bring, for the home's rules.
SectionSet cardSections(const cards::ui::CardCatalogue& catalogue);

// A stand-in's full-screen body: its title and a line that says the card is still to come.
void packComingCard(Gtk::Box& box, common::ui::AppScope& scope, const std::string& title);

}  // namespace dashboard::ui
