/*
 * The device list lives in one observable view, and each change copies that view, edits the copy
 * and sets it whole. Loading fills the list, and both kinds of sign-out go through one shared send
 * step that reloads after success. An entry therefore disappears only when the server's next list
 * no longer has it. Failed loads are kept in the view and also passed to the failure callback,
 * while failed sign-outs go to the callback alone.
 */
#include "core/session/active_devices_state.h"

#include <utility>

#include "common/json_fields.h"
#include "core/rest/api_error.h"

namespace core {

using nlohmann::json;

DeviceSession DeviceSession::fromJson(const json& j) {
  DeviceSession session;
  session.id = common::jsonInt(common::memberOrNull(j, "id"));
  session.current = common::flagOr(j, "current", false);
  // The order of this array is the order of the title parts. A device with no model but "Linux"
  // and "Firefox" gets two parts.
  for (const char* member : {"device_model", "os_name", "browser_name"}) {
    auto part = common::trimmedTextOrNone(common::memberOrNull(j, member));
    if (part) session.titleParts.push_back(std::move(*part));
  }
  session.system = common::trimmedTextOrNone(common::memberOrNull(j, "os_name")).value_or("");
  if (auto address = common::memberText(j, "ip_address")) session.ipAddress = std::move(*address);
  session.lastSeenAt = common::textOrNone(j, "last_seen_at").value_or("");
  return session;
}

ActiveDevicesState::ActiveDevicesState(SessionState& session, ApiClient api,
                                       FailureShown showFailure)
    : session_(session), api_(std::move(api)), showFailure_(std::move(showFailure)) {}

// Judges the list last loaded, so it is false before the first load and for an empty list.
bool ActiveDevicesState::canRevokeOthers() const {
  for (const auto& entry : view_.value().sessions)
    if (!entry.current) return true;
  return false;
}

// A reload keeps the list on screen: only the first load shows the progress indicator.
void ActiveDevicesState::loadActiveSessions() {
  // The view starts with loading set, so without a token it must be cleared here or the progress
  // indicator would stay. Sessions already listed remain.
  if (!session_.hasToken()) {
    auto view = view_.value();
    view.loading = false;
    view_.set(std::move(view));
    return;
  }
  ApiRequest request{.path = "/sessions", .token = *session_.token()};
  request.statusRule = StatusRule::Only200;
  request.shape = BodyShape::Array;
  // Replacing the handle drops an older load's answer; the state owns it, so no guard is needed.
  load_ = api_.call(std::move(request), [this](platform::Result<json> list) {
    auto view = view_.value();
    view.loading = false;
    if (list) {
      std::vector<DeviceSession> sessions;
      // One entry that is no object rejects the whole answer: if the second of three is a number,
      // the first is discarded too and the previous list stays.
      bool wellFormed = true;
      for (const auto& entry : *list) {
        if (!entry.is_object()) {
          wellFormed = false;
          break;
        }
        sessions.push_back(DeviceSession::fromJson(entry));
      }
      if (wellFormed) {
        view.sessions = std::move(sessions);
        view.loadFailure.reset();
      } else {
        view.loadFailure =
            platform::Failure::plain("the device list holds an entry that is no object");
      }
      view_.set(std::move(view));
      // The local view has been moved from, so the failure is read back from the published one.
      // Observers have the new view before the callback runs.
      if (!wellFormed && showFailure_) showFailure_(*view_.value().loadFailure);
      return;
    }
    // Only the failure and the loading flag change, so the sessions of an earlier load stay in the
    // view.
    view.loadFailure = list.error();
    view_.set(std::move(view));
    if (showFailure_) showFailure_(list.error());
  });
}

// Without a token nothing is sent and no failure is shown.
void ActiveDevicesState::revokeSession(std::int64_t id) {
  if (!session_.hasToken()) return;
  ApiRequest request{.method = "DELETE",
                     .path = "/sessions/" + encodePathSegment(std::to_string(id)),
                     .token = *session_.token()};
  revoke(request);
}

void ActiveDevicesState::revokeOtherSessions() {
  if (!session_.hasToken()) return;
  ApiRequest request{
      .method = "POST", .path = "/sessions/revoke-others", .token = *session_.token()};
  revoke(request);
}

// Any status below 400 is done (the body, often empty, is not read).
void ActiveDevicesState::revoke(const ApiRequest& request) {
  // A later revoke must not drop this one: the server may never see it otherwise.
  std::erase_if(actions_, [](const ApiCall& call) { return !call.pending(); });
  // A finished call stays in the vector until the next revoke prunes it.
  actions_.push_back(api_.send(request, [this](platform::Result<platform::HttpResponse> answer) {
    if (answer && answer->status < 400) {
      loadActiveSessions();
      return;
    }
    // An answer of 400 or above is turned into a failure by raiseApiError, while a request without
    // an answer brings its own. Neither reloads the list.
    const auto failure = answer ? raiseApiError(*answer) : answer.error();
    if (showFailure_) showFailure_(failure);
  }));
}

}  // namespace core
