#pragma once
// The session record the screens hand the service, read afresh by every check, and the rule
// that ends the service when the server refuses the session it still holds. Every request of
// the checks is a plain HTTPS request with a 12 s limit; only those to the server carry the
// token.

#include <chrono>
#include <string>
#include <string_view>

#include "alerts/background/data_sync_connections.h"
#include "common/texts/language.h"
#include "platform/net/http_client.h"

namespace alerts::background {

inline constexpr std::chrono::seconds kBackgroundRequestLimit{12};

struct DataSyncSession {
  std::string token;
  std::string serverBase;    // without trailing "/"
  std::string exchangeBase;  // without trailing "/"
  std::string locale = "en";
};

struct SessionRead {
  enum class Kind { missing, unreadable, present };
  Kind kind = Kind::missing;
  DataSyncSession session{};
};

// Fails only when the key store does.
platform::Result<SessionRead> readDataSyncSession(DataSyncKeyStore& store);

// After a 401 or 403 to a request made with `token`: true (the service stops) when the record
// is gone, unreadable (then deleted) or still holds that token (then deleted); false when the
// screens have handed over another session meanwhile.
platform::Result<bool> clearDataSyncSessionIfToken(DataSyncKeyStore& store,
                                                   const std::string& token);

// The language of a notification from the record's locale, compared without regard to case:
// "ms…" Malay, "…hant…" Traditional Chinese, "zh…" Simplified Chinese, else English.
texts::Language backgroundNotificationLanguage(std::string_view locale);

// `path` on the server with the bearer token; `query` already encoded, without "?".
platform::HttpRequest serverRequest(const DataSyncSession& session, std::string method,
                                    std::string_view path, std::string_view query = {});
// `path` on the exchange, no headers.
platform::HttpRequest exchangeRequest(const DataSyncSession& session, std::string_view path,
                                      std::string_view query = {});

// A query value with everything but unreserved characters escaped.
std::string queryValue(std::string_view text);

// The answer's body as a JSON value; a failure for an unreadable one.
platform::Result<nlohmann::json> answerJson(const platform::HttpResponse& response);

}  // namespace alerts::background
