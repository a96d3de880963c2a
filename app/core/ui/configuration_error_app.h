#pragma once
// The one-screen application run in place of the root when the build's server address is not
// usable: a centred text and nothing to press. The system's theme, English only.

#include <string>

#include <gtkmm.h>

namespace core::ui {

inline constexpr char kConfigurationErrorHeading[] = "This build is not configured for a server.";

class ConfigurationErrorApp : public Gtk::Box {
 public:
  explicit ConfigurationErrorApp(const std::string& message);

 private:
  Gtk::Label text_;
};

}  // namespace core::ui
