/*
 * Moves the registration page through its steps and sends its requests, with View as the single
 * state that the page observes. The join path runs sendJoinCode, then verifyJoinCode, which stores
 * the join token and picks Existing or Details; joinWithExistingAccount or submitRegistration then
 * uses that token. Both of these fetch the device context first and post afterwards, with busy set
 * across the two stages. Every request path clears busy on failure too, so the member can try
 * again.
 */
#include "account/registration/registration_controller.h"

#include <fmt/format.h>

#include "account/registration/new_password_rules.h"
#include "account/registration/registration_requests.h"
#include "account/registration/registration_texts.h"
#include "account/sign_in/sign_in_answer.h"
#include "account/sign_in/sign_in_texts.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/texts/error_localizer.h"

namespace account {
namespace t = registration_texts;

// A missing name and a blank one take the same path: "  " trims to "" and gives the plain heading.
std::string welcomeBackHeading(const texts::AppLocalizations& texts,
                               const std::optional<std::string>& accountName) {
  const std::string name = accountName ? common::trimText(*accountName) : "";
  if (name.empty()) return std::string(texts.text(t::kWelcomeBack));
  const texts::TextParam params[] = {{"name", name}};
  return texts::fillPlaceholders(texts.text(t::kWelcomeBackName), params);
}

RegistrationController::RegistrationController(Services services, Window window)
    : services_(std::move(services)), window_(std::move(window)) {}

void RegistrationController::update(const std::function<void(View&)>& change) {
  auto next = view_.value();
  change(next);
  view_.set(std::move(next));
}

// An empty zone is ignored, which leaves the current value in place, "UTC" at the start. Once
// pickZone has set zoneChosen, a late device answer no longer changes the zone.
void RegistrationController::deviceZoneArrived(std::string zone) {
  if (view_.value().zoneChosen || zone.empty()) return;
  update([&](View& v) { v.timeZone = std::move(zone); });
}

void RegistrationController::pickZone(std::string zone) {
  if (view_.value().busy) return;
  update([&](View& v) {
    v.timeZone = std::move(zone);
    v.zoneChosen = true;
  });
}

void RegistrationController::sendJoinCode(const std::string& typedEmail) {
  if (view_.value().busy) return;
  const std::string email = common::trimText(typedEmail);
  // Looking for an "@" is the whole check made here. "ann" and an empty field are refused without
  // a request, "ann@example" goes to the server.
  if (email.find('@') == std::string::npos) {
    show(std::string(texts().text(t::kInvalidEmail)), true);
    return;
  }
  update([](View& v) { v.busy = true; });
  call_ = postCompanyJoinStart(
      services_.client, email, services_.locale.currentLocaleTag(),
      [this, alive = lifetime_.watch(), email](platform::Result<nlohmann::json> answer) {
        if (alive.expired()) return;
        if (!answer) {
          show(texts::localizeErrorMessage(texts(), answer.error()), true);
        } else {
          const texts::TextParam params[] = {{"email", email}};
          // The step moves on only after a successful answer. After a failure the page stays where
          // it was, be that the e-mail step or a repeated request from the code step.
          update([](View& v) { v.step = Step::Code; });
          show(texts::fillPlaceholders(texts().text(t::kCodeSent), params), true);
        }
        update([](View& v) { v.busy = false; });
      });
}

void RegistrationController::verifyJoinCode(const std::string& email, const std::string& code) {
  if (view_.value().busy) return;
  update([](View& v) { v.busy = true; });
  call_ = postCompanyJoinVerify(
      services_.client, common::trimText(email), common::trimText(code),
      [this, alive = lifetime_.watch()](platform::Result<nlohmann::json> answer) {
        if (alive.expired()) return;
        if (!answer) {
          show(texts::localizeErrorMessage(texts(), answer.error()), true);
          update([](View& v) { v.busy = false; });
          return;
        }
        // An answer without "existing" counts as a new account and leads to Details.
        const bool isExisting = common::flagOr(*answer, "existing", false);
        // Token, names, step and busy change in one update, so an observer never sees the new step
        // with the names of an earlier check. A missing "company" becomes empty text, while a
        // missing "name" stays none and leads to the heading without a name.
        update([&](View& v) {
          v.joinToken = common::memberText(*answer, "join_token");
          v.companyName = common::displayText(common::memberText(*answer, "company").value_or(""));
          v.accountName = common::memberText(*answer, "name").transform(common::displayText);
          v.step = isExisting ? Step::Existing : Step::Details;
          v.busy = false;
        });
      });
}

void RegistrationController::useAnotherEmail() {
  if (view_.value().busy) return;
  // The code field belongs to the page, not to View, so it has to be cleared through the window.
  if (window_.clearCode) window_.clearCode();
  update([](View& v) { v.step = Step::Email; });
}

void RegistrationController::joinWithExistingAccount(const std::string& typedEmail) {
  const auto view = view_.value();
  // Without a join token this returns silently; verifyJoinCode has to have stored one first.
  if (view.busy || !view.joinToken) return;
  const std::string email = common::trimText(typedEmail);
  update([](View& v) { v.busy = true; });
  auto alive = lifetime_.watch();
  // Shared by both stages, the device context and the join request, so either failure shows its
  // message and releases busy.
  auto failed = [this, alive](const platform::Failure& failure) {
    if (alive.expired()) return;
    show(texts::localizeErrorMessage(texts(), failure), true);
    update([](View& v) { v.busy = false; });
  };
  withDeviceContext(
      services_.deviceContext, alive,
      [this, alive, email, failed, token = *view.joinToken](const nlohmann::ordered_json& context) {
        call_ = joinExistingCompany(
            services_.client, token, context,
            [this, alive, email, failed](platform::Result<nlohmann::json> answer) {
              if (alive.expired()) return;
              if (!answer) return failed(answer.error());
              // Setting a text key on a JSON array or number throws, so an answer that is no
              // object is replaced by an empty one. The typed address then goes in as "email",
              // over any value the server sent under that key.
              nlohmann::json result = answer->is_object() ? *answer : nlohmann::json::object();
              result["email"] = email;
              update([](View& v) { v.busy = false; });
              close(std::move(result));
            });
      },
      failed);
}

void RegistrationController::submitRegistration(const std::string& typedEmail,
                                                const std::string& typedName,
                                                const std::string& password,
                                                const std::string& confirmation) {
  // The checks run from here in a fixed order and stop at the first problem: a wholly blank form
  // reports the name only. The password is not trimmed, so three blanks pass the empty test and
  // fail later as too short.
  if (view_.value().busy) return;
  const std::string email = common::trimText(typedEmail);
  const std::string name = common::trimText(typedName);
  if (name.empty()) return show(std::string(texts().text(t::kNameRequired)));
  if (email.empty() || password.empty() || confirmation.empty())
    return show(std::string(texts().text(sign_in_texts::kPasswordEmpty)));
  if (const auto problem = newPasswordProblem(password, confirmation))
    return show(std::string(texts().text(**problem)));
  // Zone and join token are copied from this snapshot into the account, so a change to View while
  // the device context is being fetched does not reach the request.
  const auto view = view_.value();
  update([](View& v) { v.busy = true; });
  auto alive = lifetime_.watch();
  auto failed = [this, alive](const platform::Failure& failure) {
    if (alive.expired()) return;
    show(fmt::format("{}: {}", texts().text(t::kFailed),
                     texts::localizeErrorMessage(texts(), failure)));
    update([](View& v) { v.busy = false; });
  };
  // The values are matched to the members of NewAccount by position. Five of the six are plain
  // strings, so a swapped pair would still compile.
  NewAccount account{view.joinToken, email,         name,
                     password,       view.timeZone, services_.locale.currentLocaleTag()};
  withDeviceContext(
      services_.deviceContext, alive,
      [this, alive, failed, account = std::move(account)](const nlohmann::ordered_json& context) {
        call_ = postRegister(
            services_.client, account, context,
            [this, alive, failed](platform::Result<nlohmann::json> answer) {
              if (alive.expired()) return;
              if (!answer) return failed(answer.error());
              update([](View& v) { v.busy = false; });
              // A successful call is not yet a new account: the answer must hold "id". Otherwise
              // its "detail" is shown, or null is passed on when there is none, with kFailed as
              // the further text. On an answer that is no object, contains gives false and find
              // gives end, so this branch handles that as well.
              if (!answer->contains("id")) {
                const auto detail = answer->find("detail");
                show(detailMessageText(texts(),
                                       detail == answer->end() ? nlohmann::json() : *detail,
                                       texts().text(t::kFailed)));
                return;
              }
              const bool isPending = common::flagOr(*answer, "approval_pending", false);
              show(std::string(texts().text(isPending ? t::kPendingApproval : t::kCanSignIn)));
              // Closes without a sign-in answer, since registering does not sign the member in
              // here.
              close(std::nullopt);
            });
      },
      failed);
}

// An account awaiting approval gives the sign-in page nothing to route, so the page closes with
// none. Any other answer is passed on whole.
void RegistrationController::handleProviderSignUp(const nlohmann::json& answer) {
  if (common::flagOr(answer, "approval_pending", false)) {
    show(std::string(texts().text(t::kPendingApproval)));
    close(std::nullopt);
    return;
  }
  close(answer);
}

}  // namespace account
