#pragma once
// The dashboard's own two loads of its first open and of every refresh: the member's role flags
// (`/dashboard-data`: administrator and sub-administrator only for the value true, the premium
// level through parseVipLevel; a new level rewrites the remembered sign-in and brings every
// catalogue section back) and the list of the server's data tables (`/generic/tables`, at most
// kMaxServerTables kept). An answer applies only while its load stands and the session is the
// one that asked. Main-loop thread only.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cards/card_load.h"
#include "common/lifetime_token.h"
#include "common/observable.h"
#include "dashboard/loaders/dashboard_requests.h"

namespace dashboard {

inline constexpr std::size_t kMaxServerTables = 200;

class DashboardRoles {
 public:
  struct Services {
    std::function<void()> newLevel;                              // after the level is kept
    std::function<void(const platform::Failure&)> tablesFailed;  // for the snack bar
  };
  struct View {
    std::vector<nlohmann::json> serverTables;
    bool serverTablesLoading = true;
  };

  DashboardRoles(DashboardRequests requests, Services services);

  const View& view() const { return view_; }
  // Each calls `done` when it has settled (at once without a session); never after the
  // object is gone.
  void fetchDashboardRoles(std::function<void()> done = {});
  void loadGenericTables(std::function<void()> done = {});

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return notifier_.observe(std::move(listener));
  }

 private:
  DashboardRequests requests_;
  Services services_;
  View view_;
  cards::CardLoad roles_;
  cards::CardLoad tables_;
  common::ChangeNotifier notifier_;
  common::LifetimeToken lifetime_;
};

}  // namespace dashboard
