/*
 * Fills a box with one centred, wrapped label made of the fixed heading and the given message.
 */
#include "core/ui/configuration_error_app.h"

namespace core::ui {

ConfigurationErrorApp::ConfigurationErrorApp(const std::string& message)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL) {
  set_name("configuration-error-app");
  // The system's own window look: the engine's view beneath is black.
  get_style_context()->add_class("background");
  text_.set_name("configuration-error-text");
  // A blank line parts the heading from the message.
  text_.set_text(std::string(kConfigurationErrorHeading) + "\n\n" + message);
  text_.set_justify(Gtk::JUSTIFY_CENTER);
  text_.set_line_wrap(true);
  // Caps the label's natural width at about 80 characters, so a long message wraps instead of
  // stretching.
  text_.set_max_width_chars(80);
  text_.set_selectable(false);
  text_.set_margin_top(24);
  text_.set_margin_bottom(24);
  text_.set_margin_start(24);
  text_.set_margin_end(24);
  set_halign(Gtk::ALIGN_FILL);
  set_valign(Gtk::ALIGN_FILL);
  text_.set_halign(Gtk::ALIGN_CENTER);
  text_.set_valign(Gtk::ALIGN_CENTER);
  pack_start(text_, Gtk::PACK_EXPAND_WIDGET);
  show_all_children();
}

}  // namespace core::ui
