#include "common/ui/page_header.h"

#include <utility>

namespace common::ui {

PageHeader::PageHeader(const std::string& name, std::function<void()> onBack, unsigned border,
                       bool withTitle)
    : Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 8) {
  set_border_width(border);
  if (onBack) {
    back_.set_name(name + "-back");
    back_.set_image_from_icon_name("go-previous-symbolic");
    back_.set_relief(Gtk::RELIEF_NONE);
    back_.signal_clicked().connect(std::move(onBack));
    pack_start(back_, Gtk::PACK_SHRINK);
  }
  if (withTitle) {
    title_.set_name(name + "-title");
    title_.set_xalign(0);
    pack_start(title_, Gtk::PACK_EXPAND_WIDGET);
  }
}

void PageHeader::setTitle(const std::string& text) {
  title_.set_markup("<b>" + Glib::Markup::escape_text(text) + "</b>");
}

}  // namespace common::ui
