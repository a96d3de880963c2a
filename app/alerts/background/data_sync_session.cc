/*
 * Turns the stored session record into a DataSyncSession and builds the checks' HTTP requests from
 * it. Store failures come back as errors, while an absent or unreadable record is an ordinary
 * result that the caller acts on. The record is read anew on each call, because the screens share
 * the store and may replace it between a request and its answer.
 */
#include "alerts/background/data_sync_session.h"

#include <glib.h>

#include <algorithm>
#include <cctype>

#include "common/json_fields.h"
#include "core/session/background_sync.h"
#include "platform/json_worker.h"

namespace alerts::background {
namespace {

// The paths added later begin with a slash, so "base//" becomes "base". A text of slashes alone
// becomes empty, which the RSI check treats as an incomplete session.
std::string withoutTrailingSlashes(std::string text) {
  while (!text.empty() && text.back() == '/') text.pop_back();
  return text;
}

std::string lowered(std::string_view text) {
  std::string out(text);
  std::ranges::transform(out, out.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::string withQuery(std::string url, std::string_view query) {
  if (!query.empty()) url.append("?").append(query);
  return url;
}

}  // namespace

platform::Result<SessionRead> readDataSyncSession(DataSyncKeyStore& store) {
  auto text = store.read(core::kDataSyncSessionKey);
  if (!text) return std::unexpected(text.error());
  // An empty text counts as no record, just like an absent one.
  if (!*text || (*text)->empty()) return SessionRead{};
  const auto record = platform::parseJson(**text);
  if (!record || !record->is_object()) return SessionRead{.kind = SessionRead::Kind::unreadable};
  SessionRead read{.kind = SessionRead::Kind::present};
  // A record missing these fields is still `present`, with empty strings; callers have to test for
  // them.
  read.session.token = common::textOrNone(*record, "auth_token").value_or("");
  read.session.serverBase =
      withoutTrailingSlashes(common::textOrNone(*record, "base_url").value_or(""));
  read.session.exchangeBase =
      withoutTrailingSlashes(common::textOrNone(*record, "binance_url").value_or(""));
  read.session.locale = common::textOrNone(*record, "locale").value_or("en");
  return read;
}

// True means no usable session is left: the record was gone already, unreadable, or still held the
// refused token and was removed. False means another token has been stored since, and that record
// is kept.
platform::Result<bool> clearDataSyncSessionIfToken(DataSyncKeyStore& store,
                                                   const std::string& token) {
  auto text = store.read(core::kDataSyncSessionKey);
  if (!text) return std::unexpected(text.error());
  if (!*text || (*text)->empty()) return true;
  const auto record = platform::parseJson(**text);
  const bool refused = !record || !record->is_object() ||
                       common::textOrNone(*record, "auth_token").value_or("") == token;
  if (!refused) return false;
  if (auto removed = store.remove(core::kDataSyncSessionKey); !removed)
    return std::unexpected(removed.error());
  return true;
}

texts::Language backgroundNotificationLanguage(std::string_view locale) {
  const auto tag = lowered(locale);
  if (tag.starts_with("ms")) return texts::Language::Malay;
  // Tested before "zh", which would also match: "zh-Hant" gives traditional, "zh-CN" simplified.
  if (tag.find("hant") != std::string::npos) return texts::Language::TraditionalChinese;
  if (tag.starts_with("zh")) return texts::Language::SimplifiedChinese;
  return texts::Language::English;
}

// `query` is appended as it is, so its values must already have gone through queryValue.
platform::HttpRequest serverRequest(const DataSyncSession& session, std::string method,
                                    std::string_view path, std::string_view query) {
  platform::HttpRequest request;
  request.method = std::move(method);
  request.url = withQuery(session.serverBase + std::string(path), query);
  request.headers.emplace_back("Authorization", "Bearer " + session.token);
  request.timeout = kBackgroundRequestLimit;
  return request;
}

// Carries no Authorization header: the token belongs to the server, not the exchange. The method
// stays at the request's default.
platform::HttpRequest exchangeRequest(const DataSyncSession& session, std::string_view path,
                                      std::string_view query) {
  platform::HttpRequest request;
  request.url = withQuery(session.exchangeBase + std::string(path), query);
  request.timeout = kBackgroundRequestLimit;
  return request;
}

std::string queryValue(std::string_view text) {
  const std::string raw(text);
  // GLib needs a terminated string, hence the copy. Everything but unreserved characters is
  // escaped, bytes beyond ASCII included: "A&B" becomes "A%26B" and cannot start a new parameter.
  char* escaped = g_uri_escape_string(raw.c_str(), nullptr, false);
  std::string out(escaped);
  g_free(escaped);
  return out;
}

// The status is not looked at here; callers test it first.
platform::Result<nlohmann::json> answerJson(const platform::HttpResponse& response) {
  auto text = response.text();
  if (!text) return std::unexpected(text.error());
  return platform::parseJson(*text);
}

}  // namespace alerts::background
