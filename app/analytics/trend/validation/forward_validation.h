#pragma once
// Forward validation of the Trend Tracker: how the service's lifecycle changes turned out over a
// look-back window at a horizon. The request of one pair, the answer worded for the dialog (the
// service measures everything; a malformed figure never fails the view), and the dialog's state
// without its widgets: the chosen pair and one stored request per pair while it is open. No GTK.

#include <cstddef>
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

inline constexpr std::string_view kTrendPerformancePath = "/dashboard/trend-tracker/performance";
inline constexpr int kValidationWindowDays[] = {7, 30};
inline constexpr int kValidationHorizonHours[] = {1, 4, 24};
inline constexpr int kDefaultValidationWindow = 30;
inline constexpr int kDefaultValidationHorizon = 4;
// One entry per lifecycle is what the service sends; more is cut.
inline constexpr std::size_t kValidationLifecycleLimit = 32;

// window_days and horizon_hours and nothing else (no time zone); only a 200 counts.
core::ApiRequest trendPerformanceRequest(int windowDays, int horizonHours);

// "Favorable", "Mixed", "Unfavorable"; "Collecting" for "collecting" and any other word.
std::string_view validationVerdictLabel(std::string_view verdict, ::texts::Language language);

// The figures of "summary" or of one lifecycle's entry.
struct ValidationFigures {
  int sampleCount = 0;
  std::optional<double> hitRatePct;  // none: absent or null
  std::optional<double> averageReturnPct;
  std::optional<double> medianReturnPct;
  std::optional<std::string> verdict;  // none: absent or null (reads as collecting)
};
ValidationFigures readValidationFigures(const nlohmann::json& object);

struct ValidationTile {
  std::string key;  // the tile's element key ends with it
  std::string label;
  std::string value;
};
struct ValidationRow {
  std::string lifecycle;  // the word for its icon and colour ("dormant" when absent)
  std::string title;
  std::string subtitle;
  std::string verdict;
};
// What a finished answer shows, top to bottom.
struct ValidationResult {
  std::optional<std::string> empty;  // no matured sample: this text alone
  std::vector<ValidationTile> tiles;
  std::string measuringNote;
  std::optional<std::string> collectingNote;  // only for the verdict word "collecting"
  std::vector<ValidationRow> rows;
};
ValidationResult validationResult(const nlohmann::json& answer, ::texts::Language language);

// The dialog while it is open: 30 days and 4 hours at first; each pair asked for once.
class ForwardValidationState {
 public:
  explicit ForwardValidationState(core::SessionApi api);

  int windowDays() const { return windowDays_; }
  int horizonHours() const { return horizonHours_; }
  void chooseWindow(int days);
  void chooseHorizon(int hours);
  // The current pair's request, started when it has none (performanceFor).
  const ChoiceRequests::Entry& current();
  // Drops the current pair's entry: the next current() asks again.
  void refresh();

  // After a choice, a refresh, and an answer.
  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  core::SessionApi api_;
  int windowDays_ = kDefaultValidationWindow;
  int horizonHours_ = kDefaultValidationHorizon;
  ChoiceRequests requests_;
  common::ChangeNotifier changed_;
  common::Subscription answers_;
};

}  // namespace trend
