/*
 * Decodes the forecast answer's JSON up front into rows that can be drawn without walking it
 * again. Numbers become finished texts, while codes, times and values needed later stay as
 * pointers into the JSON. ForecastAnswerRows is the way in: it decodes each record with
 * decodeForecastRecordRows and each symbol's research with decodeResearchRows, then answers
 * lookups by record address or symbol. It shares ownership of the answer so that these pointers
 * stay valid. Rows made by calling the decoders directly have no such owner, so their JSON must
 * outlive them unchanged.
 */
#include "analytics/forecast/forecast_answer_rows.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>
#include <utility>

#include "analytics/forecast/admin/forecast_admin_panels.h"
#include "analytics/forecast/forecast_format.h"
#include "analytics/forecast/forecast_payload.h"
#include "common/json_fields.h"

namespace forecast {
namespace {

using nlohmann::json;

// Null gives an empty text rather than the missing-value text, so an absent id does not turn into
// a visible placeholder inside a key.
std::string plainText(const json& value) {
  if (value.is_string()) return value.get_ref<const std::string&>();
  if (value.is_null()) return {};
  return formatAsSent(value);
}

// Adds the sign without multiplying: the distances arrive in percent, unlike the rates that go
// through formatForecastPercent.
std::string percentText(const json& value) {
  return finiteNumber(value) ? formatForecastNumber(value) + "%" : std::string(kMissingValue);
}

// Decodes one trade entry of `record`. The row keeps pointers to the entry and some of its
// members, so it is valid only as long as the record.
TradeRiskRow tradeRiskRow(const json& record, const json& entry) {
  // The shared null that each pointer starts at, so an absent member can be dereferenced like a
  // null one. It is static because the returned row may still point to it.
  static const json kNone;
  const json* bookKey = &kNone;
  const json* timeframe = &kNone;
  const json* referencePrice = &kNone;
  const json* activeStop = &kNone;
  const json* target = &kNone;
  const json* stopDistance = &kNone;
  const json* targetDistance = &kNone;
  const json* rates = &kNone;
  const json* samples = &kNone;
  TradeRiskRow row;
  row.entry = &entry;
  row.tradeId = row.direction = row.status = &kNone;
  // Maps each member name to the pointer it fills, some of them inside `row`. A new member needs a
  // pointer that starts at kNone and a line here; names not listed are skipped.
  const std::pair<std::string_view, const json**> members[] = {
      {"book_key", &bookKey},
      {"trade_id", &row.tradeId},
      {"timeframe", &timeframe},
      {"direction", &row.direction},
      {"status", &row.status},
      {"reference_price", &referencePrice},
      {"active_stop", &activeStop},
      {"target", &target},
      {"stop_distance_pct", &stopDistance},
      {"target_distance_pct", &targetDistance},
      {"rates", &rates},
      {"n", &samples}};
  // One pass over the entry; a member that is not there reads as null.
  for (auto it = entry.begin(); it != entry.end(); ++it) {
    const std::string& name = it.key();
    for (const auto& [known, field] : members)
      if (name == known) {
        *field = &it.value();
        break;
      }
  }
  for (const json* part : {bookKey, row.tradeId, timeframe, row.direction}) {
    if (part != bookKey) row.key += ':';
    row.key += plainText(*part);
  }
  row.bookKey = plainText(*bookKey);
  row.idText = plainText(*row.tradeId);
  row.timeframeText = timeframe->is_null() ? std::string(kMissingValue) : plainText(*timeframe);
  // An entry without its own reference price, or with null, takes the record's, so the stop and
  // target are still shown next to a price.
  row.referencePrice = formatForecastPrice(referencePrice->is_null()
                                               ? common::memberOrNull(record, "reference_price")
                                               : *referencePrice);
  row.activeStop = formatForecastPrice(*activeStop);
  row.target = formatForecastPrice(*target);
  row.stopDistance = percentText(*stopDistance);
  row.targetDistance = percentText(*targetDistance);
  // The three rate texts are filled only when this is true and otherwise keep their initial
  // values, so readers must test ratesAvailable first.
  row.ratesAvailable = tradeRiskRatesAvailable(entry);
  if (row.ratesAvailable) {
    row.stopFirst = formatForecastPercent(common::memberOrNull(*rates, "stop_first"));
    row.targetFirst = formatForecastPercent(common::memberOrNull(*rates, "target_first"));
    row.neither = formatForecastPercent(common::memberOrNull(*rates, "unresolved"));
  }
  row.samples = formatAsSent(*samples);
  return row;
}

// `baseline` holds state common to all books, `book` the figures of one. An empty `book` is
// allowed and gives a row for a key that was not sent.
BaselineBookRow baselineBookRow(std::string key, const json& baseline, const json& book) {
  static const json kIncomplete = "INCOMPLETE_EVIDENCE";
  BaselineBookRow row;
  row.key = std::move(key);
  const json& comparison = jsonChildMap(book, "comparison");
  // An unfinished baseline overrides the book's own status, because a comparison over partial
  // evidence would look final. Comparing with true matches only a JSON boolean, so 1 or "true"
  // does not trigger it. kIncomplete is static since the row keeps a pointer to it.
  row.status = common::memberOrNull(baseline, "refresh_pending") == true ||
                       common::memberOrNull(baseline, "truncated") == true
                   ? &kIncomplete
                   : &common::memberOrNull(comparison, "status");
  const json& groups = jsonChildMap(book, "groups");
  // Goes by the fixed code list and not by what was sent, so cell g belongs to the same group in
  // every book. The mean is kept both as text and as a pointer to the raw value.
  for (std::size_t g = 0; g < std::size(kBaselineGroupCodes); ++g) {
    const json& group = jsonChildMap(groups, kBaselineGroupCodes[g]);
    auto& cells = row.groups[g];
    cells.closed = formatAsSent(common::memberOrNull(group, "closed"));
    cells.meanRValue = &common::memberOrNull(group, "mean_r");
    cells.meanR = formatForecastNumber(*cells.meanRValue);
    cells.winRate = formatForecastPercent(common::memberOrNull(group, "win_rate"));
  }
  // Reads `trades` from the unavailable group, where the loop above reads `closed`.
  row.noPreEntry =
      formatAsSent(common::memberOrNull(jsonChildMap(groups, "unavailable"), "trades"));
  row.alignedDelta = &common::memberOrNull(jsonChildMap(comparison, "intervals"), "aligned_delta");
  row.alignedInterval = intervalDeltaText(*row.alignedDelta);
  return row;
}

}  // namespace

// Collects figures from three places in the record: the grade and its reasons from `reliability`,
// the model choice from `validation`, and the measured values from `reliability_metrics`. `graded`
// says only that a reliability object was sent, not that the grade is good.
ReliabilityRow decodeReliabilityRow(const json& record) {
  using common::memberOrNull;
  ReliabilityRow row;
  const json& reliability = memberOrNull(record, "reliability");
  row.graded = reliability.is_object();
  row.status = &memberOrNull(reliability, "status");
  if (const json& reasons = memberOrNull(reliability, "reasons"); reasons.is_array())
    for (const auto& reason : reasons)
      if (reason.is_string()) {
        // Keeps the first appearance of each code and its order: A, B, A becomes A, B. Entries
        // that are not strings are passed over.
        const auto& code = reason.get_ref<const std::string&>();
        if (std::find(row.reasonCodes.begin(), row.reasonCodes.end(), code) ==
            row.reasonCodes.end())
          row.reasonCodes.push_back(code);
      }
  const json& validation = jsonChildMap(record, "validation");
  row.selectedBasis = &memberOrNull(validation, "selected_basis");
  row.priceMethod = &memberOrNull(validation, "price_prediction_method");
  const json& metrics = jsonChildMap(record, "reliability_metrics");
  const json& uncertainty = jsonChildMap(metrics, "uncertainty");
  const auto percent = [&](std::string_view name) {
    return formatForecastPercent(memberOrNull(metrics, name));
  };
  const auto sent = [&](std::string_view name) {
    return formatAsSent(memberOrNull(metrics, name));
  };
  row.samples = sent("n");
  row.dayBlocks = formatAsSent(memberOrNull(uncertainty, "day_blocks"));
  row.accuracy = percent("accuracy");
  row.baselineAccuracy = percent("baseline_accuracy");
  row.balancedAccuracy = percent("balanced_accuracy");
  const json& byClass = jsonChildMap(metrics, "by_class");
  for (std::size_t c = 0; c < std::size(kReliabilityClassCodes); ++c) {
    // A class without an entry still gets its cells. The second text puts observed before
    // predicted: 12 observed and 30 predicted read "12 / 30".
    const json& entry = jsonChildMap(byClass, kReliabilityClassCodes[c]);
    row.precision[c] = formatForecastPercent(memberOrNull(entry, "precision"));
    row.observedPredicted[c] = formatAsSent(memberOrNull(entry, "actual_n")) + " / " +
                               formatAsSent(memberOrNull(entry, "predicted_n"));
  }
  const json& intervals = jsonChildMap(uncertainty, "intervals");
  row.brierAdvantage = &memberOrNull(intervals, "brier_advantage");
  row.maeAdvantage = &memberOrNull(intervals, "mae_advantage");
  row.brierInterval = intervalDeltaText(*row.brierAdvantage);
  row.maeInterval = intervalDeltaText(*row.maeAdvantage);
  row.calibration = formatForecastNumber(memberOrNull(metrics, "max_class_calibration_error"));
  row.coverage = percent("interval_coverage");
  // The band sits under `reliability`, not under the metrics like the figures around it. Its text
  // is the observed share followed by the number of samples behind it.
  const json& band = jsonChildMap(reliability, "probability_band");
  row.band = formatForecastPercent(memberOrNull(band, "observed")) + " / " +
             formatAsSent(memberOrNull(band, "n"));
  row.unverified = sent("publication_unverified_n");
  row.late = sent("late_publication_n");
  const json& windows = jsonChildMap(metrics, "recent_windows");
  // Each window pairs its accuracy with its sample count, so that a high share from very few
  // samples can be recognised.
  for (std::size_t d = 0; d < std::size(kRecentWindowDays); ++d) {
    const json& window = jsonChildMap(windows, kRecentWindowDays[d]);
    row.recent[d] = formatForecastPercent(memberOrNull(window, "accuracy")) + " / " +
                    formatAsSent(memberOrNull(window, "n"));
  }
  return row;
}

namespace {

// Always three decimals, so 0.5 reads "0.500" and the figures of a column line up; anything but a
// finite number gives the missing-value text.
std::string threeDecimals(const json& value) {
  const auto number = finiteNumber(value);
  return number ? fmt::format("{:.3f}", *number) : std::string(kMissingValue);
}

std::string sentOf(const json& object, std::string_view name) {
  return formatAsSent(common::memberOrNull(object, name));
}

// Joins the members in the order of `names`, which callers rely on for their labels: 700 valid and
// 720 expected bars read "700 / 720".
std::string joinedSent(const json& object, std::initializer_list<std::string_view> names) {
  std::string text;
  for (const auto name : names) text += (text.empty() ? "" : " / ") + sentOf(object, name);
  return text;
}

ResearchRows::Variant researchVariant(const json& variant) {
  using common::memberOrNull;
  ResearchRows::Variant row;
  const auto number = [&](std::string_view name) {
    return formatForecastNumber(memberOrNull(variant, name));
  };
  row.samples = sentOf(variant, "n");
  row.brier = number("brier");
  row.baselineBrier = number("baseline_brier");
  row.mae = number("return_mae_pct");
  row.noChangeMae = number("no_change_mae_pct");
  row.coverage = formatForecastPercent(memberOrNull(variant, "interval_coverage"));
  row.calibration = number("calibration_error");
  row.abstentions = sentOf(variant, "ood_excluded_n");
  row.qualityFailures = &memberOrNull(variant, "quality_failures");
  // The count is kept as a number beside its text so that it can be compared; a missing count
  // becomes 0 here, while `samples` still shows how it was sent.
  row.n = finiteNumber(memberOrNull(variant, "n")).value_or(0);
  if (const json& failures = memberOrNull(variant, "fold_failures"); failures.is_array())
    for (const auto& failure : failures)
      if (failure.is_object())
        row.foldFailures.emplace_back(sentOf(failure, "fold"),
                                      &memberOrNull(failure, "failure_code"));
  return row;
}

ResearchRows::Horizon researchHorizon(std::string key, const json& horizon) {
  using common::memberOrNull;
  ResearchRows::Horizon row;
  row.key = std::move(key);
  const json& comparison = jsonChildMap(horizon, "comparison");
  row.status = &memberOrNull(comparison, "status");
  row.samples = sentOf(comparison, "n");
  const json& folds = memberOrNull(horizon, "folds");
  // The number of fold entries, not a value that was sent; anything but a list counts as 0.
  row.folds = std::to_string(folds.is_array() ? folds.size() : 0);
  row.missingHtf = sentOf(horizon, "missing_htf_targets");
  row.brierChange = formatForecastNumber(memberOrNull(comparison, "brier_delta"));
  row.maeChange = formatForecastNumber(memberOrNull(comparison, "mae_delta_pct"));
  const json& ci = memberOrNull(comparison, "brier_delta_ci95");
  // An interval needs exactly two bounds. A list of another length shows the missing-value text,
  // which also keeps ci[0] and ci[1] in range.
  row.brierInterval = ci.is_array() && ci.size() == 2
                          ? formatForecastNumber(ci[0]) + " – " + formatForecastNumber(ci[1])
                          : std::string(kMissingValue);
  const json& variants = jsonChildMap(horizon, "variants");
  // Each known variant is decoded, with an empty object standing in for one that was not sent, so
  // index v matches kResearchVariantCodes in every horizon.
  for (std::size_t v = 0; v < std::size(kResearchVariantCodes); ++v)
    row.variants[v] = researchVariant(jsonChildMap(variants, kResearchVariantCodes[v]));
  return row;
}

// `capacity` is true only for a boolean true, so a missing answer counts as not sufficient. The
// held-out text is the upper bound of targets, then the number required.
ResearchRows::Training researchTraining(std::string key, const json& horizon) {
  ResearchRows::Training row;
  row.key = std::move(key);
  row.capacity = common::memberOrNull(horizon, "sample_capacity_sufficient") == true;
  row.heldOut = sentOf(horizon, "held_out_targets_upper_bound") + " / " +
                sentOf(horizon, "held_out_required");
  row.foldTargets = foldTargetsText(horizon);
  return row;
}

ResearchRows::Book researchBook(const json& book) {
  using common::memberOrNull;
  ResearchRows::Book row;
  row.book = &book;
  row.key = sentOf(book, "book_key");
  const auto count = finiteNumber(memberOrNull(book, "n"));
  // Three cases. With no trades, the gross and net results show the missing-value text, as a sum
  // over nothing says little. A rate measure with trades adds its share of `n`: 3 of 8 reads "3
  // (37.5%)". The rest get three decimals. Testing for a count above zero also prevents a division
  // by zero.
  for (std::size_t m = 0; m < std::size(kResearchBookMeasures); ++m) {
    const auto [name, rate] = kResearchBookMeasures[m];
    const json& value = memberOrNull(book, name);
    std::string& text = row.measures[m];
    if ((name == "gross_r" || name == "net_r") && count && *count == 0)
      text = std::string(kMissingValue);
    else if (rate && count && *count > 0 && finiteNumber(value))
      text = formatAsSent(value) + " (" +
             fmt::format("{:.1f}", *finiteNumber(value) / *count * 100.0) + "%)";
    else
      text = threeDecimals(value);
  }
  const json& exclusions = jsonChildMap(book, "exclusions");
  for (std::size_t e = 0; e < std::size(kResearchExclusionCodes); ++e) {
    const json& value = memberOrNull(exclusions, kResearchExclusionCodes[e]);
    // An exclusion that was not sent reads as "0", meaning that nothing was excluded for that
    // reason, unlike measures, where a gap stays visible.
    row.exclusions[e] = value.is_null() ? "0" : formatAsSent(value);
  }
  return row;
}

}  // namespace

// Decodes the research object of one symbol: its own status and coverage, the training readiness,
// and the report with its horizons and trade replay. The has... flags record which parts held
// anything, since absent parts are decoded too and would otherwise look like parts full of gaps.
ResearchRows decodeResearchRows(const json& research) {
  using common::memberOrNull;
  ResearchRows rows;
  const json& report = jsonChildMap(research, "report");
  rows.status = &memberOrNull(research, "status");
  rows.coverageAt = &memberOrNull(research, "coverage_at_ms");
  rows.asOf = &memberOrNull(report, "as_of_ms");
  rows.computedAt = &memberOrNull(research, "computed_at_ms");
  rows.nextAttempt = &memberOrNull(research, "next_attempt_at_ms");
  rows.coverageStale = memberOrNull(research, "coverage_stale") == true;
  rows.inputsOutdated = memberOrNull(research, "report_inputs_outdated") == true;

  const json& coverage = jsonChildMap(research, "coverage");
  rows.hasCoverage = !coverage.empty();
  // Testing hasCoverage in the loop condition leaves the frames at their initial values when no
  // coverage was sent, so check the flag before reading them.
  for (std::size_t f = 0; rows.hasCoverage && f < std::size(kResearchCoverageFrames); ++f) {
    const json& frame = jsonChildMap(coverage, kResearchCoverageFrames[f]);
    auto& row = rows.frames[f];
    row.status = &memberOrNull(frame, "status");
    row.requestedDays = sentOf(frame, "requested_days");
    row.coverage = formatForecastPercent(memberOrNull(frame, "coverage_fraction"));
    row.validExpected = joinedSent(frame, {"valid_bars", "expected_bars"});
    row.missing = joinedSent(
        frame, {"leading_missing_bars", "internal_missing_bars", "trailing_missing_bars"});
    row.invalidDuplicate = joinedSent(frame, {"invalid_bars", "duplicate_bars"});
    row.firstOpen = &memberOrNull(frame, "first_open_ms");
    row.lastClose = &memberOrNull(frame, "last_close_ms");
  }

  static const json kNone = json::object();
  const json& training = jsonChildMap(jsonChildMap(research, "training_readiness"), "horizons");
  rows.hasTraining = !training.empty();
  // nlohmann::json walks an object in the text order of its keys, so "1440" comes before "240".
  // Use trainingAt or horizonAt with a key instead of relying on positions. A value that is not an
  // object still yields a row, decoded from the empty one.
  for (auto it = training.begin(); it != training.end(); ++it)
    rows.training.push_back(
        researchTraining(it.key(), it.value().is_object() ? it.value() : kNone));
  rows.absentTraining = researchTraining({}, kNone);

  const json& horizons = jsonChildMap(report, "horizons");
  rows.hasReport = !horizons.empty();
  for (auto it = horizons.begin(); it != horizons.end(); ++it)
    rows.horizons.push_back(researchHorizon(it.key(), it.value().is_object() ? it.value() : kNone));
  // Decoded once from an empty object, so that horizonAt can return a reference for an unknown key
  // instead of a null pointer.
  rows.absentHorizon = researchHorizon({}, kNone);

  const json& replay = jsonChildMap(report, "trade_cost_replay");
  rows.hasReplay = !replay.empty();
  const json& costs = jsonChildMap(replay, "costs");
  rows.fee = threeDecimals(memberOrNull(costs, "fee_bps_per_side"));
  rows.slippage = threeDecimals(memberOrNull(costs, "slippage_bps_per_side"));
  rows.funding = threeDecimals(memberOrNull(costs, "funding_bps_per_8h"));
  if (const json& books = memberOrNull(replay, "books"); books.is_array())
    for (const auto& book : books) {
      // Skipped entries do not count towards the cap because this test comes first; once
      // kMaxResearchBooks books are decoded, the rest are dropped.
      if (!book.is_object()) continue;
      if (rows.books.size() >= kMaxResearchBooks) break;
      rows.books.push_back(researchBook(book));
    }
  rows.truncated = memberOrNull(report, "trade_rows_truncated") == true;
  return rows;
}

// An unknown key gives the absent row, so callers need no null test. The reference belongs to this
// object and ends with it.
const ResearchRows::Training& ResearchRows::trainingAt(std::string_view key) const {
  for (const auto& row : training)
    if (row.key == key) return row;
  return absentTraining;
}

const ResearchRows::Horizon& ResearchRows::horizonAt(std::string_view key) const {
  for (const auto& row : horizons)
    if (row.key == key) return row;
  return absentHorizon;
}

// The absent book has an empty key, which tells it apart from a book that was found.
const BaselineBookRow& ForecastRecordRows::baselineBook(std::string_view key) const {
  for (const auto& book : baselineBooks)
    if (book.key == key) return book;
  return absentBook;
}

// Decodes all that is shown of one record. Trade entries and books that are not objects are left
// out, so positions in the rows may differ from those in the JSON. The result points into `record`
// and must not outlive it.
ForecastRecordRows decodeForecastRecordRows(const json& record) {
  ForecastRecordRows rows;
  const json& risks = common::memberOrNull(record, "trade_risks");
  if (risks.is_array()) {
    rows.tradeRisks.reserve(risks.size());
    for (const auto& entry : risks)
      if (entry.is_object()) rows.tradeRisks.push_back(tradeRiskRow(record, entry));
  }
  const json& baseline = jsonChildMap(record, "shadow_baseline");
  const json& books = jsonChildMap(baseline, "books");
  rows.baselineBooks.reserve(books.size());
  for (auto it = books.begin(); it != books.end(); ++it)
    if (it.value().is_object())
      rows.baselineBooks.push_back(baselineBookRow(it.key(), baseline, it.value()));
  rows.reliability = decodeReliabilityRow(record);
  static const json kNoBook = json::object();
  // Uses the real baseline with an empty book, so a pending or truncated baseline marks an unknown
  // book as incomplete too.
  rows.absentBook = baselineBookRow({}, baseline, kNoBook);
  return rows;
}

ForecastAnswerRows::ForecastAnswerRows(std::span<const json* const> records,
                                       std::shared_ptr<const json> answer)
    : answer_(std::move(answer)) {
  rows_.reserve(records.size());
  // Rows are keyed by the record's address, and null or non-object records get none. Records that
  // do not belong to the answer are not kept alive here; the caller has to do that.
  for (const json* record : records)
    if (record && record->is_object()) rows_.emplace(record, decodeForecastRecordRows(*record));
  // The parameter was moved from in the initialiser, so only answer_ can be read here. Empty
  // research objects are skipped, which makes research() return null for them as for an unknown
  // symbol.
  if (answer_) {
    const json& research = jsonChildMap(*answer_, "historical_research");
    for (auto it = research.begin(); it != research.end(); ++it)
      if (it.value().is_object() && !it.value().empty())
        research_.emplace(it.key(), decodeResearchRows(it.value()));
  }
}

const ResearchRows* ForecastAnswerRows::research(std::string_view symbol) const {
  const auto at = research_.find(symbol);
  return at == research_.end() ? nullptr : &at->second;
}

// Builds the rows for every entry in the answer's `data` list. A null answer or one without that
// list gives an object with no record rows, never a null pointer.
std::shared_ptr<const ForecastAnswerRows> ForecastAnswerRows::ofAnswer(
    std::shared_ptr<const json> answer) {
  std::vector<const json*> records;
  if (answer)
    if (const json& data = common::memberOrNull(*answer, "data"); data.is_array())
      for (const auto& entry : data) records.push_back(&entry);
  // Moving the shared pointer hands over ownership without moving the JSON itself, so the
  // addresses collected above remain valid and match what of() is asked for.
  return std::make_shared<const ForecastAnswerRows>(records, std::move(answer));
}

// Compares addresses, not contents: an equal copy of a record is not found and gives null. Pass
// pointers to the same objects the rows were built from.
const ForecastRecordRows* ForecastAnswerRows::of(const json* record) const {
  const auto at = rows_.find(record);
  return at == rows_.end() ? nullptr : &at->second;
}

}  // namespace forecast
