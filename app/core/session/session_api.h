#pragma once
// The session-bound road to the service: the session plus the REST client. Screens and
// subsystems hold one of these, never the token. A request takes the session's token when it is
// sent (not when it was built), so a token renewed in between is the one that travels; with no
// session it fails as signed out (kSignedOut) and nothing is sent; and its answer is delivered
// only while the session is still the one that asked (same generation: no sign-out, workspace
// switch or new sign-in since). An answer for an earlier session is dropped, never applied: the
// caller gets sessionChangedFailure() instead (Kind::Cancelled, never shown), so its busy state
// ends. The handles are the REST client's: a dropped ApiCall never calls back.
// Main-loop thread only.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/rest/api_client.h"
#include "platform/failure.h"

namespace core {

// The code of a call made with no session; the error localiser has its sentence.
inline constexpr std::string_view kSignedOut = "signed_out";
platform::Failure signedOutFailure();

class SessionState;

class SessionApi {
 public:
  using JsonDone = ApiClient::JsonDone;
  using ResponseDone = ApiClient::ResponseDone;

  // On the session's own client (SessionState::restClientOrShared), or on the one given.
  explicit SessionApi(SessionState& session);
  SessionApi(SessionState& session, ApiClient client);

  SessionState& session() const { return *session_; }
  // The same connections without the session: for the requests a signed-out member makes.
  const ApiClient& client() const { return client_; }
  bool signedIn() const;
  // Tells sessions apart without naming their token, for answers kept per session: it differs
  // between the sessions of a run and changes with every start, clear and workspace change.
  std::string sessionKey() const;

  // As ApiClient::call and ::send, with the token and the two rules above. A token the request
  // names itself is replaced.
  [[nodiscard]] ApiCall call(ApiRequest request, JsonDone done) const;
  [[nodiscard]] ApiCall send(ApiRequest request, ResponseDone done) const;

  [[nodiscard]] ApiCall get(std::string path, QueryParams query, JsonDone done) const;
  [[nodiscard]] ApiCall post(std::string path, std::optional<nlohmann::ordered_json> body,
                             JsonDone done) const;
  [[nodiscard]] ApiCall put(std::string path, std::optional<nlohmann::ordered_json> body,
                            JsonDone done) const;
  [[nodiscard]] ApiCall del(std::string path, std::optional<nlohmann::ordered_json> body,
                            JsonDone done) const;

 private:
  SessionState* session_;
  ApiClient client_;
};

}  // namespace core
