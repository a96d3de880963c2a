#pragma once
// "Membership": the company's Premium offer with the request form, the member's own Premium and
// the invoice list, over three views (progress, the error with Refresh, the offer). The header's
// Refresh stands in for pulling the list down. Every change of the state makes the body again
// on the next turn, the keyboard focus kept on the control of the same name.

#include <functional>
#include <string>

#include <gtkmm.h>

#include "account/ui/area/account_area_widgets.h"
#include "billing/membership_state.h"
#include "cards/ui/card_rebuild.h"
#include "cards/ui/page_start.h"

namespace billing::ui {

struct MembershipServices {
  // Opens an https address in the browser; `done(false)` when it could not.
  std::function<void(const std::string& url, std::function<void(bool)> done)> openUrl{};
};

class MembershipScreen : public account::ui::AccountAreaPage {
 public:
  MembershipScreen(common::ui::AppScope& scope, MembershipServices services);
  ~MembershipScreen() override;

  MembershipState& state() { return state_; }

 private:
  void render();
  void replaceBody();
  void addOfferCard(const nlohmann::json& offer);
  void addPaymentItems(Gtk::Box& card, const nlohmann::json& offer);
  void addRequestButton(Gtk::Box& card, const nlohmann::json& offer);
  void addInvoices(const nlohmann::json& offer);

  ::texts::Language language_;
  MembershipServices services_;
  MembershipState state_;
  Gtk::Button reload_;
  Gtk::Box holder_{Gtk::ORIENTATION_VERTICAL, 12};
  cards::ui::DeferredRebuild rebuild_{[this] { render(); }};
  common::Subscription changes_;
  cards::ui::PageStart start_;
};

}  // namespace billing::ui
