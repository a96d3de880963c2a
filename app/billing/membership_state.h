#pragma once
// The membership page's state: the offer and the invoice list of the last load, the request form
// and the busy flag of a request. A load asks for both at once and applies them together or
// shows the failure, never half of it and never the offer of a load before a failure; only the
// newest load's answers count, and only for the session that asked (a sign-in or workspace
// change drops what showed and loads anew). A request sends the form, tells the member, opens
// the payment page the answer names only when it is an https address, and reloads.
// Main-loop thread only; answers after the state is gone are dropped with it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "billing/membership_form.h"
#include "billing/offer_groups.h"
#include "cards/card_load.h"
#include "cards/load_cycle.h"
#include "common/observable.h"
#include "common/texts/language.h"
#include "core/session/session_api.h"
#include "platform/failure.h"

namespace billing {

class MembershipState {
 public:
  struct Hooks {
    // A 4-second notice.
    std::function<void(const std::string&)> message{};
    // Opens an https address in the browser; `done` once the browser was asked.
    std::function<void(const std::string& url, std::function<void(bool)> done)> openPayment{};
  };

  MembershipState(core::SessionApi api, ::texts::Language language, Hooks hooks);
  ~MembershipState();
  MembershipState(const MembershipState&) = delete;
  MembershipState& operator=(const MembershipState&) = delete;

  // Both answers, or nothing without a session (the page keeps its progress); `ended` once the
  // load, or a load that overtook it, ends applied or failed (never when signed out, nor for a
  // session that is gone).
  void load(std::function<void()> ended = {});
  // Sends the form; nothing without a session or an offer, or while a request runs.
  void submit();
  // One of the page's other requests under the same busy flag: nothing without a session or
  // while a request runs; after success the notice `noticeOf` gives, if any, then a reload.
  using Notice = std::function<std::optional<std::string>(const nlohmann::json& answer)>;
  void act(core::ApiRequest request, Notice noticeOf = {});
  // Moves the member to the offer's group now or at renewal, or drops a scheduled move; a move
  // names the group afterwards. The chosen group is let go, so the reload asks for the server's.
  void changeGroup(GroupChangeWhen when);

  // The group of the next offer: the reload asks for it.
  void chooseGroup(std::int64_t id);
  void chooseGateway(std::string gateway);
  void choosePlan(std::string plan);
  void chooseDestination(std::int64_t id);
  void setTermsAccepted(bool accepted);
  // Kept as typed; nothing redraws, since no control depends on it.
  void setAmount(std::string amount) { form_.amount = std::move(amount); }

  // The offer while one is loaded and no failure stands; none otherwise.
  const nlohmann::json* offer() const { return offer_ && !status_.errorText ? &*offer_ : nullptr; }
  const std::vector<nlohmann::json>& invoices() const { return invoices_; }
  const MembershipForm& form() const { return form_; }
  bool loading() const { return status_.loading; }
  bool busy() const { return busy_; }
  // The view that shows: the error (with its text) when a failure stands or no offer came yet.
  bool failed() const { return !status_.loading && !offer(); }
  const std::optional<std::string>& errorText() const { return status_.errorText; }
  // Bumped by every applied load: the form's controls take their values again.
  std::uint64_t applied() const { return applied_; }

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  struct Pending;
  void finish(const std::shared_ptr<Pending>& pending);
  void fail(const platform::Failure& failure);
  void endRequest();
  void reloadThenEnd();
  std::string say(const platform::Failure& failure) const;

  core::SessionApi api_;
  ::texts::Language language_;
  Hooks hooks_;
  std::optional<nlohmann::json> offer_;
  std::vector<nlohmann::json> invoices_;
  MembershipForm form_;
  cards::CardStatus status_{.loading = true, .errorText = std::nullopt};
  bool busy_ = false;
  std::uint64_t applied_ = 0;
  std::uint64_t generation_ = 0;  // the session the shown answers are for
  common::ChangeNotifier changed_;
  cards::CardLoad loads_;
  std::vector<std::function<void()>> waiting_;  // the callers of the loads in flight
  core::ApiCall request_;
  common::Subscription sessionChanges_;
  std::shared_ptr<MembershipState*> self_ = std::make_shared<MembershipState*>(this);
};

}  // namespace billing
