#pragma once
// What stands in place of a screen element that failed to build: "This section could not be
// displayed." and the error's text on a faint red box. buildSection() is the guard every builder
// goes through.

#include <functional>
#include <memory>
#include <string>

#include <gtkmm.h>

#include "common/app_localizations.h"
#include "platform/failure.h"

namespace common::ui {

class SectionErrorCard : public Gtk::Box {
 public:
  // English when no text object is given (the guard runs where no screen's language is known).
  explicit SectionErrorCard(
      const std::string& error,
      const AppLocalizations& texts = texts::localizationsFor(texts::Language::English));

 private:
  Gtk::ScrolledWindow scroll_;  // "app-error-details-scroll": a long error stays readable
  Gtk::Box column_{Gtk::ORIENTATION_VERTICAL, 0};
  Gtk::Image icon_;
  Gtk::Label title_;
  Gtk::Label detail_;
};

using SectionBuilder = std::function<platform::Result<std::unique_ptr<Gtk::Widget>>()>;

// The built element, or the error card when the builder failed or threw.
std::unique_ptr<Gtk::Widget> buildSection(const SectionBuilder& build);

}  // namespace common::ui
