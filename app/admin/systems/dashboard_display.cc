/*
 * Holds the dashboard's top limit, loads it from the public display settings and saves it to the
 * administrators' path. setLimit() changes only the held value; save() sends whatever is held when
 * it is called. Loads and saves are counted apart, and an answer whose run is no longer current
 * changes nothing.
 */
#include "admin/systems/dashboard_display.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/json_fields.h"

namespace admin {

int readSummaryTopLimit(const nlohmann::json& settings) {
  const auto value =
      common::finiteNumberOrNone(common::memberOrNull(settings, "summary_top_limit"));
  // An absent, non-finite or too small value gives the default, not the minimum.
  if (!value || *value < kMinSummaryTopLimit) return kDefaultSummaryTopLimit;
  // Bounded while still a double, because casting a number beyond int's range is undefined.
  // Fractions are cut, so 7.9 counts as 7.
  return static_cast<int>(std::min<double>(std::trunc(*value), kMaxSummaryTopLimit));
}

DashboardDisplayState::DashboardDisplayState(core::SessionApi api, Hooks hooks)
    : api_(std::move(api)), hooks_(std::move(hooks)) {}

DashboardDisplayState::~DashboardDisplayState() {
  load_.dropAll();
  save_.dropAll();
}

void DashboardDisplayState::setLimit(int limit) {
  limit_ = std::clamp(limit, kMinSummaryTopLimit, kMaxSummaryTopLimit);
}

void DashboardDisplayState::load() {
  if (!api_.signedIn() || !hasAccess()) {
    load_.dropAll();
    loading_ = false;
    changed_.notify();
    return;
  }
  const auto run = load_.begin();
  loading_ = true;
  changed_.notify();
  core::ApiRequest request;
  request.path = kPublicDisplaySettingsPath;
  // The public settings go without the token; an answer for an earlier member is not ours.
  load_.keep(api_.client().call(std::move(request), [this, run, key = api_.sessionKey()](
                                                        platform::Result<nlohmann::json> answer) {
    if (!load_.current(run)) return;
    // An answer from another session is turned into a failure, so it takes the error branch and
    // limit_ stays as it was.
    if (key != api_.sessionKey()) answer = std::unexpected(core::sessionChangedFailure());
    if (answer)
      limit_ = readSummaryTopLimit(*answer);
    else if (answer.error().kind != platform::Failure::Kind::Cancelled && hooks_.failed)
      hooks_.failed(answer.error());
    loading_ = false;
    changed_.notify();
  }));
}

void DashboardDisplayState::save() {
  // One save at a time: a call made while another is under way is dropped, not queued.
  if (saving_ || !api_.signedIn()) return;
  const auto run = save_.begin();
  saving_ = true;
  changed_.notify();
  save_.keep(api_.put(
      kAdminDisplaySettingsPath, nlohmann::ordered_json{{"summary_top_limit", limit_}},
      [this, run](platform::Result<nlohmann::json> answer) {
        if (!save_.current(run)) return;
        // Cleared before the hooks run, so a hook may start the next save.
        saving_ = false;
        if (answer) {
          if (hooks_.saved) hooks_.saved();
        } else if (answer.error().kind != platform::Failure::Kind::Cancelled && hooks_.failed) {
          hooks_.failed(answer.error());
        }
        changed_.notify();
      }));
}

}  // namespace admin
