/*
 * Runs a builder and, when it returns an error or no widget or throws one of the two caught kinds,
 * logs the text and puts a card in its place.
 */
#include "common/ui/section_error_card.h"

#include <exception>

#include "common/debug_log.h"

namespace common::ui {

SectionErrorCard::SectionErrorCard(const std::string& error)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 6) {
  set_name("section-error-card");
  get_style_context()->add_class("card");
  title_.set_text("This section could not be displayed.");
  title_.set_xalign(0);
  detail_.set_name("section-error-detail");
  // Plain text, not markup, so a message with < or & shows as written.
  detail_.set_text(error);
  detail_.set_xalign(0);
  detail_.set_line_wrap(true);
  detail_.get_style_context()->add_class("dim-label");
  pack_start(title_, Gtk::PACK_SHRINK);
  pack_start(detail_, Gtk::PACK_SHRINK);
  show_all_children();
}

std::unique_ptr<Gtk::Widget> buildSection(const SectionBuilder& build) {
  std::string error;
  try {
    auto built = build();
    if (built && *built) return std::move(*built);
    error = built ? "nothing was built" : built.error().message;
  } catch (const Glib::Error& e) {
    // In gtkmm 3 Glib::Error does not derive from std::exception, so it needs a handler of its
    // own.
    error = e.what();
  } catch (const std::exception& e) {
    error = e.what();
  }
  logDebug("A screen element could not be built: " + error);
  return std::make_unique<SectionErrorCard>(error);
}

}  // namespace common::ui
