/*
 * Turns the alert history endpoint into text a dialog can show, and keeps that dialog's choices. A
 * choice or a refresh changes the state and notifies; the listener then asks current(), which
 * starts a request only if the chosen pair has none stored. The stored requests report their
 * changes through the same notifier, so one listener covers both. The answer is read separately by
 * alertHistoryResult(), which depends on nothing but its arguments.
 */
#include "analytics/trend/alerts/alert_history.h"

#include <algorithm>
#include <utility>

#include "analytics/trend/alerts/alerts_texts.h"
#include "analytics/trend/trend_vocabulary.h"
#include "common/json_fields.h"
#include "core/session/session_state.h"

namespace trend {
namespace {

namespace at = alert_texts;
// Stands in for a missing symbol or timestamp, so the " · " separators keep a text on both sides.
constexpr char kDash[] = "-";

std::string text(const ::texts::TextRow& row, ::texts::Language language) {
  return std::string(row.form(language));
}

}  // namespace

core::ApiRequest trendAlertHistoryRequest(int windowDays, std::string_view status,
                                          std::string_view timeZone) {
  core::ApiRequest request;
  request.path = std::string(kTrendAlertHistoryPath);
  request.repeatedQuery.emplace_back("window_days", std::to_string(windowDays));
  request.repeatedQuery.emplace_back("status", std::string(status));
  // An empty zone is left out and not sent as an empty parameter.
  if (!timeZone.empty()) request.repeatedQuery.emplace_back("timezone", std::string(timeZone));
  request.statusRule = core::StatusRule::Only200;
  request.shape = core::BodyShape::Object;
  return request;
}

std::string alertHistoryTruncationNote(int returned, int filteredTotal,
                                       ::texts::Language language) {
  const auto first = std::to_string(returned);
  const auto second = std::to_string(filteredTotal);
  switch (language) {
    case ::texts::Language::Malay:
      return "Menunjukkan " + first + " terkini daripada " + second;
    case ::texts::Language::SimplifiedChinese:
      return "显示最新" + first + "条，共" + second + "条";
    case ::texts::Language::TraditionalChinese:
      return "顯示最新" + first + "筆，共" + second + "筆";
    case ::texts::Language::English:
      // English leaves the switch for the return below, which also ends the function for a value
      // outside the four cases.
      break;
  }
  return "Showing latest " + first + " of " + second;
}

// Each part is read on its own, so a missing or wrongly typed one falls back without affecting the
// others. The filter only marks the selected chip here; rows are not filtered by it, as the
// request already carried the status.
AlertHistoryResult alertHistoryResult(const nlohmann::json& answer, std::string_view statusFilter,
                                      ::texts::Language language) {
  AlertHistoryResult result;
  const auto& counts = common::memberOrNull(answer, "status_counts");
  // The ALL count is the answer's own "total" and not the sum of the two others. With total 12,
  // DELIVERED 9 and SUPPRESSED 3 the English chips read "All 12", "Delivered 9" and "Suppressed
  // 3".
  const std::pair<std::string_view, int> chips[] = {
      {"ALL", readCount(common::memberOrNull(answer, "total"))},
      {"DELIVERED", readCount(common::memberOrNull(counts, "DELIVERED"))},
      {"SUPPRESSED", readCount(common::memberOrNull(counts, "SUPPRESSED"))}};
  // Matched with chips by index, so both arrays must keep the same order and length.
  const ::texts::TextRow* words[] = {&at::kAll, &at::kDelivered, &at::kSuppressed};
  for (std::size_t i = 0; i < std::size(chips); ++i)
    result.chips.push_back({std::string(chips[i].first),
                            text(*words[i], language) + " " + std::to_string(chips[i].second),
                            chips[i].first == statusFilter});
  const auto& truncated = common::memberOrNull(answer, "truncated");
  // Only a real JSON true brings the note; a text "true" or a 1 doesn't.
  if (truncated.is_boolean() && truncated.get<bool>())
    result.truncationNote = alertHistoryTruncationNote(
        readCount(common::memberOrNull(answer, "returned")),
        readCount(common::memberOrNull(answer, "filtered_total")), language);
  if (const auto& data = common::memberOrNull(answer, "data"); data.is_array()) {
    for (const auto& event : data) {
      // The limit counts the rows built, so elements skipped for not being objects use up none of
      // it.
      if (result.rows.size() == kAlertHistoryRowLimit) break;
      if (!event.is_object()) continue;
      AlertHistoryRow row;
      row.delivered = common::memberOrNull(event, "delivery_status") == "DELIVERED";
      // A missing stage on either side reads as dormant, so the title always has both ends of its
      // arrow.
      const auto previous = common::memberText(event, "previous_lifecycle").value_or("dormant");
      const auto lifecycle = common::memberText(event, "lifecycle").value_or("dormant");
      row.title = common::displayText(common::memberText(event, "symbol").value_or(kDash)) + " · " +
                  std::string(lifecycleLabel(previous, language)) + " → " +
                  std::string(lifecycleLabel(lifecycle, language));
      row.subtitle = common::memberText(event, "event_timestamp").value_or(kDash) + " · " +
                     std::string(directionLabel(
                         common::memberText(event, "direction").value_or("NEUTRAL"), language));
      if (!row.delivered) row.subtitle += " · " + text(at::kHeldByCooldown, language);
      row.status = text(row.delivered ? at::kDelivered : at::kSuppressed, language);
      result.rows.push_back(std::move(row));
    }
  }
  // Tested on the rows built, so a list holding nothing but unusable elements also gets the empty
  // text.
  if (result.rows.empty()) result.empty = text(at::kHistoryEmpty, language);
  return result;
}

AlertHistoryState::AlertHistoryState(core::SessionApi api) : api_(std::move(api)) {
  // The callback holds `this`, so the state must stay at one address while the subscription lives.
  answers_ = requests_.observe([this] { changed_.notify(); });
}

// For example "30:ALL" at the start. Both choices must be part of it, or two pairs would share one
// stored answer.
std::string AlertHistoryState::key() const {
  return std::to_string(windowDays_) + ":" + statusFilter_;
}

void AlertHistoryState::chooseWindow(int days) {
  // The same value or one outside the offered list is ignored without a notification, so listeners
  // don't redraw for nothing.
  if (days == windowDays_ ||
      std::ranges::find(kAlertHistoryWindowDays, days) == std::end(kAlertHistoryWindowDays))
    return;
  windowDays_ = days;
  changed_.notify();
}

void AlertHistoryState::chooseStatus(std::string_view status) {
  if (status == statusFilter_ ||
      std::ranges::find(kAlertStatuses, status) == std::end(kAlertStatuses))
    return;
  statusFilter_ = std::string(status);
  changed_.notify();
}

const ChoiceRequests::Entry& AlertHistoryState::current() {
  // Copied so that the request belongs to the pair in the key, even if the choice has changed by
  // the time the function runs.
  const int days = windowDays_;
  const std::string status = statusFilter_;
  return requests_.entryFor(key(), [this, days, status](core::ApiClient::JsonDone done) {
    return api_.call(trendAlertHistoryRequest(days, status, api_.session().fields().timeZone),
                     std::move(done));
  });
}

void AlertHistoryState::refresh() {
  // Only the current pair is forgotten; the others keep their answers. Nothing is fetched here:
  // the notification makes the listener call current(), which then starts a new request.
  requests_.drop(key());
  changed_.notify();
}

}  // namespace trend
