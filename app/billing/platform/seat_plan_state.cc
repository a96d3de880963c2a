/*
 * Runs the seat page and its payment dialog over session calls. A load fills the plan or the error
 * text, a members call hands its list to a callback, and a payment's bill goes into the plan
 * before the dialog that asked hears the outcome. Page loads and the other calls have separate
 * holders, so a change of session generation drops the loads and leaves the rest to end with their
 * own answers. Page and dialog reach each other through weak handles, so either may go first.
 */
#include "billing/platform/seat_plan_state.h"

#include <utility>

#include "billing/platform/seat_plan_texts.h"
#include "common/json_fields.h"
#include "common/texts/app_localizations.h"
#include "common/texts/error_localizer.h"
#include "core/session/session_state.h"

namespace billing::seat_plan {

using nlohmann::json;
namespace t = seat_plan_texts;

namespace {
bool cancelled(const ::platform::Failure& failure) {
  return failure.kind == ::platform::Failure::Kind::Cancelled;
}
}  // namespace

// Nothing is requested here. loading_ starts true, so the page shows progress until load() is
// called and answered.
SeatPlanState::SeatPlanState(core::SessionApi api, ::texts::Language language, Hooks hooks)
    : api_(std::move(api)), language_(language), hooks_(std::move(hooks)) {
  generation_ = api_.session().generation();
  // Another sign-in or workspace: what showed was theirs, so it goes and the page loads anew.
  sessionChanges_ = api_.session().observe([this] {
    if (api_.session().generation() == generation_) return;
    generation_ = api_.session().generation();
    // The members and payment calls in flight end as cancelled, so a dialog's busy flag ends.
    loads_.dropAll();
    // load() refuses to start while this is set, so without the reset a load dropped halfway would
    // block the one below.
    running_ = false;
    plan_.reset();
    errorText_.reset();
    loading_ = true;
    // Observers must hear of the emptied page here: if the new session is signed out, load()
    // returns without notifying and the progress simply stays.
    changed_.notify();
    load();
  });
}

SeatPlanState::~SeatPlanState() = default;

std::string SeatPlanState::zone() const { return api_.session().fields().timeZone; }

std::string SeatPlanState::say(const ::platform::Failure& failure) const {
  return ::texts::localizeErrorMessage(::texts::localizationsFor(language_), failure);
}

void SeatPlanState::load() {
  if (!api_.signedIn() || running_) return;
  const auto run = loads_.begin();
  running_ = true;
  loading_ = true;
  errorText_.reset();
  changed_.notify();
  loads_.keep(api_.get(kSeatPlanPath, {}, [this, run](::platform::Result<json> answer) {
    // This check comes before running_ is cleared, so a late answer cannot end the newer load that
    // now owns the flag.
    if (!loads_.current(run)) return;
    running_ = false;
    if (!answer && cancelled(answer.error())) return;  // the change of session loads anew
    // A failed call and an unusable body end in the same error text. An earlier plan_ is kept on
    // failure, but plan() hides it while errorText_ is set.
    auto plan = answer ? readSeatPlan(std::move(*answer)) : std::unexpected(answer.error());
    if (plan)
      plan_ = std::move(*plan);
    else
      errorText_ = say(plan.error());
    loading_ = false;
    changed_.notify();
  }));
}

void SeatPlanState::showMembers(std::string month, MembersShown show) {
  if (!api_.signedIn()) return;
  requests_.keep(api_.get(kPayingMembersPath, {{"month", month}},
                          [this, month, show = std::move(show)](::platform::Result<json> answer) {
                            auto members = answer ? readPayingMembers(*answer)
                                                  : std::unexpected(answer.error());
                            if (!members) {
                              if (!cancelled(members.error())) message(say(members.error()));
                              return;
                            }
                            if (show) show(month, std::move(*members));
                          }));
}

// Only the bill changes, so orders and seat counts stay as loaded. The key is added when the plan
// had none.
void SeatPlanState::replacePlatformBilling(json billing) {
  if (!plan_) return;
  (*plan_)["platform_billing"] = std::move(billing);
  changed_.notify();
}

void SeatPlanState::pay(core::ApiRequest request, PaymentDone done) {
  requests_.keep(api_.call(
      std::move(request), [this, done = std::move(done)](::platform::Result<json> answer) {
        auto billing =
            answer ? readPlatformBilling(std::move(*answer)) : std::unexpected(answer.error());
        // The bill is copied, not moved, because done still receives the whole result.
        if (billing) replacePlatformBilling(*billing);
        if (done) done(std::move(billing));
      }));
}

// The member order matters: reference_ is read from the stored invoice_, since the parameter has
// been moved from, and chosen_ needs destinations_ filled. Language and zone are copied so that
// view() works without the page.
PaymentState::PaymentState(SeatPlanState& page, json invoice, const json& billing, Hooks hooks)
    : page_(page.handle()),
      language_(page.language()),
      zone_(page.zone()),
      invoice_(std::move(invoice)),
      reference_(invoiceReference(invoice_)),
      destinations_(paymentDestinations(billing)),
      chosen_(initialDestination(destinations_, invoice_)),
      hooks_(std::move(hooks)) {}

PaymentState::~PaymentState() = default;

// An unknown id leaves the choice alone: with destinations 3 and 5, choose(9) changes nothing.
void PaymentState::choose(std::int64_t destination) {
  if (busy_) return;
  for (const auto& known : destinations_)
    if (known.id == destination) chosen_ = destination;
  changed_.notify();
}

void PaymentState::setHash(std::string hash) {
  hash_ = std::move(hash);
  changed_.notify();
}

bool PaymentState::canSubmit() const {
  // Only a hash in the shown field counts: one typed for an earlier quote stays unsent.
  return !busy_ && view().sendLine.has_value() && hashReady(hash_);
}

PaymentView PaymentState::view() const {
  auto shown = paymentView(invoice_, zone_, language_);
  // Without a network to pay on the dialog says only that: no quote and no hash field.
  if (destinations_.empty()) {
    shown.sendLine.reset();
    shown.address.clear();
    shown.validLine.clear();
  }
  return shown;
}

void PaymentState::requestQuote() {
  // canAsk() also guarantees that chosen_ holds a value, which the body below dereferences.
  if (!canAsk()) return;
  core::ApiRequest request{.method = "POST", .path = quotePath(reference_)};
  request.body = nlohmann::ordered_json{{"destination_id", *chosen_}};
  run(std::move(request), /*closeAfter=*/false);
}

void PaymentState::submit() {
  if (!canSubmit()) return;
  core::ApiRequest request{.method = "POST", .path = transactionPath(reference_)};
  request.body = nlohmann::ordered_json{{"transaction_hash", trimmedHash(hash_)}};
  run(std::move(request), /*closeAfter=*/true);
}

void PaymentState::run(core::ApiRequest request, bool closeAfter) {
  const auto page = page_.lock();
  if (!page || !(*page)->signedIn() || busy_) return;
  // Set before the call goes out, so a second press meanwhile is refused.
  busy_ = true;
  changed_.notify();
  (*page)->pay(std::move(request), [alive = std::weak_ptr<PaymentState*>(self_),
                                    closeAfter](::platform::Result<json> billing) {
    const auto held = alive.lock();
    if (!held) return;  // closed meanwhile: the page has the answer already
    auto& self = **held;
    self.busy_ = false;
    if (!billing) {
      if (!cancelled(billing.error()) && self.hooks_.message)
        self.hooks_.message(::texts::localizeErrorMessage(::texts::localizationsFor(self.language_),
                                                          billing.error()));
      self.changed_.notify();
      return;
    }
    // A bill without invoices gives no iterations, and without a match the dialog keeps the
    // invoice it had.
    for (const auto& invoice : common::memberOrNull(*billing, "invoices"))
      if (invoiceReference(invoice) == self.reference_) {
        self.invoice_ = invoice;
        break;
      }
    self.changed_.notify();
    if (closeAfter) {
      // Closing ends the dialog and this state with it: what follows is copied first.
      auto message = self.hooks_.message;
      auto close = self.hooks_.close;
      const auto notice = std::string(t::kPaymentSent.form(self.language_));
      if (close) close();
      if (message) message(notice);
    }
  });
}

}  // namespace billing::seat_plan
