/*
 * Obtains proof of identity before a sensitive action. prepare() looks up whether the account
 * needs a provider; after the caller's dialog, prove() wraps the typed password or runs a browser
 * flow and trades its hand-off for a token. addProofTo() then writes the proof into the action's
 * request body.
 */
#include "account/sign_in/reauthentication.h"

#include <utility>

#include "common/json_fields.h"
#include "common/texts/app_localizations.h"

namespace account {

core::ApiCall fetchLinkedIdentities(const core::SessionApi& api, core::ApiClient::JsonDone done) {
  return api.get("/users/me/identities", {}, std::move(done));
}

core::ApiCall completeReauth(const core::SessionApi& api, const BrowserHandoff& handoff,
                             const texts::AppLocalizations& texts,
                             std::function<void(platform::Result<std::string>)> done) {
  nlohmann::ordered_json body = nlohmann::ordered_json::object();
  body["handoff_code"] = handoff.handoffCode;
  body["code_verifier"] = handoff.codeVerifier;
  // The message is copied now, since the answer may arrive after the `texts` reference has ended.
  return api.post(
      "/users/me/reauth/complete", std::move(body),
      [done = std::move(done), noProof = std::string(texts.text(reauth_texts::kNoProof))](
          platform::Result<nlohmann::json> answer) {
        if (!answer) {
          done(std::unexpected(std::move(answer.error())));
          return;
        }
        const auto found = answer->find("reauth_token");
        // A missing, non-string or empty token all count as no proof.
        if (found == answer->end() || !found->is_string() || found->get<std::string>().empty()) {
          done(std::unexpected(platform::Failure::plain(noProof)));
          return;
        }
        done(found->get<std::string>());
      });
}

std::optional<std::string> reauthProviderOf(const nlohmann::json& identities) {
  if (!identities.is_object()) return std::nullopt;
  // Only the JSON value false means no password.
  if (common::flagOr(identities, "has_password", true)) return std::nullopt;
  const auto list = identities.find("identities");
  if (list == identities.end() || !list->is_array()) return std::nullopt;
  for (const auto& entry : *list) {
    if (!entry.is_object()) continue;
    const auto provider = entry.find("provider");
    // Unusable entries are skipped, not fatal: with providers null, "" and "apple" the result is
    // "apple".
    if (provider == entry.end() || provider->is_null()) continue;
    std::string name = provider->is_string() ? provider->get<std::string>() : provider->dump();
    if (!name.empty()) return name;
  }
  return std::nullopt;
}

void addProofTo(nlohmann::ordered_json& body, const IdentityProof& proof) {
  if (const auto* password = std::get_if<PasswordProof>(&proof))
    body["password"] = password->password;
  else
    body["reauth_token"] = std::get<ReauthTokenProof>(proof).reauthToken;
}

IdentityConfirmation::IdentityConfirmation(BrowserServices services, core::SessionApi session,
                                           common::LocaleState& locale)
    : services_(std::move(services)), session_(std::move(session)), locale_(locale) {}

void IdentityConfirmation::prepare(std::function<void(std::optional<std::string>)> done) {
  if (!session_.signedIn()) {
    // Signed out, `done` runs before prepare returns; otherwise it runs with the lookup's answer.
    done(std::nullopt);
    return;
  }
  lookup_ = fetchLinkedIdentities(session_, [alive = lifetime_.watch(), done = std::move(done)](
                                                platform::Result<nlohmann::json> answer) {
    if (alive.expired()) return;
    done(answer ? reauthProviderOf(*answer) : std::nullopt);
  });
}

void IdentityConfirmation::prove(
    std::optional<std::string> provider, std::string typedPassword,
    std::function<void(std::expected<IdentityProof, BrowserFailure>)> done) {
  // Checked again because the session may have ended while the dialog was open.
  if (!session_.signedIn()) {
    done(std::unexpected(
        BrowserFailure{platform::Failure::plain(
                           std::string(locale_.localizations().text(reauth_texts::kNoTokenFound))),
                       false}));
    return;
  }
  if (!provider) {
    // Passed on as typed, even when empty; no request is made here to check it.
    done(PasswordProof{std::move(typedPassword)});
    return;
  }
  // A local is enough: the flow keeps its own copy of the services, and flow_ keeps the flow.
  OidcSignInClient client(services_);
  auto alive = lifetime_.watch();
  flow_ = client.startBrowserReauth(
      *provider, BrowserMode::Reauth, session_, [this, alive, done](BrowserResult handoff) {
        if (alive.expired()) return;
        if (!handoff) {
          // Forwarded unchanged, so the caller can still recognise a cancel by its flow-error
          // flag.
          done(std::unexpected(handoff.error()));
          return;
        }
        complete_ = completeReauth(
            session_, *handoff, locale_.localizations(),
            [alive, done](platform::Result<std::string> reauthToken) {
              if (alive.expired()) return;
              if (!reauthToken) {
                // A failed token request is not a flow error, hence false.
                done(std::unexpected(BrowserFailure{std::move(reauthToken.error()), false}));
                return;
              }
              done(ReauthTokenProof{std::move(*reauthToken)});
            });
      });
}

void IdentityConfirmation::cancel() {
  // Stops only the browser wait; a lookup or token request already under way is left running.
  if (flow_) flow_->cancel();
}

}  // namespace account
