/*
 * Runs one browser sign-in as a chain of main-loop steps. Flow makes a verifier, opens the
 * loopback listener, then posts the challenge and port; the answer's address goes to the browser,
 * and the query of the callback becomes a hand-off or an error. Success, failure and cancel leave
 * through Flow::finish, which delivers at most once. The BrowserSignIn handle owns the flow while
 * the callbacks of its steps hold weak pointers, so dropping the handle ends the chain.
 */
#include "account/sign_in/browser_sign_in.h"

#include <glib.h>

#include <utility>

#include "account/sign_in/pkce.h"
#include "core/rest/api_error.h"
#include "platform/net/loopback_callback.h"

namespace account {
namespace {

// Inclusive bounds in bytes: a hand-off of 4096 bytes passes, one of 4097 is refused.
constexpr size_t kMaxHandoffLength = 4096;
constexpr size_t kMaxErrorCodeLength = 128;

BrowserFailure otherFailure(platform::Failure failure) { return {std::move(failure), false}; }

// A provider address the browser may be sent to: https with a host.
bool isBrowserAddress(const std::string& address) {
  if (!address.starts_with("https://")) return false;
  GUri* uri = g_uri_parse(address.c_str(), G_URI_FLAGS_NONE, nullptr);
  if (!uri) return false;
  const char* host = g_uri_get_host(uri);
  // The host belongs to the parsed address, so it is tested before the unref.
  const bool ok = host && *host;
  g_uri_unref(uri);
  return ok;
}

}  // namespace

std::string oidcStartPath(BrowserMode mode, std::string_view provider) {
  const auto segment = core::encodePathSegment(provider);
  switch (mode) {
    case BrowserMode::Link:
      return "/users/me/identities/" + segment + "/start";
    case BrowserMode::Reauth:
      return "/users/me/reauth/" + segment + "/start";
    case BrowserMode::Login:
      break;
  }
  return "/auth/oidc/" + segment + "/start";
}

BrowserFailure oidcFlowError(std::string code) { return {core::apiError(std::move(code)), true}; }

BrowserResult handoffOfCallback(std::string_view callbackAddress, const std::string& verifier) {
  const auto mark = callbackAddress.find('?');
  if (mark == std::string_view::npos)
    return std::unexpected(oidcFlowError(std::string(kOidcRequestInvalid)));
  const std::string query(callbackAddress.substr(mark + 1));
  // Length -1 reads up to the terminating zero, hence the string copy of the view. Percent escapes
  // are decoded, "+" stays "+", a malformed escape gives null, and the last of repeated keys
  // counts.
  GHashTable* params = g_uri_parse_params(query.c_str(), -1, "&", G_URI_PARAMS_NONE, nullptr);
  if (!params) return std::unexpected(oidcFlowError(std::string(kOidcRequestInvalid)));
  const auto value = [params](const char* key) {
    const auto* found = static_cast<const char*>(g_hash_table_lookup(params, key));
    return std::string(found ? found : "");
  };
  // The table owns its strings, so both values are copied out before it is released. A missing key
  // reads as "".
  const std::string error = value("error");
  const std::string handoff = value("handoff");
  g_hash_table_unref(params);
  // An error wins: "?error=denied&handoff=abc" fails with "denied", while "?error=&handoff=abc"
  // yields the hand-off.
  if (!error.empty()) {
    if (error.size() > kMaxErrorCodeLength)
      return std::unexpected(oidcFlowError(std::string(kOidcRequestInvalid)));
    return std::unexpected(oidcFlowError(error));
  }
  if (!handoff.empty() && handoff.size() <= kMaxHandoffLength)
    return BrowserHandoff{handoff, verifier};
  return std::unexpected(oidcFlowError(std::string(kOidcRequestInvalid)));
}

const std::string& browserLandingPage() {
  static const std::string page =
      "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Access Granted</title></head>"
      "<body style=\"font-family:sans-serif;text-align:center;padding-top:3em\">"
      "<p>This page should automatically close.</p>"
      "<p>You may also close this page manually now.</p>"
      "<script>window.close();</script></body></html>";
  return page;
}

// The state of one flow. Its steps run on the main loop; each checks it is still wanted.
struct BrowserSignIn::Flow : std::enable_shared_from_this<Flow> {
  BrowserServices services;
  std::function<void(BrowserResult)> done;
  std::string verifier;
  std::unique_ptr<platform::LoopbackCallback> listener;
  core::ApiCall start;

  explicit Flow(BrowserServices s) : services(std::move(s)) {}

  // Releases the request, port and verifier before delivering. May be entered again from inside
  // the receiver, when that drops the handle; `done` is empty by then, so the second pass delivers
  // nothing.
  void finish(BrowserResult result) {
    auto keep = shared_from_this();  // the receiver may drop the flow's handle
    start.cancel();
    listener.reset();
    verifier.clear();
    if (auto deliver = std::exchange(done, nullptr)) deliver(std::move(result));
  }

  // The order is fixed by the request: its body needs the verifier's challenge and the port of a
  // listener that is already open.
  void begin(const std::string& provider, BrowserMode mode,
             const std::optional<core::SessionApi>& session) {
    auto made = pkceVerifier();
    // The caller does not hold the handle yet, so a failure found here must not reach `done`
    // before this call returns.
    if (!made) return finishLater(otherFailure(std::move(made.error())));
    verifier = std::move(*made);
    auto opened = platform::LoopbackCallback::open(
        services.clock,
        {.path = "/", .limit = services.limit, .landingPage = browserLandingPage()});
    if (!opened) return finishLater(otherFailure(std::move(opened.error())));
    listener = std::move(*opened);
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["platform"] = "linux";
    body["code_challenge"] = pkceChallenge(verifier);
    body["loopback_port"] = listener->port();
    core::ApiRequest request{
        .method = "POST", .path = oidcStartPath(mode, provider), .body = std::move(body)};
    // Weak, so that a pending request does not keep a dropped flow alive.
    auto answered = [weak = weak_from_this()](platform::Result<nlohmann::json> answer) {
      if (auto self = weak.lock()) self->started(std::move(answer));
    };
    // The presence of a session decides who sends the request; `mode` only picks the path.
    start = session ? session->call(std::move(request), std::move(answered))
                    : services.client.call(std::move(request), std::move(answered));
  }

  // Failures found before any request still arrive on a later turn.
  void finishLater(BrowserFailure failure) {
    start = core::ApiCall();
    pending = std::move(failure);
    idle = g_idle_add_full(
        G_PRIORITY_DEFAULT,
        [](gpointer data) -> gboolean {
          auto* self = static_cast<Flow*>(data);
          // Returning G_SOURCE_REMOVE ends this source, so its id is forgotten first; otherwise
          // the destructor would remove an id that is gone.
          self->idle = 0;
          auto failure = std::move(*self->pending);
          self->pending.reset();
          self->finish(std::unexpected(std::move(failure)));
          return G_SOURCE_REMOVE;
        },
        this, nullptr);
  }

  void started(platform::Result<nlohmann::json> answer) {
    if (!answer) return finish(std::unexpected(otherFailure(std::move(answer.error()))));
    const auto found = answer->find("authorization_url");
    const std::string address =
        found != answer->end() && found->is_string() ? found->get<std::string>() : "";
    // Nothing but an https page of the provider is opened.
    if (!isBrowserAddress(address))
      return finish(std::unexpected(oidcFlowError(std::string(kOidcRequestInvalid))));
    // The wait is set up before the browser gets the address, so a quick callback finds its
    // receiver.
    listener->wait([weak = weak_from_this()](platform::Result<std::string> callback) {
      if (auto self = weak.lock()) self->calledBack(std::move(callback));
    });
    services.openBrowser(address, [weak = weak_from_this()](bool opened) {
      auto self = weak.lock();
      // A successful launch ends nothing: the flow goes on waiting for the callback. A late
      // failure after delivery is ignored.
      if (!self || opened || !self->done) return;
      platform::Failure failure =
          platform::Failure::plain("The browser could not open the sign-in page");
      failure.code = kBrowserUnavailable;
      self->finish(std::unexpected(otherFailure(std::move(failure))));
    });
  }

  void calledBack(platform::Result<std::string> callback) {
    if (!callback) {
      // A cancelled wait becomes a flow error, which makes BrowserFailure::cancelled() true; other
      // listener failures keep their own code.
      if (callback.error().code == platform::LoopbackCallback::kCancelled)
        return finish(std::unexpected(oidcFlowError(std::string(kOidcCancelled))));
      return finish(std::unexpected(otherFailure(std::move(callback.error()))));
    }
    // The verifier is copied into the result before finish clears it.
    finish(handoffOfCallback(*callback, verifier));
  }

  ~Flow() {
    // The idle source holds a raw pointer to this flow and must not outlive it.
    if (idle) g_source_remove(idle);
  }

  std::optional<BrowserFailure> pending;
  guint idle = 0;
};

BrowserSignIn::BrowserSignIn(std::shared_ptr<Flow> flow) : flow_(std::move(flow)) {}

BrowserSignIn::~BrowserSignIn() {
  // Emptied first, so the finish below only cleans up and the receiver hears nothing.
  flow_->done = nullptr;
  flow_->finish(std::unexpected(oidcFlowError(std::string(kOidcCancelled))));
}

void BrowserSignIn::cancel() {
  // Nothing to do once the result is delivered or a failure is already queued; a second cancel
  // thus queues no second source.
  if (!flow_->done || flow_->pending) return;
  flow_->listener.reset();  // a callback after the cancel finds the port closed
  flow_->finishLater(oidcFlowError(std::string(kOidcCancelled)));
}

std::unique_ptr<BrowserSignIn> OidcSignInClient::startBrowserReauth(
    const std::string& provider, BrowserMode mode, std::optional<core::SessionApi> session,
    std::function<void(BrowserResult)> done) const {
  // The flow copies the services, so it can outlive this client. It must be in a shared_ptr, with
  // `done` set, before begin takes weak pointers to it.
  auto flow = std::make_shared<BrowserSignIn::Flow>(services_);
  flow->done = std::move(done);
  flow->begin(provider, mode, session);
  return std::make_unique<BrowserSignIn>(std::move(flow));
}

}  // namespace account
