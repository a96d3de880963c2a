/*
 * Drives the provider buttons of a sign-in page: loads the provider list, then takes one sign-in
 * through browser flow, time zone, device context, hand-off exchange and the page's own handler.
 * `busyProvider` in the view is the lock: it is set before the browser flow starts and cleared
 * when the handler is done or a step fails. Failures meet in failed(), which frees the lock and
 * picks the message. The callbacks capture a raw `this`, so each checks a watch on lifetime_
 * before touching the state.
 */
#include "account/sign_in/oidc_sign_in_state.h"

#include <fmt/format.h>

#include "account/sign_in/sign_in_texts.h"
#include "common/texts/error_localizer.h"

namespace account {
namespace {

constexpr size_t kMaxProviders = 16;
constexpr size_t kMaxProviderNameLength = 64;

}  // namespace

std::string providerDisplayName(const std::string& provider) {
  if (provider == "google") return "Google";
  if (provider == "apple") return "Apple";
  if (provider == "microsoft") return "Microsoft";
  return provider;
}

ProviderIcon providerBrandIcon(std::string_view provider) {
  if (provider == "apple") return ProviderIcon::Apple;
  if (provider == "microsoft") return ProviderIcon::Microsoft;
  return ProviderIcon::Google;
}

core::ApiCall fetchOidcProviders(
    const core::ApiClient& client,
    std::function<void(platform::Result<std::vector<std::string>>)> done) {
  return client.call({.method = "GET", .path = "/auth/oidc/providers"},
                     [done = std::move(done)](platform::Result<nlohmann::json> answer) {
                       if (!answer) {
                         done(std::unexpected(std::move(answer.error())));
                         return;
                       }
                       std::vector<std::string> providers;
                       // An answer that is not an object, or has no such array, gives an empty
                       // list rather than a failure.
                       const auto list = answer->find("providers");
                       if (list != answer->end() && list->is_array()) {
                         for (const auto& entry : *list) {
                           // Counts accepted names only; skipped entries do not use up the 16
                           // places.
                           if (providers.size() == kMaxProviders) break;
                           // An entry that is not a string is kept as its JSON text: 7 becomes
                           // "7".
                           auto name = entry.is_string() ? entry.get<std::string>() : entry.dump();
                           // A name that cannot be shown or sent whole is left out.
                           if (!name.empty() && name.size() <= kMaxProviderNameLength)
                             providers.push_back(std::move(name));
                         }
                       }
                       done(std::move(providers));
                     });
}

core::ApiCall exchangeOidcHandoff(const core::ApiClient& client, const BrowserHandoff& handoff,
                                  const std::string& localeTag, const std::string& timeZone,
                                  const nlohmann::ordered_json& deviceContext,
                                  core::ApiClient::JsonDone done) {
  nlohmann::ordered_json body = nlohmann::ordered_json::object();
  body["handoff_code"] = handoff.handoffCode;
  body["code_verifier"] = handoff.codeVerifier;
  body["locale"] = localeTag;
  body["timezone"] = timeZone;
  body["device_context"] = deviceContext;
  return client.call({.method = "POST",
                      .path = "/auth/oidc/exchange",
                      .headers = core::preSignInHeaders(),
                      .body = std::move(body)},
                     std::move(done));
}

// client_ is built from services_, not from the moved-from parameter, which works because
// services_ is declared first.
OidcSignInState::OidcSignInState(Services services, Window window)
    : services_(std::move(services)), window_(std::move(window)), client_(services_.browser) {}

void OidcSignInState::setBusy(std::optional<std::string> provider) {
  // Changes a copy of the whole view, so the loaded providers stay in place.
  auto next = view_.value();
  next.busyProvider = std::move(provider);
  view_.set(std::move(next));
}

void OidcSignInState::loadProviders() {
  if (loaded_) return;
  // Set before the answer is known, so a failed load is not tried again by this object.
  loaded_ = true;
  providersCall_ = fetchOidcProviders(
      services_.browser.client,
      [this, alive = lifetime_.watch()](platform::Result<std::vector<std::string>> providers) {
        // lifetime_ is the last member and so is destroyed first: a callback that runs while the
        // other members are torn down already finds the watch expired.
        if (alive.expired() || !providers) return;
        auto next = view_.value();
        next.providers = std::move(*providers);
        view_.set(std::move(next));
      });
}

void OidcSignInState::signInWithProvider(const std::string& provider) {
  if (view_.value().busyProvider) return;
  // Read at the start and carried along, so the exchange sends the language in use when the
  // sign-in began, even if it changes while the browser is open.
  const std::string localeTag = services_.locale.currentLocaleTag();
  setBusy(provider);
  flow_ = client_.startBrowserReauth(
      provider, BrowserMode::Login, std::nullopt,
      [this, alive = lifetime_.watch(), localeTag](BrowserResult result) {
        if (alive.expired()) return;
        if (!result) {
          failed(result.error());
          return;
        }
        exchange(std::move(*result), localeTag);
      });
}

void OidcSignInState::cancel() {
  // Affects the browser part only. Once the flow has delivered its hand-off this does nothing, and
  // a running exchange continues.
  if (flow_) flow_->cancel();
}

// Each step may answer on a later turn, so the lambdas own copies of the hand-off, locale tag and
// time zone.
void OidcSignInState::exchange(BrowserHandoff handoff, const std::string& localeTag) {
  auto alive = lifetime_.watch();
  // Wraps a failure of any step after the browser as a non-flow error, so its message gets the
  // login-failed prefix.
  auto fail = [this, alive](platform::Failure failure) {
    if (!alive.expired()) failed({std::move(failure), false});
  };
  auto withZone = [this, alive, handoff = std::move(handoff), localeTag,
                   fail](std::string timeZone) {
    if (alive.expired()) return;
    withDeviceContext(
        services_.deviceContext, alive,
        [this, alive, handoff, localeTag, timeZone, fail](const nlohmann::ordered_json& context) {
          exchangeCall_ = exchangeOidcHandoff(
              services_.browser.client, handoff, localeTag, timeZone, context,
              [this, alive, fail](platform::Result<nlohmann::json> answer) {
                if (alive.expired()) return;
                if (!answer) return fail(std::move(answer.error()));
                // Without a handler the answer is dropped, but the lock must still be released or
                // no further sign-in could start.
                if (!window_.onAnswer) return setBusy(std::nullopt);
                window_.onAnswer(*answer, [this, alive, fail](platform::Result<void> routed) {
                  if (alive.expired()) return;
                  if (!routed) return fail(std::move(routed.error()));
                  setBusy(std::nullopt);
                });
              });
        },
        fail);
  };
  if (services_.timeZone)
    services_.timeZone(std::move(withZone));
  else
    withZone("UTC");
}

void OidcSignInState::failed(const BrowserFailure& failure) {
  // Often runs inside the flow's own delivery. That is allowed because Flow::finish holds a
  // reference to the flow and has moved the receiver into a local.
  flow_.reset();
  setBusy(std::nullopt);
  // A cancel is the user's own choice and shows no message, though the lock is already released.
  if (failure.cancelled() || !window_.showMessage) return;
  if (failure.flowError) {
    window_.showMessage(texts::localizeErrorMessage(texts(), failure.failure));
    return;
  }
  // A flow error was shown alone above; the rest reads "<login failed>: <reason>". For a browser
  // that did not open, the reason is a translated text instead of the failure's own English one.
  const auto reason = failure.failure.code == kBrowserUnavailable
                          ? std::string(texts().text(sign_in_texts::kCannotOpenLink))
                          : texts::localizeErrorMessage(texts(), failure.failure);
  window_.showMessage(fmt::format("{}: {}", texts().text(sign_in_texts::kLoginFailed), reason));
}

}  // namespace account
