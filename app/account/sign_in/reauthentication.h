#pragma once
// A fresh proof of identity for one sensitive action: the account's password, or, for an account
// that signs in only through a provider, a re-authentication token the server issues after a
// browser sign-in with that provider. Nothing is kept between actions: each looks the
// identities up again, runs its own browser flow and uses its token for one request.
// Main-loop thread only.

#include <array>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "account/sign_in/browser_sign_in.h"
#include "common/lifetime_token.h"
#include "common/states/locale_state.h"
#include "common/texts/text_row.h"
#include "core/rest/api_client.h"

namespace account {

namespace reauth_texts {
// clang-format off
inline constexpr texts::TextRow kConfirmWithProvider{"reauth_confirm_with_provider", "Confirm this action with your linked sign-in provider.", "Sahkan tindakan ini dengan penyedia log masuk yang dipautkan.", "请使用已关联的登录提供方确认此操作。", "請使用已連結的登入提供者確認此操作。"};
inline constexpr texts::TextRow kNoTokenFound{"reauth_no_token_found", "No token found", "Tiada token ditemui", "未找到令牌", "找不到權杖"};
inline constexpr texts::TextRow kNoProof{"reauth_no_proof", "Your sign-in provider did not confirm this action. Please try again.", "Penyedia log masuk anda tidak mengesahkan tindakan ini. Sila cuba lagi.", "登录提供方未确认此操作。请重试。", "登入提供者未確認此操作。請再試一次。"};
// clang-format on
inline constexpr std::array<const texts::TextRow*, 3> kAll = {&kConfirmWithProvider, &kNoTokenFound,
                                                              &kNoProof};
}  // namespace reauth_texts

// GET /users/me/identities on the session.
[[nodiscard]] core::ApiCall fetchLinkedIdentities(const core::SessionApi& api,
                                                  core::ApiClient::JsonDone done);
// POST /users/me/reauth/complete: "handoff_code", "code_verifier", on the session; the answer's
// "reauth_token". An answer without one is a failure: no action goes out unproven.
[[nodiscard]] core::ApiCall completeReauth(const core::SessionApi& api,
                                           const BrowserHandoff& handoff,
                                           const texts::AppLocalizations& texts,
                                           std::function<void(platform::Result<std::string>)> done);

// The provider to re-authenticate with: when "has_password" is exactly false, the first
// identity object with a non-empty "provider"; else none (the password is asked for).
std::optional<std::string> reauthProviderOf(const nlohmann::json& identities);

struct PasswordProof {
  std::string password;
};
struct ReauthTokenProof {
  std::string reauthToken;
};
using IdentityProof = std::variant<PasswordProof, ReauthTokenProof>;
// The proof as the action's body fields: "password" or "reauth_token", never both.
void addProofTo(nlohmann::ordered_json& body, const IdentityProof& proof);

// The two halves of the confirmation around the caller's dialog.
class IdentityConfirmation {
 public:
  IdentityConfirmation(BrowserServices services, core::SessionApi session,
                       common::LocaleState& locale);

  // Before the dialog: the provider, or none (also when signed out). A failed lookup asks for
  // the password.
  void prepare(std::function<void(std::optional<std::string> provider)> done);
  // After the member confirmed: the browser proof with a provider, else the typed password.
  // Fails with "No token found" when signed out; a browser cancel arrives as the
  // "oidc_cancelled" flow error.
  void prove(std::optional<std::string> provider, std::string typedPassword,
             std::function<void(std::expected<IdentityProof, BrowserFailure>)> done);
  void cancel();

 private:
  BrowserServices services_;
  core::SessionApi session_;
  common::LocaleState& locale_;
  core::ApiCall lookup_;
  std::unique_ptr<BrowserSignIn> flow_;
  core::ApiCall complete_;
  common::LifetimeToken lifetime_;
};

}  // namespace account
