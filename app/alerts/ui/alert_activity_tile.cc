#include "alerts/ui/alert_activity_tile.h"

#include "alerts/alert_entry.h"

namespace alerts::ui {

AlertActivityTile::AlertActivityTile(const nlohmann::json& alert, bool compact)
    : Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 10) {
  set_name("alert-activity-tile");
  auto* bell = Gtk::make_managed<Gtk::Image>();
  bell->set_from_icon_name("preferences-system-notifications-symbolic", Gtk::ICON_SIZE_BUTTON);
  bell->set_pixel_size(18);
  bell->set_valign(Gtk::ALIGN_START);
  pack_start(*bell, Gtk::PACK_SHRINK);
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  // set_text: a server's text is never read as markup.
  auto* message = Gtk::make_managed<Gtk::Label>();
  message->set_text(alertMessageOf(alert));
  message->set_name("alert-activity-message");
  message->set_xalign(0);
  message->set_line_wrap(true);
  message->set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
  message->set_lines(4);
  message->set_ellipsize(Pango::ELLIPSIZE_END);
  column->pack_start(*message, Gtk::PACK_SHRINK);
  if (const auto time = alertTimeOf(alert, compact); !time.empty()) {
    auto* when = Gtk::make_managed<Gtk::Label>();
    when->set_text(time);
    when->set_name("alert-activity-time");
    when->set_xalign(0);
    when->get_style_context()->add_class("dim-label");
    column->pack_start(*when, Gtk::PACK_SHRINK);
  }
  pack_start(*column, Gtk::PACK_EXPAND_WIDGET);
}

}  // namespace alerts::ui
