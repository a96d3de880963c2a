#pragma once
// A coin's lifecycle history over 24 hours, 7 or 30 days while its dialog is open: one request
// per window, kept until the minute's tick (skipped while the member is away) or Refresh drops
// it, the last answer of each window shown while it is asked again, and the now card and event
// lines as plain values. An answer from outside is cut to size before it is kept; one that
// arrives after the dialog closed is dropped with the history. No GTK. Main-loop thread only.

#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/trend/trend_tracker_answer.h"
#include "cards/card_load.h"
#include "common/observable.h"
#include "common/texts/language.h"
#include "core/rest/api_client.h"
#include "core/session/session_api.h"
#include "core/startup/app_foreground_state.h"
#include "platform/clock.h"

namespace trend {

inline constexpr std::string_view kTransitionsPath = "/dashboard/trend-tracker/transitions";
inline constexpr int kHistoryWindows[] = {24, 168, 720};
inline constexpr int kHistoryOpeningWindow = 168;
inline constexpr std::chrono::seconds kHistoryRefreshPeriod{60};
inline constexpr std::size_t kTransitionLimit = 500;
inline constexpr std::size_t kTransitionTextLimit = kTrendTextLimit;  // as every tracker text

// symbol, window_hours and (when there is one) timezone; only a 200 with an object counts.
core::ApiRequest transitionsRequest(const std::string& symbol, int windowHours,
                                    const std::string& timeZone);
// In place: "data" at most kTransitionLimit objects (none: absent), every text within its limit.
void boundTransitionsAnswer(nlohmann::json& answer);

// Whole minutes from the change to the check ("1d", "2h 5m", "59m"; 0m when the check is
// earlier); "-" when either time cannot be read.
std::string lifecycleTimeInStage(std::string_view changedAt, std::string_view observedAt);
// The time of day of an ISO 8601 time of 19 characters or more, else the text whole; "-" empty.
std::string lifecycleCheckTime(std::string_view observedAt);

struct LifecycleNow {
  std::string lifecycle;  // the icon and colour
  std::string title;      // "Now: Confirmed"
  std::string detail;     // direction · for … · since … · checked …
};
LifecycleNow lifecycleNowCard(const nlohmann::json& current, ::texts::Language language);

struct LifecycleEvent {
  std::string id;         // the element keys' suffix
  std::string lifecycle;  // the new one: the icon and colour
  std::string title;      // previous → new
  std::string line1;
  std::string line2;
};
LifecycleEvent lifecycleEventTile(const nlohmann::json& transition, ::texts::Language language);

class LifecycleHistory {
 public:
  struct Services {
    core::SessionApi api;
    platform::Clock& clock;
    core::AppForegroundState& foreground;
  };
  enum class Shown { Spinner, Failure, Answer };

  // None without a session token: the pill then does nothing. Asks for the opening window.
  static std::unique_ptr<LifecycleHistory> open(Services services, std::string symbol);
  ~LifecycleHistory();
  LifecycleHistory(const LifecycleHistory&) = delete;
  LifecycleHistory& operator=(const LifecycleHistory&) = delete;

  const std::string& symbol() const { return symbol_; }
  int windowHours() const { return windowHours_; }
  // Shows the window's stored outcome, asking only when it has none.
  void chooseWindow(int hours);
  // The failure view's button: the window is asked again.
  void retry();
  // The minute's tick: every stored request goes, the shown window is asked again.
  void tick();

  Shown shown() const;
  // The answer shown (Shown::Answer): the last one of the window.
  const nlohmann::json* answer() const;
  bool timerRunning() const { return timer_.has_value(); }

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  struct Request {
    bool pending = true;
    bool failed = false;
    core::ApiCall call;
  };
  LifecycleHistory(Services services, std::string symbol);
  void ask(int hours);
  void finish(int hours, std::uint64_t number, platform::Result<nlohmann::json> answer);

  Services services_;
  std::string symbol_;
  int windowHours_ = kHistoryOpeningWindow;
  std::map<int, Request> requests_;
  std::map<int, std::shared_ptr<const nlohmann::json>> last_;
  std::map<int, std::uint64_t> numbers_;
  std::uint64_t nextNumber_ = 0;
  common::ChangeNotifier changed_;
  std::optional<cards::RefreshTimer> timer_;  // last: its ticks reach the members above
};

}  // namespace trend
