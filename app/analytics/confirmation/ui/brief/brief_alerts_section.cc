/*
 * Builds the Recent Alerts panel in one pass: a head row with title, count and a button for the
 * full list, then the window menu, then the first few alerts as tiles or a line saying there are
 * none. The function keeps nothing after it returns; the signal handlers own their copies of the
 * callbacks and of the window the menu was built with. A new window is reported through
 * changeWindow, and the caller is expected to build the section again.
 */
#include "analytics/confirmation/ui/brief/brief_alerts_section.h"

#include <algorithm>

#include "alerts/ui/alert_activity_tile.h"
#include "analytics/confirmation/brief/brief_alerts_rules.h"
#include "analytics/confirmation/brief/brief_card_texts.h"
#include "analytics/confirmation/ui/brief/brief_card_style.h"
#include "common/ui/controls/cards/card_controls.h"
#include "dashboard/dashboard_data_texts.h"

namespace confirmation::ui {

Gtk::Widget* briefAlertsSection(texts::Language language, const BriefAlertsInputs& inputs,
                                std::function<void(int minutes)> changeWindow,
                                std::function<void()> viewAll) {
  namespace dt = dashboard::data_texts;
  Gtk::Box* column = nullptr;
  // briefPanel returns the outer widget and sets `column` to the box inside it, so it has to run
  // before anything is packed.
  auto* panel = briefPanel("market-brief-alerts", column);

  auto* head = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
  auto* bell = Gtk::make_managed<Gtk::Image>();
  bell->set_from_icon_name("alarm-symbolic", Gtk::ICON_SIZE_BUTTON);
  bell->set_pixel_size(20);
  head->pack_start(*bell, Gtk::PACK_SHRINK);
  auto* title =
      briefText(std::string(dt::kRecentAlerts.form(language)), "market-brief-alerts-title");
  // Replaces the plain text set above with a bold form; the words are escaped because Pango would
  // read a raw & or < as markup.
  title->set_markup(
      "<b>" + Glib::Markup::escape_text(std::string(dt::kRecentAlerts.form(language))) + "</b>");
  title->set_lines(2);
  title->set_ellipsize(Pango::ELLIPSIZE_END);
  title->set_margin_start(8);
  head->pack_start(*title, Gtk::PACK_SHRINK);
  // Counts all alerts of the window, so it can be higher than the number of tiles below.
  auto* count = briefText(std::to_string(inputs.alerts.size()), "market-brief-alerts-count", true);
  count->set_margin_start(6);
  head->pack_start(*count, Gtk::PACK_SHRINK);
  const std::string viewAllText(brief_card_texts::kViewAllAlerts.form(language));
  auto* open = Gtk::make_managed<Gtk::Button>();
  open->set_name("market-brief-alerts-view-all");
  open->set_image_from_icon_name("go-next-symbolic", Gtk::ICON_SIZE_BUTTON);
  open->set_relief(Gtk::RELIEF_NONE);
  open->set_tooltip_text(viewAllText);
  // The button shows just an icon, so the tooltip and the accessible name carry its words.
  open->get_accessible()->set_name(viewAllText);
  open->signal_clicked().connect([viewAll = std::move(viewAll)] {
    if (viewAll) viewAll();
  });
  head->pack_end(*open, Gtk::PACK_SHRINK);
  column->pack_start(*head, Gtk::PACK_SHRINK);

  const int window = briefAlertWindowChoice(inputs.window);
  common::ui::CompactDropdown::Settings menu;
  // Each entry's value is its minutes as decimal text, which onChanged turns back into a number.
  for (int minutes : kBriefAlertWindows)
    menu.entries.push_back(
        {std::to_string(minutes), std::string(alertWindowLabel(language, minutes))});
  menu.value = std::to_string(window);
  menu.key = "market-brief-alert-window";
  menu.label = std::string(dt::kAlertHistory.form(language));
  menu.width = 110;
  menu.onChanged = [changeWindow = std::move(changeWindow), window](const std::string& value) {
    const int minutes = std::atoi(value.c_str());
    // Choosing the window already shown changes nothing: with 30 in force, the value "30" parses
    // to 30 and no reload is asked for.
    if (minutes == window || !changeWindow) return;
    // After the menu's own handler: the change makes this section anew.
    Glib::signal_idle().connect_once([changeWindow, minutes] { changeWindow(minutes); });
  };
  auto* dropdown = Gtk::make_managed<common::ui::CompactDropdown>(std::move(menu), 1000);
  dropdown->set_tooltip_text(std::string(dt::kAlertHistory.form(language)));
  dropdown->set_halign(Gtk::ALIGN_END);
  dropdown->set_margin_top(12);
  column->pack_start(*dropdown, Gtk::PACK_SHRINK);

  auto* list = Gtk::make_managed<alerts::ui::AlertTileList>(
      alerts::ui::AlertTileSpacing{.tileTop = 12, .dividerTop = 9});
  list->set_margin_top(4);
  // The tiles are taken from the front of the list, so the caller must pass the newest alerts
  // first. With two alerts two tiles are made, with none the loop does not run.
  const auto shown = std::min(kBriefAlertsShown, inputs.alerts.size());
  for (std::size_t i = 0; i < shown; ++i)
    list->append(
        *Gtk::make_managed<alerts::ui::AlertActivityTile>(language, inputs.alerts[i], false));
  // Also while every tile shown is a silenced Market Collapse one.
  auto* empty =
      briefText(std::string(dt::kNoRecentAlerts.form(language)), "market-brief-alerts-empty", true);
  empty->set_xalign(0.5);
  empty->set_justify(Gtk::JUSTIFY_CENTER);
  empty->set_margin_top(24);
  empty->set_margin_bottom(24);
  list->setEmptyRow(*empty);
  column->pack_start(*list, Gtk::PACK_SHRINK);
  return panel;
}

}  // namespace confirmation::ui
