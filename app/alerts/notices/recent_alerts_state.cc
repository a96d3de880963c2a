/*
 * Turns the service's answer into held rows, and those rows into one page of a filtered list.
 * load() sends the request through the cycle; its decode step builds the rows and its landing step
 * swaps them in and returns to page 1. The setters store a choice and announce it, and setWindow
 * also loads. The view is worked out afresh from rows, symbol and page on each call, so no derived
 * state can go stale.
 */
#include "alerts/notices/recent_alerts_state.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "common/values/value_text.h"
#include "core/session/session_state.h"
#include "dashboard/loaders/dashboard_requests.h"

namespace alerts {
namespace {

using nlohmann::json;

std::string trimmedMember(const json& row, const char* key) {
  const auto it = row.find(key);
  if (it == row.end()) return {};
  return std::string(values::trimSpace(values::valueText(*it)));
}

// Copies the callback out before the hooks move on into the cycle, so the state can announce its
// own changes through it. `changed` must already be constructed, which is why changed_ is declared
// ahead of cycle_.
cards::LoadHooks withChange(cards::LoadHooks hooks, std::function<void()>& changed) {
  changed = hooks.changed;
  return hooks;
}

}  // namespace

int recentAlertsStartWindow(int minutes) {
  return std::ranges::find(kRecentAlertsWindows, minutes) != std::end(kRecentAlertsWindows)
             ? minutes
             : kRecentAlertsWindows[0];
}

core::ApiRequest recentAlertsRequest(std::string_view timeZone, int windowMinutes) {
  core::ApiRequest request;
  request.path = dashboard::commonAnnouncementsPath(timeZone, windowMinutes, windowMinutes);
  request.statusRule = core::StatusRule::Only200;
  request.shape = core::BodyShape::Object;
  request.decodeOffMainThread = true;
  return request;
}

// An answer of the wrong shape gives an empty list, not an error.
RecentAlertRows readRecentAlerts(json&& answer) {
  RecentAlertRows rows;
  if (!answer.is_object()) return rows;
  const auto data = answer.find("data");
  if (data == answer.end() || !data->is_array()) return rows;
  for (auto& entry : *data) {
    if (!entry.is_object()) continue;
    if (trimmedMember(entry, "message").empty() && trimmedMember(entry, "message_code").empty())
      continue;
    // Read before the entry is moved from on the next line.
    auto symbol = trimmedMember(entry, "symbol");
    rows.push_back({std::move(entry), std::move(symbol)});
    // Counts rows kept, so skipped entries do not use up the limit.
    if (rows.size() == kRecentAlertsRowLimit) break;
  }
  return rows;
}

// The entries point into `rows`, so a view must not outlive them.
RecentAlertsView recentAlertsView(const RecentAlertRows& rows, std::string_view symbol,
                                  std::size_t page) {
  RecentAlertsView view;
  for (const auto& row : rows)
    if (!row.symbol.empty()) view.symbols.push_back(row.symbol);
  std::ranges::sort(view.symbols);
  view.symbols.erase(std::unique(view.symbols.begin(), view.symbols.end()), view.symbols.end());
  // The binary search relies on the sort above.
  const bool known =
      symbol != kRecentAlertsAllCoins && std::ranges::binary_search(view.symbols, symbol);
  view.shownSymbol = known ? std::string(symbol) : std::string(kRecentAlertsAllCoins);
  std::vector<const RecentAlertRow*> matching;
  matching.reserve(rows.size());
  for (const auto& row : rows)
    if (!known || row.symbol == symbol) matching.push_back(&row);
  view.total = matching.size();
  // Rounds up: 100 rows give 99 / 50 + 1 = 2 pages, 101 give 3. No rows still make one page, so
  // the clamp below has a valid range.
  view.pages = view.total == 0 ? 1 : (view.total - 1) / kRecentAlertsPageSize + 1;
  view.page = std::clamp<std::size_t>(page, 1, view.pages);
  // Page 3 of 120 rows takes indexes 100 up to, but not including, min(120, 150) = 120.
  const auto first = (view.page - 1) * kRecentAlertsPageSize;
  const auto last = std::min(view.total, first + kRecentAlertsPageSize);
  view.entries.assign(matching.begin() + static_cast<std::ptrdiff_t>(first),
                      matching.begin() + static_cast<std::ptrdiff_t>(last));
  return view;
}

RecentAlertsState::RecentAlertsState(core::SessionApi api, int initialWindow,
                                     cards::LoadHooks hooks)
    : cycle_(std::move(api), status_, "recent alerts", withChange(std::move(hooks), changed_)),
      window_(recentAlertsStartWindow(initialWindow)) {}

void RecentAlertsState::changed() {
  if (changed_) changed_();
}

void RecentAlertsState::load() {
  const auto zone = cycle_.api().session().fields().timeZone;
  cycle_.fetch<std::shared_ptr<const RecentAlertRows>>(
      recentAlertsRequest(zone, window_),
      [](json&& answer) -> platform::Result<std::shared_ptr<const RecentAlertRows>> {
        return std::make_shared<const RecentAlertRows>(readRecentAlerts(std::move(answer)));
      },
      [this](std::shared_ptr<const RecentAlertRows> rows) {
        rows_ = std::move(rows);
        page_ = 1;
      });
  // Signed out the cycle ends at once; the first frame's busy state must end with it.
  changed();
}

// The notice goes out before loading, so the new window and page 1 show over the rows still held.
void RecentAlertsState::setWindow(int minutes) {
  window_ = recentAlertsStartWindow(minutes);
  page_ = 1;
  changed();
  load();
}

void RecentAlertsState::setSymbol(std::string symbol) {
  symbol_ = std::move(symbol);
  page_ = 1;
  changed();
}

void RecentAlertsState::setPage(std::size_t page) {
  // Clamped against the pages of the current coin filter.
  page_ = std::clamp<std::size_t>(page, 1, view().pages);
  changed();
}

}  // namespace alerts
