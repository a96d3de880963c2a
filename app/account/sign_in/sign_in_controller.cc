/*
 * Carries a sign-in from the submitted form to the home screen, a two-factor page, a join question
 * or a message. submitLogin gets the device context, posts the request and hands the answer to
 * handleLoginResponse; a company join sends its own answer through that same method. Late
 * callbacks are dropped through two tokens: attempt_ for the password steps, lifetime_ for the
 * session start and the join. Each awaitKeyStore needs a matching keyStoreAnswered, or the keyring
 * notice stays up.
 */
#include "account/sign_in/sign_in_controller.h"

#include <fmt/format.h>

#include "account/sign_in/sign_in_texts.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/texts/error_localizer.h"
#include "core/session/remembered_session.h"

namespace account {
namespace {

// A key store that answers later than this is taken to wait on the desktop's keyring prompt.
constexpr std::chrono::milliseconds kKeyringWaitDelay{1500};

}  // namespace

SignInController::SignInController(Services services, Window window)
    : services_(std::move(services)), window_(std::move(window)) {}

// The observable holds the whole View, so this setter and the two after it copy the present value,
// change one flag and set it back; a fresh View would clear the other flags.
void SignInController::setRememberMe(bool rememberMe) {
  auto next = view_.value();
  next.rememberMe = rememberMe;
  view_.set(next);
}

void SignInController::setBusy(bool busy) {
  auto next = view_.value();
  next.busy = busy;
  view_.set(next);
}

void SignInController::setWaitingForKeyring(bool waiting) {
  if (view_.value().waitingForKeyring == waiting) return;
  auto next = view_.value();
  next.waitingForKeyring = waiting;
  view_.set(next);
}

void SignInController::awaitKeyStore(KeyStoreStep step) {
  keyStoreStep_ = step;
  if (!services_.clock) return;
  // A store that answers after 400 ms has its timer cancelled in keyStoreAnswered, and the notice
  // never appears.
  keyringTimer_ = services_.clock->after(kKeyringWaitDelay, [this] { setWaitingForKeyring(true); });
}

// Clearing the flag alone isn't enough: a timer still running would raise the notice after the
// store had answered.
void SignInController::keyStoreAnswered() {
  keyStoreStep_ = KeyStoreStep::None;
  keyringTimer_.cancel();
  setWaitingForKeyring(false);
}

void SignInController::cancelKeyringWait() {
  if (!view_.value().waitingForKeyring) return;
  const auto step = keyStoreStep_;
  if (step == KeyStoreStep::DeviceContext) {
    attempt_.reset();  // its late answers are dropped; nothing was sent
    keyStoreAnswered();
    // finish returns early once attempt_ is gone, so busy has to be cleared here or the form would
    // stay locked.
    setBusy(false);
  } else {
    // busy stays set on this path; the session start's callback still runs done, which ends the
    // attempt.
    setWaitingForKeyring(false);  // the session start ends as soon as the store gives up
  }
  // Comes last: on the device-context path the attempt is already released, so a failure caused by
  // this call finds its token expired in finish and shows no message.
  if (services_.cancelKeyStore) services_.cancelKeyStore();
}

std::optional<std::string> SignInController::prefillRememberedEmail() {
  if (!services_.session.fields().rememberMe || !services_.preferences) return std::nullopt;
  const auto stored = services_.preferences->get(core::session_keys::kUserEmail);
  if (!stored) return std::nullopt;
  auto email = common::trimmedTextOrNone(*stored);
  if (!email) return std::nullopt;
  // Reached only with a non-blank stored address, so the flag is never set without an e-mail to
  // prefill.
  setRememberMe(true);
  return email;
}

void SignInController::submitLogin(const std::string& typedEmail, const std::string& password) {
  // Keeps one attempt at a time: a second submit would replace attempt_, and the first one's
  // answer would be dropped.
  if (view_.value().busy) return;
  const std::string email(common::trimAscii(typedEmail));
  if (email.empty() || password.empty()) {
    show(std::string(texts().text(sign_in_texts::kPasswordEmpty)));
    return;
  }
  setBusy(true);
  attempt_ = std::make_shared<int>(0);
  std::weak_ptr<int> alive = attempt_;  // expires with the attempt or the controller
  // The single end of an attempt. It releases attempt_, which expires its own token, so a second
  // call does nothing. The release comes before busy is cleared, so a submit made in response to
  // that change keeps its new attempt_.
  auto finish = [this, alive](platform::Result<void> result) {
    if (alive.expired()) return;
    attempt_.reset();
    if (!result) {
      show(fmt::format("{}: {}", texts().text(sign_in_texts::kLoginFailed),
                       texts::localizeErrorMessage(texts(), result.error())));
    }
    setBusy(false);
  };
  awaitKeyStore(KeyStoreStep::DeviceContext);
  withDeviceContext(
      services_.deviceContext, alive,
      [this, alive, email, password, finish](const nlohmann::ordered_json& context) {
        // The notice ends before the request is sent, so a slow server isn't taken for a waiting
        // keyring.
        keyStoreAnswered();
        login_ =
            postLogin(services_.client, email, password, services_.locale.currentLocaleTag(),
                      context, [this, alive, email, finish](platform::Result<nlohmann::json> r) {
                        // handleLoginResponse has no check of its own, so a given-up attempt must
                        // be stopped here before it can start a session or open a page.
                        if (alive.expired()) return;
                        if (!r) {
                          finish(std::unexpected(std::move(r.error())));
                          return;
                        }
                        handleLoginResponse(*r, email, finish);
                      });
      },
      [this, finish](platform::Failure failure) {
        keyStoreAnswered();
        finish(std::unexpected(std::move(failure)));
      });
}

void SignInController::handleLoginResponse(const nlohmann::json& answer, const std::string& email,
                                           Done done) {
  const auto next = routeOf(answer);
  if (std::holds_alternative<route::SignedIn>(next)) {
    finishSignIn(answer, email, std::move(done));
    return;
  }
  // Read when the answer arrives, so a change of the flag during the request still counts.
  const bool remember = view_.value().rememberMe;
  if (const auto* setup = std::get_if<route::TotpSetup>(&next)) {
    if (window_.openTotpSetup)
      window_.openTotpSetup({email, setup->otpauthUri, setup->setupToken, false, remember});
  } else if (const auto* verify = std::get_if<route::TotpVerify>(&next)) {
    if (window_.openTotpVerify) window_.openTotpVerify({email, verify->challengeToken, remember});
  } else if (const auto* offer = std::get_if<route::JoinOffer>(&next)) {
    offerCompanyJoin(*offer, email, std::move(done));
    return;
  } else if (auto message = routeMessage(texts(), next)) {
    show(std::move(*message));
  }
  // A refusal the server explains in "detail" also ends as a success here: its message has been
  // shown, and passing a failure on would add a second one. The sign-in and join branches returned
  // earlier because they call done later.
  done({});
}

void SignInController::routeSignInAnswer(const nlohmann::json& answer, Done done) {
  handleLoginResponse(answer, common::memberText(answer, "email").value_or(""), std::move(done));
}

void SignInController::finishSignIn(const nlohmann::json& answer, const std::string& email,
                                    Done done) {
  auto signIn = signInOf(answer, email, view_.value().rememberMe);
  if (!signIn) {
    done(std::unexpected(std::move(signIn.error())));
    return;
  }
  // Runs only after signInOf succeeded, so an answer with an unusable token leaves the session's
  // tenant as it was.
  applySignInTenant(services_.session, answer);
  const auto tips = firstLoginTipsOf(answer);
  awaitKeyStore(KeyStoreStep::SessionStart);  // remembering the session writes to the key store
  services_.session.startSession(std::move(*signIn),
                                 [this, alive = lifetime_.watch(), tips, done = std::move(done)] {
                                   if (alive.expired()) return;
                                   keyStoreAnswered();
                                   if (window_.openHome) window_.openHome(tips);
                                   done({});
                                 });
}

void SignInController::offerCompanyJoin(const route::JoinOffer& offer, const std::string& email,
                                        Done done) {
  if (!window_.confirmCompanyJoin) {
    done({});
    return;
  }
  // The offer is a reference into a local of handleLoginResponse, so its token and the e-mail are
  // copied for the time the question is open. A password sign-in stays busy until the member
  // answers.
  window_.confirmCompanyJoin(
      offer.company, [this, alive = lifetime_.watch(), joinToken = offer.joinToken, email,
                      done = std::move(done)](bool join) mutable {
        if (alive.expired()) return;
        if (!join) {
          done({});
          return;
        }
        // A failure of the join or of its answer's step is shown here, without the prefix.
        joinCompany(joinToken, email, [this, alive, done](platform::Result<void> result) {
          if (alive.expired()) return;
          if (!result) show(texts::localizeErrorMessage(texts(), result.error()));
          // Success is reported even after a failed join; handing the failure on would make finish
          // show it again with the prefix.
          done({});
        });
      });
}

void SignInController::joinCompany(const std::string& joinToken, const std::string& email,
                                   Done done) {
  auto alive = lifetime_.watch();
  withDeviceContext(
      services_.deviceContext, alive,
      [this, alive, joinToken, email, done](const nlohmann::ordered_json& context) {
        join_ = joinExistingCompany(services_.client, joinToken, context,
                                    [this, alive, email, done](platform::Result<nlohmann::json> r) {
                                      if (alive.expired()) return;
                                      if (!r) {
                                        done(std::unexpected(std::move(r.error())));
                                        return;
                                      }
                                      // The join's answer is routed like a first answer, so it may
                                      // still ask for a two-factor step before a session starts.
                                      handleLoginResponse(*r, email, done);
                                    });
      },
      [done](platform::Failure failure) { done(std::unexpected(std::move(failure))); });
}

}  // namespace account
