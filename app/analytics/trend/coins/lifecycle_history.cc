/*
 * Fetches a symbol's stage transitions for a chosen window, trims the answer and words it for
 * display. LifecycleHistory::ask() sends the request, finish() bounds and stores the answer, and
 * listeners then read shown() and answer(). Requests and last good answers are kept apart, each
 * per window, so a refresh or a failure leaves earlier data on show. A number per request keeps a
 * replaced one from writing its result. The free functions build the card and tile texts from the
 * JSON and hold no state.
 */
#include "analytics/trend/coins/lifecycle_history.h"

#include <cmath>

#include "analytics/trend/coins/coins_texts.h"
#include "analytics/trend/trend_tracker_answer.h"
#include "analytics/trend/trend_vocabulary.h"
#include "chart/model/change_format.h"
#include "common/json_fields.h"
#include "common/time/date_time_parse.h"
#include "core/session/session_state.h"

namespace trend {
namespace {

namespace ct = coins_texts;

// Texts cut, and nothing nested deeper than a transition's outcomes of one horizon.
void bound(nlohmann::json& value, int depth) {
  if (value.is_string()) {
    boundTrendText(value.get_ref<std::string&>());
  } else if (value.is_object()) {
    // A transition starts at 1, its outcomes are 2 and one horizon is 3, so the return inside a
    // horizon survives at 4 as a number, while an object there becomes null.
    if (depth > 3) {
      value = nullptr;
      return;
    }
    for (auto& [key, member] : value.items()) bound(member, depth + 1);
  } else if (value.is_array()) {
    value = nullptr;  // no list is read inside a transition or the current stage
  }
}

// Halves round away from zero, 62.5 to "63"; infinity and NaN, which llround cannot convert, read
// as "0".
std::string whole(double value) {
  return std::isfinite(value) ? std::to_string(std::llround(value)) : "0";
}

std::string textOr(const nlohmann::json& object, std::string_view key, std::string fallback) {
  return common::memberText(object, key).value_or(std::move(fallback));
}

std::string orDash(std::string text) { return text.empty() ? "-" : text; }

}  // namespace

core::ApiRequest transitionsRequest(const std::string& symbol, int windowHours,
                                    const std::string& timeZone) {
  core::ApiRequest request;
  request.path = std::string(kTransitionsPath);
  request.repeatedQuery.emplace_back("symbol", symbol);
  request.repeatedQuery.emplace_back("window_hours", std::to_string(windowHours));
  if (!timeZone.empty()) request.repeatedQuery.emplace_back("timezone", timeZone);
  request.statusRule = core::StatusRule::Only200;
  request.shape = core::BodyShape::Object;
  return request;
}

void boundTransitionsAnswer(nlohmann::json& answer) {
  if (!answer.is_object()) return;
  for (auto& [key, value] : answer.items()) {
    if (key == "data") continue;
    if (value.is_string())
      boundTrendText(value.get_ref<std::string&>());
    else if (key == "current" && value.is_object())
      bound(value, 1);
    else if (!value.is_primitive())
      value = nullptr;
  }
  auto found = answer.find("data");
  if (found == answer.end()) return;
  if (!found->is_array()) {
    *found = nullptr;
    return;
  }
  nlohmann::json::array_t kept;
  for (auto& entry : found->get_ref<nlohmann::json::array_t&>()) {
    // Counts the entries kept, so non-objects skipped on the way do not use up the limit.
    if (kept.size() == kTransitionLimit) break;
    if (!entry.is_object()) continue;
    bound(entry, 1);
    kept.push_back(std::move(entry));
  }
  *found = std::move(kept);
}

// Both times come from the caller, so the local clock plays no part. Below an hour only minutes
// show, below a day hours and minutes, then whole days: 125 minutes give "2h 5m" and 1500 give
// "1d". A check stamped before the change gives "0m".
std::string lifecycleTimeInStage(std::string_view changedAt, std::string_view observedAt) {
  const auto from = common::tryParseDateTime(changedAt);
  const auto to = common::tryParseDateTime(observedAt);
  if (!from || !to) return "-";
  auto minutes = std::chrono::duration_cast<std::chrono::minutes>(*to - *from).count();
  if (minutes < 0) minutes = 0;
  if (minutes >= 1440) return std::to_string(minutes / 1440) + "d";
  if (minutes >= 60)
    return std::to_string(minutes / 60) + "h " + std::to_string(minutes % 60) + "m";
  return std::to_string(minutes) + "m";
}

std::string lifecycleCheckTime(std::string_view observedAt) {
  // Cuts by position, without parsing: in a "YYYY-MM-DD HH:MM:SS" text the clock time starts at 11
  // and is 8 long. Shorter text is shown whole, empty text as a dash.
  if (observedAt.size() >= 19) return std::string(observedAt.substr(11, 8));
  return orDash(std::string(observedAt));
}

LifecycleNow lifecycleNowCard(const nlohmann::json& current, ::texts::Language language) {
  LifecycleNow out;
  out.lifecycle = textOr(current, "lifecycle", "dormant");
  const auto direction = textOr(current, "direction", "");
  const auto changedAt = textOr(current, "changed_at", "");
  const auto observedAt = textOr(current, "observed_at", "");
  out.title =
      std::string(ct::kNow.form(language)) + std::string(lifecycleLabel(out.lifecycle, language));
  out.detail = std::string(directionLabel(direction, language)) +
               std::string(ct::kFor.form(language)) + lifecycleTimeInStage(changedAt, observedAt) +
               std::string(ct::kSince.form(language)) + orDash(changedAt) +
               std::string(ct::kChecked.form(language)) + lifecycleCheckTime(observedAt);
  return out;
}

LifecycleEvent lifecycleEventTile(const nlohmann::json& transition, ::texts::Language language) {
  LifecycleEvent out;
  out.id = common::memberText(transition, "id").value_or("");
  out.lifecycle = textOr(transition, "lifecycle", "dormant");
  const auto previous = textOr(transition, "previous_lifecycle", "dormant");
  out.title = std::string(lifecycleLabel(previous, language)) + " → " +
              std::string(lifecycleLabel(out.lifecycle, language));
  const auto number = [&](std::string_view key) {
    return common::asDoubleOrZero(common::memberOrNull(transition, key));
  };
  // The plus is added by hand below, as to_string writes only a minus: 12.4 gives "+12/h" and -7.6
  // gives "-8/h".
  const double velocity = number("velocity");
  out.line1 = orDash(textOr(transition, "changed_at", "")) + " · " +
              std::string(directionLabel(textOr(transition, "direction", "NEUTRAL"), language)) +
              " · " + std::string(ct::kIntraday.form(language)) + " " + whole(number("score")) +
              " · " + std::string(ct::kVelocity.form(language)) + " " + (velocity > 0 ? "+" : "") +
              whole(velocity) + "/h";
  out.line2 =
      std::string(ct::kConfirmations.form(language)) + " " +
      std::to_string(common::asIntOrZero(common::memberOrNull(transition, "confirmation_count"))) +
      " · " + std::string(ct::kConfidence.form(language)) + " " + whole(number("confidence")) + "%";
  std::string outcomes;
  const auto& all = common::memberOrNull(transition, "outcomes");
  // The order is fixed here, whatever the object's own. A horizon without an object is left out,
  // while one whose return is null keeps its place with a dash, as in "4h -".
  for (const char* horizon : {"1", "4", "24"}) {
    const auto& one = common::memberOrNull(all, horizon);
    if (!one.is_object()) continue;
    const auto& change = common::memberOrNull(one, "directional_return_pct");
    if (!outcomes.empty()) outcomes += " · ";
    outcomes +=
        std::string(horizon) + "h " +
        (change.is_null() ? std::string("-")
                          : chart::formatPercentChangeArrow(common::asDoubleOrZero(change)));
  }
  if (!outcomes.empty()) out.line2 += " · " + outcomes;
  return out;
}

std::unique_ptr<LifecycleHistory> LifecycleHistory::open(Services services, std::string symbol) {
  // Callers must be ready for null: without a signed-in session there is no history and no
  // request.
  if (!services.api.signedIn()) return nullptr;
  return std::unique_ptr<LifecycleHistory>(
      new LifecycleHistory(std::move(services), std::move(symbol)));
}

LifecycleHistory::LifecycleHistory(Services services, std::string symbol)
    : services_(std::move(services)), symbol_(std::move(symbol)) {
  ask(windowHours_);
  // Exactly a minute: the dialog's refresh is not spread.
  timer_.emplace(
      services_.clock, services_.foreground, kHistoryRefreshPeriod, [this] { tick(); },
      [] { return 0.5; });
}

LifecycleHistory::~LifecycleHistory() {
  // The timer goes first, so no tick can ask again once the requests are cleared. Both hold
  // callbacks that use this object.
  timer_.reset();
  requests_.clear();  // answers on their way are dropped with their calls
}

// Replaces the window's request, which drops the call it held, but leaves last_ alone. Entry and
// number are set before the call, because the answer may come during it.
void LifecycleHistory::ask(int hours) {
  const auto number = ++nextNumber_;
  numbers_[hours] = number;
  requests_[hours] = Request{};
  auto call = services_.api.call(
      transitionsRequest(symbol_, hours, services_.api.session().fields().timeZone),
      [this, hours, number](platform::Result<nlohmann::json> answer) {
        finish(hours, number, std::move(answer));
      });
  // A call that failed at once has already finished its entry.
  if (auto found = requests_.find(hours); found != requests_.end() && numbers_[hours] == number)
    found->second.call = std::move(call);
}

void LifecycleHistory::finish(int hours, std::uint64_t number,
                              platform::Result<nlohmann::json> answer) {
  auto found = requests_.find(hours);
  // Only the newest request of a window may settle it; one cleared by tick() or replaced by
  // retry() is ignored.
  if (found == requests_.end() || numbers_[hours] != number) return;
  found->second.pending = false;
  if (!answer || !answer->is_object()) {
    found->second.failed = true;
  } else {
    boundTransitionsAnswer(*answer);
    last_[hours] = std::make_shared<const nlohmann::json>(std::move(*answer));
  }
  changed_.notify();
}

void LifecycleHistory::chooseWindow(int hours) {
  if (hours == windowHours_) return;
  windowHours_ = hours;
  // A failed request counts as held, so coming back to that window does not ask again; retry()
  // does, and so does a tick while it is chosen.
  if (!requests_.contains(hours)) ask(hours);
  changed_.notify();
}

void LifecycleHistory::retry() {
  ask(windowHours_);
  changed_.notify();
}

void LifecycleHistory::tick() {
  // Clears the requests of all windows, not just the current one, so the others ask anew when next
  // chosen; until then their last answers can still show.
  requests_.clear();
  ask(windowHours_);
  changed_.notify();
}

// An answer wins over a failure and over a running request, so the failure and the spinner appear
// only for a window that has no answer yet.
LifecycleHistory::Shown LifecycleHistory::shown() const {
  if (last_.contains(windowHours_)) return Shown::Answer;
  const auto found = requests_.find(windowHours_);
  if (found != requests_.end() && found->second.failed) return Shown::Failure;
  return Shown::Spinner;
}

// The pointer belongs to last_ and can end when a newer answer for that window lands, so read it
// afresh after each notification.
const nlohmann::json* LifecycleHistory::answer() const {
  const auto found = last_.find(windowHours_);
  return found == last_.end() ? nullptr : found->second.get();
}

}  // namespace trend
