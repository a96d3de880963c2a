#pragma once
// What a sign-in answer of the server means: which step comes next (the routing rules in their
// order), the session fields it carries, and the texts of its messages. Pure functions; the
// controller carries the steps out.

#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "common/texts/app_localizations.h"
#include "core/session/session_state.h"

namespace account {

// What the home screen receives from every completed sign-in.
struct FirstLoginTipsArgs {
  bool showFirstLoginTips = false;
  std::optional<std::string> supportEmail;
  bool operator==(const FirstLoginTipsArgs&) const = default;
};

// The two-factor verify screen's input.
struct TotpChallenge {
  std::string email;
  std::string challengeToken;
  bool rememberMe = false;
  bool operator==(const TotpChallenge&) const = default;
};

// The authenticator set-up confirmation's input: its sign-in mode (a set-up token, no session),
// or its profile mode (on the signed-in session).
struct TotpSetupArgs {
  std::string email;
  std::string otpauthUri;
  std::string setupToken;
  bool profileMode = false;
  bool rememberMe = false;
  bool operator==(const TotpSetupArgs&) const = default;
};

namespace route {
struct SignedIn {
  bool operator==(const SignedIn&) const = default;
};
struct TotpSetup {
  std::string otpauthUri;
  std::string setupToken;
  bool operator==(const TotpSetup&) const = default;
};
struct TotpVerify {
  std::string challengeToken;
  bool operator==(const TotpVerify&) const = default;
};
struct ApprovalPending {
  bool operator==(const ApprovalPending&) const = default;
};
struct JoinOffer {
  std::string company;
  std::string joinToken;
  bool operator==(const JoinOffer&) const = default;
};
struct JoinPending {
  std::string company;
  bool operator==(const JoinPending&) const = default;
};
struct Detail {
  nlohmann::json detail;  // null when absent
  bool operator==(const Detail&) const = default;
};
}  // namespace route

using SignInRoute =
    std::variant<route::SignedIn, route::TotpSetup, route::TotpVerify, route::ApprovalPending,
                 route::JoinOffer, route::JoinPending, route::Detail>;

// The first rule that applies: a present "access_token" key, then the flags (each only when
// it is the JSON value true) in their fixed order, else the answer's "detail".
SignInRoute routeOf(const nlohmann::json& answer);

// The workspace of the answer written into the session; the tenant list emptied.
void applySignInTenant(core::SessionState& session, const nlohmann::json& answer);

// The session start of an access-token answer; fails when "access_token" is not a text.
platform::Result<core::SessionState::SignIn> signInOf(const nlohmann::json& answer,
                                                      const std::string& email, bool rememberMe);
FirstLoginTipsArgs firstLoginTipsOf(const nlohmann::json& answer);

// The message for a "detail": the first object's "msg" of a list, else the detail itself, in
// the user's language; `fallback` for what the localiser does not know.
std::string detailMessageText(const texts::AppLocalizations& texts, const nlohmann::json& detail,
                              std::string_view fallback);

// The message a route shows, for the routes that end in one.
std::optional<std::string> routeMessage(const texts::AppLocalizations& texts,
                                        const SignInRoute& route);

}  // namespace account
