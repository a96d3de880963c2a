#pragma once
// A search field with its clear button beside it. The clear button's meaning is the page's:
// by default it empties the field and shows only while the field holds text; a page whose clear
// means more (its filters too) gives its own action and shows the button itself.

#include <functional>
#include <string>

#include <gtkmm.h>

namespace common::ui {

struct SearchLineSetup {
  std::string name{}, clearName{};
  // The field's placeholder and accessible name; the clear button's tooltip and accessible name.
  std::string prompt{}, clearText{};
  const char* clearIcon = "edit-clear-all-symbolic";
};

class SearchLine : public Gtk::Box {
 public:
  explicit SearchLine(const SearchLineSetup& setup, std::function<void()> cleared = {});

  Gtk::Entry& entry() { return entry_; }
  Gtk::Button& clearButton() { return clear_; }

 private:
  Gtk::Entry entry_;
  Gtk::Button clear_;
};

}  // namespace common::ui
