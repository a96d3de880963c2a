/*
 * Builds the body of the dialog that spells out a direction analysis, top to bottom: title,
 * heading, one row for each role, a divider, the agreement and the propagation line.
 * showDirectionDetails first turns the details into finished texts and colours through
 * directionDetailsView, so the widgets here only show strings and decide nothing. The labels take
 * their texts while the body is built, so the view can go when the function returns.
 */
#include "analytics/macd/ui/direction/direction_details_dialog.h"

#include <gtkmm.h>

#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/scrolling_dialog.h"

namespace macd::ui {
namespace {

// Texts that may carry server values are set as plain text; style comes from CSS.
Gtk::Label* plainLabel(const std::string& text, const std::string& name = {}) {
  auto* label = Gtk::make_managed<Gtk::Label>();
  label->set_text(text);
  label->set_use_markup(false);
  label->set_xalign(0);
  label->set_line_wrap(true);
  if (!name.empty()) label->set_name(name);
  return label;
}

// A spacer of a fixed height; the -1 leaves its width to the layout.
Gtk::Widget* gap(int height) {
  auto* box = Gtk::make_managed<Gtk::Box>();
  box->set_size_request(-1, height);
  return box;
}

// The role goes only into the widget names, so a row can be found by its role whatever language
// its title is in.
Gtk::Widget* roleRow(const DirectionDetailsRow& row, const std::string& role) {
  auto* line = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 12);
  line->set_name("macd-direction-details-row:" + role);
  line->set_margin_top(4);
  line->set_margin_bottom(4);
  auto* icon = Gtk::make_managed<Gtk::Image>();
  icon->set_from_icon_name(row.icon, Gtk::ICON_SIZE_BUTTON);
  // The pixel size wins over the button size given just above, so the icon is 20 pixels in every
  // theme.
  icon->set_pixel_size(20);
  common::ui::setWidgetCss(*icon, "* { color: " + common::ui::cssColour(row.iconColour) + "; }");
  line->pack_start(*icon, Gtk::PACK_SHRINK);
  auto* texts = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  texts->pack_start(*plainLabel(row.title), Gtk::PACK_SHRINK);
  auto* subtitle = plainLabel(row.subtitle, "macd-direction-details-subtitle:" + role);
  subtitle->get_style_context()->add_class("dim-label");
  texts->pack_start(*subtitle, Gtk::PACK_SHRINK);
  line->pack_start(*texts, Gtk::PACK_EXPAND_WIDGET);
  auto* direction = plainLabel(row.direction);
  direction->set_xalign(1);
  direction->set_halign(Gtk::ALIGN_END);
  // Packed from the end, the direction stays at the right edge while the expanding texts take the
  // width between.
  line->pack_end(*direction, Gtk::PACK_SHRINK);
  return line;
}

}  // namespace

void showDirectionDetails(common::ui::ModalHost& modals, DirectionDetails details,
                          ::texts::Language language, const common::ColorSet& colours) {
  const DirectionDetailsView view = directionDetailsView(details, language, colours);
  auto dialog = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 12);
  dialog->set_name("macd-direction-details-dialog");
  auto* title = plainLabel(view.title, "macd-direction-details-title");
  common::ui::setWidgetCss(*title, "* { font-weight: 700; font-size: larger; }");
  dialog->pack_start(*title, Gtk::PACK_SHRINK);

  // The content is not packed into the dialog here: both go to presentScrollingDialog, the dialog
  // by ownership and the content by reference.
  auto* content = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  content->set_size_request(420, -1);
  content->set_halign(Gtk::ALIGN_FILL);
  auto* heading = plainLabel(view.heading);
  common::ui::setWidgetCss(*heading, "* { font-weight: 700; }");
  content->pack_start(*heading, Gtk::PACK_SHRINK);
  content->pack_start(*gap(6), Gtk::PACK_SHRINK);
  // Rows and roles are paired by index: the view must give its rows in the order of details.roles
  // and never more of them, or the name would be read past the end.
  for (std::size_t i = 0; i < view.rows.size(); ++i)
    content->pack_start(*roleRow(view.rows[i], details.roles[i].role), Gtk::PACK_SHRINK);
  auto* divider = Gtk::make_managed<Gtk::Separator>(Gtk::ORIENTATION_HORIZONTAL);
  divider->set_margin_top(6);
  divider->set_margin_bottom(6);
  content->pack_start(*divider, Gtk::PACK_SHRINK);
  auto* agreement = plainLabel(view.agreementLine, "macd-direction-details-agreement");
  common::ui::setWidgetCss(*agreement, "* { font-weight: 600; color: " +
                                           common::ui::cssColour(view.agreementColour) + "; }");
  content->pack_start(*agreement, Gtk::PACK_SHRINK);
  content->pack_start(*gap(6), Gtk::PACK_SHRINK);
  content->pack_start(*plainLabel(view.propagationLine, "macd-direction-details-propagation"),
                      Gtk::PACK_SHRINK);

  common::ui::presentScrollingDialog(modals, std::move(dialog), *content,
                                     {.closeLabel = view.close,
                                      .closeKey = "macd-direction-details-close",
                                      .maxContentHeight = 480});
}

}  // namespace macd::ui
