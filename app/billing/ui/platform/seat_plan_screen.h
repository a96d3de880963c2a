#pragma once
// "Seats": the owner's free seats from the platform, the seat orders and, for a billed company,
// the platform fee with its annual card and the platform's invoices, over three views (progress,
// the error text, the list). The header's Refresh stands in for pulling the list down. "See
// members" opens the month's paying members, "Pay" the payment dialog, both in the window's
// modal host. Every change of the state makes the body again on the next turn, the keyboard
// focus kept on the control of the same name.

#include <memory>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "account/ui/area/account_area_widgets.h"
#include "billing/platform/seat_plan_state.h"
#include "cards/ui/server_page.h"

namespace billing::ui {

// The payment dialog of one invoice; its state goes when the dialog closes.
class PlatformPaymentDialog : public Gtk::Box {
 public:
  PlatformPaymentDialog(common::ui::AppScope& scope, seat_plan::SeatPlanState& page,
                        nlohmann::json invoice, const nlohmann::json& billing);
  ~PlatformPaymentDialog() override;

  // The host closed it: what it held goes, and later answers reach only the page.
  void closed() { state_.reset(); }
  seat_plan::PaymentState* state() { return state_.get(); }

 private:
  void update();

  common::ui::AppScope& scope_;
  ::texts::Language language_;
  std::unique_ptr<seat_plan::PaymentState> state_;
  account::ui::DialogFrame frame_;
  Gtk::ComboBoxText* network_ = nullptr;
  Gtk::Button* amount_ = nullptr;
  Gtk::Box* quote_ = nullptr;
  Gtk::Label* send_ = nullptr;
  Gtk::Label* address_ = nullptr;
  Gtk::Label* valid_ = nullptr;
  Gtk::Entry* hash_ = nullptr;
  Gtk::Button* submit_ = nullptr;
  common::Subscription changes_;
};

class SeatPlanScreen : public cards::ui::ServerPage {
 public:
  explicit SeatPlanScreen(common::ui::AppScope& scope);
  ~SeatPlanScreen() override;

  seat_plan::SeatPlanState& state() { return state_; }

 private:
  void buildBody(Gtk::Box& holder) override;
  void addFeeSection(const nlohmann::json& billing);
  void showMembers(const std::string& month);
  void openPayment(const nlohmann::json& invoice, const nlohmann::json& billing);

  common::ui::AppScope& scope_;
  ::texts::Language language_;
  seat_plan::SeatPlanState state_;
  std::shared_ptr<SeatPlanScreen*> self_ = std::make_shared<SeatPlanScreen*>(this);
};

}  // namespace billing::ui
