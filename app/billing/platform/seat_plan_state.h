#pragma once
// The owner's seat page and its payment dialog without their widgets. The page loads the seat
// plan (nothing without a session; the progress stays), shows the paying members of a month,
// and takes the bill a payment call answers in place of its own without a load. A dialog's
// payment call runs on the page: its answer updates the page even when the dialog was closed
// meanwhile, so an invoice once submitted never offers its old quote again; the dialog itself
// hears of it only while it is open. Answers for a session that is gone (a sign-out, another
// workspace) are dropped, and what showed goes with them.
// Main-loop thread only; answers after a state is gone are dropped with it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "billing/platform/seat_plan.h"
#include "cards/card_load.h"
#include "common/observable.h"
#include "common/texts/language.h"
#include "core/session/session_api.h"
#include "platform/failure.h"

namespace billing::seat_plan {

class SeatPlanState {
 public:
  struct Hooks {
    // A 4-second notice.
    std::function<void(const std::string&)> message{};
  };
  using MembersShown = std::function<void(const std::string& month, std::vector<PayingMember>)>;
  using PaymentDone = std::function<void(::platform::Result<nlohmann::json> billing)>;

  SeatPlanState(core::SessionApi api, ::texts::Language language, Hooks hooks);
  ~SeatPlanState();
  SeatPlanState(const SeatPlanState&) = delete;
  SeatPlanState& operator=(const SeatPlanState&) = delete;

  // Nothing without a session, nor while a load runs.
  void load();
  // Asks for the month's paying members (the month as sent) and hands them to `show`; a failure
  // is a notice and nothing opens. Nothing without a session.
  void showMembers(std::string month, MembersShown show);
  // The bill of a payment answer in place of the loaded one; nothing before the first data.
  void replacePlatformBilling(nlohmann::json billing);
  // A payment call: its bill replaces the page's first, then `done` hears the outcome.
  void pay(core::ApiRequest request, PaymentDone done);

  // The data while no failure stands and no load runs; none otherwise.
  const nlohmann::json* plan() const {
    return plan_ && !loading_ && !errorText_ ? &*plan_ : nullptr;
  }
  bool loading() const { return loading_; }
  const std::optional<std::string>& errorText() const { return errorText_; }
  bool signedIn() const { return api_.signedIn(); }
  ::texts::Language language() const { return language_; }
  std::string zone() const;
  void message(const std::string& text) const {
    if (hooks_.message) hooks_.message(text);
  }
  std::string say(const ::platform::Failure& failure) const;
  // What a dialog holds of the page: gone with it.
  std::weak_ptr<SeatPlanState*> handle() const { return self_; }

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  core::SessionApi api_;
  ::texts::Language language_;
  Hooks hooks_;
  std::optional<nlohmann::json> plan_;
  bool loading_ = true;   // from creation: the progress shows at once
  bool running_ = false;  // a load is on its way
  std::optional<std::string> errorText_;
  std::uint64_t generation_ = 0;  // the session the data is for
  common::ChangeNotifier changed_;
  cards::CardLoad loads_;
  cards::CardLoad requests_;  // members and payments, each answered on its own
  common::Subscription sessionChanges_;
  std::shared_ptr<SeatPlanState*> self_ = std::make_shared<SeatPlanState*>(this);
};

// The payment dialog of one invoice: its destinations are fixed when it opens; its invoice is
// the copy the latest answer lists under the same reference. One call at a time.
class PaymentState {
 public:
  struct Hooks {
    // A 4-second notice.
    std::function<void(const std::string&)> message{};
    // Closes the dialog after a submitted payment; the notice follows.
    std::function<void()> close{};
  };

  PaymentState(SeatPlanState& page, nlohmann::json invoice, const nlohmann::json& billing,
               Hooks hooks);
  ~PaymentState();
  PaymentState(const PaymentState&) = delete;
  PaymentState& operator=(const PaymentState&) = delete;

  void choose(std::int64_t destination);
  // Kept as typed; sent trimmed.
  void setHash(std::string hash);
  // "Show the amount": a quote for the chosen destination; the dialog stays.
  void requestQuote();
  // "Submit payment": the trimmed hash; the dialog closes after success.
  void submit();

  const nlohmann::json& invoice() const { return invoice_; }
  const std::vector<Destination>& destinations() const { return destinations_; }
  std::optional<std::int64_t> chosen() const { return chosen_; }
  const std::string& hash() const { return hash_; }
  bool busy() const { return busy_; }
  bool canAsk() const { return !busy_ && chosen_.has_value(); }
  bool canSubmit() const;
  PaymentView view() const;

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  void run(core::ApiRequest request, bool closeAfter);

  std::weak_ptr<SeatPlanState*> page_;
  ::texts::Language language_;
  std::string zone_;
  nlohmann::json invoice_;
  std::string reference_;
  std::vector<Destination> destinations_;
  std::optional<std::int64_t> chosen_;
  std::string hash_;
  bool busy_ = false;
  Hooks hooks_;
  common::ChangeNotifier changed_;
  std::shared_ptr<PaymentState*> self_ = std::make_shared<PaymentState*>(this);
};

}  // namespace billing::seat_plan
