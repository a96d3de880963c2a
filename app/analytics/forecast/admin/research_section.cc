#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "analytics/forecast/admin/admin_rows.h"
#include "analytics/forecast/admin/forecast_admin_panels.h"
#include "analytics/forecast/research_checks.h"
#include "analytics/macd/shadow_book_labels.h"

namespace forecast {
namespace {

using namespace admin_rows;
namespace at = admin_texts;
using Language = ::texts::Language;

std::string threeDecimals(const json& value) {
  const auto number = finiteNumber(value);
  return number ? fmt::format("{:.3f}", *number) : std::string(kMissingValue);
}

// One cell per column, each reading its own object.
ForecastMetricRow columnRow(std::string label, const std::vector<const json*>& columns,
                            const std::function<ForecastMetricCell(const json&)>& cell) {
  ForecastMetricRow row;
  row.label = std::move(label);
  row.cells.reserve(columns.size());
  for (const json* column : columns) row.cells.push_back(cell(*column));
  return row;
}

std::string sent(const json& object, std::string_view name) {
  return formatAsSent(member(object, name));
}

}  // namespace

std::string_view researchStatusLabel(const json& code, Language language) {
  if (isText(code, "COMPLETE")) return at::kResearchComplete.form(language);
  if (isText(code, "RUNNING")) return at::kResearchRunning.form(language);
  if (isText(code, "RETRY")) return at::kResearchRetry.form(language);
  if (isText(code, "PENDING")) return at::kCollectionPending.form(language);
  if (isText(code, "DISABLED")) return at::kResearchDisabled.form(language);
  return at::kUnavailable.form(language);
}

std::string_view coverageStatusLabel(const json& code, Language language) {
  if (isText(code, "COMPLETE")) return at::kCoverageComplete.form(language);
  if (isText(code, "PARTIAL_HISTORY")) return at::kPartialHistory.form(language);
  if (isText(code, "GAPPED")) return at::kCoverageGapped.form(language);
  if (isText(code, "STALE_DATA")) return at::kCoverageStale.form(language);
  if (isText(code, "INVALID_DATA")) return at::kCoverageInvalid.form(language);
  return at::kUnavailable.form(language);
}

std::string foldTargetsText(const json& horizon) {
  const json& targets = member(horizon, "fold_targets_upper_bound");
  std::string text;
  if (!targets.is_array()) {
    text = std::string(kMissingValue);
  } else {
    for (std::size_t i = 0; i < targets.size() && i < kMaxFoldFailureLines; ++i)
      text += (i ? " / " : "") + formatAsSent(targets[i]);
    if (targets.empty()) text = std::string(kMissingValue);
  }
  return text + " · ≥ " + sent(horizon, "fold_required");
}

std::vector<ForecastBlockItem> buildHistoricalResearchSection(
    const CoinForecastInputs& inputs, const std::vector<std::int64_t>& horizons) {
  static const json kEmpty = json::object();
  const json& payload = inputs.query->payload ? *inputs.query->payload : kEmpty;
  const std::string& symbol = inputs.symbol;
  const json& research = jsonChildMap(jsonChildMap(payload, "historical_research"), symbol);
  if (research.empty()) return {};
  const Words w{inputs.context.language};
  const Language language = w.language;
  const ForecastTheme& theme = *inputs.context.theme;
  const auto& zone = *inputs.context.zone;
  const Argb caution = forecastCautionColor(theme);
  const Argb muted = forecastMutedTextColor(theme);
  const json& report = jsonChildMap(research, "report");

  std::vector<ForecastBlockItem> body;
  body.push_back(noteItem("forecast-research-note:" + symbol, w(at::kResearchNote), true));
  if (member(research, "coverage_stale") == true)
    body.push_back(noteItem("forecast-research-stale:" + symbol, w(at::kStaleNote), true));
  if (member(research, "report_inputs_outdated") == true)
    body.push_back(noteItem("forecast-research-outdated:" + symbol, w(at::kOutdatedNote), true));

  {
    const std::vector<const json*> one{&research};
    std::vector<ForecastMetricRow> rows;
    const auto time = [&](const ::texts::TextRow& label, const json& value) {
      rows.push_back({w(label), {plainCell(formatForecastTime(value, zone))}, false});
    };
    time(at::kCoverageAudited, member(research, "coverage_at_ms"));
    time(at::kDataCutoff, member(report, "as_of_ms"));
    time(at::kResearchComplete, member(research, "computed_at_ms"));
    time(at::kNextAttempt, member(research, "next_attempt_at_ms"));
    const std::string key = symbol + ":research-timing";
    body.push_back(panelItem(key, w(at::kTimingTitle), "preferences-system-time-symbolic",
                             metricTable(key, {symbol}, std::move(rows), language)));
  }

  const json& coverage = jsonChildMap(research, "coverage");
  if (!coverage.empty()) {
    static constexpr std::string_view kFrames[] = {"5m", "1w", "1d", "12h"};
    std::vector<const json*> columns;
    for (const auto frame : kFrames) columns.push_back(&jsonChildMap(coverage, frame));
    const auto joined = [](const json& record, std::initializer_list<std::string_view> names) {
      std::string text;
      for (const auto name : names) text += (text.empty() ? "" : " / ") + sent(record, name);
      return text;
    };
    std::vector<ForecastMetricRow> rows;
    rows.push_back(columnRow(w(at::kEvidenceProcessing), columns, [&](const json& record) {
      const json& status = member(record, "status");
      return plainCell(std::string(coverageStatusLabel(status, language)),
                       isText(status, "COMPLETE") ? muted : caution);
    }));
    rows.push_back(columnRow(w(at::kRowRequestedDays), columns, [&](const json& record) {
      return plainCell(sent(record, "requested_days"));
    }));
    rows.push_back(columnRow(w(at::kRequestedCoverage), columns, [&](const json& record) {
      return plainCell(formatForecastPercent(member(record, "coverage_fraction")));
    }));
    rows.push_back(columnRow(w(at::kValidExpected), columns, [&](const json& record) {
      return plainCell(joined(record, {"valid_bars", "expected_bars"}));
    }));
    rows.push_back(columnRow(w(at::kMissingCandles), columns, [&](const json& record) {
      return plainCell(joined(
          record, {"leading_missing_bars", "internal_missing_bars", "trailing_missing_bars"}));
    }));
    rows.push_back(columnRow(w(at::kInvalidDuplicate), columns, [&](const json& record) {
      return plainCell(joined(record, {"invalid_bars", "duplicate_bars"}));
    }));
    rows.push_back(columnRow(w(at::kFirstCandle), columns, [&](const json& record) {
      return plainCell(formatForecastTime(member(record, "first_open_ms"), zone));
    }));
    rows.push_back(columnRow(w(at::kLastClose), columns, [&](const json& record) {
      return plainCell(formatForecastTime(member(record, "last_close_ms"), zone));
    }));
    const std::string key = symbol + ":history-audit";
    body.push_back(
        panelItem(key, w(at::kCoverageTitle), "emblem-ok-symbolic",
                  metricTable(key, {"5m", "1w", "1d", "12h"}, std::move(rows), language)));
  }

  const auto horizonColumns = [&](const json& byHorizon) {
    std::vector<const json*> columns;
    for (const auto horizon : horizons)
      columns.push_back(&jsonChildMap(byHorizon, std::to_string(horizon)));
    return columns;
  };
  const auto comparisonPanel = [&](const std::string& key, std::string title, std::string icon,
                                   std::vector<ForecastMetricRow> rows) {
    return panelItem(key, std::move(title), std::move(icon),
                     buildComparisonTable(key, horizons, std::move(rows), language));
  };

  const json& training = jsonChildMap(jsonChildMap(research, "training_readiness"), "horizons");
  if (!training.empty()) {
    const auto columns = horizonColumns(training);
    std::vector<ForecastMetricRow> rows;
    rows.push_back(columnRow(w(at::kEvidenceProcessing), columns, [&](const json& record) {
      return member(record, "sample_capacity_sufficient") == true
                 ? plainCell(w(at::kCapacityAvailable), muted)
                 : plainCell(w(at::kMoreHistory), caution);
    }));
    rows.push_back(columnRow(w(at::kHeldOutTargets), columns, [&](const json& record) {
      return plainCell(sent(record, "held_out_targets_upper_bound") + " / " +
                       sent(record, "held_out_required"));
    }));
    rows.push_back(columnRow(w(at::kFoldTargets), columns, [&](const json& record) {
      return plainCell(foldTargetsText(record));
    }));
    body.push_back(comparisonPanel(symbol + ":training-capacity", w(at::kTrainingTitle),
                                   "drive-harddisk-symbolic", std::move(rows)));
    body.push_back(noteItem("forecast-research-capacity-note:" + symbol, w(at::kCapacityNote)));
  }

  const json& reportHorizons = jsonChildMap(report, "horizons");
  if (!reportHorizons.empty()) {
    const auto columns = horizonColumns(reportHorizons);
    const auto comparisonOf = [](const json& record) -> const json& {
      return jsonChildMap(record, "comparison");
    };
    std::vector<ForecastMetricRow> rows;
    rows.push_back(columnRow(w(at::kEvidenceProcessing), columns, [&](const json& record) {
      const json& status = member(comparisonOf(record), "status");
      if (isText(status, "HTF_IMPROVEMENT"))
        return plainCell(w(at::kHtfImprovement), forecastRisingColor(theme));
      if (isText(status, "NO_DEMONSTRATED_IMPROVEMENT"))
        return plainCell(w(at::kNoHtfImprovement), caution);
      if (isText(status, "QUALITY_CHECKS_FAILED"))
        return plainCell(w(at::kReasonChecksFailed), caution);
      return plainCell(w(at::kReasonInsufficient), caution);
    }));
    rows.push_back(columnRow(w(at::kRowSamples), columns, [&](const json& record) {
      return plainCell(sent(comparisonOf(record), "n"));
    }));
    rows.push_back(columnRow(w(at::kReplayFolds), columns, [&](const json& record) {
      const json& folds = member(record, "folds");
      return plainCell(std::to_string(folds.is_array() ? folds.size() : 0));
    }));
    rows.push_back(columnRow(w(at::kMissingHtf), columns, [&](const json& record) {
      return plainCell(sent(record, "missing_htf_targets"));
    }));
    rows.push_back(columnRow(w(at::kBrierChange), columns, [&](const json& record) {
      return plainCell(formatForecastNumber(member(comparisonOf(record), "brier_delta")));
    }));
    rows.push_back(columnRow(w(at::kMaeChange), columns, [&](const json& record) {
      return plainCell(formatForecastNumber(member(comparisonOf(record), "mae_delta_pct")));
    }));
    rows.push_back(columnRow(w(at::kBrierInterval), columns, [&](const json& record) {
      const json& ci = member(comparisonOf(record), "brier_delta_ci95");
      if (!ci.is_array() || ci.size() != 2) return dashCell();
      return plainCell(formatForecastNumber(ci[0]) + " – " + formatForecastNumber(ci[1]));
    }));
    body.push_back(comparisonPanel(symbol + ":research-comparison", w(at::kComparisonTitle),
                                   "view-refresh-symbolic", std::move(rows)));

    struct Variant {
      std::string_view code;
      const ::texts::TextRow* title;
    };
    const Variant variants[] = {{"candles", &at::kVariantCandles},
                                {"matched_candles", &at::kVariantMatched},
                                {"candles_htf", &at::kVariantHtf}};
    for (const auto& variant : variants) {
      std::vector<const json*> cells;
      for (const json* column : columns)
        cells.push_back(&jsonChildMap(jsonChildMap(*column, "variants"), variant.code));
      std::vector<ForecastMetricRow> vrows;
      const auto number = [&](std::string label, std::string_view name) {
        vrows.push_back(columnRow(std::move(label), cells, [&, name](const json& record) {
          return plainCell(formatForecastNumber(member(record, name)));
        }));
      };
      vrows.push_back(columnRow(w(at::kRowSamples), cells,
                                [&](const json& record) { return plainCell(sent(record, "n")); }));
      number(w(at::kRowBrier), "brier");
      number(w(at::kRowBrier) + " · " + w(at::kBaseline), "baseline_brier");
      number(w(at::kMae), "return_mae_pct");
      number(w(at::kMae) + " · " + w(at::kBaseline), "no_change_mae_pct");
      vrows.push_back(columnRow(w(at::kRowCoverage), cells, [&](const json& record) {
        return plainCell(formatForecastPercent(member(record, "interval_coverage")));
      }));
      number(w(at::kCalibrationAverage), "calibration_error");
      vrows.push_back(columnRow(w(at::kAbstentions), cells, [&](const json& record) {
        return plainCell(sent(record, "ood_excluded_n"));
      }));
      vrows.push_back(columnRow(w(at::kResearchChecks), cells, [&](const json& record) {
        const json& failures = member(record, "quality_failures");
        const double n = finiteNumber(member(record, "n")).value_or(0);
        if (failures.is_array() && failures.empty() && n >= 40)
          return plainCell(w(at::kAllChecksPassed), muted);
        if (failures.is_array() && failures.empty())
          return plainCell(std::string(kMissingValue), caution);
        json checks = json::object();
        if (failures.is_array()) checks["validation"]["quality_checks"] = failures;
        return plainCell(researchChecksSummary(checks, language, true), caution);
      }));
      vrows.push_back(columnRow(w(at::kFoldLimitation), cells, [&](const json& record) {
        const json& failures = member(record, "fold_failures");
        std::vector<std::string> lines;
        if (failures.is_array())
          for (const auto& failure : failures)
            if (failure.is_object())
              lines.push_back(
                  sent(failure, "fold") + ": " +
                  std::string(foldFailureLabel(member(failure, "failure_code"), language)));
        return plainCell(joinCappedLines(lines, kMaxFoldFailureLines, language), caution);
      }));
      body.push_back(comparisonPanel(symbol + ":research:" + std::string(variant.code),
                                     w(*variant.title), "applications-science-symbolic",
                                     std::move(vrows)));
    }
  }

  const json& replay = jsonChildMap(report, "trade_cost_replay");
  if (!replay.empty()) {
    body.push_back(noteItem("forecast-research-cost-note:" + symbol, w(at::kCostNote), true));
    const json& costs = jsonChildMap(replay, "costs");
    std::vector<ForecastMetricRow> rows;
    rows.push_back(
        {w(at::kFeePerSide), {plainCell(threeDecimals(member(costs, "fee_bps_per_side")))}, false});
    rows.push_back({w(at::kSlippagePerSide),
                    {plainCell(threeDecimals(member(costs, "slippage_bps_per_side")))},
                    false});
    rows.push_back({w(at::kFundingPer8h),
                    {plainCell(threeDecimals(member(costs, "funding_bps_per_8h")))},
                    false});
    const std::string key = symbol + ":research-cost-options";
    body.push_back(panelItem(key, w(at::kCostTitle), "accessories-text-editor-symbolic",
                             metricTable(key, {w(at::kBaseline)}, std::move(rows), language)));
    const json& books = member(replay, "books");
    std::size_t shown = 0;
    if (books.is_array())
      for (const auto& book : books) {
        if (!book.is_object()) continue;
        if (shown++ >= kMaxResearchBooks) break;
        const json& n = member(book, "n");
        const auto count = finiteNumber(n);
        std::vector<ForecastMetricRow> brows;
        const auto cell = [&](std::string_view name, bool rate) {
          const json& value = member(book, name);
          if ((name == "gross_r" || name == "net_r") && count && *count == 0)
            return std::string(kMissingValue);
          if (rate && count && *count > 0 && finiteNumber(value))
            return formatAsSent(value) + " (" +
                   fmt::format("{:.1f}", *finiteNumber(value) / *count * 100.0) + "%)";
          return threeDecimals(value);
        };
        const auto add = [&](const ::texts::TextRow& label, std::string_view name, bool rate) {
          brows.push_back({w(label), {plainCell(cell(name, rate))}, false});
        };
        add(at::kRowSamples, "n", false);
        add(at::kRowStopFirst, "stop_first_n", true);
        add(at::kRowTargetFirst, "target_first_n", true);
        add(at::kRowNeither, "unresolved_n", true);
        add(at::kGrossR, "gross_r", false);
        add(at::kNetR, "net_r", false);
        add(at::kExcludedScenarios, "excluded_n", false);
        add(at::kAmbiguous, "ambiguous_n", false);
        const json& exclusions = jsonChildMap(book, "exclusions");
        const std::pair<std::string_view, const ::texts::TextRow*> codes[] = {
            {"INTRABAR_ENTRY_UNRESOLVED", &at::kExclusionIntrabar},
            {"MISSING_PRICE_PATH", &at::kExclusionPath},
            {"IMMATURE_TRADE_WINDOW", &at::kExclusionImmature},
            {"INVALID_TRADE_LEVELS", &at::kExclusionLevels}};
        for (const auto& [code, label] : codes) {
          const json& value = member(exclusions, code);
          brows.push_back(
              {w(*label), {plainCell(value.is_null() ? "0" : formatAsSent(value))}, false});
        }
        const std::string bookKey =
            symbol + ":research-cost:" + formatAsSent(member(book, "book_key"));
        body.push_back(
            panelItem(bookKey, symbol + " · " + macd::shadowBookLabel(book, language),
                      "security-high-symbolic",
                      metricTable(bookKey, {w(at::kCostTitle)}, std::move(brows), language)));
      }
    if (member(report, "trade_rows_truncated") == true)
      body.push_back(
          noteItem("forecast-research-truncated:" + symbol, w(at::kTruncatedNote), true));
  }

  auto section = std::make_shared<ForecastSection>();
  section->fold = {symbol + ":research-expand", "forecast-research:" + symbol + ":expanded",
                   w(at::kResearchTitle)};
  section->subtitle = std::string(researchStatusLabel(member(research, "status"), language)) +
                      " · " + w(at::kCoverageAudited) + ": " +
                      formatForecastTime(member(research, "coverage_at_ms"), zone);
  section->icon = "document-open-recent-symbolic";
  section->iconColour = caution;
  section->body = std::move(body);
  ForecastBlockItem item;
  item.section = std::move(section);
  return {std::move(item)};
}

}  // namespace forecast
