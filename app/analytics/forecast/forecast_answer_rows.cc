#include "analytics/forecast/forecast_answer_rows.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "analytics/forecast/admin/forecast_admin_panels.h"
#include "analytics/forecast/forecast_format.h"
#include "analytics/forecast/forecast_payload.h"
#include "common/json_fields.h"

namespace forecast {
namespace {

using nlohmann::json;

std::string plainText(const json& value) {
  if (value.is_string()) return value.get_ref<const std::string&>();
  if (value.is_null()) return {};
  return formatAsSent(value);
}

std::string percentText(const json& value) {
  return finiteNumber(value) ? formatForecastNumber(value) + "%" : std::string(kMissingValue);
}

TradeRiskRow tradeRiskRow(const json& record, const json& entry) {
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
  row.referencePrice = formatForecastPrice(referencePrice->is_null()
                                               ? common::memberOrNull(record, "reference_price")
                                               : *referencePrice);
  row.activeStop = formatForecastPrice(*activeStop);
  row.target = formatForecastPrice(*target);
  row.stopDistance = percentText(*stopDistance);
  row.targetDistance = percentText(*targetDistance);
  row.ratesAvailable = tradeRiskRatesAvailable(entry);
  if (row.ratesAvailable) {
    row.stopFirst = formatForecastPercent(common::memberOrNull(*rates, "stop_first"));
    row.targetFirst = formatForecastPercent(common::memberOrNull(*rates, "target_first"));
    row.neither = formatForecastPercent(common::memberOrNull(*rates, "unresolved"));
  }
  row.samples = formatAsSent(*samples);
  return row;
}

BaselineBookRow baselineBookRow(std::string key, const json& baseline, const json& book) {
  static const json kIncomplete = "INCOMPLETE_EVIDENCE";
  BaselineBookRow row;
  row.key = std::move(key);
  const json& comparison = jsonChildMap(book, "comparison");
  row.status = common::memberOrNull(baseline, "refresh_pending") == true ||
                       common::memberOrNull(baseline, "truncated") == true
                   ? &kIncomplete
                   : &common::memberOrNull(comparison, "status");
  const json& groups = jsonChildMap(book, "groups");
  for (std::size_t g = 0; g < std::size(kBaselineGroupCodes); ++g) {
    const json& group = jsonChildMap(groups, kBaselineGroupCodes[g]);
    auto& cells = row.groups[g];
    cells.closed = formatAsSent(common::memberOrNull(group, "closed"));
    cells.meanRValue = &common::memberOrNull(group, "mean_r");
    cells.meanR = formatForecastNumber(*cells.meanRValue);
    cells.winRate = formatForecastPercent(common::memberOrNull(group, "win_rate"));
  }
  row.noPreEntry =
      formatAsSent(common::memberOrNull(jsonChildMap(groups, "unavailable"), "trades"));
  row.alignedDelta = &common::memberOrNull(jsonChildMap(comparison, "intervals"), "aligned_delta");
  row.alignedInterval = intervalDeltaText(*row.alignedDelta);
  return row;
}

}  // namespace

ReliabilityRow decodeReliabilityRow(const json& record) {
  using common::memberOrNull;
  ReliabilityRow row;
  const json& reliability = memberOrNull(record, "reliability");
  row.graded = reliability.is_object();
  row.status = &memberOrNull(reliability, "status");
  if (const json& reasons = memberOrNull(reliability, "reasons"); reasons.is_array())
    for (const auto& reason : reasons)
      if (reason.is_string()) {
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
  const json& band = jsonChildMap(reliability, "probability_band");
  row.band = formatForecastPercent(memberOrNull(band, "observed")) + " / " +
             formatAsSent(memberOrNull(band, "n"));
  row.unverified = sent("publication_unverified_n");
  row.late = sent("late_publication_n");
  const json& windows = jsonChildMap(metrics, "recent_windows");
  for (std::size_t d = 0; d < std::size(kRecentWindowDays); ++d) {
    const json& window = jsonChildMap(windows, kRecentWindowDays[d]);
    row.recent[d] = formatForecastPercent(memberOrNull(window, "accuracy")) + " / " +
                    formatAsSent(memberOrNull(window, "n"));
  }
  return row;
}

const BaselineBookRow& ForecastRecordRows::baselineBook(std::string_view key) const {
  for (const auto& book : baselineBooks)
    if (book.key == key) return book;
  return absentBook;
}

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
  rows.absentBook = baselineBookRow({}, baseline, kNoBook);
  return rows;
}

ForecastAnswerRows::ForecastAnswerRows(std::span<const json* const> records,
                                       std::shared_ptr<const json> answer)
    : answer_(std::move(answer)) {
  rows_.reserve(records.size());
  for (const json* record : records)
    if (record && record->is_object()) rows_.emplace(record, decodeForecastRecordRows(*record));
}

std::shared_ptr<const ForecastAnswerRows> ForecastAnswerRows::ofAnswer(
    std::shared_ptr<const json> answer) {
  std::vector<const json*> records;
  if (answer)
    if (const json& data = common::memberOrNull(*answer, "data"); data.is_array())
      for (const auto& entry : data) records.push_back(&entry);
  return std::make_shared<const ForecastAnswerRows>(records, std::move(answer));
}

const ForecastRecordRows* ForecastAnswerRows::of(const json* record) const {
  const auto at = rows_.find(record);
  return at == rows_.end() ? nullptr : &at->second;
}

}  // namespace forecast
