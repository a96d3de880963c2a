#pragma once
// The SMC "All coins" view without its widgets: the window in days, the side shown and the
// setups of the newest window asked for (a window changed before its answer came drops the older
// answer). Made afresh each time the view is shown; its answers die with it. Main-loop thread
// only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analytics/smc/smc_requests.h"
#include "common/observable.h"
#include "core/session/session_api.h"

namespace smc {

class SmcSetupsState {
 public:
  explicit SmcSetupsState(core::SessionApi api);
  SmcSetupsState(const SmcSetupsState&) = delete;
  SmcSetupsState& operator=(const SmcSetupsState&) = delete;

  // Nothing without a session; otherwise the rows go (busy) until the answer is in.
  void loadAllCoinsSetups();
  // A new window loads again, keeping the side.
  void setWindowDays(int days);
  // "BULLISH" or "BEARISH"; no request.
  void setSide(std::string side);

  int windowDays() const { return windowDays_; }
  const std::string& side() const { return side_; }
  const std::optional<std::vector<SmcSetupRow>>& rows() const { return rows_; }
  bool loadFailed() const { return loadFailed_; }
  bool companyScope() const { return companyScope_; }
  const std::string& ruleTimeframe() const { return ruleTimeframe_; }
  const core::SessionApi& api() const { return api_; }

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  core::SessionApi api_;
  int windowDays_ = 7;
  std::string side_ = "BULLISH";
  std::optional<std::vector<SmcSetupRow>> rows_;
  bool loadFailed_ = false;
  bool companyScope_ = false;
  std::string ruleTimeframe_ = "15m";
  common::ChangeNotifier changed_;
  core::ApiCall call_;  // last; a new load replaces it, and the older answer never comes
};

}  // namespace smc
