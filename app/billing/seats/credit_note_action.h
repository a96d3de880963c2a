#pragma once
// "Issue credit note" on one payment of the company's payments ledger: the proof lookup, the
// credit-note dialog, then the request with the entry and its one proof, the notice and the
// ledger's reload. Busy from the entry to the request's end; nothing while busy or signed out.
// Main-loop thread only; answers after the action is gone are dropped with it.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "account/sign_in/reauthentication.h"
#include "billing/seats/seat_dialog_rules.h"
#include "common/lifetime_token.h"
#include "common/texts/language.h"
#include "core/session/session_api.h"

namespace billing {

// What the dialog is opened with for one payment.
struct CreditNoteQuestion {
  std::string remaining;
  std::string currency;
  bool offerSeatActions = false;
  bool hasPassword = false;
};
// The payment's figures as the dialog shows them; `hasPassword` as the proof lookup said.
CreditNoteQuestion creditNoteQuestion(const nlohmann::json& payment, bool hasPassword);

class CreditNoteAction {
 public:
  struct Hooks {
    std::function<void(const std::string&)> message{};  // 4 s
    std::function<void(const CreditNoteQuestion&,
                       std::function<void(std::optional<CreditNoteEntry>)> done)>
        askCreditNote{};
    std::function<void()> reloadLedger{};
    std::function<void()> busyChanged{};
  };

  CreditNoteAction(core::SessionApi api, account::BrowserServices browser,
                   common::LocaleState& locale, ::texts::Language language, Hooks hooks);

  void start(const nlohmann::json& payment);
  bool busy() const { return busy_; }

 private:
  void send(std::string reference, CreditNoteEntry entry, std::optional<std::string> provider);
  void end(std::optional<platform::Failure> failure);

  core::SessionApi api_;
  account::BrowserServices browser_;
  common::LocaleState& locale_;
  ::texts::Language language_;
  Hooks hooks_;
  bool busy_ = false;
  std::unique_ptr<account::IdentityConfirmation> proof_;
  core::ApiCall request_;
  common::LifetimeToken lifetime_;
};

}  // namespace billing
