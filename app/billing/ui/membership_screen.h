#pragma once
// "Membership": the company's Premium offer with the request form, the member's own Premium and
// the invoice list, over three views (progress, the error with Refresh, the offer). The header's
// Refresh stands in for pulling the list down. Every change of the state makes the body again
// on the next turn, the keyboard focus kept on the control of the same name.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "billing/invoice_actions.h"
#include "billing/invoice_card.h"
#include "billing/membership_state.h"
#include "cards/ui/server_page.h"
#include "common/ui/shell/app_scope.h"

namespace billing::ui {

struct MembershipServices {
  // Opens an https address in the browser; `done(false)` when it could not.
  std::function<void(const std::string& url, std::function<void(bool)> done)> openUrl{};
  // The save dialog of the run: the written path, none when the member cancelled.
  InvoiceActions::Hooks::SaveFile saveFile{};
};

class MembershipScreen : public cards::ui::ServerPage {
 public:
  MembershipScreen(common::ui::AppScope& scope, MembershipServices services);
  ~MembershipScreen() override;

  MembershipState& state() { return state_; }

 private:
  void buildBody(Gtk::Box& holder) override;
  void addOfferCard(const nlohmann::json& offer);
  void addPaymentItems(Gtk::Box& card, const nlohmann::json& offer);
  void addRequestButton(Gtk::Box& card, const nlohmann::json& offer);
  void addInvoices(const nlohmann::json& offer);
  void addGroupItems(Gtk::Box& card, const nlohmann::json& offer);
  void addSubscription(Gtk::Box& card, const nlohmann::json& offer);
  void addGroupChange(Gtk::Box& card, const nlohmann::json& offer);
  void addInvoiceCard(const nlohmann::json& invoice);
  void press(const InvoiceCardItem& item, const std::string& reference, bool submitted);
  void confirmGroupSwitch(const nlohmann::json& offer);
  void confirmStop(std::int64_t id, bool paypal);
  void askTransactionHash(const std::string& reference, bool submitted);
  // A modal of this page: `done` only while the page is still open.
  struct DialogButton {
    std::string key;
    std::string label;
    std::string result;  // empty: closes without a result
    bool filled = false;
  };
  void presentDialog(const std::string& name, const std::string& title, const std::string& text,
                     std::vector<DialogButton> buttons, std::function<void(std::string)> chosen);

  common::ui::AppScope& scope_;
  ::texts::Language language_;
  MembershipServices services_;
  MembershipState state_;
  InvoiceActions actions_;
  std::shared_ptr<bool> open_ = std::make_shared<bool>(true);  // the dialogs' answers check it
};

}  // namespace billing::ui
