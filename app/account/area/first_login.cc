/*
 * Builds the first-login tips, steps through the dialog's pages, and checks and accepts the
 * agreement with the server. AgreementCheck::run comes first: its decision says whether acceptance
 * is required, and the company answer it keeps selects the request that accept sends later. The
 * dialog controller knows nothing of those requests; it calls its accept action and waits for the
 * outcome. Page, tick, busy flag and error live in one observable view, replaced as a whole at
 * each change.
 */
#include "account/area/first_login.h"

#include <utility>

#include "account/area/account_area_requests.h"
#include "account/area/account_area_texts.h"
#include "common/debug_log.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/texts/error_localizer.h"

namespace account {

namespace t = area_texts;
using nlohmann::json;

std::vector<FirstLoginTip> firstLoginTips(const texts::AppLocalizations& texts,
                                          const std::optional<std::string>& supportEmail) {
  std::optional<std::string> supportLine;
  // Trimming only serves the blank test; the address goes into the line as it was given.
  if (supportEmail && !common::trimText(*supportEmail).empty())
    supportLine = fillPlaceholders(texts.text(t::kSupportEmailLine),
                                   std::array{texts::TextParam("email", *supportEmail)});
  return {
      {TipIcon::Security, &t::kTipSecurityTitle, &t::kTipSecurityBody, std::nullopt,
       &t::kTipSecurityAction, TipAction::SetUpAuthenticator},
      {TipIcon::Coin, &t::kTipCoinsTitle, &t::kTipCoinsBody, std::nullopt, &t::kTipCoinsAction,
       TipAction::ConfigureMyCoins},
      {TipIcon::SupportAgent, &t::kTipContactTitle, &t::kTipContactBody, std::move(supportLine),
       &t::kTipContactAction, TipAction::ContactUs},
  };
}

std::string_view agreementLocaleCode(texts::Language language) {
  return texts::languageTag(language);
}

FirstLoginDialogController::FirstLoginDialogController(const texts::AppLocalizations& texts,
                                                       bool agreementRequired, Actions actions)
    : texts_(texts), agreementRequired_(agreementRequired), actions_(std::move(actions)) {}

// With an agreement, pages 0 to 3 give none, 0, 1 and 2; without one, pages 0 to 2 are the tips
// themselves. showsBack and onLastTip build on this index, so they need no case for the agreement
// page.
std::optional<int> FirstLoginDialogController::tipIndex() const {
  const int page = view_.value().page;
  if (!agreementRequired_) return page;
  if (page == 0) return std::nullopt;
  return page - 1;
}

void FirstLoginDialogController::setAgreed(bool agreed) {
  auto view = view_.value();
  if (view.busy) return;
  view.agreed = agreed;
  view_.set(view);
}

bool FirstLoginDialogController::next() {
  // The agreement page is left through agree alone, so false there means that nothing moved.
  if (onAgreementPage() || onLastTip()) return false;
  auto view = view_.value();
  ++view.page;
  view_.set(view);
  return true;
}

void FirstLoginDialogController::back() {
  // The agreement page is never reached again once accepted.
  if (!showsBack()) return;
  auto view = view_.value();
  --view.page;
  view_.set(view);
}

void FirstLoginDialogController::agree() {
  const auto& shown = view_.value();
  if (!onAgreementPage() || !shown.agreed || shown.busy) return;
  // Built whole: GCC 12 takes a copied, just-reset optional for maybe uninitialised.
  view_.set(View{.page = shown.page, .agreed = true, .busy = true, .error = std::nullopt});
  // Success moves to page 1, the first tip. Failure keeps the page and the tick, so the member can
  // press again at once; the old error was cleared before sending.
  auto finished = [this, alive = lifetime_.watch()](platform::Result<void> accepted) {
    if (alive.expired()) return;
    auto view = view_.value();
    view.busy = false;
    if (accepted) {
      view.page = 1;
    } else {
      common::logDebug("Agreement acceptance failed: " + accepted.error().message);
      view.error = std::string(texts_.text(t::kError)) + ": " +
                   texts::localizeErrorMessage(texts_, accepted.error());
    }
    view_.set(view);
  };
  // Without an accept action the empty result counts as success, and the dialog moves on before
  // agree returns.
  if (actions_.accept)
    actions_.accept(std::move(finished));
  else
    finished({});
}

AgreementCheck::AgreementCheck(AccountAreaServices services) : services_(std::move(services)) {}

void AgreementCheck::run(std::function<void(AgreementDecision)> done) {
  if (!services_.api.signedIn()) {
    done({});
    return;
  }
  // The workspace kind is captured when asking, so the answer is read by the rules of the request
  // that was sent, even if the session changes meanwhile.
  auto answered = [this, alive = lifetime_.watch(), done = std::move(done),
                   company = services_.session.fields().tenantType ==
                             "COMPANY"](platform::Result<json> answer) {
    if (alive.expired()) return;
    AgreementDecision decision;
    if (!answer) {
      common::logDebug("Unable to check agreement status: " + answer.error().message);
      done(decision);
      return;
    }
    const char* flag = company ? "required" : "agreement_required";
    // find gives end() for an answer that is not an object, so such an answer counts as not
    // required, as does a flag that is not a boolean.
    const auto found = answer->find(flag);
    decision.required = found != answer->end() && found->is_boolean() && found->get<bool>();
    if (company) {
      companyAgreement_ = *answer;
      // A body that is not a string is passed on as its JSON text: the object {"a":1} arrives as
      // those seven characters. A missing or null body leaves companyBody unset.
      if (const auto body = answer->find("body"); body != answer->end() && !body->is_null())
        decision.companyBody = body->is_string() ? body->get<std::string>() : body->dump();
    }
    done(std::move(decision));
  };
  if (services_.session.fields().tenantType == "COMPANY") {
    check_ = fetchCompanyAgreement(
        services_.api,
        std::string(agreementLocaleCode(services_.locale.localizations().language())),
        std::move(answered));
  } else {
    check_ = fetchAgreementStatus(services_.api, std::move(answered));
  }
}

void AgreementCheck::accept(std::function<void(platform::Result<void>)> done) {
  if (!services_.api.signedIn()) {
    done({});
    return;
  }
  auto answered = [alive = lifetime_.watch(),
                   done = std::move(done)](platform::Result<json> answer) {
    if (alive.expired()) return;
    if (!answer)
      done(std::unexpected(std::move(answer.error())));
    else
      done({});
  };
  // The choice rests on the answer kept by run, so a company's check must have been answered
  // before this point.
  if (companyAgreement_) {
    const auto& version = companyAgreement_->is_object()
                              ? common::memberOrNull(*companyAgreement_, "version")
                              : json();
    // The version is sent as text: the string "3" and the number 3 both give 3, while null or a
    // missing member gives an empty string.
    const std::string versionText = version.is_string() ? version.get<std::string>()
                                                        : (version.is_null() ? "" : version.dump());
    accept_ = acceptCompanyAgreement(services_.api, versionText, std::move(answered));
  } else {
    accept_ = acceptUserAgreement(services_.api, std::move(answered));
  }
}

}  // namespace account
