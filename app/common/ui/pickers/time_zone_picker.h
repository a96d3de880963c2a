#pragma once
// The time-zone field of the profile: every location name of the time-zone database, showing
// the member's zone normalised ("UTC" for one the database does not know).

#include <functional>
#include <optional>
#include <string>

#include <gtkmm.h>

namespace common::ui {

class TimeZonePicker : public Gtk::Box {
 public:
  struct Config {
    std::optional<std::string> value;
    std::function<void(const std::string& name)> onChange;
    bool enabled = true;
    std::optional<std::string> label;
    std::string key = "time_zone_picker";
  };
  explicit TimeZonePicker(Config config);

  void setValue(std::optional<std::string> value);
  void setEnabled(bool enabled);
  const std::string& shownName() const { return shown_; }
  Gtk::ComboBoxText& field() { return combo_; }
  // Names the field and the text entry inside it, which a screen reader reaches on its own.
  void setAccessibleName(const std::string& name);

 private:
  Config config_;
  std::string shown_;
  bool rendering_ = false;
  Gtk::Label label_;
  Gtk::ComboBoxText combo_{true};
};

}  // namespace common::ui
