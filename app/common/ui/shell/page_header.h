#pragma once
// The bar at the top of a pushed page: a back button when the page has a way back, the page's
// title, and room at the end for the page's own buttons. The parts are named after the page
// ("<name>-back", "<name>-title").

#include <functional>
#include <memory>
#include <string>

#include <gtkmm.h>

#include "common/texts/app_localizations.h"

namespace common::ui {

class PageHeader : public Gtk::Box {
 public:
  // `onBack` empty: no back button. `withTitle` false: the page packs its own widget where
  // the title would stand.
  PageHeader(const std::string& name, std::function<void()> onBack, unsigned border = 12,
             bool withTitle = true);

  // The title in bold; the back button is named in the same language.
  void setTitle(const std::string& text, const texts::AppLocalizations& texts);
  // What the back button (an icon) says aloud and as its tooltip, for a page without a title.
  void nameBack(const texts::AppLocalizations& texts);
  Gtk::Label& title() { return title_; }

 private:
  Gtk::Button back_;
  Gtk::Label title_;
};

// The desktop's stand-in for pulling a server page down: `button` as a flat Refresh icon at the
// end of `header`, named `name`, its tooltip and accessible name `label`.
void packRefreshButton(Gtk::Box& header, Gtk::Button& button, const std::string& name,
                       const std::string& label, std::function<void()> reload);

// The page of a screen that has not landed yet, named `name`: its title under a back button and
// one sentence saying so, never a blank page.
std::unique_ptr<Gtk::Widget> notReadyPage(const std::string& name, const std::string& title,
                                          const texts::AppLocalizations& texts,
                                          std::function<void()> onBack);

}  // namespace common::ui
