#pragma once
// The hand-over of the signed-in session to the background data-sync service: one JSON text
// in the secure key store, then the host is asked to run the service. Where no host exists (the
// desktop) nothing is written and nothing starts: the window's own alert monitors do that work.

#include <functional>
#include <string>

#include "platform/background_service.h"
#include "platform/failure.h"

namespace core {

class SessionState;

inline constexpr const char* kDataSyncSessionKey = "data_sync_notification_session_v1";
inline constexpr const char* kDataSyncServiceName = "dataSyncNotificationService";

// What a platform with a background host gives the hand-over.
struct BackgroundSyncConnections {
  platform::BackgroundServiceHost* host = nullptr;
  // Writes one secure key.
  std::function<void(std::string key, std::string value,
                     std::function<void(platform::Result<void>)> done)>
      writeSecret;
  std::string exchangeBaseUrl;             // the futures REST base the market-data clients use
  std::function<std::string()> localeTag;  // "locale_tag", else "language_code", else "en"
};

// The run's connections, which a platform with a background host fills once at start; left
// empty on the desktop.
BackgroundSyncConnections& backgroundSyncConnections();

// Whether the run has an available host; false on the desktop.
bool isBackgroundSyncAvailable();

// The record: auth_token, base_url, binance_url, locale and timezone, all texts.
std::string dataSyncSessionRecord(const std::string& token, const std::string& baseUrl,
                                  const std::string& exchangeBaseUrl, const std::string& locale,
                                  const std::string& timeZone);

// Writes the record of `session` and starts the service when a host is available; a failure
// of either step is logged. Nothing at all otherwise. Called by the session after a sign-in, a
// restore and a workspace answer (a switch, leaving a company).
void handOverSessionToBackgroundSync(const SessionState& session);

}  // namespace core
