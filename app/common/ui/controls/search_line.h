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
  // A page that searches on request rather than as typed: a search button between the field and
  // the clear, pressed or by Enter in the field. Named only when the page gives a search action.
  std::string searchName{}, searchText{};
  int spacing = 4;
};

class SearchLine : public Gtk::Box {
 public:
  explicit SearchLine(const SearchLineSetup& setup, std::function<void()> cleared = {},
                      std::function<void()> searched = {});

  Gtk::Entry& entry() { return entry_; }
  Gtk::Button& clearButton() { return clear_; }
  Gtk::Button& searchButton() { return search_; }

 private:
  Gtk::Entry entry_;
  Gtk::Button search_;
  Gtk::Button clear_;
};

}  // namespace common::ui
