/*
 * Takes one credit note from a payment to the server. The steps run in a fixed order: start looks
 * up how the user can prove who they are and opens the dialog, send obtains the proof and posts
 * the entry, and end reports a failure and releases busy_. The same proof_ object serves the
 * lookup and the later proof, so it is kept as a member between the two.
 */
#include "billing/seats/credit_note_action.h"

#include <utility>

#include "billing/seats/seat_texts.h"
#include "common/json_fields.h"
#include "common/texts/app_localizations.h"
#include "common/texts/error_localizer.h"

namespace billing {

namespace t = seat_texts;
using nlohmann::json;

CreditNoteQuestion creditNoteQuestion(const json& payment, bool hasPassword) {
  // A payment without a status compares unequal to "VERIFIED", so seat actions are not offered for
  // it.
  return {.remaining = creditableRemainder(payment),
          .currency = common::textOrNone(payment, "asset").value_or(std::string()),
          .offerSeatActions = common::textOrNone(payment, "status") == "VERIFIED",
          .hasPassword = hasPassword};
}

CreditNoteAction::CreditNoteAction(core::SessionApi api, account::BrowserServices browser,
                                   common::LocaleState& locale, ::texts::Language language,
                                   Hooks hooks)
    : api_(std::move(api)),
      browser_(std::move(browser)),
      locale_(locale),
      language_(language),
      hooks_(std::move(hooks)) {}

void CreditNoteAction::start(const json& payment) {
  if (!api_.signedIn() || busy_ || !hooks_.askCreditNote) return;
  const auto reference = common::textForm(common::memberOrNull(payment, "invoice_reference"));
  // The reference becomes part of the request path, so a payment without one never reaches the
  // dialog.
  if (!reference || reference->empty()) return;
  proof_ = std::make_unique<account::IdentityConfirmation>(browser_, api_, locale_);
  // The payment is captured by value: the dialog's question is built in this callback, when the
  // caller's JSON may no longer exist.
  proof_->prepare([this, alive = lifetime_.watch(), payment,
                   reference = *reference](std::optional<std::string> provider) {
    if (alive.expired()) return;
    // No provider from the lookup means the proof is a password, hence the negation.
    hooks_.askCreditNote(creditNoteQuestion(payment, !provider),
                         [this, alive, reference, provider](std::optional<CreditNoteEntry> entry) {
                           // Everything is checked again because the dialog can stay open for
                           // long: the action may be gone, the user may have cancelled (no entry)
                           // or signed out, or another entry may be on its way.
                           if (alive.expired() || !entry || busy_ || !api_.signedIn()) return;
                           send(reference, std::move(*entry), provider);
                         });
  });
}

void CreditNoteAction::send(std::string reference, CreditNoteEntry entry,
                            std::optional<std::string> provider) {
  busy_ = true;
  if (hooks_.busyChanged) hooks_.busyChanged();
  // Taken out before the entry moves into the callback, since prove needs it as a separate
  // argument.
  auto password = std::move(entry.password);
  proof_->prove(
      std::move(provider), std::move(password),
      [this, alive = lifetime_.watch(), reference = std::move(reference), entry = std::move(entry)](
          std::expected<account::IdentityProof, account::BrowserFailure> proved) {
        if (alive.expired()) return;
        if (!proved) return end(proved.error().failure);
        nlohmann::ordered_json body;
        body["amount"] = entry.amount;
        body["reason"] = entry.reason;
        body["seat_action"] = entry.seatAction;
        // The key is left out altogether unless the entry carries days, which creditNoteEntry sets
        // only for SHORTEN.
        if (entry.seatDays) body["seat_days"] = *entry.seatDays;
        account::addProofTo(body, *proved);
        // This callback uses the action without a lifetime check of its own; it relies on the call
        // held in request_ being dropped together with the action.
        request_ =
            api_.post("/company/payments/" + core::encodePathSegment(reference) + "/credit-notes",
                      std::move(body), [this](platform::Result<json> answer) {
                        if (!answer) return end(answer.error());
                        if (hooks_.message)
                          hooks_.message(std::string(t::kCreditNoteIssued.form(language_)));
                        if (hooks_.reloadLedger) hooks_.reloadLedger();
                        end(std::nullopt);
                      });
      });
}

void CreditNoteAction::end(std::optional<platform::Failure> failure) {
  // A cancelled request shows no message, yet still clears busy_ below; otherwise start would
  // refuse every later attempt.
  if (failure && failure->kind != platform::Failure::Kind::Cancelled && hooks_.message)
    hooks_.message(::texts::localizeErrorMessage(::texts::localizationsFor(language_), *failure));
  busy_ = false;
  if (hooks_.busyChanged) hooks_.busyChanged();
}

}  // namespace billing
