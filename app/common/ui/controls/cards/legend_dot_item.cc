/*
 * Builds legend entries from managed widgets and styles labels with CSS set on the single widget;
 * legendDotItem() passes its label through legendTextStyle(), so text placed beside a legend can
 * match it.
 */
#include "common/ui/controls/cards/legend_dot_item.h"

#include "common/ui/colours/widget_colours.h"

namespace common::ui {

Gtk::Box* legendDotItem(const std::string& colour, const std::string& label) {
  auto* item = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
  item->set_name("legend-dot-item");
  auto* dot = Gtk::make_managed<Gtk::Box>();
  dot->set_name("legend-dot");
  // The box is empty and would otherwise have no size of its own.
  dot->set_size_request(8, 8);
  dot->set_valign(Gtk::ALIGN_CENTER);
  // The colour goes into the rule as it is, so it must be a valid CSS colour. A radius of 4 on an
  // 8-pixel square makes a circle.
  setWidgetCss(*dot, "* { background-color: " + colour +
                         "; border-radius: 4px; min-width: 8px; min-height: 8px; }");
  item->pack_start(*dot, Gtk::PACK_SHRINK);
  auto* text = Gtk::make_managed<Gtk::Label>(label);
  text->set_xalign(0);
  legendTextStyle(*text);
  item->pack_start(*text, Gtk::PACK_SHRINK);
  return item;
}

void legendTextStyle(Gtk::Label& label) {
  label.get_style_context()->add_class("caption");
  setWidgetCss(label, "* { font-size: smaller; }");
}

void symbolLinkTextStyle(Gtk::Label& label) {
  setWidgetCss(label,
               "* { font-weight: 700; color: @vantyr_primary; text-decoration-line: underline; "
               "text-decoration-color: @vantyr_primary; }");
}

}  // namespace common::ui
