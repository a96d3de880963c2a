#pragma once
// Sign-in through an identity provider in the system browser. The server starts the provider's
// flow for a PKCE challenge and a loopback port; the browser comes back to this device's
// loopback listener with a hand-off code, which only this flow's verifier can redeem. One flow
// per call: its verifier and listener live as long as its handle and no longer.
// Main-loop thread only.

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/rest/api_client.h"
#include "core/session/session_api.h"
#include "platform/clock.h"
#include "platform/failure.h"

namespace account {

// The codes the flow raises itself.
inline constexpr std::string_view kOidcCancelled = "oidc_cancelled";
inline constexpr std::string_view kOidcRequestInvalid = "oidc_request_invalid";
// A plain failure's code: the browser could not be asked to open the provider's page.
inline constexpr std::string_view kBrowserUnavailable = "browser_unavailable";

enum class BrowserMode { Login, Link, Reauth };

// "/auth/oidc/<p>/start", "/users/me/identities/<p>/start" or "/users/me/reauth/<p>/start", the
// provider's name encoded as one path segment.
std::string oidcStartPath(BrowserMode mode, std::string_view provider);

struct BrowserHandoff {
  std::string handoffCode;
  std::string codeVerifier;
};

// A failed flow. `flowError`: raised by the flow itself (an OidcFlowError: an API error with
// its code, no message, empty params), as opposed to a failed request or listener.
struct BrowserFailure {
  platform::Failure failure;
  bool flowError = false;
  bool cancelled() const { return flowError && failure.code == kOidcCancelled; }
};
BrowserFailure oidcFlowError(std::string code);
using BrowserResult = std::expected<BrowserHandoff, BrowserFailure>;

// What the callback address's query says: an "error", else a "handoff", else nothing usable.
BrowserResult handoffOfCallback(std::string_view callbackAddress, const std::string& verifier);

// The fixed page the browser shows after the hand-off; it closes itself.
const std::string& browserLandingPage();

struct BrowserServices {
  core::ApiClient client;
  platform::Clock& clock;
  // Opens an https address in the default browser; `done(false)` when it could not.
  std::function<void(const std::string& url, std::function<void(bool)> done)> openBrowser;
  std::chrono::milliseconds limit{std::chrono::minutes(5)};
};

// One running flow. Dropping it ends the flow silently; cancel() ends it with "oidc_cancelled".
class BrowserSignIn {
 public:
  struct Flow;
  explicit BrowserSignIn(std::shared_ptr<Flow> flow);
  ~BrowserSignIn();
  BrowserSignIn(const BrowserSignIn&) = delete;
  BrowserSignIn& operator=(const BrowserSignIn&) = delete;
  void cancel();

 private:
  std::shared_ptr<Flow> flow_;
};

class OidcSignInClient {
 public:
  explicit OidcSignInClient(BrowserServices services) : services_(std::move(services)) {}

  // Asks the server to start `provider` in `mode` (on the signed-in `session` in "link" and
  // "reauth"; none in "login"), opens its https authorization address in the browser and waits for
  // the callback. `done` runs once, on a later main-loop turn, unless the handle was dropped.
  [[nodiscard]] std::unique_ptr<BrowserSignIn> startBrowserReauth(
      const std::string& provider, BrowserMode mode, std::optional<core::SessionApi> session,
      std::function<void(BrowserResult)> done) const;

 private:
  BrowserServices services_;
};

}  // namespace account
