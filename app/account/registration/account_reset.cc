/*
 * Drives a two-stage password reset over one submit action. View::codeSent selects the stage:
 * while false, submit asks for a code; after that it sends code and password together. An answer
 * to the first stage sets codeSent and starts the countdown that holds back resend, and an answer
 * to the second closes the page. Callbacks test the lifetime token before they touch the
 * controller.
 */
#include "account/registration/account_reset.h"

#include "account/registration/new_password_rules.h"
#include "account/sign_in/sign_in_texts.h"
#include "common/text_utilities.h"
#include "common/texts/error_localizer.h"

namespace account {
namespace t = account_reset_texts;

core::ApiCall requestAccountReset(const core::ApiClient& client, const std::string& email,
                                  core::ApiClient::JsonDone done) {
  nlohmann::ordered_json body = nlohmann::ordered_json::object();
  body["email"] = email;
  return client.call({.method = "POST", .path = "/request-account-reset", .body = std::move(body)},
                     std::move(done));
}

core::ApiCall resetAccountAccess(const core::ApiClient& client, const std::string& email,
                                 const std::string& code, const std::string& newPassword,
                                 core::ApiClient::JsonDone done) {
  nlohmann::ordered_json body = nlohmann::ordered_json::object();
  body["email"] = email;
  body["code"] = code;
  body["new_password"] = newPassword;
  return client.call({.method = "POST", .path = "/reset-account-access", .body = std::move(body)},
                     std::move(done));
}

AccountResetController::AccountResetController(Services services, Window window)
    : services_(std::move(services)), window_(std::move(window)) {}

// The change is made on a copy, so the observable receives several changed fields as one new
// value.
void AccountResetController::update(const std::function<void(View&)>& change) {
  auto next = view_.value();
  change(next);
  view_.set(next);
}

bool AccountResetController::canResend() const {
  const auto& v = view_.value();
  return !v.resending && !v.busy && v.cooldown == 0;
}

void AccountResetController::submit(const std::string& typedEmail, const std::string& password,
                                    const std::string& confirmation) {
  // This snapshot fixes the stage for the checks, the request and the handling of its answer.
  const auto view = view_.value();
  if (view.busy) return;
  const std::string email = common::trimText(typedEmail);
  if (email.empty()) return show(std::string(texts().text(t::kEmailRequired)));
  if (view.codeSent) {
    // Code points are counted, not bytes. An empty code and "12345" (5) both end here with
    // kCodeRequired.
    if (common::codePointCount(code_) != 6)
      return show(std::string(texts().text(t::kCodeRequired)));
    if (password.empty()) return show(std::string(texts().text(sign_in_texts::kPasswordEmpty)));
    // The first star opens the optional, the second follows the pointer to the text row.
    if (const auto problem = newPasswordProblem(password, confirmation))
      return show(std::string(texts().text(**problem)));
  }
  update([](View& v) { v.busy = true; });
  auto alive = lifetime_.watch();
  auto answered = [this, alive, codeSent = view.codeSent](platform::Result<nlohmann::json> r) {
    if (alive.expired()) return;
    if (!r) {
      show(texts::localizeErrorMessage(texts(), r.error()));
      update([](View& v) { v.busy = false; });
      return;
    }
    if (codeSent) {
      show(std::string(texts().text(t::kResetDone)));
      update([](View& v) { v.busy = false; });
      // Closing comes last: nothing of the controller is used after it.
      if (window_.close) window_.close();
      return;
    }
    update([](View& v) {
      v.codeSent = true;
      v.busy = false;
    });
    startResendCooldown();
    show(std::string(texts().text(t::kCodeSent)));
  };
  call_ = view.codeSent
              ? resetAccountAccess(services_.client, email, code_, password, std::move(answered))
              : requestAccountReset(services_.client, email, std::move(answered));
}

void AccountResetController::resend(const std::string& typedEmail) {
  if (!canResend()) return;
  // Resending has its own flag and its own call member, so it neither sets busy nor replaces the
  // call held by submit.
  update([](View& v) { v.resending = true; });
  resendCall_ =
      requestAccountReset(services_.client, common::trimText(typedEmail),
                          [this, alive = lifetime_.watch()](platform::Result<nlohmann::json> r) {
                            if (alive.expired()) return;
                            if (r) {
                              startResendCooldown();
                              show(std::string(texts().text(t::kCodeResent)));
                            } else {
                              show(texts::localizeErrorMessage(texts(), r.error()));
                            }
                            // Cleared on success and failure alike. On success the cooldown is
                            // already 60 by now, so canResend stays false without a gap.
                            update([](View& v) { v.resending = false; });
                          });
}

void AccountResetController::startResendCooldown() {
  // A countdown still running is stopped first, or two timers would lower the same field.
  cooldownTimer_.cancel();
  update([](View& v) { v.cooldown = kCooldownSeconds; });
  cooldownTimer_ = services_.clock.every(std::chrono::seconds(1), [this] {
    // Counts 60, 59 and so on to 0, reached on the 60th tick; the timer then cancels itself.
    update([](View& v) { v.cooldown = std::max(0, v.cooldown - 1); });
    if (view_.value().cooldown == 0) cooldownTimer_.cancel();
  });
}

}  // namespace account
