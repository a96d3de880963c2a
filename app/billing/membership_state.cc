/*
 * Runs the membership page's traffic in two cycles. A load fetches offer and invoices side by
 * side, and finish applies them once both are in; a request (act, changeGroup or submit) sets
 * busy_, and on success holds it until the reload that follows has ended. Each step that changes
 * what shows notifies the observers afterwards. Every load is stamped with its run and session
 * generation, which is how finish tells a stale answer from the current one.
 */
#include "billing/membership_state.h"

#include <utility>

#include "account/area/account_area_requests.h"
#include "billing/membership_texts.h"
#include "billing/premium_records.h"
#include "common/json_fields.h"
#include "common/server_links.h"
#include "common/texts/app_localizations.h"
#include "common/texts/error_localizer.h"
#include "core/session/session_state.h"

namespace billing {

namespace t = membership_texts;
using nlohmann::json;

// The two answers of one load, as they come.
struct MembershipState::Pending {
  // Both stamps are taken when the load starts, for finish to compare with the values of the
  // moment.
  cards::CardLoad::Run run = 0;
  std::uint64_t generation = 0;
  // The outer optional tells whether the answer has come, the Result inside it whether the answer
  // is a success.
  std::optional<platform::Result<json>> offer;
  std::optional<platform::Result<std::vector<json>>> invoices;
};

MembershipState::MembershipState(core::SessionApi api, ::texts::Language language, Hooks hooks)
    : api_(std::move(api)), language_(language), hooks_(std::move(hooks)) {
  // Set before observing, so that a session notice within the same generation is not taken for a
  // new sign-in.
  generation_ = api_.session().generation();
  // Another sign-in or workspace: what showed was theirs, so it goes and the page loads anew.
  sessionChanges_ = api_.session().observe([this] {
    // The session also reports changes that keep the generation; those must not wipe the page or
    // the form.
    if (api_.session().generation() == generation_) return;
    generation_ = api_.session().generation();
    loads_.dropAll();
    request_ = {};
    offer_.reset();
    invoices_.clear();
    form_ = {};
    busy_ = false;
    // The waiting callers are dropped uncalled: they would end a request of the old session, and
    // busy_ is already down.
    waiting_.clear();
    status_ = {.loading = true, .errorText = std::nullopt};
    changed_.notify();
    // When signed out this does nothing, so loading stays true and the page keeps its progress.
    load();
  });
}

MembershipState::~MembershipState() = default;

std::string MembershipState::say(const platform::Failure& failure) const {
  return ::texts::localizeErrorMessage(::texts::localizationsFor(language_), failure);
}

void MembershipState::load(std::function<void()> ended) {
  // Returns before `ended` is stored, so a caller that must go on has to check for sign-out
  // itself, as reloadThenEnd does.
  if (!api_.signedIn()) return;
  status_.loading = true;
  changed_.notify();
  // Shared by both callbacks, since either answer may come first and the later one completes the
  // load.
  auto pending = std::make_shared<Pending>();
  pending->run = loads_.begin();
  pending->generation = api_.session().generation();
  // A load that overtakes another ends for both callers.
  if (ended) waiting_.push_back(std::move(ended));
  loads_.keep(
      account::fetchPremiumOffer(api_, form_.group, [this, pending](platform::Result<json> answer) {
        // A failed call fills its slot too; otherwise finish would wait for it forever.
        pending->offer =
            answer ? readPremiumOffer(std::move(*answer)) : std::unexpected(answer.error());
        finish(pending);
      }));
  core::ApiRequest invoices{.method = "GET", .path = kPremiumInvoicesPath};
  invoices.shape = core::BodyShape::Array;
  loads_.keep(api_.call(std::move(invoices), [this, pending](platform::Result<json> answer) {
    pending->invoices =
        answer ? readPremiumInvoices(std::move(*answer)) : std::unexpected(answer.error());
    finish(pending);
  }));
}

void MembershipState::finish(const std::shared_ptr<Pending>& pending) {
  // Called once per answer; the first call of a load stops here.
  if (!pending->offer || !pending->invoices) return;
  // Leaves status_ and waiting_ untouched, because they now belong to the newer load.
  if (!loads_.current(pending->run) || pending->generation != api_.session().generation()) return;
  auto& offer = *pending->offer;
  auto& invoices = *pending->invoices;
  if (!offer || !invoices) {
    // When both calls failed, the offer's failure is the one shown.
    const auto& failure = !offer ? offer.error() : invoices.error();
    // An answer for a session that is gone: the change of session loads anew.
    if (failure.kind == platform::Failure::Kind::Cancelled) return;
    // offer_ keeps its old value, but offer() gives null while an error text stands, so submit and
    // changeGroup refuse.
    status_.errorText = say(failure);
  } else {
    // Must come before the move below, which empties the answer's offer.
    takeLoadedOffer(form_, *offer);
    offer_ = std::move(*offer);
    invoices_ = std::move(*invoices);
    status_.errorText.reset();
    ++applied_;
  }
  status_.loading = false;
  changed_.notify();
  // The list is emptied before the calls, so a callback that starts another load adds to a fresh
  // list and not to the one being walked.
  for (auto& ended : std::exchange(waiting_, {})) ended();
}

// The old offer stays on show until the answers come; applying them then sets form_.group to the
// group the offer names.
void MembershipState::chooseGroup(std::int64_t id) {
  form_.group = id;
  load();
}

void MembershipState::chooseGateway(std::string gateway) {
  // The plan, destination and amount parts and the explanation all hang on the gateway, hence the
  // redraw.
  form_.gateway = std::move(gateway);
  changed_.notify();
}

void MembershipState::choosePlan(std::string plan) {
  form_.plan = std::move(plan);
  changed_.notify();
}

void MembershipState::chooseDestination(std::int64_t id) {
  // Holds until the next applied load, which goes back to the offer's first destination.
  form_.destination = id;
  changed_.notify();
}

void MembershipState::setTermsAccepted(bool accepted) {
  form_.termsAccepted = accepted;
  changed_.notify();
}

void MembershipState::fail(const platform::Failure& failure) {
  // A cancelled call is passed over in silence, but the request still ends. Nothing is reloaded,
  // so the form keeps its values for another try.
  if (failure.kind != platform::Failure::Kind::Cancelled && hooks_.message)
    hooks_.message(say(failure));
  endRequest();
}

void MembershipState::endRequest() {
  busy_ = false;
  changed_.notify();
}

void MembershipState::reloadThenEnd() {
  // busy_ stays up during the reload, so no second request starts from an offer the first one has
  // just outdated. The weak pointer covers a state destroyed before the load ends.
  load([alive = std::weak_ptr<MembershipState*>(self_)] {
    if (const auto state = alive.lock()) (*state)->endRequest();
  });
  // Signed out meanwhile: no load runs, so nothing else ends the request.
  if (!api_.signedIn()) endRequest();
}

void MembershipState::act(core::ApiRequest request, Notice noticeOf) {
  // Unlike submit, this does not wait for a running load.
  if (!api_.signedIn() || busy_) return;
  busy_ = true;
  changed_.notify();
  request_ = api_.call(std::move(request),
                       [this, noticeOf = std::move(noticeOf)](platform::Result<json> answer) {
                         if (!answer) return fail(answer.error());
                         if (noticeOf && hooks_.message)
                           if (const auto notice = noticeOf(*answer)) hooks_.message(*notice);
                         reloadThenEnd();
                       });
}

void MembershipState::changeGroup(GroupChangeWhen when) {
  const auto* shown = offer();
  if (!api_.signedIn() || !shown || busy_) return;
  busy_ = true;
  changed_.notify();
  core::ApiRequest request{.method = "POST", .path = kPremiumGroupChangePath};
  request.headers.emplace_back("X-App-Channel", "direct");
  request.body = premiumGroupChangeBody(*shown, when);
  std::optional<std::string> name;
  json date;
  // A cancelled move names no group and no date, so both stay empty for the notice.
  if (when != GroupChangeWhen::Cancel) {
    const auto& group = common::memberOrNull(*shown, "group_name");
    if (group.is_string()) name = shownValue(group);
    date = common::memberOrNull(*shown, "premium_expires_at");
  }
  // Built from the offer now on show and carried into the callback, because `shown` points into
  // offer_, which a load may replace meanwhile.
  auto notice = groupChangeNotice(when, name, date, api_.session().fields().timeZone, language_);
  request_ = api_.call(std::move(request),
                       [this, notice = std::move(notice)](platform::Result<json> answer) {
                         if (!answer) return fail(answer.error());
                         if (notice && hooks_.message) hooks_.message(*notice);
                         // Must precede the reload, since load reads form_.group at once.
                         form_.group.reset();
                         reloadThenEnd();
                       });
}

void MembershipState::submit() {
  const auto* shown = offer();
  // Also refuses during a load: after chooseGroup the offer on show may still be the previous
  // group's.
  if (!api_.signedIn() || !shown || busy_ || status_.loading) return;
  busy_ = true;
  changed_.notify();
  core::ApiRequest request{.method = "POST", .path = kPremiumInvoicesPath};
  request.headers.emplace_back("X-App-Channel", "direct");
  request.body = premiumInvoiceBody(*shown, form_);
  // Kept as a plain bool so that the callback need not touch `shown` again.
  const bool donation = isDonationFunding(shown);
  request_ = api_.call(std::move(request), [this, donation](platform::Result<json> answer) {
    if (!answer) return fail(answer.error());
    if (hooks_.message)
      hooks_.message(
          std::string((donation ? t::kContributionReady : t::kInvoiceRequested).form(language_)));
    // Runs on success only; after a failure the tick and the typed amount remain.
    clearAfterRequest(form_);
    // May run long after the answer, once the browser was asked, so it reaches the state through
    // the weak pointer.
    const auto reload = [alive = std::weak_ptr<MembershipState*>(self_)] {
      if (const auto state = alive.lock()) (*state)->reloadThenEnd();
    };
    const auto& address = common::memberOrNull(*answer, "payment_url");
    // A missing, non-string or refused address gives no page, and the request just goes on to the
    // reload.
    const auto page =
        address.is_string() ? common::openableServerLink(address.get<std::string>()) : std::nullopt;
    if (page && hooks_.openPayment)
      hooks_.openPayment(*page, [reload](bool) { reload(); });
    else
      reload();
  });
}

}  // namespace billing
