#pragma once
// "Subscription and seats": the company's plan and seats, the grace period and the members page
// by page on one tab, the entitlement history page by page on the other, and the member seat
// actions with their dialogs on the window's modal host. The header's Refresh stands in for
// pulling a list down. Every change of the state makes the body again on the next turn, the
// keyboard focus and the tab kept.

#include <functional>
#include <string>

#include <gtkmm.h>

#include "billing/seats/subscription_seats_state.h"
#include "cards/ui/server_page.h"
#include "common/ui/shell/app_scope.h"

namespace billing::ui {

struct SubscriptionSeatsServices {
  // Opens an https address in the browser (the sign-in provider's page); `done(false)` when it
  // could not.
  std::function<void(const std::string& url, std::function<void(bool)> done)> openBrowser{};
};

class SubscriptionSeatsScreen : public cards::ui::ServerPage {
 public:
  SubscriptionSeatsScreen(common::ui::AppScope& scope, SubscriptionSeatsServices services);
  ~SubscriptionSeatsScreen() override;

  SubscriptionSeatsState& state() { return state_; }

 private:
  void buildBody(Gtk::Box& holder) override;
  void fillMembersTab();
  void fillHistoryTab();
  void addPlanCard(Gtk::Box& tab);
  void addGraceCard(Gtk::Box& tab);
  void addMemberCard(Gtk::Box& tab, const SeatMember& member);
  void addPagingBar(Gtk::Box& tab, const std::string& prefix, bool members);

  common::ui::AppScope& scope_;
  ::texts::Language language_;
  SubscriptionSeatsState state_;
  // The two tabs: a switcher over the stack of the lists.
  Gtk::StackSwitcher tabs_;
  Gtk::Stack pages_;
  Gtk::Box membersTab_{Gtk::ORIENTATION_VERTICAL, 12};
  Gtk::Box historyTab_{Gtk::ORIENTATION_VERTICAL, 8};
};

}  // namespace billing::ui
