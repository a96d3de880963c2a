#pragma once
// What the company offers on its members' dashboard: while `restricted` is off every section and
// view counts as offered; while on, only the sections listed, each with the views listed under
// it. One per run (DashboardRun), refreshed by every dashboard that stands; an answer is applied
// only while the workspace key it was asked for is still the last one. Main-loop thread only.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "cards/card_load.h"
#include "common/observable.h"
#include "core/session/session_api.h"

namespace dashboard {

// Bounds on what one answer may hold; the rest is not read.
inline constexpr std::size_t kMaxOfferedSections = 64;
inline constexpr std::size_t kMaxOfferedViews = 16;
inline constexpr std::size_t kMaxOfferedIdLength = 64;

struct OfferingValue {
  bool restricted = false;
  std::map<std::string, std::vector<std::string>, std::less<>> sections;

  bool isSectionOffered(std::string_view id) const;
  bool isViewOffered(std::string_view section, std::string_view view) const;
  bool operator==(const OfferingValue&) const = default;
};

// `{"restricted": true, "sections": {"id": ["view", ...]}}`: only the value true restricts;
// ids and views are short texts, bounded as above; anything else is left out.
OfferingValue offeringOfAnswer(const nlohmann::json& answer);

// The view kept when the offering changes: the current one while offered (or nothing is
// restricted), else the first offered candidate, else the current one.
std::string pickOfferedView(const OfferingValue& offering, std::string_view section,
                            const std::string& current,
                            const std::vector<std::string_view>& candidates);

class DashboardOffering {
 public:
  const OfferingValue& value() const { return value_; }
  // Announces only a change.
  void apply(OfferingValue value);

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return notifier_.observe(std::move(listener));
  }

 private:
  friend void refreshDashboardOffering(DashboardOffering&, const core::SessionApi&, bool,
                                       const std::string&);
  OfferingValue value_;
  std::optional<std::string> lastKey_;
  cards::CardLoad load_;
  common::ChangeNotifier notifier_;
};

// With a signed-in session, when forced or for a key other than the last: a new key is kept and
// resets the offering to not restricted; GET /company/dashboard is applied while the key is
// still the last. Failures keep what is shown.
void refreshDashboardOffering(DashboardOffering& offering, const core::SessionApi& api, bool force,
                              const std::string& key);

// The key the dashboard refreshes under: the tenant id (empty when none), ":" and the workspace
// generation.
std::string offeringKey(const core::SessionState& session);

}  // namespace dashboard
