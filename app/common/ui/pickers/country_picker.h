#pragma once
// The country field of the company form: type to find a country, or open the whole list; it
// shows "Name (CODE)" for a known code and its hint for anything else.

#include <functional>
#include <optional>
#include <string>

#include <gtkmm.h>

namespace common::ui {

class CountryPicker : public Gtk::Box {
 public:
  struct Config {
    std::optional<std::string> value;
    std::function<void(const std::string& code)> onChange;
    std::string label;
    std::string hint;
    std::string key = "company_country_code";
  };
  explicit CountryPicker(Config config);

  void setValue(std::optional<std::string> value);
  // The known code the field shows, or none.
  const std::optional<std::string>& shownCode() const { return shown_; }
  Gtk::Entry& entry() { return entry_; }
  // What choosing the list entry of `code` does.
  void choose(const std::string& code);

 private:
  struct Columns : Gtk::TreeModelColumnRecord {
    Columns() {
      add(code);
      add(text);
    }
    Gtk::TreeModelColumn<Glib::ustring> code;
    Gtk::TreeModelColumn<Glib::ustring> text;
  };

  Config config_;
  std::optional<std::string> shown_;
  Columns columns_;
  Glib::RefPtr<Gtk::ListStore> store_;
  Glib::RefPtr<Gtk::EntryCompletion> completion_;
  Gtk::Label label_;
  Gtk::Entry entry_;
};

}  // namespace common::ui
