#pragma once
// The bar at the top of a pushed page: a back button when the page has a way back, the page's
// title, and room at the end for the page's own buttons. The parts are named after the page
// ("<name>-back", "<name>-title").

#include <functional>
#include <string>

#include <gtkmm.h>

namespace common::ui {

class PageHeader : public Gtk::Box {
 public:
  // `onBack` empty: no back button. `withTitle` false: the page packs its own widget where
  // the title would stand.
  PageHeader(const std::string& name, std::function<void()> onBack, unsigned border = 12,
             bool withTitle = true);

  // The title in bold.
  void setTitle(const std::string& text);
  Gtk::Label& title() { return title_; }

 private:
  Gtk::Button back_;
  Gtk::Label title_;
};

}  // namespace common::ui
