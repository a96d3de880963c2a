/*
 * Guards the building of a screen element, so that a failure costs only that element.
 * buildSection() runs a builder, turns a failed result, a null widget or a caught exception into
 * one error text, logs it and returns a SectionErrorCard instead. The card stacks icon, title and
 * error in a column that scrolls when the height runs short.
 */
#include "common/ui/controls/cards/section_error_card.h"

#include <exception>

#include "common/debug_log.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/shared_control_texts.h"
#include "common/ui/controls/showing_viewport.h"

namespace common::ui {
namespace {

// Alpha is the top byte: FF is opaque, 14 is 20 of 255, about 0.08.
constexpr Argb kReportRed = 0xFFE53935;
constexpr Argb kBoxRed = 0x14FF5252;  // red at 8 %

}  // namespace

SectionErrorCard::SectionErrorCard(const std::string& error, const AppLocalizations& texts)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0) {
  set_name("section-error-card");
  setWidgetCss(*this, "* { background-color: " + cssColour(kBoxRed) +
                          "; padding: 12px; border-radius: 8px; }");
  scroll_.set_name("app-error-details-scroll");
  scroll_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  scroll_.set_propagate_natural_height(true);
  scroll_.set_shadow_type(Gtk::SHADOW_NONE);
  setWidgetCss(scroll_, "* { background-color: transparent; }");

  icon_.set_name("section-error-icon");
  icon_.set_from_icon_name("dialog-warning-symbolic", Gtk::ICON_SIZE_LARGE_TOOLBAR);
  setWidgetCss(icon_, "* { color: " + cssColour(kReportRed) + "; }");
  title_.set_name("section-error-title");
  // Markup only sets the weight; the text is escaped because a stray & or < would break the
  // parsing.
  title_.set_markup(
      "<span weight=\"600\">" +
      Glib::Markup::escape_text(std::string(texts.text(control_texts::kSectionNotDisplayed))) +
      "</span>");
  title_.set_justify(Gtk::JUSTIFY_CENTER);
  title_.set_line_wrap(true);
  title_.set_margin_top(6);
  detail_.set_name("section-error-detail");
  detail_.set_text(error);
  detail_.set_justify(Gtk::JUSTIFY_CENTER);
  detail_.set_line_wrap(true);
  detail_.set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
  detail_.set_lines(12);
  detail_.set_ellipsize(Pango::ELLIPSIZE_END);
  detail_.set_margin_top(4);
  detail_.get_style_context()->add_class("dim-label");
  setWidgetCss(detail_, "* { font-size: 0.86em; }");

  column_.pack_start(icon_, Gtk::PACK_SHRINK);
  column_.pack_start(title_, Gtk::PACK_SHRINK);
  column_.pack_start(detail_, Gtk::PACK_SHRINK);
  common::ui::addScrolled(scroll_, column_);
  pack_start(scroll_, Gtk::PACK_EXPAND_WIDGET);
  show_all_children();
}

std::unique_ptr<Gtk::Widget> buildSection(const SectionBuilder& build) {
  std::string error;
  try {
    auto built = build();
    // Success needs a good result and a non-null widget; a good result holding null becomes
    // "nothing was built".
    if (built && *built) return std::move(*built);
    error = built ? "nothing was built" : built.error().message;
  } catch (const Glib::Error& e) {
    // Glib::Error has its own branch because in gtkmm 3 it does not derive from std::exception.
    error = e.what();
  } catch (const std::exception& e) {
    error = e.what();
  }
  logDebug("A screen element could not be built: " + error);
  return std::make_unique<SectionErrorCard>(error);
}

}  // namespace common::ui
