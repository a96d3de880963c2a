/*
 * Loads and saves the profile record and copies each applied answer into the session. load() and
 * save() take the same path: mark the view, require a signed-in session, send through the shared
 * call_, then either update session and view or clear the mark and show an error. The name comes
 * in as an argument of save(), while the chosen time zone waits in the view until a save sends it.
 */
#include "account/area/my_profile_controller.h"

#include <utility>

#include "account/area/account_area_requests.h"
#include "account/area/account_area_texts.h"
#include "account/sign_in/reauthentication.h"
#include "common/json_fields.h"
#include "common/texts/error_localizer.h"

namespace account {

namespace t = area_texts;
using nlohmann::json;

namespace {

std::optional<std::string> textMember(const json& object, const char* key) {
  return common::textOrNone(object, key);
}
bool trueMember(const json& object, const char* key) { return common::flagOr(object, key, false); }
// "name" in its text form (any value), none when missing or null.
std::optional<std::string> nameOf(const json& object) {
  return common::memberText(object, "name").transform(common::displayText);
}

}  // namespace

std::string normalizedProfileName(std::string_view text) {
  // No result from the normalizer becomes an empty name, which save() refuses.
  return common::normalizeWhitespace(json(std::string(text))).value_or("");
}

MyProfileController::MyProfileController(AccountAreaServices services, Window window)
    : services_(std::move(services)), window_(std::move(window)) {}

void MyProfileController::showError(const platform::Failure& failure) const {
  if (!window_.showMessage) return;
  const auto& texts = services_.locale.localizations();
  window_.showMessage(std::string(texts.text(t::kError)) + ": " +
                      texts::localizeErrorMessage(texts, failure));
}

// Fills in what the answer lacks: e-mail and zone from the fallbacks, the three flags with false,
// and the name with JSON null, which stays distinct from an empty text.
void MyProfileController::applyToSession(const json& answer, std::string fallbackEmail,
                                         std::string fallbackZone) {
  const auto name = nameOf(answer);
  services_.session.applyProfile(
      {.email = textMember(answer, "email").value_or(std::move(fallbackEmail)),
       .name = name ? json(*name) : json(),
       .isAdmin = trueMember(answer, "is_admin"),
       .isSubadmin = trueMember(answer, "is_subadmin"),
       .isActive = trueMember(answer, "is_active"),
       .timeZone = textMember(answer, "timezone").value_or(std::move(fallbackZone))});
}

void MyProfileController::load() {
  auto view = view_.value();
  view.loading = true;
  view_.set(view);
  // Holds this without a lifetime watch, so it may run only directly from load() or after the
  // callback's own check.
  auto failed = [this](const platform::Failure& failure) {
    auto view = view_.value();
    view.loading = false;
    view_.set(view);
    showError(failure);
  };
  if (!services_.api.signedIn()) {
    failed(platform::Failure::plain(
        std::string(services_.locale.localizations().text(reauth_texts::kNoTokenFound))));
    return;
  }
  call_ = fetchProfile(services_.api,
                       [this, alive = lifetime_.watch(), failed](platform::Result<json> answer) {
                         if (alive.expired()) return;
                         if (!answer) {
                           failed(answer.error());
                           return;
                         }
                         // An answer without these members gives the session an empty e-mail and
                         // "UTC"; save() passes on the values it already holds instead.
                         applyToSession(*answer, "", "UTC");
                         auto view = view_.value();
                         view.profile = *answer;
                         view.name = nameOf(*answer).value_or("");
                         view.timeZone = textMember(*answer, "timezone").value_or("UTC");
                         view.loading = false;
                         // Rises even when the name is unchanged, so a field with edited text
                         // still learns that it must take `name` again.
                         ++view.answers;
                         view_.set(view);
                       });
}

void MyProfileController::chooseTimeZone(const std::string& zone) {
  auto view = view_.value();
  if (zone == view.timeZone) return;
  view.timeZone = zone;
  view_.set(view);
}

void MyProfileController::save(const std::string& typedName) {
  // Without this a second save would replace call_ while the first request is still out.
  if (view_.value().saving) return;
  const auto name = normalizedProfileName(typedName);
  const auto& texts = services_.locale.localizations();
  // Tested after normalizing, so a name of blanks alone counts as empty, and before `saving` is
  // set, so the early return has no mark to undo.
  if (name.empty()) {
    if (window_.showMessage) window_.showMessage(std::string(texts.text(t::kNameRequired)));
    return;
  }
  auto view = view_.value();
  view.saving = true;
  view_.set(view);
  auto failed = [this](const platform::Failure& failure) {
    auto view = view_.value();
    view.saving = false;
    view_.set(view);
    showError(failure);
  };
  if (!services_.api.signedIn()) {
    failed(platform::Failure::plain(std::string(texts.text(reauth_texts::kNoTokenFound))));
    return;
  }
  call_ = updateProfile(
      services_.api, name, view.timeZone,
      [this, alive = lifetime_.watch(), failed, name](platform::Result<json> answer) {
        if (alive.expired()) return;
        if (!answer) {
          failed(answer.error());
          return;
        }
        auto view = view_.value();
        // Has to come before view.profile is overwritten: an answer without "email" falls back to
        // the e-mail of the previous record.
        applyToSession(*answer, textMember(view.profile, "email").value_or(""), view.timeZone);
        view.profile = *answer;
        // The fallback is the normalized name that was sent: after typing "  Ana   Li " the field
        // shows "Ana Li".
        view.name = nameOf(*answer).value_or(name);
        view.timeZone = textMember(*answer, "timezone").value_or(view.timeZone);
        view.saving = false;
        ++view.answers;
        view_.set(view);
        if (window_.showMessage)
          window_.showMessage(
              std::string(services_.locale.localizations().text(t::kProfileUpdated)));
      });
}

}  // namespace account
