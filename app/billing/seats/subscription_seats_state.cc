/*
 * Runs the seats page's requests and keeps what they bring back. A load walks through its requests
 * in step, gathers the answers in a shared Run and hands them to finish, which applies them and
 * then calls everyone waiting. Member actions pass from their questions to a send method, then
 * through settle, which reloads, and release, which frees the member. Three guards tie this
 * together: the load number drops answers of overtaken loads, the session generation drops answers
 * meant for another session, and the set of busy members stops a second action on the same one.
 */
#include "billing/seats/subscription_seats_state.h"

#include <algorithm>
#include <utility>

#include "billing/seats/seat_texts.h"
#include "common/json_fields.h"
#include "common/texts/app_localizations.h"
#include "common/texts/error_localizer.h"
#include "company/company_roles.h"
#include "core/session/session_state.h"

namespace billing {

namespace t = seat_texts;
using nlohmann::json;

namespace {

constexpr char kSubscriptionPath[] = "/company/subscription";
// A load reads this path and saveGracePeriod writes to it.
constexpr char kGracePath[] = "/company/subscription/grace-policy";

// Assigning and removing a seat share this path and differ by method: user 42 gives
// "/company/subscription/seats/42" for both PUT and DELETE.
std::string seatPath(std::int64_t userId) {
  return "/company/subscription/seats/" + std::to_string(userId);
}

}  // namespace

core::ApiCall fetchBillingPolicy(const core::SessionApi& api, core::ApiClient::JsonDone done) {
  return api.call({.method = "GET", .path = "/company/billing-policy"}, std::move(done));
}

// An interval is offered when its price is not null, whatever the price's value, so a price of 0
// still counts as offered.
std::vector<std::string> offeredIntervals(const json& policy) {
  std::vector<std::string> offered;
  if (!common::memberOrNull(policy, "monthly_price").is_null()) offered.emplace_back("MONTHLY");
  if (!common::memberOrNull(policy, "yearly_price").is_null()) offered.emplace_back("YEARLY");
  return offered;
}

// The policy's own interval wins only if it is among those offered. With both prices and "YEARLY"
// named the result is "YEARLY"; with a yearly price alone and "MONTHLY" named it falls back to
// "YEARLY"; with no price there is none.
std::optional<std::string> firstInterval(const json& policy) {
  const auto offered = offeredIntervals(policy);
  if (offered.empty()) return std::nullopt;
  const auto named = common::textForm(common::memberOrNull(policy, "billing_interval"));
  if (named && std::ranges::find(offered, *named) != offered.end()) return named;
  return offered.front();
}

// One load's three answers, asked for one after the other.
struct SubscriptionSeatsState::Run {
  // The number tells whether a newer load has begun, the generation whether the session has
  // changed since this one started. Both are needed, as either can happen without the other.
  cards::CardLoad::Run number = 0;
  std::uint64_t generation = 0;
  // Read once when the load starts, so that step and finish agree on whether a policy belongs to
  // this run even if the role changes in between.
  bool owner = false;
  std::optional<json> subscription;
  std::optional<json> grace;
  std::optional<json> policy;
};

SubscriptionSeatsState::SubscriptionSeatsState(core::SessionApi api,
                                               account::BrowserServices browser,
                                               common::LocaleState& locale,
                                               ::texts::Language language, Hooks hooks)
    : api_(std::move(api)),
      browser_(std::move(browser)),
      locale_(locale),
      language_(language),
      hooks_(std::move(hooks)) {}

SubscriptionSeatsState::~SubscriptionSeatsState() = default;

bool SubscriptionSeatsState::owner() const { return company::isCompanyOwner(api_.session()); }

std::string SubscriptionSeatsState::say(const platform::Failure& failure) const {
  return ::texts::localizeErrorMessage(::texts::localizationsFor(language_), failure);
}

// The state holds the one lasting reference to self_, so the weak pointer expires with it and a
// late callback does nothing. Locking keeps the token alive, not the state itself.
std::function<void()> SubscriptionSeatsState::guarded(
    std::function<void(SubscriptionSeatsState&)> then) const {
  return [alive = std::weak_ptr<SubscriptionSeatsState*>(self_), then = std::move(then)] {
    if (const auto state = alive.lock()) then(**state);
  };
}

void SubscriptionSeatsState::load(std::function<void()> ended) {
  // Returns without keeping or calling `ended`. A caller that relies on it to clear a flag has to
  // check the session first, as changeListPage and settle do.
  if (!api_.signedIn()) return;
  auto run = std::make_shared<Run>();
  run->number = loads_.begin();
  reloading_ = true;
  run->generation = api_.session().generation();
  run->owner = owner();
  // Callers wait in one list for all loads, not in their own run. If a page change's load is
  // overtaken by a reload after a seat action, the second load's finish calls both.
  if (ended) waiting_.push_back(std::move(ended));
  step(run);
}

// Each answer fills a slot and calls step again, which picks the first slot still empty; the
// filled slots are the only record of progress. The callback holds the run, which keeps the slot
// it refers to alive until the answer comes.
void SubscriptionSeatsState::step(const std::shared_ptr<Run>& run) {
  auto next = [this, run](std::optional<json>& slot) {
    return [this, run, &slot](platform::Result<json> answer) {
      if (!loads_.current(run->number)) return;  // the newer load ends what waits
      // Asked for a session that is gone: nothing applies, but the load ends, so a page change
      // in flight leaves its controls usable.
      if (run->generation != api_.session().generation())
        return finish(run, core::sessionChangedFailure());
      if (!answer) return finish(run, answer.error());
      slot = std::move(*answer);
      step(run);
    };
  };
  if (!run->subscription) {
    core::ApiRequest request{.method = "GET", .path = kSubscriptionPath};
    // The page numbers are read here, not stored in the run. The first step runs inside load, so a
    // new page or size has to be set before load is called.
    request.repeatedQuery = {{"member_page", std::to_string(memberPage_)},
                             {"member_page_size", std::to_string(memberPageSize_)},
                             {"event_page", std::to_string(eventPage_)},
                             {"event_page_size", std::to_string(eventPageSize_)}};
    loads_.keep(api_.call(std::move(request), next(run->subscription)));
  } else if (!run->grace) {
    loads_.keep(api_.call({.method = "GET", .path = kGracePath}, next(run->grace)));
  } else if (run->owner && !run->policy) {
    loads_.keep(fetchBillingPolicy(api_, next(run->policy)));
  } else {
    finish(run, std::nullopt);
  }
}

void SubscriptionSeatsState::finish(const std::shared_ptr<Run>& run,
                                    std::optional<platform::Failure> failure) {
  if (failure) {
    // A call dropped for a session that is gone says nothing.
    if (failure->kind != platform::Failure::Kind::Cancelled && hooks_.message)
      hooks_.message(say(*failure));
  } else {
    // Reached only from the last branch of step, so the subscription and grace answers are both
    // present and can be dereferenced.
    subscription_ = readCompanySubscription(*run->subscription);
    // Anyone but the owner ends with no policy, even if an earlier load had kept one, and
    // grantComplimentaryPremium then stops at its first check.
    billingPolicy_ = run->owner ? std::move(run->policy) : std::nullopt;
    graceDays_ = readGraceDays(*run->grace).value_or(kDefaultGraceDays);
    loaded_ = true;
  }
  initialLoading_ = false;
  reloading_ = false;
  changed_.notify();
  // The list is emptied before the callbacks run, so one that starts another load joins a fresh
  // list instead of changing the one being walked. They run after a failure too, which is what
  // frees page controls and busy members then.
  for (auto& ended : std::exchange(waiting_, {})) ended();
}

void SubscriptionSeatsState::changeListPage(PageChange change, std::int64_t value) {
  if (pageBusy_ || !api_.signedIn()) return;
  const bool size = change == PageChange::MemberPageSize || change == PageChange::EventPageSize;
  // Sizes are checked against the offered list, page numbers against 1 to the largest 32-bit
  // signed value. A page past the last one is not caught here.
  if (size ? !isSeatPageSize(value) : value < 1 || value > std::numeric_limits<std::int32_t>::max())
    return;
  switch (change) {
    case PageChange::MemberPage:
      memberPage_ = value;
      break;
    case PageChange::MemberPageSize:
      memberPageSize_ = value;
      // A page number means other rows under another size: page 3 holds rows 21 to 30 at size 10
      // but 101 to 150 at size 50. The list therefore starts again from page 1.
      memberPage_ = 1;
      break;
    case PageChange::EventPage:
      eventPage_ = value;
      break;
    case PageChange::EventPageSize:
      eventPageSize_ = value;
      eventPage_ = 1;
      break;
  }
  pageBusy_ = true;
  changed_.notify();
  load(guarded([](SubscriptionSeatsState& state) {
    state.pageBusy_ = false;
    state.changed_.notify();
  }));
}

void SubscriptionSeatsState::chooseGraceDays(int days) {
  graceDays_ = std::clamp(days, 0, kMaxGraceDays);
  changed_.notify();
}

void SubscriptionSeatsState::saveGracePeriod() {
  if (!api_.signedIn() || !canSaveGrace()) return;
  savingGrace_ = true;
  changed_.notify();
  nlohmann::ordered_json body;
  body["grace_period_days"] = graceDays_;
  // The callback uses `this` directly because the call is kept in grace_ and is dropped together
  // with the state.
  grace_ = api_.put(kGracePath, std::move(body), [this](platform::Result<json> answer) {
    savingGrace_ = false;
    if (!answer) {
      // A save dropped for a session that is gone says nothing.
      if (answer.error().kind != platform::Failure::Kind::Cancelled && hooks_.message)
        hooks_.message(say(answer.error()));
    } else {
      // An answer without readable days leaves the days just sent in place, whereas a load would
      // fall back to the default.
      if (const auto days = readGraceDays(*answer)) graceDays_ = *days;
      if (hooks_.message) hooks_.message(std::string(t::kPolicyUpdated.form(language_)));
    }
    changed_.notify();
  });
}

bool SubscriptionSeatsState::usable(const SeatMember& member) const {
  return api_.signedIn() && loaded_ && member.userId && !busyMembers_.contains(*member.userId);
}

// The member is not marked busy while a question is open, so another action may have started
// meanwhile. Checking again lets the first one sent win, and a later answer is dropped.
bool SubscriptionSeatsState::stillFree(std::int64_t userId, std::uint64_t asked) const {
  // An answer given after a sign-out or workspace change belongs to the session that asked.
  return api_.signedIn() && api_.session().generation() == asked && !busyMembers_.contains(userId);
}

// Leaves out the session check that usable makes; the actions make it themselves when they start.
bool SubscriptionSeatsState::memberControlsEnabled(const SeatMember& member) const {
  return loaded_ && member.userId && !busyMembers_.contains(*member.userId);
}

// The two optionals mean different things. An empty outer one says the question was dismissed and
// the action must stop; a filled outer one with nothing inside says to go on without a group. One
// group with id 5 gives 5 at once.
void SubscriptionSeatsState::chooseSeatGroup(
    const SeatMember& member,
    std::function<void(std::optional<std::optional<std::int64_t>>)> done) {
  // The conditional yields a temporary copy of the list that lives until this function returns, so
  // a hook that shows its dialog later must take its own copy of the groups.
  const auto& groups = subscription_ ? subscription_->groups : std::vector<SeatGroup>{};
  if (groups.empty()) return done(std::optional<std::int64_t>());
  if (groups.size() == 1) return done(std::optional<std::int64_t>(groups.front().id));
  if (!hooks_.chooseGroup) return done(std::nullopt);
  hooks_.chooseGroup(groups, member.groupId,
                     [done = std::move(done)](std::optional<std::int64_t> chosen) {
                       if (chosen)
                         done(std::optional<std::int64_t>(*chosen));
                       else
                         done(std::nullopt);
                     });
}

void SubscriptionSeatsState::toggleMemberSeat(const SeatMember& member, bool assign) {
  if (!usable(member)) return;
  // The id is copied out because a load finishing while the question is open replaces the records
  // the member may come from.
  const auto userId = *member.userId;
  if (!assign) return sendSeat(userId, false, std::nullopt);
  auto alive = std::weak_ptr<SubscriptionSeatsState*>(self_);
  const auto asked = api_.session().generation();
  chooseSeatGroup(member,
                  [alive, userId, asked](std::optional<std::optional<std::int64_t>> outcome) {
                    const auto state = alive.lock();
                    if (!state || !outcome) return;
                    auto& self = **state;
                    if (!self.stillFree(userId, asked)) return;
                    self.sendSeat(userId, true, *outcome);
                  });
}

void SubscriptionSeatsState::sendSeat(std::int64_t userId, bool assign,
                                      std::optional<std::int64_t> group) {
  // Marked before the request goes out, so a second press fails in usable and cannot replace the
  // call still running in actions_.
  busyMembers_.insert(userId);
  changed_.notify();
  core::ApiRequest request{.method = assign ? "PUT" : "DELETE", .path = seatPath(userId)};
  if (assign && group) request.repeatedQuery = {{"group_id", std::to_string(*group)}};
  actions_[userId] = api_.call(std::move(request), [this, userId](platform::Result<json> answer) {
    settle(userId, std::move(answer), std::nullopt, true);
  });
}

void SubscriptionSeatsState::grantComplimentaryPremium(const SeatMember& member) {
  if (!usable(member) || !billingPolicy_) return;
  const auto interval = firstInterval(*billingPolicy_);
  if (!interval) return;
  ComplimentaryQuestion question{
      .email = member.email, .intervals = offeredIntervals(*billingPolicy_), .interval = *interval};
  const auto userId = *member.userId;
  auto alive = std::weak_ptr<SubscriptionSeatsState*>(self_);
  const auto asked = api_.session().generation();
  chooseSeatGroup(member, [alive, userId, asked, question = std::move(question)](
                              std::optional<std::optional<std::int64_t>> group) {
    const auto state = alive.lock();
    if (!state || !group || !(*state)->hooks_.askComplimentary) return;
    (*state)->hooks_.askComplimentary(question, [alive, userId, asked, question, group = *group](
                                                    std::optional<ComplimentaryAnswer> answer) {
      const auto state = alive.lock();
      if (!state || !answer) return;
      auto& self = **state;
      // The text is cut to the maximum first and trimmed afterwards, and the minimum is measured
      // on the result, so surrounding spaces do not count towards it.
      const auto reason = trimmedText(firstCharacters(answer->reason, kSeatReasonMaxChars));
      // Compared with the intervals the dialog was given, not with the current policy, which a
      // reload may have replaced since.
      const bool offered =
          std::ranges::find(question.intervals, answer->interval) != question.intervals.end();
      if (!offered || characterCount(reason) < kSeatReasonMinChars) return;
      if (!self.stillFree(userId, asked)) return;
      self.sendWaiver(userId, answer->interval, reason, group);
    });
  });
}

void SubscriptionSeatsState::sendWaiver(std::int64_t userId, std::string interval,
                                        std::string reason, std::optional<std::int64_t> group) {
  busyMembers_.insert(userId);
  changed_.notify();
  nlohmann::ordered_json body;
  body["user_id"] = userId;
  body["billing_interval"] = std::move(interval);
  body["reason"] = std::move(reason);
  // The field is left out altogether when there is no group, just as sendSeat leaves out its query
  // value.
  if (group) body["group_id"] = *group;
  actions_[userId] = api_.post(
      "/company/premium-waivers", std::move(body), [this, userId](platform::Result<json> answer) {
        settle(userId, std::move(answer), std::string(t::kComplimentaryGranted.form(language_)),
               true);
      });
}

void SubscriptionSeatsState::adjustSeatEndDate(const SeatMember& member) {
  if (!usable(member)) return;
  const auto userId = *member.userId;
  auto& proof = proofs_[userId];
  // Each start makes a new confirmation and drops the member's previous one. It is stored before
  // prepare is called, so it outlives this function while the answer is pending.
  proof = std::make_unique<account::IdentityConfirmation>(browser_, api_, locale_);
  auto alive = std::weak_ptr<SubscriptionSeatsState*>(self_);
  const auto asked = api_.session().generation();
  proof->prepare([alive, userId, asked](std::optional<std::string> provider) {
    const auto state = alive.lock();
    if (!state || !(*state)->hooks_.askEndDate) return;
    (*state)->hooks_.askEndDate(
        !provider, [alive, userId, asked, provider](std::optional<SeatAdjustmentEntry> entry) {
          const auto state = alive.lock();
          if (!state || !entry) return;
          auto& self = **state;
          if (!self.stillFree(userId, asked)) return;
          self.sendAdjustment(userId, std::move(*entry), provider);
        });
  });
}

void SubscriptionSeatsState::sendAdjustment(std::int64_t userId, SeatAdjustmentEntry entry,
                                            std::optional<std::string> provider) {
  busyMembers_.insert(userId);
  changed_.notify();
  auto& proof = proofs_[userId];
  if (!proof) proof = std::make_unique<account::IdentityConfirmation>(browser_, api_, locale_);
  const int days = entry.days;
  auto reason = std::move(entry.reason);
  // Proving comes before the request because its result goes into the body. The member stays busy
  // throughout, although actions_ receives a call only once the proof has succeeded.
  proof->prove(std::move(provider), std::move(entry.password),
               [this, userId, days, reason = std::move(reason)](
                   std::expected<account::IdentityProof, account::BrowserFailure> proved) {
                 if (!proved) {
                   // A failed proof takes the same way out as a failed request, so the member is
                   // freed and a cancelled one gives no message.
                   settle(userId, std::unexpected(proved.error().failure), std::nullopt, false);
                   return;
                 }
                 nlohmann::ordered_json body;
                 body["days"] = days;
                 body["reason"] = reason;
                 account::addProofTo(body, *proved);
                 actions_[userId] =
                     api_.post("/company/members/" + std::to_string(userId) + "/seat-adjustment",
                               std::move(body), [this, userId](platform::Result<json> answer) {
                                 settle(userId, std::move(answer),
                                        std::string(t::kEndDateUpdated.form(language_)), false);
                               });
               });
}

// The common end of member actions. A failure frees the member at once without a reload; a success
// keeps the member busy until the reload ends, so the controls do not reopen over the old record.
void SubscriptionSeatsState::settle(std::int64_t userId, platform::Result<json> answer,
                                    std::optional<std::string> notice, bool firstEventPage) {
  if (!answer) {
    if (answer.error().kind != platform::Failure::Kind::Cancelled && hooks_.message)
      hooks_.message(say(answer.error()));
    return release(userId);
  }
  if (notice && hooks_.message) hooks_.message(*notice);
  // Set before the load so that its request already asks for the first history page. Seat changes
  // and grants do this; an end-date change leaves the history where it was.
  if (firstEventPage) eventPage_ = 1;
  // Without a session load would return and drop its callback, and the member would stay busy, so
  // the release is done here.
  if (!api_.signedIn()) return release(userId);
  load(guarded([userId](SubscriptionSeatsState& state) { state.release(userId); }));
}

void SubscriptionSeatsState::release(std::int64_t userId) {
  // The finished call and proof stay until the member's next action replaces them: this runs
  // inside their own callbacks.
  busyMembers_.erase(userId);
  changed_.notify();
}

}  // namespace billing
