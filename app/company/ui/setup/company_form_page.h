#pragma once
// What the company's set-up forms share: a titled page that shows the busy indicator until its
// first load ended and then its form column (16 around), labelled one-line fields, and the
// first load started on the turn after the page was built.

#include <functional>
#include <string>

#include <gtkmm.h>

#include "account/ui/area/account_area_widgets.h"
#include "cards/ui/page_start.h"

namespace company::ui {

// The three colours of set-up states: done (the theme's accent), to do (the hub's waiting badges
// share it) and optional (muted), read from the theme again each time the chip is shown.
enum class ChipTone { Done, Todo, Optional };
void setChipTone(Gtk::Label& chip, ChipTone tone);

class CompanyFormPage : public account::ui::AccountAreaPage {
 public:
  ~CompanyFormPage() override;

 protected:
  CompanyFormPage(common::ui::AppScope& scope, const std::string& name, const std::string& title);

  // The form instead of the indicator.
  void showForm() { body_.set_visible_child("form"); }
  // Runs `load` once, after the page was built.
  void startWith(std::function<void()> load);
  // A caption over `entry` (which it names for a screen reader), packed into the form.
  Gtk::Entry& addField(Gtk::Entry& entry, const std::string& key, const std::string& label,
                       const std::string& hint = {});
  // A plain wrapping line.
  Gtk::Label& addLine(const std::string& text, const std::string& key = {});
  void say(const std::string& text) { account::ui::showAreaMessage(scope_, text, true); }

  Gtk::Box form_{Gtk::ORIENTATION_VERTICAL, 12};

 private:
  Gtk::Stack body_;
  cards::ui::PageStart start_;
};

}  // namespace company::ui
