/*
 * Loads the member's role flags and the list of server tables, each through its own load slot, so
 * one can restart without making the other stale. Both methods remember the run number and the
 * session key when they ask and compare both when the answer comes. A stale or failed answer still
 * calls the caller's callback. Role flags go into the shared session state, while the tables go
 * into the view and are announced to observers.
 */
#include "dashboard/loaders/dashboard_roles.h"

#include "common/debug_log.h"
#include "core/session/session_state.h"
#include "core/session/session_values.h"

namespace dashboard {
namespace {

// The number 1, the text "true", null and a missing field all read as false, so a malformed answer
// cannot grant a role.
bool isTrue(const nlohmann::json& answer, const char* field) {
  const auto it = answer.find(field);
  return it != answer.end() && it->is_boolean() && it->get<bool>();
}

}  // namespace

DashboardRoles::DashboardRoles(DashboardRequests requests, Services services)
    : requests_(std::move(requests)), services_(std::move(services)) {}

void DashboardRoles::fetchDashboardRoles(std::function<void()> done) {
  const auto& api = requests_.api();
  if (!api.signedIn()) {
    if (done) done();
    return;
  }
  const auto run = roles_.begin();
  roles_.keep(requests_.fetchDashboardData([this, run, asked = api.sessionKey(),
                                            done = std::move(done)](
                                               platform::Result<nlohmann::json> r) mutable {
    // A newer run or another session decides; this one only settles.
    if (!roles_.current(run) || asked != requests_.api().sessionKey() || !r) {
      if (!r && r.error().kind != platform::Failure::Kind::Cancelled)
        common::logDebug("Error fetching dashboard data: " + r.error().message);
      // The flags and level already in the session stay as they were; the caller only learns that
      // the wait is over.
      if (done) done();
      return;
    }
    auto& session = requests_.api().session();
    const bool admin = isTrue(*r, "is_admin");
    const bool subadmin = isTrue(*r, "is_subadmin");
    session.update([&](core::SessionState::Fields& f) {
      f.isAdmin = admin;
      f.isSubadmin = subadmin;
    });
    const auto vip = r->contains("is_vip") ? (*r)["is_vip"] : nlohmann::json();
    // Compared before the level is set, since afterwards both sides would be equal and newLevel
    // would not be called.
    const bool changed = core::parseVipLevel(vip) != session.fields().vipLevel;
    // This completion belongs to the session, not to the roles_ slot, so the lifetime token is
    // what stops it from touching a destroyed object. The caller's callback waits for it and runs
    // after newLevel.
    session.setVipLevel(vip, [this, alive = lifetime_.watch(), changed, done = std::move(done)] {
      if (alive.expired()) return;
      if (changed && services_.newLevel) services_.newLevel();
      if (done) done();
    });
  }));
}

void DashboardRoles::loadGenericTables(std::function<void()> done) {
  const auto& api = requests_.api();
  if (!api.signedIn()) {
    if (done) done();
    return;
  }
  const auto run = tables_.begin();
  tables_.keep(
      requests_.fetchGenericTables([this, run, asked = api.sessionKey(),
                                    done = std::move(done)](platform::Result<nlohmann::json> r) {
        if (!tables_.current(run) || asked != requests_.api().sessionKey()) {
          if (done) done();
          return;
        }
        view_.serverTablesLoading = false;
        if (r) {
          // Cleared only on success, so a failed refresh keeps the earlier tables. An answer of
          // 250 rows leaves the first 200.
          view_.serverTables.clear();
          for (const auto& table : *r) {
            if (view_.serverTables.size() == kMaxServerTables) break;
            view_.serverTables.push_back(table);
          }
        }
        notifier_.notify();
        if (!r && r.error().kind != platform::Failure::Kind::Cancelled && services_.tablesFailed)
          services_.tablesFailed(r.error());
        if (done) done();
      }));
}

}  // namespace dashboard
