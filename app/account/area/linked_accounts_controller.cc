/*
 * Reads the identities record into rows and connections, and runs the requests that load or change
 * it. Connect and disconnect take the busyProvider slot of the view, send their request and end in
 * changed(), which stores the answered record or shows an error and frees the slot; a cancelled
 * browser sign-in frees it without a message. The requests share call_, and their callbacks check
 * a lifetime watch before they touch the controller, because they capture this.
 */
#include "account/area/linked_accounts_controller.h"

#include <algorithm>
#include <array>
#include <utility>

#include "account/area/account_area_requests.h"
#include "account/area/account_area_texts.h"
#include "account/sign_in/oidc_sign_in_state.h"
#include "account/sign_in/reauthentication.h"
#include "common/json_fields.h"
#include "common/texts/error_localizer.h"

namespace account {

namespace t = area_texts;
using nlohmann::json;

namespace {

// A string gives its bare text and another value its JSON form, so the number 7 becomes "7". Rows
// and lookups both use this form, which lets a row's text find its identity again.
std::string textFormOf(const json& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

// The result refers into `record`, which must outlive its use, or to one shared empty array. A
// record that is no object, or a member that is missing or no array, therefore reads as an empty
// list.
const json& listOf(const json& record, const char* key) {
  static const json kEmpty = json::array();
  if (!record.is_object()) return kEmpty;
  const auto found = record.find(key);
  return found != record.end() && found->is_array() ? *found : kEmpty;
}

std::string named(const texts::AppLocalizations& texts, const texts::TextRow& row,
                  const std::string& provider) {
  return texts::fillPlaceholders(texts.text(row),
                                 std::array{texts::TextParam("provider", provider)});
}

}  // namespace

std::vector<std::string> linkedAccountRows(const json& record) {
  std::vector<std::string> rows;
  for (const auto& provider : listOf(record, "available_providers"))
    rows.push_back(textFormOf(provider));
  for (const auto& identity : listOf(record, "identities")) {
    if (!identity.is_object() || !identity.contains("provider")) continue;
    auto provider = textFormOf(identity["provider"]);
    // Offered [a, b] with identities b, c, c gives a, b, c. Only identities are checked for
    // duplicates; the offered list is taken as it comes.
    if (std::find(rows.begin(), rows.end(), provider) == rows.end())
      rows.push_back(std::move(provider));
  }
  return rows;
}

std::optional<LinkedConnection> connectionOf(const json& record, const std::string& provider) {
  for (const auto& identity : listOf(record, "identities")) {
    if (!identity.is_object() || !identity.contains("provider")) continue;
    if (textFormOf(identity["provider"]) != provider) continue;
    LinkedConnection connection;
    // An identity without an id still counts as connected, but disconnect() needs a number, so the
    // caller has to check `id` first.
    if (identity.contains("id")) connection.id = common::jsonInt(identity["id"]);
    if (const auto email = identity.find("email"); email != identity.end() && email->is_string())
      connection.email = email->get<std::string>();
    return connection;
  }
  return std::nullopt;
}

std::string linkedAccountErrorText(const texts::AppLocalizations& texts,
                                   const platform::Failure& failure, const std::string& provider) {
  // The shared table names one provider; these refusals are about the one on the row.
  const std::pair<std::string_view, const texts::TextRow*> refusals[] = {
      {"oidc_not_linked", &t::kNotLinked},
      {"oidc_provider_already_linked", &t::kAlreadyLinked},
      {"oidc_identity_linked_elsewhere", &t::kLinkedElsewhere},
  };
  // A code outside this table falls through to the shared localizer, which is not given the
  // provider.
  for (const auto& [code, row] : refusals)
    if (failure.code == code) return named(texts, *row, provider);
  return texts::localizeErrorMessage(texts, failure);
}

LinkedAccountsController::LinkedAccountsController(AccountAreaServices services,
                                                   BrowserServices browser, Window window)
    : services_(std::move(services)), browser_(std::move(browser)), window_(std::move(window)) {}

void LinkedAccountsController::load() {
  if (!services_.api.signedIn()) return;
  call_ = fetchLinkedIdentities(services_.api,
                                [this, alive = lifetime_.watch()](platform::Result<json> answer) {
                                  if (alive.expired()) return;
                                  // Read when the answer arrives and not when the request starts,
                                  // so a busyProvider set in between is kept by the write-back.
                                  auto view = view_.value();
                                  if (answer) {
                                    view.data = std::move(*answer);
                                    view.failed = false;
                                  } else {
                                    // The record of an earlier load stays in the view beside the
                                    // flag.
                                    view.failed = true;
                                  }
                                  view_.set(view);
                                });
}

void LinkedAccountsController::setBusy(std::optional<std::string> provider) {
  auto view = view_.value();
  view.busyProvider = std::move(provider);
  view_.set(view);
}

void LinkedAccountsController::changed(const std::string& provider, platform::Result<json> answer,
                                       const texts::TextRow& done) {
  const auto& texts = services_.locale.localizations();
  const auto shown = providerDisplayName(provider);
  if (answer) {
    auto view = view_.value();
    view.data = std::move(*answer);
    // Cleared in the same set() as the new record, so no view is published with the new record and
    // the row still busy.
    view.busyProvider.reset();
    view_.set(view);
    if (window_.showMessage) window_.showMessage(named(texts, done, shown));
    return;
  }
  setBusy(std::nullopt);
  if (window_.showMessage)
    window_.showMessage(linkedAccountErrorText(texts, answer.error(), shown));
}

void LinkedAccountsController::connect(const std::string& provider) {
  if (!services_.api.signedIn() || view_.value().busyProvider) return;
  setBusy(provider);
  OidcSignInClient client(browser_);
  auto alive = lifetime_.watch();
  flow_ = client.startBrowserReauth(
      provider, BrowserMode::Link, services_.api, [this, alive, provider](BrowserResult handoff) {
        if (alive.expired()) return;
        if (!handoff) {
          // Cancelling ends the attempt before a link request is sent, so there is no answer to
          // apply and the row is simply freed.
          if (handoff.error().cancelled()) {
            setBusy(std::nullopt);
            return;
          }
          // The kConnected text has no effect here: changed() uses it only for a successful
          // answer.
          changed(provider, std::unexpected(handoff.error().failure), t::kConnected);
          return;
        }
        call_ = completeIdentityLink(services_.api, *handoff,
                                     [this, alive, provider](platform::Result<json> answer) {
                                       if (alive.expired()) return;
                                       changed(provider, std::move(answer), t::kConnected);
                                     });
      });
}

void LinkedAccountsController::disconnect(const std::string& provider, std::int64_t id) {
  if (!services_.api.signedIn() || view_.value().busyProvider || !window_.confirmDisconnect) return;
  window_.confirmDisconnect(providerDisplayName(provider), [this, alive = lifetime_.watch(),
                                                            provider, id](bool confirmed) {
    // The busy mark is not set while the question is open, so another connect or disconnect may
    // have started by the time it is confirmed. Checking again keeps to one change at a time.
    if (alive.expired() || !confirmed || view_.value().busyProvider) return;
    setBusy(provider);
    call_ =
        unlinkIdentity(services_.api, id, [this, alive, provider](platform::Result<json> answer) {
          if (alive.expired()) return;
          changed(provider, std::move(answer), t::kDisconnected);
        });
  });
}

}  // namespace account
