/*
 * Builds the performance request for a window and a horizon, words the JSON answer as tiles and
 * rows, and keeps the chosen pair with its stored requests. A choice or a refresh only changes
 * state and notifies; the request starts in current(), through the entry stored under the pair's
 * key. An answer reaches listeners through the same notifier as a choice. The wording functions
 * keep no state, so the same JSON can be worded again.
 */
#include "analytics/trend/validation/forward_validation.h"

#include <algorithm>
#include <utility>

#include "analytics/trend/trend_vocabulary.h"
#include "analytics/trend/validation/validation_texts.h"
#include "chart/model/change_format.h"
#include "common/json_fields.h"

namespace trend {
namespace {

namespace vt = validation_texts;
constexpr char kDash[] = "-";

// Tests whether there is a value, not whether it is zero: a return of 0 is formatted as a change,
// and only an absent one becomes the dash.
std::string arrowOrDash(const std::optional<double>& value) {
  return value ? chart::formatPercentChangeArrow(*value) : std::string(kDash);
}

std::string text(const ::texts::TextRow& row, ::texts::Language language) {
  return std::string(row.form(language));
}

}  // namespace

core::ApiRequest trendPerformanceRequest(int windowDays, int horizonHours) {
  core::ApiRequest request;
  request.path = std::string(kTrendPerformancePath);
  request.repeatedQuery.emplace_back("window_days", std::to_string(windowDays));
  request.repeatedQuery.emplace_back("horizon_hours", std::to_string(horizonHours));
  request.statusRule = core::StatusRule::Only200;
  request.shape = core::BodyShape::Object;
  return request;
}

// The comparison is exact, case included, so "Mixed" with a capital falls through to the
// collecting label just as an empty word does.
std::string_view validationVerdictLabel(std::string_view verdict, ::texts::Language language) {
  if (verdict == "favorable") return vt::kVerdictFavorable.form(language);
  if (verdict == "mixed") return vt::kVerdictMixed.form(language);
  if (verdict == "unfavorable") return vt::kVerdictUnfavorable.form(language);
  return vt::kVerdictCollecting.form(language);
}

ValidationFigures readValidationFigures(const nlohmann::json& object) {
  ValidationFigures figures;
  figures.sampleCount = readCount(common::memberOrNull(object, "sample_count"));
  figures.hitRatePct = readPercent(common::memberOrNull(object, "hit_rate_pct"));
  figures.averageReturnPct = readPercent(common::memberOrNull(object, "average_return_pct"));
  figures.medianReturnPct = readPercent(common::memberOrNull(object, "median_return_pct"));
  figures.verdict = common::memberText(object, "verdict");
  return figures;
}

ValidationResult validationResult(const nlohmann::json& answer, ::texts::Language language) {
  ValidationResult result;
  const auto summary = readValidationFigures(common::memberOrNull(answer, "summary"));
  // Without samples only the empty text is set: tiles, notes and lifecycle rows stay blank even if
  // "by_lifecycle" holds entries.
  if (summary.sampleCount == 0) {
    result.empty = text(vt::kEmpty, language);
    return result;
  }
  const std::string verdict = summary.verdict.value_or("collecting");
  result.tiles = {
      {"samples", text(vt::kSamples, language), std::to_string(summary.sampleCount)},
      {"favorable", text(vt::kFavorable, language),
       summary.hitRatePct ? fixedDecimals(*summary.hitRatePct, 1) + "%" : std::string(kDash)},
      {"average", text(vt::kAverage, language), arrowOrDash(summary.averageReturnPct)},
      {"median", text(vt::kMedian, language), arrowOrDash(summary.medianReturnPct)},
      {"verdict", text(vt::kTitle, language),
       std::string(validationVerdictLabel(verdict, language))}};
  result.measuringNote = text(vt::kMeasuringNote, language);
  // Tests the word as sent, not the fallback above: an absent verdict shows the collecting label
  // in its tile but gets no note.
  if (summary.verdict == "collecting") result.collectingNote = text(vt::kCollectingNote, language);
  const auto& list = common::memberOrNull(answer, "by_lifecycle");
  if (!list.is_array()) return result;
  for (const auto& entry : list) {
    // Counts the rows built, not the entries read, so entries that are not objects are skipped
    // without using up the limit.
    if (result.rows.size() == kValidationLifecycleLimit) break;
    if (!entry.is_object()) continue;
    const auto figures = readValidationFigures(entry);
    ValidationRow row;
    row.lifecycle = common::memberText(entry, "lifecycle").value_or("dormant");
    row.title = std::string(lifecycleLabel(row.lifecycle, language));
    // With 12 samples and a hit rate of 58.3 the English text starts "Samples 12 · Favorable 58.3%
    // · Average", followed by the arrow text or the dash.
    row.subtitle = text(vt::kSamples, language) + " " + std::to_string(figures.sampleCount) +
                   " · " + text(vt::kFavorable, language) + " " +
                   fixedDecimals(figures.hitRatePct.value_or(0), 1) + "% · " +
                   text(vt::kAverage, language) + " " + arrowOrDash(figures.averageReturnPct);
    row.verdict = std::string(validationVerdictLabel(figures.verdict.value_or(""), language));
    result.rows.push_back(std::move(row));
  }
  return result;
}

// The listener holds a plain this, so the object has to stay at one address. answers_ is declared
// last and is therefore destroyed first, before the changed_ it notifies and the requests_ it
// observes.
ForwardValidationState::ForwardValidationState(core::SessionApi api) : api_(std::move(api)) {
  answers_ = requests_.observe([this] { changed_.notify(); });
}

void ForwardValidationState::chooseWindow(int days) {
  // Choosing the current window again, or one outside the list such as 14, changes nothing and
  // notifies no one.
  if (days == windowDays_ ||
      std::ranges::find(kValidationWindowDays, days) == std::end(kValidationWindowDays))
    return;
  windowDays_ = days;
  changed_.notify();
}

void ForwardValidationState::chooseHorizon(int hours) {
  if (hours == horizonHours_ ||
      std::ranges::find(kValidationHorizonHours, hours) == std::end(kValidationHorizonHours))
    return;
  horizonHours_ = hours;
  changed_.notify();
}

const ChoiceRequests::Entry& ForwardValidationState::current() {
  // Copied so that the request keeps the pair it was started for, whatever is chosen later. The
  // defaults give the key "30:4", and refresh() has to build its key in the same form.
  const int days = windowDays_;
  const int hours = horizonHours_;
  return requests_.entryFor(std::to_string(days) + ":" + std::to_string(hours),
                            [this, days, hours](core::ApiClient::JsonDone done) {
                              return api_.call(trendPerformanceRequest(days, hours),
                                               std::move(done));
                            });
}

void ForwardValidationState::refresh() {
  // The drop comes before the notification: a listener that calls current() at once would
  // otherwise get the old entry back. Entries of other pairs stay.
  requests_.drop(std::to_string(windowDays_) + ":" + std::to_string(horizonHours_));
  changed_.notify();
}

}  // namespace trend
