/*
 * Reads whether an authenticator protects the account and runs an enrolment as a chain of
 * callbacks: password dialog, set-up request, confirmation page, then a fresh read of the profile.
 * The state reaches the screen through the observable view, errors through the window's message.
 * The last profile read is kept in status_, because the enrolment takes the e-mail from it.
 */
#include "account/area/authenticator_controller.h"

#include <utility>

#include "account/area/account_area_requests.h"
#include "account/area/account_area_texts.h"
#include "common/json_fields.h"
#include "common/texts/error_localizer.h"

namespace account {

namespace t = area_texts;

// Checks the type before reading, since get<bool> throws on a non-boolean: 1, "true", null and a
// missing key all give false.
bool totpEnabledOf(const nlohmann::json& profile) {
  if (!profile.is_object()) return false;
  const auto found = profile.find("totp_enabled");
  return found != profile.end() && found->is_boolean() && found->get<bool>();
}

AuthenticatorController::AuthenticatorController(AccountAreaServices services, Window window)
    : services_(std::move(services)), window_(std::move(window)) {}

void AuthenticatorController::load() {
  if (!services_.api.signedIn()) return;
  load_ = fetchProfile(services_.api,
                       [this, alive = lifetime_.watch()](platform::Result<nlohmann::json> answer) {
                         if (alive.expired()) return;
                         // Starts from a copy of the current view, so a failed read ends loading
                         // but leaves enabled as it was.
                         auto view = view_.value();
                         view.loading = false;
                         if (answer) {
                           status_ = std::move(*answer);
                           view.enabled = totpEnabledOf(status_);
                         }
                         view_.set(view);
                         if (!answer) showError(answer.error());
                       });
}

void AuthenticatorController::configure() {
  if (!window_.askPassword) return;
  window_.askPassword([this, alive = lifetime_.watch()](std::optional<std::string> password) {
    // A closed dialog and an empty entry both end here with no request. The sign-in is checked
    // after the dialog, which may have stayed open for a while.
    if (alive.expired() || !password || password->empty()) return;
    if (!services_.api.signedIn()) return;
    setup_ = requestTotpSetup(
        services_.api, *password, [this, alive](platform::Result<nlohmann::json> answer) {
          if (alive.expired()) return;
          if (!answer) {
            showError(answer.error());
            return;
          }
          const auto uri =
              answer->is_object() ? common::memberOrNull(*answer, "otpauth_uri") : nlohmann::json();
          // A page with nothing to scan would leave the member stuck: say so instead.
          if (!uri.is_string() || uri.get<std::string>().empty()) {
            showError(platform::Failure::plain(
                std::string(services_.locale.localizations().text(t::kNoSetupAddress))));
            return;
          }
          // The e-mail is empty when no profile has been read yet or it holds no string there; the
          // enrolment goes on regardless.
          TotpSetupArgs args{.email = status_.is_object() && status_.contains("email") &&
                                              status_["email"].is_string()
                                          ? status_["email"].get<std::string>()
                                          : std::string(),
                             .otpauthUri = uri.get<std::string>(),
                             .setupToken = {},
                             .profileMode = true,
                             .rememberMe = false};
          if (!window_.openSetup) return;
          // Leaving the page unconfirmed changes nothing here. After a confirmation enabled
          // follows the profile read again, and is not set by hand.
          window_.openSetup(std::move(args), [this, alive](bool confirmed) {
            if (alive.expired() || !confirmed) return;
            load();
          });
        });
  });
}

void AuthenticatorController::showError(const platform::Failure& failure) const {
  if (!window_.showMessage) return;
  const auto& texts = services_.locale.localizations();
  window_.showMessage(std::string(texts.text(t::kError)) + ": " +
                      texts::localizeErrorMessage(texts, failure));
}

}  // namespace account
