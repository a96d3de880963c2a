#pragma once
// The company subscription and seats page without its widgets. A load asks, one after the other,
// for the subscription's pages, the grace policy and, for the owner only, the billing policy, and
// applies the three together or nothing: a failure anywhere leaves what showed. Loads are
// counted: when reloads, page changes and the reloads after member actions overlap, only the
// newest load's answers count. Until one load has succeeded the grace Save and the member
// controls stay disabled, so a failed first load never saves the default over the company's
// policy. A member action asks its questions first (group, dialog), then marks the member busy
// until its request and reload end; the typed password and the browser's re-authentication token
// go only into that request's body. Main-loop thread only; answers after the state is gone are
// dropped with it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/sign_in/reauthentication.h"
#include "billing/seats/seat_dialog_rules.h"
#include "billing/seats/seat_records.h"
#include "cards/card_load.h"
#include "common/lifetime_token.h"
#include "common/observable.h"
#include "common/texts/language.h"
#include "core/session/session_api.h"

namespace billing {

// GET /company/billing-policy on the session: the policy object, whole.
[[nodiscard]] core::ApiCall fetchBillingPolicy(const core::SessionApi& api,
                                               core::ApiClient::JsonDone done);

// The intervals complimentary Premium offers for a policy: "MONTHLY" with a monthly price,
// "YEARLY" with a yearly one, in that order; and the one chosen at first.
std::vector<std::string> offeredIntervals(const nlohmann::json& policy);
std::optional<std::string> firstInterval(const nlohmann::json& policy);

struct ComplimentaryQuestion {
  std::string email;
  std::vector<std::string> intervals;
  std::string interval;  // chosen at first
};
struct ComplimentaryAnswer {
  std::string interval;
  std::string reason;  // as typed; trimmed before it is sent
};

class SubscriptionSeatsState {
 public:
  // Each question's `done` may run after the state is gone: it then does nothing.
  struct Hooks {
    // A 4-second notice.
    std::function<void(const std::string&)> message{};
    // The group choice among two or more groups, the member's group marked; none: dismissed.
    std::function<void(const std::vector<SeatGroup>& groups, std::optional<std::int64_t> current,
                       std::function<void(std::optional<std::int64_t>)> done)>
        chooseGroup{};
    std::function<void(const ComplimentaryQuestion&,
                       std::function<void(std::optional<ComplimentaryAnswer>)> done)>
        askComplimentary{};
    std::function<void(bool hasPassword,
                       std::function<void(std::optional<SeatAdjustmentEntry>)> done)>
        askEndDate{};
  };
  enum class PageChange { MemberPage, MemberPageSize, EventPage, EventPageSize };

  SubscriptionSeatsState(core::SessionApi api, account::BrowserServices browser,
                         common::LocaleState& locale, ::texts::Language language, Hooks hooks);
  ~SubscriptionSeatsState();
  SubscriptionSeatsState(const SubscriptionSeatsState&) = delete;
  SubscriptionSeatsState& operator=(const SubscriptionSeatsState&) = delete;

  // Nothing without a session (the progress stays); `ended` once this load, or one that
  // overtook it, has ended.
  void load(std::function<void()> ended = {});
  // Ignored while a page change loads, and for sizes other than 10, 25, 50 or pages below 1.
  void changeListPage(PageChange change, std::int64_t value);
  void chooseGraceDays(int days);
  void saveGracePeriod();

  void toggleMemberSeat(const SeatMember& member, bool assign);
  void grantComplimentaryPremium(const SeatMember& member);
  void adjustSeatEndDate(const SeatMember& member);

  bool owner() const;
  const std::optional<CompanySubscription>& subscription() const { return subscription_; }
  const std::optional<nlohmann::json>& billingPolicy() const { return billingPolicy_; }
  bool initialLoading() const { return initialLoading_; }
  // A load runs (the first or a refresh).
  bool reloading() const { return reloading_; }
  bool loaded() const { return loaded_; }
  bool pageBusy() const { return pageBusy_; }
  bool savingGrace() const { return savingGrace_; }
  bool canSaveGrace() const { return loaded_ && !savingGrace_; }
  int graceDays() const { return graceDays_; }
  std::int64_t memberPage() const { return memberPage_; }
  std::int64_t memberPageSize() const { return memberPageSize_; }
  std::int64_t eventPage() const { return eventPage_; }
  std::int64_t eventPageSize() const { return eventPageSize_; }
  bool memberBusy(std::int64_t userId) const { return busyMembers_.contains(userId); }
  // A member's controls take input: a load succeeded and no action of theirs runs.
  bool memberControlsEnabled(const SeatMember& member) const;

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  struct Run;
  void step(const std::shared_ptr<Run>& run);
  void finish(const std::shared_ptr<Run>& run, std::optional<platform::Failure> failure);
  void chooseSeatGroup(const SeatMember& member,
                       std::function<void(std::optional<std::optional<std::int64_t>>)> done);
  void sendSeat(std::int64_t userId, bool assign, std::optional<std::int64_t> group);
  void sendWaiver(std::int64_t userId, std::string interval, std::string reason,
                  std::optional<std::int64_t> group);
  void sendAdjustment(std::int64_t userId, SeatAdjustmentEntry entry,
                      std::optional<std::string> provider);
  // After an action's request: the notice, the reload, then the member is free again.
  void settle(std::int64_t userId, platform::Result<nlohmann::json> answer,
              std::optional<std::string> notice, bool firstEventPage);
  void release(std::int64_t userId);
  bool usable(const SeatMember& member) const;
  // After a question: the session is the one that asked and the member has no action running.
  bool stillFree(std::int64_t userId, std::uint64_t asked) const;
  std::string say(const platform::Failure& failure) const;
  std::function<void()> guarded(std::function<void(SubscriptionSeatsState&)> then) const;

  core::SessionApi api_;
  account::BrowserServices browser_;
  common::LocaleState& locale_;
  ::texts::Language language_;
  Hooks hooks_;
  std::optional<CompanySubscription> subscription_;
  std::optional<nlohmann::json> billingPolicy_;
  bool initialLoading_ = true;
  bool reloading_ = false;
  bool loaded_ = false;
  bool pageBusy_ = false;
  bool savingGrace_ = false;
  int graceDays_ = kDefaultGraceDays;
  std::int64_t memberPage_ = 1;
  std::int64_t memberPageSize_ = 10;
  std::int64_t eventPage_ = 1;
  std::int64_t eventPageSize_ = 10;
  std::set<std::int64_t> busyMembers_;
  common::ChangeNotifier changed_;
  cards::CardLoad loads_;
  std::vector<std::function<void()>> waiting_;  // the callers of the loads in flight
  core::ApiCall grace_;
  std::map<std::int64_t, core::ApiCall> actions_;
  std::map<std::int64_t, std::unique_ptr<account::IdentityConfirmation>> proofs_;
  std::shared_ptr<SubscriptionSeatsState*> self_ = std::make_shared<SubscriptionSeatsState*>(this);
};

}  // namespace billing
