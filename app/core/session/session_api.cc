#include "core/session/session_api.h"

#include <functional>
#include <utility>

#include "core/rest/api_error.h"
#include "core/session/session_state.h"

namespace core {
namespace {

// The answer only while the session that asked is still the same one; else the answer is
// dropped and the caller told the session changed. A session that is gone tells nobody.
template <typename Result>
std::function<void(Result)> forThisSession(const SessionState& session,
                                           std::function<void(Result)> done) {
  return [alive = session.lifetime(), session = &session, generation = session.generation(),
          done = std::move(done)](Result result) {
    if (alive.expired()) return;
    if (session->generation() != generation) {
      done(std::unexpected(sessionChangedFailure()));
      return;
    }
    done(std::move(result));
  };
}

// Asked before the answer's status is read, so a refusal of an earlier session's token (a 401, a
// lost company) never reaches the failure hooks of the session that followed it.
ApiClient::AnswerGate sameSession(const SessionState& session) {
  return [alive = session.lifetime(), session = &session,
          generation = session.generation()]() -> std::optional<platform::Failure> {
    if (alive.expired() || session->generation() != generation) return sessionChangedFailure();
    return std::nullopt;
  };
}

}  // namespace

platform::Failure signedOutFailure() { return apiError(std::string(kSignedOut)); }

SessionApi::SessionApi(SessionState& session) : SessionApi(session, session.restClientOrShared()) {}

SessionApi::SessionApi(SessionState& session, ApiClient client)
    : session_(&session), client_(std::move(client)) {}

bool SessionApi::signedIn() const { return session_->hasToken(); }

std::string SessionApi::sessionKey() const {
  return std::to_string(session_->serial()) + ":" + std::to_string(session_->generation());
}

ApiCall SessionApi::call(ApiRequest request, JsonDone done) const {
  if (!signedIn()) return ApiClient::failLater(signedOutFailure(), std::move(done));
  // Read now, as the request leaves: the one place a caller's request gets the session's token.
  request.token = *session_->token();
  return client_.call(std::move(request), forThisSession(*session_, std::move(done)),
                      sameSession(*session_));
}

ApiCall SessionApi::send(ApiRequest request, ResponseDone done) const {
  if (!signedIn()) return ApiClient::failLater(signedOutFailure(), std::move(done));
  request.token = *session_->token();
  return client_.send(request, forThisSession(*session_, std::move(done)), sameSession(*session_));
}

ApiCall SessionApi::get(std::string path, QueryParams query, JsonDone done) const {
  return call({.method = "GET", .path = std::move(path), .query = std::move(query)},
              std::move(done));
}

ApiCall SessionApi::post(std::string path, std::optional<nlohmann::ordered_json> body,
                         JsonDone done) const {
  return call({.method = "POST", .path = std::move(path), .body = std::move(body)},
              std::move(done));
}

ApiCall SessionApi::put(std::string path, std::optional<nlohmann::ordered_json> body,
                        JsonDone done) const {
  return call({.method = "PUT", .path = std::move(path), .body = std::move(body)}, std::move(done));
}

ApiCall SessionApi::del(std::string path, std::optional<nlohmann::ordered_json> body,
                        JsonDone done) const {
  return call({.method = "DELETE", .path = std::move(path), .body = std::move(body)},
              std::move(done));
}

}  // namespace core
