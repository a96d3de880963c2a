#pragma once
// What stands in place of a screen element that failed to build: "This section could not be
// displayed." and the error's text. buildSection() is the guard every builder goes through.

#include <functional>
#include <memory>
#include <string>

#include <gtkmm.h>

#include "platform/failure.h"

namespace common::ui {

class SectionErrorCard : public Gtk::Box {
 public:
  explicit SectionErrorCard(const std::string& error);

 private:
  Gtk::Label title_;
  Gtk::Label detail_;
};

using SectionBuilder = std::function<platform::Result<std::unique_ptr<Gtk::Widget>>()>;

// The built element, or the error card when the builder failed or threw.
std::unique_ptr<Gtk::Widget> buildSection(const SectionBuilder& build);

}  // namespace common::ui
