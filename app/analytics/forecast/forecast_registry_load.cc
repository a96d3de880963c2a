/*
 * Runs the registry request for one screen and decides which answer may change it. Each load takes
 * a run number, and finish drops an answer whose run is no longer current. The session watch
 * compares the member and the access with the last known ones and starts over when either differs.
 */
#include "analytics/forecast/forecast_registry_load.h"

#include <utility>

#include "core/session/session_state.h"

namespace forecast {

bool hasRegistryAccess(const core::SessionState& session) {
  return session.fields().isAdmin || session.fields().isSubadmin;
}

core::ApiCall fetchForecastRegistry(const core::SessionApi& api, const std::string& timeZone,
                                    core::ApiClient::JsonDone done) {
  core::ApiRequest request;
  request.path = kForecastRegistryPath;
  // The address builder percent-encodes the value.
  request.query = {{"timezone", timeZone.empty() ? std::string("UTC") : timeZone}};
  request.shape = core::BodyShape::Object;
  request.decodeOffMainThread = true;
  request.maxBodyBytes = kForecastRegistryBodyLimit;
  return api.call(std::move(request), std::move(done));
}

ForecastRegistryScreenState::ForecastRegistryScreenState(core::SessionApi api)
    : api_(std::move(api)),
      sessionKey_(api_.sessionKey()),
      access_(hasRegistryAccess(api_.session())) {
  // Registered after sessionKey_ and access_ have their first values, because onSession compares
  // against them.
  sessionWatch_ = api_.session().observe([this] { onSession(); });
  loadForecastRegistry();
}

ForecastRegistryScreenState::~ForecastRegistryScreenState() { load_.begin(); }

void ForecastRegistryScreenState::loadForecastRegistry() {
  // Nothing is asked without a session, nor for a member whose answer would not be shown.
  if (!api_.signedIn() || !hasAccess()) return;
  const auto run = load_.begin();
  loading_ = true;
  changed_.notify();
  load_.keep(fetchForecastRegistry(
      api_, api_.session().fields().timeZone,
      [this, run](platform::Result<nlohmann::json> answer) { finish(run, std::move(answer)); }));
}

void ForecastRegistryScreenState::finish(cards::CardLoad::Run run,
                                         platform::Result<nlohmann::json> answer) {
  if (!load_.current(run)) return;  // a newer load runs, or the member changed
  // A call that succeeds with something other than an object counts as a failed load too.
  if (answer && answer->is_object()) {
    registry_ = std::make_shared<const ForecastRegistry>(readForecastRegistry(*answer));
    error_ = false;
  } else {
    error_ = true;
  }
  loading_ = false;
  changed_.notify();
}

void ForecastRegistryScreenState::onSession() {
  const std::string key = api_.sessionKey();
  const bool access = hasRegistryAccess(api_.session());
  // Session changes that touch neither the member nor the access end here, so they cost no request
  // and no redraw.
  if (key == sessionKey_ && access == access_) return;
  const bool otherMember = key != sessionKey_;
  sessionKey_ = key;
  access_ = access;
  load_.begin();  // a running answer was asked for the member before
  // The same member losing access loses the registry as well, not only a different member.
  if (otherMember || !access) registry_.reset();
  error_ = false;
  loading_ = !registry_;
  changed_.notify();
  loadForecastRegistry();
}

}  // namespace forecast
