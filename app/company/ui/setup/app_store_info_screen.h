#pragma once
// "App store info": the readiness line of the last answer, the app name and, per language the
// company offers, its own name (falling back to the app name as typed), the short and the full
// description; Save stays disabled until a load succeeded.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <gtkmm.h>

#include "company/setup/app_store_info.h"
#include "company/ui/setup/company_form_page.h"

namespace company::ui {

class AppStoreInfoScreen : public CompanyFormPage {
 public:
  explicit AppStoreInfoScreen(common::ui::AppScope& scope);

  AppStoreInfoState& state() { return state_; }

 private:
  struct Language {
    Gtk::Box* section = nullptr;
    Gtk::Label* heading = nullptr;
    Gtk::Label* help = nullptr;
    Gtk::Entry name, shortText;
    Gtk::TextView full;
  };

  void follow();
  void followName();
  Language& languageFields(const std::string& code);

  ::texts::Language language_;
  AppStoreInfoState state_;
  Gtk::Label appId_;
  Gtk::Image readyIcon_;
  Gtk::Label ready_;
  Gtk::Entry appName_;
  Gtk::Box sections_{Gtk::ORIENTATION_VERTICAL, 12};
  std::map<std::string, std::unique_ptr<Language>> languages_;
  account::ui::SpinnerButton save_;
  std::uint64_t shown_ = 0;
  common::Subscription changes_;
};

}  // namespace company::ui
