/*
 * Turns the evidence objects inside forecast records into labelled table rows with one cell per
 * horizon column. buildEvidenceRows finds the right object through evidenceOf, then adds its rows
 * in display order, each as a label plus a small function that computes the cell from one record.
 * The two label functions map status and failure codes to texts and give the missing-value text
 * for a code they do not list. forecastWindowDays stands apart and only reads the window length.
 * The JSON is read and never changed, and some helpers return references into it, so it has to
 * outlive the call.
 */
#include "analytics/forecast/evidence_rows.h"

#include <array>
#include <cmath>
#include <utility>

#include "analytics/forecast/forecast_format.h"
#include "analytics/forecast/forecast_panel_texts.h"
#include "analytics/forecast/forecast_payload.h"
#include "analytics/forecast/forecast_texts.h"
#include "analytics/forecast/research_checks.h"
#include "common/json_fields.h"

namespace forecast {
namespace {

namespace ft = forecast::texts;
using nlohmann::json;
using ::texts::Language;

// Static because callers keep a reference to the result; a local object would be gone by the time
// they read it.
const json& emptyObject() {
  static const json kEmpty = json::object();
  return kEmpty;
}

const json& member(const json& object, std::string_view key) {
  return common::memberOrNull(object, key);
}

// Only real JSON booleans count: 1 or "true" is neither true nor false here, and so is an absent
// member. Callers use this to tell "sent as false" from "not sent".
bool isTrue(const json& value) { return value.is_boolean() && value.get<bool>(); }
bool isFalse(const json& value) { return value.is_boolean() && !value.get<bool>(); }
bool isText(const json& value, std::string_view text) {
  return value.is_string() && value.get_ref<const std::string&>() == text;
}

// Without `fold` this is the object under `key`; with it, that entry of its walk_forward list.
// Horizons may have different numbers of folds, so an index past the end gives an empty object:
// with 3 folds, index 3 yields cells without values instead of an out-of-range read.
const json& evidenceOf(const json& record, std::string_view key, std::optional<std::size_t> fold) {
  const json& evidence = jsonChildMap(record, key);
  if (!fold) return evidence;
  const json& folds = member(evidence, "walk_forward");
  if (!folds.is_array() || *fold >= folds.size() || !folds[*fold].is_object()) return emptyObject();
  return folds[*fold];
}

// Appends the sign without scaling, so the field must already hold percent: 1.5 is one and a half
// percent here, not 150.
std::string withPercentSign(const json& value) {
  return finiteNumber(value) ? formatForecastNumber(value) + "%" : std::string(kMissingValue);
}

}  // namespace

// A code that is absent, not a string or not listed gives the missing-value text, so a new code
// shows as a gap until it gets a line here.
std::string_view calibrationStatusLabel(const json& code, Language language) {
  if (isText(code, "MEASURED")) return ft::kSufficientMeasurement.form(language);
  if (isText(code, "PARTIAL_INPUTS")) return ft::kCalibrationPartial.form(language);
  if (isText(code, "INPUTS_MISSING")) return ft::kCalibrationInputsMissing.form(language);
  if (isText(code, "INSUFFICIENT_EVIDENCE")) return ft::kQualityInsufficient.form(language);
  return kMissingValue;
}

std::string_view foldFailureLabel(const json& code, Language language) {
  // Holds pointers to the text rows, not finished texts, so that the table can be constexpr and
  // the language is picked at lookup. The array size is part of the type and has to grow with a
  // new code.
  static constexpr std::array<std::pair<std::string_view, const ft::TextRow*>, 5> kRows{{
      {"FOLD_HISTORY_SHORTAGE", &ft::kFoldHistoryShortage},
      {"FOLD_CLASS_OR_SAMPLE_SHORTAGE", &ft::kFoldSampleShortage},
      {"FOLD_INVALID_DATA", &ft::kFoldInvalidData},
      {"FOLD_EVALUATION_FAILED", &ft::kFoldEvaluationFailed},
      {"LEGACY_FOLD_CAUSE_UNKNOWN", &ft::kFoldCauseUnknown},
  }};
  for (const auto& [name, row] : kRows)
    if (isText(code, name)) return row->form(language);
  return kMissingValue;
}

// One line per failure entry, in the order sent. An absent or empty list gives the missing-value
// text; an entry whose code is not listed still gets a line, with the general "unavailable" text,
// so no failure goes unnoticed.
std::string evidenceFailuresText(const json& evidence, Language language) {
  const json& failures = member(evidence, "evidence_failures");
  if (!failures.is_array() || failures.empty()) return std::string(kMissingValue);
  const auto form = [&](const ft::TextRow& row) { return std::string(row.form(language)); };
  const auto sent = [](const json& entry, const char* key) {
    return formatAsSent(member(entry, key));
  };
  std::vector<std::string> lines;
  for (const json& entry : failures) {
    // Entries past the cap add an empty string so that lines.size() stays the full number of
    // failures for joinCappedLines. With 15 failures and a cap of 12, the list holds 12 worded
    // lines and 3 blanks.
    if (lines.size() >= kMaxEvidenceFailureLines) {
      lines.emplace_back();  // counted only
      continue;
    }
    const json& code = member(entry, "code");
    if (isText(code, "REFRESH_PENDING")) {
      lines.push_back(form(ft::kRefreshQueued));
    } else if (isText(code, "EVIDENCE_TRUNCATED")) {
      lines.push_back(form(ft::kEvidenceCapped));
    } else if (isText(code, "CALIBRATION_RECOVERY_CAPPED")) {
      lines.push_back(form(ft::kRecoveryCapped));
    } else if (isText(code, "ORIGINAL_PROBABILITIES_MISSING")) {
      lines.push_back(form(ft::kRowTargetsMissingProbabilities) + ": " + sent(entry, "actual"));
    } else if (isText(code, "FORWARD_SAMPLES")) {
      // Shows the count reached and the minimum asked for, both as sent: 20 of 50 reads as the
      // samples label, "20", then the required label with "≥ 50" in brackets.
      lines.push_back(form(ft::kRowSamples) + ": " + sent(entry, "actual") + " (" +
                      form(ft::kRequired) + ": ≥ " + sent(entry, "minimum") + ")");
    } else {
      lines.push_back(form(ft::kUnavailable));
    }
  }
  return joinCappedLines(lines, kMaxEvidenceFailureLines, language);
}

// Both comparisons are strict and need two finite numbers, so a tie or a missing side falls
// through to muted. With a baseline of 0.20, a value of 0.18 takes the rising colour and 0.22 the
// falling one.
Argb compareToBaselineColour(const json& value, const json& baseline, const ForecastTheme& theme) {
  const auto v = finiteNumber(value);
  const auto b = finiteNumber(baseline);
  if (v && b && *v < *b) return forecastRisingColor(theme);
  if (v && b && *v > *b) return forecastFallingColor(theme);
  return forecastMutedTextColor(theme);
}

std::int64_t forecastWindowDays(const std::vector<const json*>& records, const json* payload) {
  // Zero, negative and non-numeric values give no result, so the search moves on to the next
  // source. The cap is applied before the cast, which keeps a huge number within the integer's
  // range.
  const auto days = [](const json& value) -> std::optional<std::int64_t> {
    const auto number = finiteNumber(value);
    // Whole days; anything past a century of days is no window the server sends.
    if (!number || *number <= 0) return std::nullopt;
    return static_cast<std::int64_t>(std::min(std::round(*number), 36500.0));
  };
  for (const json* record : records)
    if (record)
      if (const auto d =
              days(member(jsonChildMap(*record, "forward_policy_validation"), "window_days")))
        return std::max<std::int64_t>(*d, 1);
  if (payload)
    if (const auto d = days(member(*payload, "validation_window_days")))
      return std::max<std::int64_t>(*d, 1);
  return 14;
}

std::vector<ForecastMetricRow> buildEvidenceRows(const HorizonRecords& records,
                                                 const std::vector<std::int64_t>& horizons,
                                                 std::string_view evidenceKey,
                                                 const EvidenceContext& context, bool forwardMode,
                                                 std::optional<std::size_t> foldIndex) {
  // `context.theme` must be set in every mode; `context.zone` is read only by the time rows, which
  // forward mode adds.
  const Language language = context.language;
  const ForecastTheme& theme = *context.theme;
  const bool forward = forwardMode;
  // Forward mode wins over a fold index, so exactly one of forward, fold and heldOut holds. These
  // three flags decide below which rows and labels the panel gets.
  const bool fold = !forward && foldIndex.has_value();
  const bool heldOut = !forward && !fold;
  const std::string key(evidenceKey);
  const Argb caution = forecastCautionColor(theme);
  const Argb muted = forecastMutedTextColor(theme);
  const auto form = [&](const ft::TextRow& row) { return std::string(row.form(language)); };
  const auto E = [&](const json& record) -> const json& {
    return evidenceOf(record, key, foldIndex);
  };
  std::vector<ForecastMetricRow> rows;
  // The cell functions capture locals of this call by reference, so they must be run while it is
  // still active and not be kept in the finished rows.
  const auto add = [&](std::string label, const ForecastCellFunction& cell) {
    rows.push_back(buildHorizonMetricRow(std::move(label), horizons, records, cell));
  };
  const auto three = [&](const char* field) {
    return [&, field](const json& r, std::int64_t) {
      return plainCell(formatForecastNumber(member(E(r), field)));
    };
  };
  const auto percent = [&](const char* field) {
    return [&, field](const json& r, std::int64_t) {
      return plainCell(formatForecastPercent(member(E(r), field)));
    };
  };
  const auto sent = [&](const char* field) {
    return [&, field](const json& r, std::int64_t) {
      return plainCell(formatAsSent(member(E(r), field)));
    };
  };
  const auto timeRow = [&](const ft::TextRow& label, const char* field) {
    add(form(label) + " (" + context.zoneName + ")", [&, field](const json& r, std::int64_t) {
      return plainCell(formatForecastTime(member(E(r), field), *context.zone));
    });
  };
  const auto classwise = [&](const char* code) {
    return [&, code](const json& r, std::int64_t) {
      return plainCell(
          formatForecastNumber(member(jsonChildMap(E(r), "classwise_calibration_error"), code)));
    };
  };

  if (forward) {
    add(form(ft::kRowEvidenceProcessing), [&](const json& r, std::int64_t) {
      const json& e = E(r);
      const bool pending = isTrue(member(e, "refresh_pending"));
      const bool truncated = isTrue(member(e, "truncated"));
      // Pending outranks truncated, since a queued refresh will replace the figures anyway.
      // "Within limit" needs an explicit false: evidence without the `truncated` member shows the
      // missing-value text instead of a claim nobody sent.
      std::string text = pending                           ? form(ft::kRefreshQueued)
                         : truncated                       ? form(ft::kEvidenceCapped)
                         : isFalse(member(e, "truncated")) ? form(ft::kCalculatedWithinLimit)
                                                           : std::string(kMissingValue);
      return plainCell(std::move(text), pending || truncated ? caution : muted);
    });
    add(form(ft::kReadinessTitle), [&](const json& r, std::int64_t) {
      const json& e = E(r);
      // No evidence at all is kept apart from evidence that falls short: the first shows the
      // missing-value text, the second the insufficient label, both in the caution colour.
      if (e.empty()) return plainCell(std::string(kMissingValue), caution);
      const bool measured = isText(member(e, "status"), "MEASURED");
      return plainCell(measured ? form(ft::kSufficientMeasurement) : form(ft::kQualityInsufficient),
                       measured ? muted : caution);
    });
    add(form(ft::kRowForwardLimitations), [&](const json& r, std::int64_t) {
      return plainCell(evidenceFailuresText(E(r), language), caution);
    });
  }
  add(form(ft::kRowBrier), [&](const json& r, std::int64_t) {
    const json& e = E(r);
    const json& brier = member(e, "brier");
    return plainCell(formatForecastNumber(brier),
                     compareToBaselineColour(brier, member(e, "baseline_brier"), theme),
                     finiteNumber(brier).has_value());
  });
  add(form(ft::kRowBrier) + " · " + form(ft::kBaseline), three("baseline_brier"));
  add(form(ft::kRowBrierImprovement), percent("brier_skill"));
  add(form(ft::kRowMae), [&](const json& r, std::int64_t) {
    const json& e = E(r);
    const json& mae = member(e, "return_mae_pct");
    auto cell = plainCell(withPercentSign(mae),
                          compareToBaselineColour(mae, member(e, "no_change_mae_pct"), theme));
    // Built after the cell because it reuses the finished text, percent sign included.
    cell.accessibleLabel = form(ft::kMaeShort) + ": " + cell.text;
    return cell;
  });
  add(form(ft::kRowMae) + " · " + form(ft::kBaseline), [&](const json& r, std::int64_t) {
    return plainCell(withPercentSign(member(E(r), "no_change_mae_pct")));
  });
  add(form(ft::kRowMaeImprovement), percent("mae_skill"));
  add(form(forward ? ft::kRowObservedCoverage : ft::kRowHeldOutCoverage),
      percent("interval_coverage"));
  // A fixed text, the same for each record; it is the target that the coverage row above is read
  // against.
  add(form(ft::kRowBaselineTarget), [](const json&, std::int64_t) { return plainCell("80%"); });
  if (!forward) {
    add(form(ft::kRowUnfamiliarFraction), percent("ood_fraction"));
    add(form(ft::kRowMeanIntervalWidth), [&](const json& r, std::int64_t) {
      return plainCell(withPercentSign(member(E(r), "mean_interval_width_pct")));
    });
  }
  if (forward) add(form(ft::kRowEvidenceRecordLimit), sent("max_records"));
  // The held-out panel counts `effective_test_n`, folds and forward panels count `n`. While a
  // refresh is pending the count is withheld, as it would describe the outdated evidence.
  add(form(heldOut ? ft::kRowHeldOutTargets : ft::kRowSamples), [&](const json& r, std::int64_t) {
    const json& e = E(r);
    if (isTrue(member(e, "refresh_pending"))) return plainCell(std::string(kMissingValue));
    return plainCell(formatAsSent(member(e, heldOut ? "effective_test_n" : "n")));
  });
  add(form(ft::kRowCalibrationEvidence), [&](const json& r, std::int64_t) {
    const json& status = member(E(r), "calibration_status");
    return plainCell(std::string(calibrationStatusLabel(status, language)),
                     isText(status, "MEASURED") ? muted : caution);
  });
  add(form(ft::kRowCalibrationError), three("calibration_error"));
  add(form(ft::kRowLargestClassError), three("max_class_calibration_error"));
  add(form(ft::kRowBullishCalibration), classwise("UP"));
  add(form(ft::kRowNeutralCalibration), classwise("SIDEWAYS"));
  add(form(ft::kRowBearishCalibration), classwise("DOWN"));
  add(form(ft::kRowTargetsWithProbabilities), sent("calibration_n"));
  // Only a count above zero is coloured as caution; 0 and an absent count both stay muted.
  add(form(ft::kRowTargetsMissingProbabilities), [&](const json& r, std::int64_t) {
    const json& missing = member(E(r), "calibration_missing_n");
    const auto n = finiteNumber(missing);
    return plainCell(formatAsSent(missing), n && *n > 0 ? caution : muted);
  });
  if (forward) add(form(ft::kRowResolvedTargets), sent("resolved_n"));
  if (fold)
    add(form(ft::kRowFoldLimitation), [&](const json& r, std::int64_t) {
      return plainCell(std::string(foldFailureLabel(member(E(r), "failure_code"), language)),
                       caution);
    });
  // The version comes from the record itself, while the model type comes from its evidence object,
  // which is why only the second goes through E.
  if (heldOut) {
    add(form(ft::kRowModelVersion), [](const json& r, std::int64_t) {
      return plainCell(formatAsSent(member(r, "model_version")));
    });
    add(form(ft::kRowModelType), [&](const json& r, std::int64_t) {
      return plainCell(std::string(modelFamilyLabel(member(E(r), "selected_basis"), language)));
    });
  }
  if (forward) {
    // The row appears as soon as one shown horizon carries `version_count`, even as null, and then
    // spans every column. When none carries it, the row is left out.
    bool versions = false;
    for (const auto horizon : horizons)
      if (const auto* record = recordAt(records, horizon))
        versions = versions || E(*record).contains("version_count");
    if (versions) add(form(ft::kRowModelVersions), sent("version_count"));
    timeRow(ft::kRowEvidenceCalculated, "computed_at_ms");
    timeRow(ft::kRowFirstScoredSource, "source_start_ms");
    timeRow(ft::kRowLastScoredTarget, "target_end_ms");
  }
  return rows;
}

}  // namespace forecast
