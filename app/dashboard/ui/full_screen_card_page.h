#pragma once
// A dashboard card over the whole window: the page's title under a back button, its own
// Refresh, which raises the counter value it hands to the card's builder (the card reloads on
// a new value), and "Exit full screen". Escape leaves it too (the navigator's back key).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <gtkmm.h>

#include "common/texts/app_localizations.h"
#include "common/ui/shell/page_header.h"

namespace dashboard::ui {

class FullScreenCardPage : public Gtk::Box {
 public:
  using Builder = std::function<std::unique_ptr<Gtk::Widget>(std::int64_t counter)>;

  FullScreenCardPage(const texts::AppLocalizations& texts, const std::string& title,
                     std::int64_t counter, Builder build, std::function<void()> leave);

  std::int64_t counter() const { return counter_; }
  void refresh();

 private:
  std::int64_t counter_;
  Builder build_;
  common::ui::PageHeader header_;
  Gtk::Button refresh_;
  Gtk::Button exit_;
  Gtk::ScrolledWindow scroll_;
  Gtk::Box holder_{Gtk::ORIENTATION_VERTICAL, 0};
  std::unique_ptr<Gtk::Widget> card_;
};

}  // namespace dashboard::ui
