#pragma once
// The signed-in session: the current workspace's token, the member, the workspace and the
// remember-me choice, with its ends (expiry, sign-out, the window closing) and its storage
// between runs. One per run, provided to every screen; every change ends with a notification.
// Main-loop thread only; operations are asynchronous and may interleave where they wait, so
// `signingOut` lets only one ending run at a time.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/lifetime_token.h"
#include "common/observable.h"
#include "core/rest/api_client.h"
#include "core/session/remembered_session.h"
#include "core/session/tenant_record.h"
#include "platform/clock.h"
#include "platform/failure.h"

namespace core {

inline constexpr std::chrono::milliseconds kLogoutTimeLimit{3000};

// How a session-changing answer ends when the session moved on before it was applied.
platform::Failure sessionChangedFailure();

class SessionState {
 public:
  struct Fields {
    std::optional<std::string> token;  // none: signed out
    std::optional<std::string> publicKey;
    std::optional<std::string> email;
    std::optional<std::string> name;
    std::optional<std::string> supportEmail;
    bool isAdmin = false;
    bool isSubadmin = false;
    int vipLevel = 0;  // 0..2
    bool isActive = true;
    bool rememberMe = false;
    std::string timeZone = "UTC";
    std::optional<std::int64_t> tenantId;
    bool companyAutoSelected = false;  // set at most once per run, never reset
    std::optional<std::string> tenantName;
    std::string tenantType = "PERSONAL";  // "PERSONAL" or "COMPANY"
    std::optional<std::string> tenantRole;
    std::optional<std::string> corpId;
    std::vector<TenantRecord> tenants;
    bool tenantsLoading = false;
    std::int64_t workspaceGeneration = 0;
  };

  // What the session keeps and calls; a member left empty is skipped (a session of a test that
  // needs no storage, timers or server).
  struct Services {
    std::shared_ptr<platform::Clock> clock;
    std::shared_ptr<RememberedSessionStore> remembered;  // with the preference store
    std::optional<ApiClient> api;
  };

  // What a sign-in answer hands over (the workspace fields are set before, with update()).
  struct SignIn {
    std::string token;
    std::optional<std::string> email;
    bool isAdmin = false;
    bool isSubadmin = false;
    nlohmann::json name;  // normalised here
    std::optional<std::string> publicKey;
    bool rememberMe = false;
    nlohmann::json supportEmail;
    std::optional<std::string> timeZone;
    std::optional<std::int64_t> expiry;  // seconds since the epoch; none: no deadline
    nlohmann::json vip;
  };

  using Done = std::function<void()>;

  // What an access-token answer (sign-in, two-factor, registration, browser sign-in) starts:
  // its "access_token", the member's fields and the deadline. Fails when the answer has no
  // usable token. The token goes from the answer to the session here, never through a screen.
  static platform::Result<SignIn> signInOfAnswer(const nlohmann::json& answer, std::string email,
                                                 bool rememberMe);

  SessionState() = default;
  explicit SessionState(Services services);
  SessionState(const SessionState&) = delete;
  SessionState& operator=(const SessionState&) = delete;

  const Fields& fields() const { return fields_; }
  const std::optional<std::string>& token() const { return fields_.token; }
  bool hasToken() const { return fields_.token && !fields_.token->empty(); }
  bool isCompanySession() const { return hasToken() && fields_.tenantType == "COMPANY"; }
  bool signingOut() const { return signingOut_; }
  bool handlingLostAccess() const { return handlingLostAccess_; }
  void setHandlingLostAccess(bool handling) { handlingLostAccess_ = handling; }
  // Which session this is: bumped by every start, clear and workspace change, so an answer to a
  // request made for an earlier session can tell and be dropped.
  std::uint64_t generation() const { return generation_; }
  // A workspace change is being asked for: answers to requests made before it are dropped.
  std::uint64_t beginWorkspaceChange() { return ++generation_; }
  // Which SessionState of the process this is (tests make several).
  std::uint64_t serial() const { return serial_; }
  // The REST client of the session's calls; none in a session without services.
  const std::optional<ApiClient>& restClient() const { return services_.api; }
  // The session's REST client, else the process-wide one.
  ApiClient restClientOrShared() const { return services_.api ? *services_.api : ApiClient(); }
  platform::Clock* clock() const { return services_.clock.get(); }

  // Applies a change and notifies the listeners.
  void update(const std::function<void(Fields&)>& change);

  // After a successful sign-in: stores what remember-me asks for and arms the expiry.
  void startSession(SignIn signIn, Done done = {});
  // Re-arms the deadline; none removes it; a deadline already passed expires at once.
  void scheduleSessionExpiry(std::optional<std::int64_t> expiry);
  // Ends a session that is no longer valid (no server call), then runs onSessionExpired.
  void expireSession(Done done = {});
  // Back to signed out; `forget` also drops the remember-me keys.
  void clearSession(bool forget, Done done = {});
  // The member's own sign-out; POST /logout (3 s, every failure ignored) unless told not to.
  void signOut(bool notifyServer = true, bool forget = true, Done done = {});
  // The window closes: /session/close with remember-me on, else a sign-out that keeps the
  // remember-me keys. `done` runs when the server answered (or at once with nothing to send).
  void closeServerSession(Done done);
  // Reads the remembered session at start; the token is adopted only before its expiry.
  void restoreSession(Done done);
  // Writes the remembered record for `token` (none as expiry clears it); fails with the store.
  void persistRememberedSession(std::optional<std::int64_t> expiry,
                                std::optional<std::string> publicKey, std::string token,
                                std::function<void(platform::Result<void>)> done);
  // The member's own record as the profile answer gives it.
  struct Profile {
    std::string email;
    nlohmann::json name;  // normalised here; none when null or blank
    bool isAdmin = false;
    bool isSubadmin = false;
    bool isActive = false;
    std::string timeZone = "UTC";
  };
  // Copies a profile answer into the session and, with remember-me on, into the remembered
  // e-mail, name and time zone (a missing name removes the stored one); then notifies.
  void applyProfile(const Profile& profile);
  // A premium level the server reports (read with parseVipLevel): when it differs, it is kept,
  // written into the remembered session when there is one, and announced; `done` runs after.
  void setVipLevel(const nlohmann::json& level, Done done = {});
  // Takes a workspace answer of /auth/select-company: new token, workspace, deadline; fails
  // with "Workspace token is missing" (nothing changed) when the answer has no token, and with
  // sessionChangedFailure() when the session ended or moved on while the token was stored.
  void adoptWorkspaceAnswer(const nlohmann::json& answer,
                            std::function<void(platform::Result<void>)> done);

  // Set once by start-up: the root returns to the sign-in page with a message.
  std::function<void()> onSessionExpired;

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return notifier_.observe(std::move(listener));
  }
  // Expires with the session; for answers that may arrive later.
  std::weak_ptr<void> lifetime() const { return lifetime_.watch(); }

 private:
  static std::uint64_t nextSerial();
  void deadlineReached();
  void postWithToken(const std::string& path, const std::string& token,
                     std::chrono::milliseconds limit, Done done);
  void clearRememberedSession(Done done);
  void rollBackRememberMe();
  // Runs `then` after the store's answer, unless the session is gone.
  Done guarded(Done then) const;

  Services services_;
  Fields fields_;
  bool signingOut_ = false;
  bool handlingLostAccess_ = false;
  std::uint64_t generation_ = 0;
  std::uint64_t serial_ = nextSerial();
  platform::Timer expiryTimer_;
  std::vector<ApiCall> serverCalls_;  // /logout and /session/close in flight
  common::ChangeNotifier notifier_;
  common::LifetimeToken lifetime_;
};

// A company owner or administrator in the company workspace (exact, case-sensitive words): the
// one rule behind the company endpoints and the administrators' rows.
bool isCompanyAdmin(std::string_view tenantType, const std::optional<std::string>& tenantRole);

}  // namespace core
