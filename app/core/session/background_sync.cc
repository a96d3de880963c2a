/*
 * The signed-in session is packed into one JSON text, written through the platform's secret
 * writer, and the service is started once that write has succeeded. The connections sit in one
 * process-wide object that the availability test and the hand-over both read. The caller gets no
 * result, since failures end in the debug log.
 */
#include "core/session/background_sync.h"

#include <nlohmann/json.hpp>

#include "common/debug_log.h"
#include "core/rest/server_base_url.h"
#include "core/session/session_state.h"

namespace core {
namespace {

void handOverFailed(const platform::Failure& failure) {
  common::logDebug("Data-sync notification session start failed: " + failure.message);
}

}  // namespace

// Built on the first call and shared from then on, so what start-up fills in is what later calls
// see.
BackgroundSyncConnections& backgroundSyncConnections() {
  static BackgroundSyncConnections connections;
  return connections;
}

bool isBackgroundSyncAvailable() {
  const auto& connections = backgroundSyncConnections();
  return connections.host && connections.host->available();
}

// nlohmann::json sorts object keys, so the order written here is not the order in the text. dump()
// throws on text that is not valid UTF-8.
std::string dataSyncSessionRecord(const std::string& token, const std::string& baseUrl,
                                  const std::string& exchangeBaseUrl, const std::string& locale,
                                  const std::string& timeZone) {
  return nlohmann::json{{"auth_token", token},
                        {"base_url", baseUrl},
                        {"binance_url", exchangeBaseUrl},
                        {"locale", locale},
                        {"timezone", timeZone}}
      .dump();
}

void handOverSessionToBackgroundSync(const SessionState& session) {
  const auto* connections = &backgroundSyncConnections();
  // The token is tested before it is dereferenced below, and an empty writeSecret would throw when
  // called.
  if (!isBackgroundSyncAvailable() || !session.hasToken() || !connections->writeSecret) return;
  // "en" stands in twice: here when no localeTag function is set, and below when it returns an
  // empty text.
  const auto locale = connections->localeTag ? connections->localeTag() : std::string("en");
  auto record =
      dataSyncSessionRecord(*session.token(), currentServerBaseUrl(), connections->exchangeBaseUrl,
                            locale.empty() ? std::string("en") : locale, session.fields().timeZone);
  // Only the host pointer goes into the callback, so the session may be gone when the write
  // answers, but the host must still exist.
  auto* host = connections->host;
  connections->writeSecret(kDataSyncSessionKey, std::move(record),
                           [host](platform::Result<void> written) {
                             if (!written) return handOverFailed(written.error());
                             if (auto started = host->start(kDataSyncServiceName); !started)
                               handOverFailed(started.error());
                           });
}

}  // namespace core
