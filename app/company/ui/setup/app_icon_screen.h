#pragma once
// "App icon": the icon's 128 square preview (or "No app icon yet"), Upload or Replace through the
// file dialog (PNG only), Remove, the company site and the app ID.

#include <functional>
#include <optional>
#include <string>

#include <gtkmm.h>

#include "company/setup/app_icon.h"
#include "company/ui/pick_file.h"
#include "company/ui/setup/company_form_page.h"

namespace company::ui {

class AppIconScreen : public CompanyFormPage {
 public:
  AppIconScreen(common::ui::AppScope& scope, PickFile pickFile);

  AppIconState& state() { return state_; }

 private:
  void follow();
  void pickAndUpload();

  ::texts::Language language_;
  PickFile pickFile_;
  AppIconState state_;
  Gtk::Frame preview_;
  Gtk::Image image_;
  Gtk::Label noIcon_;
  Gtk::Stack previewBody_;
  Gtk::Button upload_, remove_;
  Gtk::Label site_, appId_;
  bool picking_ = false;
  common::Subscription changes_;
  common::LifetimeToken lifetime_;
};

}  // namespace company::ui
