#pragma once
// The history of the lifecycle alerts the service raised for this account: the request of one
// window and delivery status, the answer worded for the dialog (missing counts read 0, missing
// texts as the dialog's defaults; nothing fails the view), and the dialog's state without its
// widgets: the chosen window and status and one stored request per pair while it is open. No GTK.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/trend/choice_requests.h"
#include "common/texts/language.h"
#include "core/rest/api_client.h"
#include "core/session/session_api.h"

namespace trend {

inline constexpr std::string_view kTrendAlertHistoryPath = "/dashboard/trend-tracker/alert-history";
inline constexpr int kAlertHistoryWindowDays[] = {7, 30};
inline constexpr std::string_view kAlertStatuses[] = {"ALL", "DELIVERED", "SUPPRESSED"};
// The service returns its latest 200; a longer list is cut.
inline constexpr std::size_t kAlertHistoryRowLimit = 500;

// window_days, status and, only when there is one, timezone; only a 200 counts.
core::ApiRequest trendAlertHistoryRequest(int windowDays, std::string_view status,
                                          std::string_view timeZone);

// "Showing latest 200 of 350" in the member's language.
std::string alertHistoryTruncationNote(int returned, int filteredTotal, ::texts::Language language);

struct AlertHistoryChip {
  std::string status;  // ALL, DELIVERED or SUPPRESSED
  std::string label;   // the word, a blank and the count
  bool selected = false;
};
struct AlertHistoryRow {
  bool delivered = false;  // only exactly "DELIVERED" is
  std::string title;
  std::string subtitle;
  std::string status;
};
struct AlertHistoryResult {
  std::vector<AlertHistoryChip> chips;
  std::optional<std::string> truncationNote;
  std::vector<AlertHistoryRow> rows;
  std::optional<std::string> empty;  // no event: this text in place of the list
};
// A null answer reads as an empty one.
AlertHistoryResult alertHistoryResult(const nlohmann::json& answer, std::string_view statusFilter,
                                      ::texts::Language language);

// The dialog while it is open: 30 days and ALL at first; each pair asked for once. The
// session's time zone is read when a request starts.
class AlertHistoryState {
 public:
  explicit AlertHistoryState(core::SessionApi api);

  int windowDays() const { return windowDays_; }
  const std::string& statusFilter() const { return statusFilter_; }
  void chooseWindow(int days);
  void chooseStatus(std::string_view status);
  // The current pair's request, started when it has none (historyFor).
  const ChoiceRequests::Entry& current();
  void refresh();

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  std::string key() const;

  core::SessionApi api_;
  int windowDays_ = 30;
  std::string statusFilter_ = "ALL";
  ChoiceRequests requests_;
  common::ChangeNotifier changed_;
  common::Subscription answers_;
};

}  // namespace trend
