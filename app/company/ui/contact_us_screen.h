#pragma once
// "Contact Us": what the page is for, the support e-mail when the site names one, and the
// member's name and e-mail, filled once from the session. Nothing is sent from here: the page
// says so.

#include <gtkmm.h>

#include "account/ui/area/account_area_widgets.h"

namespace company::ui {

class ContactUsScreen : public account::ui::AccountAreaPage {
 public:
  explicit ContactUsScreen(common::ui::AppScope& scope);

  Gtk::Entry& nameEntry() { return name_; }
  Gtk::Entry& emailEntry() { return email_; }
  // False while the e-mail field holds a text without "@".
  bool emailAccepted() const { return !emailProblem_.get_visible(); }

 private:
  void checkEmail();

  Gtk::Entry name_;
  Gtk::Entry email_;
  Gtk::Label emailProblem_;
};

}  // namespace company::ui
