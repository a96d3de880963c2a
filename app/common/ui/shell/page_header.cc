#include "common/ui/shell/page_header.h"

#include <utility>

#include "common/ui/controls/shared_control_texts.h"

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

void PageHeader::setTitle(const std::string& text, const texts::AppLocalizations& texts) {
  title_.set_markup("<b>" + Glib::Markup::escape_text(text) + "</b>");
  nameBack(texts);
}

void PageHeader::nameBack(const texts::AppLocalizations& texts) {
  const std::string back(texts.text(control_texts::kBack));
  back_.set_tooltip_text(back);
  back_.get_accessible()->set_name(back);
}

void packRefreshButton(Gtk::Box& header, Gtk::Button& button, const std::string& name,
                       const std::string& label, std::function<void()> reload) {
  button.set_name(name);
  button.set_image_from_icon_name("view-refresh-symbolic", Gtk::ICON_SIZE_BUTTON);
  button.set_relief(Gtk::RELIEF_NONE);
  button.set_tooltip_text(label);
  button.get_accessible()->set_name(label);
  button.signal_clicked().connect(std::move(reload));
  header.pack_end(button, Gtk::PACK_SHRINK);
}

std::unique_ptr<Gtk::Widget> notReadyPage(const std::string& name, const std::string& title,
                                          const texts::AppLocalizations& texts,
                                          std::function<void()> onBack) {
  auto page = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  page->set_name(name);
  page->set_hexpand(true);
  page->set_vexpand(true);
  auto* header = Gtk::make_managed<PageHeader>(name, std::move(onBack));
  header->setTitle(title, texts);
  page->pack_start(*header, Gtk::PACK_SHRINK);
  auto* sentence =
      Gtk::make_managed<Gtk::Label>(std::string(texts.text(control_texts::kPageNotReady)));
  sentence->set_name(name + "-sentence");
  sentence->set_line_wrap(true);
  sentence->set_xalign(0);
  sentence->set_margin_start(24);
  sentence->set_margin_end(24);
  page->pack_start(*sentence, Gtk::PACK_SHRINK);
  return page;
}

}  // namespace common::ui
