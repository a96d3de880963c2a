#pragma once
// The sign-up approval page: the owner's switch for whether new sign-ups wait, the platform
// company's note and one card per waiting sign-up with Reject (asked first) and Approve. The
// Refresh button reads the state again; every message replaces the one showing.

#include <memory>

#include <gtkmm.h>

#include "account/ui/area/account_area_widgets.h"
#include "cards/ui/server_page.h"
#include "company/setup/signup_approval.h"

namespace company::ui {

class SignUpApprovalScreen : public cards::ui::ServerPage {
 public:
  explicit SignUpApprovalScreen(common::ui::AppScope& scope);
  ~SignUpApprovalScreen() override;

  SignUpApprovalState& state() { return state_; }

 private:
  void buildBody(Gtk::Box& holder) override;
  cards::ui::FocusReturn focusReturn() override { return {.keyPrefix = "company_signup_"}; }
  Gtk::Widget* card(const PendingSignUp& signUp);

  ::texts::Language language_;
  SignUpApprovalState state_;
};

// The question before a rejection; answers true only for "Reject".
void askRejectSignUp(common::ui::AppScope& scope, const std::string& email,
                     std::function<void(bool)> answer);

}  // namespace company::ui
