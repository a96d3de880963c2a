#pragma once
// "User agreement": the company's own text for the language the app shows, at most the server's
// limit, Save and "Use the standard agreement", and the standard text with its "In use" badge.
// Both buttons stay disabled until a load succeeded.

#include <cstdint>

#include <gtkmm.h>

#include "company/setup/user_agreement.h"
#include "company/ui/setup/company_form_page.h"

namespace company::ui {

class UserAgreementScreen : public CompanyFormPage {
 public:
  explicit UserAgreementScreen(common::ui::AppScope& scope);

  UserAgreementState& state() { return state_; }

 private:
  void follow();
  void limitText();

  ::texts::Language language_;
  UserAgreementState state_;
  Gtk::TextView text_;
  Gtk::Label counter_;
  account::ui::SpinnerButton save_;
  Gtk::Button useStandard_;
  Gtk::Label inUse_;
  Gtk::Label template_;
  std::uint64_t shown_ = 0;
  bool limiting_ = false;
  common::Subscription changes_;
};

}  // namespace company::ui
