/*
 * Runs account deletion and password change, with the checks that come before them. A deletion
 * passes through prove(), deleteAccount() and signOut() in that order, and is held weakly until
 * the proof arrives and strongly from the delete request on. A password change stays bound to its
 * object: its call is a member, and an answer after the object is gone is dropped. In both, the
 * busy flag of the view turns away a second submit while an attempt runs.
 */
#include "account/area/profiles_controller.h"

#include <utility>

#include "account/area/account_area_requests.h"
#include "account/area/account_area_texts.h"
#include "common/text_utilities.h"
#include "common/texts/error_localizer.h"

namespace account {

namespace t = area_texts;
using nlohmann::json;

// When signed out, `done` runs before this function returns. Otherwise `holder` must not be null;
// it receives the call, and since the callback does not capture it, the caller has to keep it
// until the answer.
void fetchLinkedIdentitiesOrNone(const core::SessionApi& api, std::shared_ptr<core::ApiCall> holder,
                                 std::function<void(std::optional<json>)> done) {
  if (!api.signedIn()) {
    done(std::nullopt);
    return;
  }
  *holder = fetchLinkedIdentities(api, [done = std::move(done)](platform::Result<json> answer) {
    done(answer ? std::optional<json>(std::move(*answer)) : std::nullopt);
  });
}

// Anything unclear counts as having a password: no answer, a missing or null member and the number
// 0 all give false.
bool lacksPassword(const std::optional<json>& identities) {
  if (!identities || !identities->is_object()) return false;
  const auto found = identities->find("has_password");
  return found != identities->end() && found->is_boolean() && !found->get<bool>();
}

const texts::TextRow* passwordChangeProblem(const std::string& current,
                                            const std::string& newPassword,
                                            const std::string& confirmation) {
  // Emptiness comes first, so an empty new password is not reported as too short. An empty
  // confirmation gets no check of its own and shows up as a mismatch.
  if (current.empty() || newPassword.empty()) return &t::kPasswordEmpty;
  // Counts code points and not bytes: seven two-byte letters fill 14 bytes and are still too
  // short.
  if (common::codePointCount(newPassword) < 8) return &t::kPasswordTooShort;
  if (confirmation != newPassword) return &t::kPasswordsDiffer;
  return nullptr;
}

// confirmation_ is built from the member services_, because the parameter has been moved from by
// then; services_ must stay declared before it.
AccountDeletion::AccountDeletion(AccountAreaServices services, BrowserServices browser,
                                 std::optional<std::string> provider, Window window)
    : services_(std::move(services)),
      provider_(std::move(provider)),
      window_(std::move(window)),
      confirmation_(std::move(browser), services_.api, services_.locale) {}

void AccountDeletion::setBusy(bool busy) {
  if (dialogOpen_) view_.set({.busy = busy});
}

void AccountDeletion::submit(std::string password) {
  if (view_.value().busy) return;
  if (!provider_ && password.empty()) {
    if (window_.showMessage) window_.showMessage(std::string(texts().text(t::kPasswordEmpty)));
    return;
  }
  setBusy(true);
  // A weak reference keeps the callback given to the member confirmation_ from owning the object
  // around it. The object must be owned by a shared_ptr, or lock() gives null and the proof leads
  // to nothing.
  std::weak_ptr<AccountDeletion> weak = weak_from_this();
  confirmation_.prove(
      provider_, std::move(password), [weak](std::expected<IdentityProof, BrowserFailure> proof) {
        auto self = weak.lock();
        if (!self) return;
        if (!proof) {
          self->failed(proof.error());
          return;
        }
        // One of the two is filled: a password proof leaves reauthToken none, a provider proof
        // leaves `typed` empty.
        std::string typed;
        std::optional<std::string> reauthToken;
        if (const auto* p = std::get_if<PasswordProof>(&*proof))
          typed = p->password;
        else
          reauthToken = std::get<ReauthTokenProof>(*proof).reauthToken;
        // Detached and holding the deletion: a closed dialog does not stop it.
        deleteAccount(
            self->services_.api, typed, reauthToken,
            [self](platform::Result<json> answer) {
              if (!answer) {
                self->failed({std::move(answer.error()), false});
                return;
              }
              // Runs whether or not the dialog is still open; dialogOpen_ decides only about the
              // move to the sign-in page. The server is not notified, as the account is already
              // deleted there.
              self->services_.session.signOut(
                  /*notifyServer=*/false, /*forget=*/true, [self] {
                    if (!self->dialogOpen_ || !self->window_.toSignIn) return;
                    self->window_.toSignIn(std::string(self->texts().text(t::kAccountDeleted)));
                  });
            })
            .detach();
      });
}

void AccountDeletion::failed(const BrowserFailure& failure) {
  if (!dialogOpen_) return;
  // A cancel shows nothing but still clears busy below, so the user can try again.
  if (!failure.cancelled() && window_.showMessage) {
    const auto localized = texts::localizeErrorMessage(texts(), failure.failure);
    window_.showMessage(
        failure.flowError ? localized : std::string(texts().text(t::kError)) + ": " + localized);
  }
  setBusy(false);
}

PasswordChange::PasswordChange(AccountAreaServices services, Window window)
    : services_(std::move(services)), window_(std::move(window)) {}

void PasswordChange::submit(const std::string& current, const std::string& newPassword,
                            const std::string& confirmation) {
  if (view_.value().busy) return;
  const auto& texts = services_.locale.localizations();
  auto show = [this](std::string text) {
    if (window_.showMessage) window_.showMessage(std::move(text));
  };
  if (const auto* problem = passwordChangeProblem(current, newPassword, confirmation)) {
    show(std::string(texts.text(*problem)));
    return;
  }
  view_.set({.busy = true});
  auto failed = [this, show](const platform::Failure& failure) {
    const auto& texts = services_.locale.localizations();
    show(std::string(texts.text(t::kError)) + ": " + texts::localizeErrorMessage(texts, failure));
    view_.set({.busy = false});
  };
  if (!services_.api.signedIn()) {
    failed(platform::Failure::plain(std::string(texts.text(reauth_texts::kNoTokenFound))));
    return;
  }
  call_ = changePassword(
      services_.api, current, newPassword,
      [this, alive = lifetime_.watch(), show, failed](platform::Result<json> answer) {
        if (alive.expired()) return;
        if (!answer) {
          failed(answer.error());
          return;
        }
        const auto& texts = services_.locale.localizations();
        json notice;
        if (answer->is_object()) {
          // "message_info" wins unless it is null: {"message_info": null, "message": "ok"} takes
          // "ok". With neither, or an answer that is no object, the notice stays null and the
          // standard success text is shown.
          if (answer->contains("message_info") && !(*answer)["message_info"].is_null())
            notice = (*answer)["message_info"];
          else if (answer->contains("message"))
            notice = (*answer)["message"];
        }
        texts::ErrorContext context;
        context.fallback = texts.text(t::kPasswordUpdated);
        auto text = notice.is_null() ? std::string(texts.text(t::kPasswordUpdated))
                                     : texts::localizeErrorMessage(texts, notice, context);
        view_.set({.busy = false});
        // show() uses window_ after this call, so closeDialog must not destroy this object before
        // it returns.
        if (window_.closeDialog) window_.closeDialog();
        show(std::move(text));
      });
}

}  // namespace account
