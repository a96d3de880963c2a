#pragma once
// The dashboard display setting without its widgets: how many symbols each side the Price / OI
// and Market Confirmation summaries list for every user (`summary_top_limit`), read from the
// public display settings and saved on the platform's. Main-loop thread only.

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "cards/card_load.h"
#include "common/observable.h"
#include "core/session/session_api.h"
#include "core/session/session_state.h"
#include "platform/failure.h"

namespace admin {

inline constexpr char kPublicDisplaySettingsPath[] = "/app-display-settings";
inline constexpr char kAdminDisplaySettingsPath[] = "/admin/app-display-settings";
inline constexpr int kDefaultSummaryTopLimit = 10;
inline constexpr int kMinSummaryTopLimit = 1;
inline constexpr int kMaxSummaryTopLimit = 50;

// A number of at least 1 as its whole part, capped; else the default.
int readSummaryTopLimit(const nlohmann::json& settings);

class DashboardDisplayState {
 public:
  struct Hooks {
    std::function<void(const platform::Failure&)> failed;
    std::function<void()> saved;
  };
  DashboardDisplayState(core::SessionApi api, Hooks hooks);
  ~DashboardDisplayState();

  bool hasAccess() const { return api_.session().fields().isAdmin; }
  bool loading() const { return loading_; }
  bool saving() const { return saving_; }
  int limit() const { return limit_; }
  void setLimit(int limit);
  void load();
  void save();

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  core::SessionApi api_;
  Hooks hooks_;
  bool loading_ = true;
  bool saving_ = false;
  int limit_ = kDefaultSummaryTopLimit;
  cards::CardLoad load_;
  cards::CardLoad save_;
  common::ChangeNotifier changed_;
};

}  // namespace admin
