/*
 * Runs the two code pages of a two-step sign-in: checking a code and confirming a new set-up. A
 * submit gets its callbacks from TotpSubmit::begin, which marks the page busy, and then sends its
 * request, for a sign-in after the device facts are gathered. An answer with an access_token goes
 * to completeTotpSignIn, which starts the session before the window opens the home screen. The
 * page stays busy across these steps, so a path that ends on the page must free the form, and late
 * callbacks run behind a lifetime check.
 */
#include "account/sign_in/two_factor_controller.h"

#include <fmt/format.h>

#include "account/sign_in/two_factor_requests.h"
#include "account/sign_in/two_factor_texts.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/texts/error_localizer.h"

namespace account {
namespace t = two_factor_texts;
namespace {

// Limits on what an answer can put on the page: further codes are dropped and longer ones cut,
// without an error.
constexpr size_t kMaxRecoveryCodes = 64;
constexpr size_t kMaxRecoveryCodeLength = 128;

std::string verificationFailedText(const texts::AppLocalizations& texts,
                                   const platform::Failure& failure) {
  return fmt::format("{}: {}", texts.text(t::kVerificationFailed),
                     texts::localizeErrorMessage(texts, failure));
}

}  // namespace

// The start of a submit on either code page: busy until it ends; a failure is said as
// "Verification failed: ..." and frees the form; an answer goes on to `next` with that failure
// step. Nothing runs once the page is gone.
struct TotpSubmit {
  using Failed = std::function<void(const platform::Failure&)>;
  using Answered = std::function<void(platform::Result<nlohmann::json>)>;
  struct Ends {
    Failed failed;
    Answered answered;
  };

  template <typename Page, typename Next>
  static Ends begin(Page& page, Next next) {
    page.setBusy(true);
    auto alive = page.lifetime_.watch();
    Failed failed = [&page, alive](const platform::Failure& failure) {
      if (alive.expired()) return;
      page.show(verificationFailedText(page.texts(), failure));
      page.setBusy(false);
    };
    // Takes its own copy of failed, so that failed can still be moved out in the return below.
    // next gets it too, for steps that fail after the answer.
    Answered answered = [alive, failed,
                         next = std::move(next)](platform::Result<nlohmann::json> answer) {
      if (alive.expired()) return;
      if (!answer) {
        failed(answer.error());
        return;
      }
      next(*answer, failed);
    };
    return {std::move(failed), std::move(answered)};
  }
};

void completeTotpSignIn(core::SessionState& session, const nlohmann::json& answer,
                        const std::string& email, bool rememberMe,
                        std::function<void(platform::Result<FirstLoginTipsArgs>)> done) {
  // An answer that cannot be read ends here, before the tenant or the session is touched.
  auto signIn = signInOf(answer, email, rememberMe);
  if (!signIn) {
    done(std::unexpected(std::move(signIn.error())));
    return;
  }
  applySignInTenant(session, answer);
  // The tips are read now, because answer is a reference and may be gone once the session has
  // started.
  session.startSession(std::move(*signIn),
                       [tips = firstLoginTipsOf(answer), done = std::move(done)] { done(tips); });
}

std::vector<std::string> recoveryCodesOf(const nlohmann::json& answer) {
  std::vector<std::string> codes;
  if (!answer.is_object()) return codes;
  const auto found = answer.find("recovery_codes");
  if (found == answer.end() || !found->is_array()) return codes;
  for (const auto& code : *found) {
    if (codes.size() == kMaxRecoveryCodes) break;
    // dump would put quotes round a string, so strings are taken as they are; the number 12345678
    // becomes the text "12345678".
    std::string text = code.is_string() ? code.get<std::string>() : code.dump();
    if (text.size() > kMaxRecoveryCodeLength) text.resize(kMaxRecoveryCodeLength);
    codes.push_back(std::move(text));
  }
  return codes;
}

// ---- verify ----

TotpVerifyController::TotpVerifyController(TwoFactorServices services, TotpChallenge challenge,
                                           Window window)
    : services_(std::move(services)),
      challenge_(std::move(challenge)),
      window_(std::move(window)) {}

void TotpVerifyController::setBusy(bool busy) {
  auto next = view_.value();
  next.busy = busy;
  view_.set(next);
}

void TotpVerifyController::toggleMode() {
  // The mode decides which code a submit reads, so it stays fixed while one is running.
  if (view_.value().busy) return;
  code_.clear();
  if (window_.clearInputs) window_.clearInputs();
  auto next = view_.value();
  next.recoveryMode = !next.recoveryMode;
  view_.set(next);
}

void TotpVerifyController::submit(const std::string& recoveryText) {
  // A recovery code is tidied first: " ab12 " is sent as "AB12". An empty code ends the submit
  // without a message.
  const std::string code =
      view_.value().recoveryMode ? common::upperCaseText(common::trimText(recoveryText)) : code_;
  if (view_.value().busy || code.empty()) return;
  auto alive = lifetime_.watch();
  auto ends = TotpSubmit::begin(*this, [this, alive](const nlohmann::json& answer,
                                                     const TotpSubmit::Failed& failed) {
    // A reply without access_token counts as a refusal although the request itself succeeded; its
    // detail is shown, or else the general text.
    if (!answer.is_object() || !answer.contains("access_token")) {
      show(detailMessageText(
          texts(), answer.is_object() ? common::memberOrNull(answer, "detail") : nlohmann::json(),
          texts().text(t::kVerificationFailed)));
      setBusy(false);
      return;
    }
    completeTotpSignIn(services_.session, answer, challenge_.email, challenge_.rememberMe,
                       [this, alive, failed](platform::Result<FirstLoginTipsArgs> tips) {
                         if (alive.expired()) return;
                         if (!tips) {
                           failed(tips.error());
                           return;
                         }
                         setBusy(false);
                         if (window_.openHome) window_.openHome(*tips);
                       });
  });
  // The code is captured as a copy, so a change to the field while the facts are gathered does not
  // alter what is sent.
  withDeviceContext(
      services_.deviceContext, alive,
      [this, code, answered = ends.answered](const nlohmann::ordered_json& context) {
        call_ = verifyTotp(services_.client, challenge_.email, code, challenge_.challengeToken,
                           context, answered);
      },
      ends.failed);
}

// ---- set-up confirmation ----

TotpSetupController::TotpSetupController(TwoFactorServices services, TotpSetupArgs args,
                                         Window window)
    : services_(std::move(services)), args_(std::move(args)), window_(std::move(window)) {}

// Builds the view from the flag alone, whereas the verify page copies its view to keep the mode.
void TotpSetupController::setBusy(bool busy) { view_.set({busy}); }

void TotpSetupController::submit() {
  // Tested before busy, so five characters bring the message even during a running submit.
  if (common::codePointCount(code_) != 6) {
    show(std::string(texts().text(t::kEnterCode)));
    return;
  }
  if (view_.value().busy) return;
  auto alive = lifetime_.watch();
  auto ends = TotpSubmit::begin(*this, [this](const nlohmann::json& answer, const auto&) {
    // answered looks up members, so a reply that is no object becomes an empty one and ends in the
    // general failure text.
    answered(answer.is_object() ? answer : nlohmann::json::object());
  });
  // In profile mode the request goes through the running session and takes neither set-up token
  // nor device facts.
  if (args_.profileMode) {
    call_ = confirmProfileTotp(core::SessionApi(services_.session, services_.client), code_,
                               ends.answered);
    return;
  }
  withDeviceContext(
      services_.deviceContext, alive,
      [this, done = ends.answered, code = code_](const nlohmann::ordered_json& context) {
        call_ = confirmTotpSetup(services_.client, code, args_.setupToken, context, done);
      },
      ends.failed);
}

void TotpSetupController::afterRecoveryCodes(const nlohmann::json& answer,
                                             std::function<void()> then) {
  auto codes = recoveryCodesOf(answer);
  // Without codes, or without a window to show them, the next step runs at once; otherwise it
  // waits for the window's callback and is dropped if the page is gone.
  if (codes.empty() || !window_.showRecoveryCodes) {
    then();
    return;
  }
  window_.showRecoveryCodes(std::move(codes), [alive = lifetime_.watch(), then = std::move(then)] {
    if (!alive.expired()) then();
  });
}

void TotpSetupController::answered(const nlohmann::json& answer) {
  auto alive = lifetime_.watch();
  if (answer.contains("access_token")) {
    // The codes are shown before the session starts: the home screen would replace them.
    afterRecoveryCodes(answer, [this, alive, answer] {
      completeTotpSignIn(services_.session, answer, args_.email, args_.rememberMe,
                         [this, alive](platform::Result<FirstLoginTipsArgs> tips) {
                           if (alive.expired()) return;
                           setBusy(false);
                           if (!tips) {
                             show(verificationFailedText(texts(), tips.error()));
                             return;
                           }
                           if (window_.openHome) window_.openHome(*tips);
                         });
    });
    return;
  }
  const auto message = answer.find("message");
  // Outside profile mode a message without an access_token is no success and falls through to the
  // failure text.
  if (args_.profileMode && message != answer.end() && !message->is_null()) {
    afterRecoveryCodes(answer, [this] {
      setBusy(false);
      if (window_.closeConfirmed) window_.closeConfirmed();
    });
    return;
  }
  show(detailMessageText(texts(), common::memberOrNull(answer, "detail"),
                         texts().text(t::kVerificationFailed)));
  setBusy(false);
}

}  // namespace account
