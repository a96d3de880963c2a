/*
 * Turns the "historical_research" entry of one symbol into a single foldable section of notes and
 * tables. The section builder finds the symbol's JSON, takes rows already decoded for that same
 * payload or decodes them itself, then appends panels in display order: notes, timing, coverage,
 * training capacity, comparison with its variants, and cost replay. Each optional group depends on
 * a flag in the decoded rows, so a partial result yields a shorter body. Tables are built by
 * label: one row per measure, with cells picked from pointers into the decoded rows, which must
 * therefore stay alive until the body is complete. The label functions map status codes to text in
 * the chosen language.
 */
#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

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

std::string sent(const json& object, std::string_view name) {
  return formatAsSent(member(object, name));
}

}  // namespace

// Any code outside the five listed gives the unavailable text, so a new status needs its own
// branch here before it shows up as anything else.
std::string_view researchStatusLabel(const json& code, Language language) {
  if (isText(code, "COMPLETE")) return at::kResearchComplete.form(language);
  if (isText(code, "RUNNING")) return at::kResearchRunning.form(language);
  if (isText(code, "RETRY")) return at::kResearchRetry.form(language);
  if (isText(code, "PENDING")) return at::kCollectionPending.form(language);
  if (isText(code, "DISABLED")) return at::kResearchDisabled.form(language);
  return at::kUnavailable.form(language);
}

// Gives only the wording. The coverage table picks the colour by its own test for COMPLETE, so an
// unknown code reads as unavailable and appears in the caution colour.
std::string_view coverageStatusLabel(const json& code, Language language) {
  if (isText(code, "COMPLETE")) return at::kCoverageComplete.form(language);
  if (isText(code, "PARTIAL_HISTORY")) return at::kPartialHistory.form(language);
  if (isText(code, "GAPPED")) return at::kCoverageGapped.form(language);
  if (isText(code, "STALE_DATA")) return at::kCoverageStale.form(language);
  if (isText(code, "INVALID_DATA")) return at::kCoverageInvalid.form(language);
  return at::kUnavailable.form(language);
}

// Joins the per-fold upper bounds with slashes and appends the required count. Bounds "120",
// "118", "97" with a required count of "30" give "120 / 118 / 97 · ≥ 30", provided the line cap is
// at least three. The required part is appended even when the bounds are missing.
std::string foldTargetsText(const json& horizon) {
  const json& targets = member(horizon, "fold_targets_upper_bound");
  std::string text;
  if (!targets.is_array()) {
    text = std::string(kMissingValue);
  } else {
    // Stops at kMaxFoldFailureLines, so later entries are left out of the text. The separator goes
    // before every entry except the first, which leaves no trailing slash.
    for (std::size_t i = 0; i < targets.size() && i < kMaxFoldFailureLines; ++i)
      text += (i ? " / " : "") + formatAsSent(targets[i]);
    // An empty array passes through the loop without adding text, so it needs the same placeholder
    // as a value that is not an array.
    if (targets.empty()) text = std::string(kMissingValue);
  }
  return text + " · ≥ " + sent(horizon, "fold_required");
}

// Returns either nothing or exactly one item holding the whole section. The query, theme and zone
// pointers in inputs are dereferenced without a check and must be set; the payload and the
// pre-decoded rows may be absent. The order of horizons decides the column order of the comparison
// tables.
std::vector<ForecastBlockItem> buildHistoricalResearchSection(
    const CoinForecastInputs& inputs, const std::vector<std::int64_t>& horizons) {
  // Static so that payload can bind by reference in both cases. A temporary here would make
  // payload a copy, and the address comparison with the decoded answer below could then never
  // match.
  static const json kEmpty = json::object();
  const json& payload = inputs.query->payload ? *inputs.query->payload : kEmpty;
  const std::string& symbol = inputs.symbol;
  const json& research = jsonChildMap(jsonChildMap(payload, "historical_research"), symbol);
  // No research for this symbol means no section at all, rather than an empty foldable one.
  if (research.empty()) return {};
  // As decoded with the answer, else decoded here.
  const ResearchRows* kept = inputs.answerRows && inputs.answerRows->answer() == &payload
                                 ? inputs.answerRows->research(symbol)
                                 : nullptr;
  // Declared at function scope because r may refer to its contents, and the column vectors below
  // keep pointers into r. Kept rows are accepted by the address of their payload, not by equal
  // content, so rows decoded from another answer are never mixed in.
  std::optional<ResearchRows> decodedHere;
  const ResearchRows& r = kept ? *kept : decodedHere.emplace(decodeResearchRows(research));
  const Words w{inputs.context.language};
  const Language language = w.language;
  const ForecastTheme& theme = *inputs.context.theme;
  const auto& zone = *inputs.context.zone;
  const Argb caution = forecastCautionColor(theme);
  const Argb muted = forecastMutedTextColor(theme);

  std::vector<ForecastBlockItem> body;
  body.push_back(noteItem("forecast-research-note:" + symbol, w(at::kResearchNote), true));
  if (r.coverageStale)
    body.push_back(noteItem("forecast-research-stale:" + symbol, w(at::kStaleNote), true));
  if (r.inputsOutdated)
    body.push_back(noteItem("forecast-research-outdated:" + symbol, w(at::kOutdatedNote), true));

  {
    std::vector<ForecastMetricRow> rows;
    const auto time = [&](const ::texts::TextRow& label, const json& value) {
      rows.push_back({w(label), {plainCell(formatForecastTime(value, zone))}, false});
    };
    time(at::kCoverageAudited, *r.coverageAt);
    time(at::kDataCutoff, *r.asOf);
    // Reuses the label of the COMPLETE status as the row title for the computation time.
    time(at::kResearchComplete, *r.computedAt);
    time(at::kNextAttempt, *r.nextAttempt);
    const std::string key = symbol + ":research-timing";
    body.push_back(panelItem(key, w(at::kTimingTitle), "preferences-system-time-symbolic",
                             metricTable(key, {symbol}, std::move(rows), language)));
  }

  // One cell per column, each from its own decoded row.
  const auto columnRow = [](std::string label, const auto& columns, const auto& cell) {
    // Works for frames, training entries, horizons and variants alike, since it needs only a
    // container of pointers and a function that turns one element into a cell. Cells follow the
    // container's order, which must match the table's headers.
    ForecastMetricRow row;
    row.label = std::move(label);
    row.cells.reserve(std::size(columns));
    for (const auto& column : columns) row.cells.push_back(cell(*column));
    return row;
  };

  if (r.hasCoverage) {
    std::vector<const ResearchRows::Frame*> columns;
    // Stores addresses inside r.frames, which stays valid because r is const and the vector is not
    // resized here.
    for (const auto& frame : r.frames) columns.push_back(&frame);
    using Frame = ResearchRows::Frame;
    // Takes a pointer to a string field, so plain text rows need only a label and a field. The
    // inner lambda copies that pointer and runs at once inside columnRow.
    const auto text = [&](std::string label, std::string Frame::*field) {
      return columnRow(std::move(label), columns,
                       [field](const Frame& frame) { return plainCell(frame.*field); });
    };
    std::vector<ForecastMetricRow> rows;
    rows.push_back(columnRow(w(at::kEvidenceProcessing), columns, [&](const Frame& frame) {
      return plainCell(std::string(coverageStatusLabel(*frame.status, language)),
                       isText(*frame.status, "COMPLETE") ? muted : caution);
    }));
    rows.push_back(text(w(at::kRowRequestedDays), &Frame::requestedDays));
    rows.push_back(text(w(at::kRequestedCoverage), &Frame::coverage));
    rows.push_back(text(w(at::kValidExpected), &Frame::validExpected));
    rows.push_back(text(w(at::kMissingCandles), &Frame::missing));
    rows.push_back(text(w(at::kInvalidDuplicate), &Frame::invalidDuplicate));
    rows.push_back(columnRow(w(at::kFirstCandle), columns, [&](const Frame& frame) {
      return plainCell(formatForecastTime(*frame.firstOpen, zone));
    }));
    rows.push_back(columnRow(w(at::kLastClose), columns, [&](const Frame& frame) {
      return plainCell(formatForecastTime(*frame.lastClose, zone));
    }));
    const std::string key = symbol + ":history-audit";
    // Headers come from kResearchCoverageFrames while cells follow r.frames, so both need the same
    // length and order or values would land under the wrong frame.
    std::vector<std::string> headers(std::begin(kResearchCoverageFrames),
                                     std::end(kResearchCoverageFrames));
    body.push_back(panelItem(key, w(at::kCoverageTitle), "emblem-ok-symbolic",
                             metricTable(key, std::move(headers), std::move(rows), language)));
  }

  const auto comparisonPanel = [&](const std::string& key, std::string title, std::string icon,
                                   std::vector<ForecastMetricRow> rows) {
    return panelItem(key, std::move(title), std::move(icon),
                     buildComparisonTable(key, horizons, std::move(rows), language));
  };

  if (r.hasTraining) {
    using Training = ResearchRows::Training;
    std::vector<const Training*> columns;
    // Entries are looked up by the horizon's decimal text, so 60 is asked for as "60". One pointer
    // is added per requested horizon, which keeps the columns aligned with the horizons passed to
    // buildComparisonTable.
    for (const auto horizon : horizons) columns.push_back(&r.trainingAt(std::to_string(horizon)));
    std::vector<ForecastMetricRow> rows;
    rows.push_back(columnRow(w(at::kEvidenceProcessing), columns, [&](const Training& t) {
      return t.capacity ? plainCell(w(at::kCapacityAvailable), muted)
                        : plainCell(w(at::kMoreHistory), caution);
    }));
    rows.push_back(columnRow(w(at::kHeldOutTargets), columns,
                             [](const Training& t) { return plainCell(t.heldOut); }));
    rows.push_back(columnRow(w(at::kFoldTargets), columns,
                             [](const Training& t) { return plainCell(t.foldTargets); }));
    body.push_back(comparisonPanel(symbol + ":training-capacity", w(at::kTrainingTitle),
                                   "drive-harddisk-symbolic", std::move(rows)));
    body.push_back(noteItem("forecast-research-capacity-note:" + symbol, w(at::kCapacityNote)));
  }

  if (r.hasReport) {
    using Horizon = ResearchRows::Horizon;
    std::vector<const Horizon*> columns;
    for (const auto horizon : horizons) columns.push_back(&r.horizonAt(std::to_string(horizon)));
    const auto text = [&](std::string label, std::string Horizon::*field) {
      return columnRow(std::move(label), columns,
                       [field](const Horizon& h) { return plainCell(h.*field); });
    };
    std::vector<ForecastMetricRow> rows;
    rows.push_back(columnRow(w(at::kEvidenceProcessing), columns, [&](const Horizon& h) {
      // Only a demonstrated improvement gets the rising colour. Every code not matched in this
      // chain ends at the insufficient text, in the caution colour.
      if (isText(*h.status, "HTF_IMPROVEMENT"))
        return plainCell(w(at::kHtfImprovement), forecastRisingColor(theme));
      if (isText(*h.status, "NO_DEMONSTRATED_IMPROVEMENT"))
        return plainCell(w(at::kNoHtfImprovement), caution);
      if (isText(*h.status, "QUALITY_CHECKS_FAILED"))
        return plainCell(w(at::kReasonChecksFailed), caution);
      return plainCell(w(at::kReasonInsufficient), caution);
    }));
    rows.push_back(text(w(at::kRowSamples), &Horizon::samples));
    rows.push_back(text(w(at::kReplayFolds), &Horizon::folds));
    rows.push_back(text(w(at::kMissingHtf), &Horizon::missingHtf));
    rows.push_back(text(w(at::kBrierChange), &Horizon::brierChange));
    rows.push_back(text(w(at::kMaeChange), &Horizon::maeChange));
    rows.push_back(text(w(at::kBrierInterval), &Horizon::brierInterval));
    body.push_back(comparisonPanel(symbol + ":research-comparison", w(at::kComparisonTitle),
                                   "view-refresh-symbolic", std::move(rows)));

    // In the order of kResearchVariantCodes.
    const ::texts::TextRow* titles[] = {&at::kVariantCandles, &at::kVariantMatched,
                                        &at::kVariantHtf};
    // The titles array pairs with the codes by position. This stops the build if the number of
    // codes changes, but a reordering would still compile and put titles on the wrong variants.
    static_assert(std::size(kResearchVariantCodes) == 3);
    using Variant = ResearchRows::Variant;
    for (std::size_t v = 0; v < std::size(titles); ++v) {
      std::vector<const Variant*> cells;
      // Turns the data around: each horizon holds its variants, while each panel shows one variant
      // across horizons. For v = 1 the cells are variants[1] of every horizon column, in column
      // order.
      for (const Horizon* column : columns) cells.push_back(&column->variants[v]);
      std::vector<ForecastMetricRow> vrows;
      const auto add = [&](std::string label, std::string Variant::*field) {
        vrows.push_back(columnRow(std::move(label), cells,
                                  [field](const Variant& c) { return plainCell(c.*field); }));
      };
      add(w(at::kRowSamples), &Variant::samples);
      add(w(at::kRowBrier), &Variant::brier);
      add(w(at::kRowBrier) + " · " + w(at::kBaseline), &Variant::baselineBrier);
      add(w(at::kMae), &Variant::mae);
      add(w(at::kMae) + " · " + w(at::kBaseline), &Variant::noChangeMae);
      add(w(at::kRowCoverage), &Variant::coverage);
      add(w(at::kCalibrationAverage), &Variant::calibration);
      add(w(at::kAbstentions), &Variant::abstentions);
      vrows.push_back(columnRow(w(at::kResearchChecks), cells, [&](const Variant& c) {
        const json& failures = *c.qualityFailures;
        // An empty failure list counts as a pass only with at least 40 samples. With n = 40 the
        // cell says all checks passed; with n = 39 the same empty list shows the missing-value
        // mark in the caution colour.
        if (failures.is_array() && failures.empty() && c.n >= 40)
          return plainCell(w(at::kAllChecksPassed), muted);
        if (failures.is_array() && failures.empty())
          return plainCell(std::string(kMissingValue), caution);
        // Wraps the failures in the nested shape handed to researchChecksSummary: ["A"] becomes
        // {"validation": {"quality_checks": ["A"]}}. When failures is not an array, the summary
        // receives an empty object instead.
        json checks = json::object();
        if (failures.is_array()) checks["validation"]["quality_checks"] = failures;
        return plainCell(researchChecksSummary(checks, language, true), caution);
      }));
      vrows.push_back(columnRow(w(at::kFoldLimitation), cells, [&](const Variant& c) {
        std::vector<std::string> lines;
        lines.reserve(c.foldFailures.size());
        for (const auto& [fold, code] : c.foldFailures)
          lines.push_back(fold + ": " + std::string(foldFailureLabel(*code, language)));
        // All fold lines are collected first and the cap is applied while joining, so
        // joinCappedLines receives the full count.
        return plainCell(joinCappedLines(lines, kMaxFoldFailureLines, language), caution);
      }));
      body.push_back(comparisonPanel(symbol + ":research:" + std::string(kResearchVariantCodes[v]),
                                     w(*titles[v]), "applications-science-symbolic",
                                     std::move(vrows)));
    }
  }

  if (r.hasReplay) {
    body.push_back(noteItem("forecast-research-cost-note:" + symbol, w(at::kCostNote), true));
    std::vector<ForecastMetricRow> rows;
    rows.push_back({w(at::kFeePerSide), {plainCell(r.fee)}, false});
    rows.push_back({w(at::kSlippagePerSide), {plainCell(r.slippage)}, false});
    rows.push_back({w(at::kFundingPer8h), {plainCell(r.funding)}, false});
    const std::string key = symbol + ":research-cost-options";
    body.push_back(panelItem(key, w(at::kCostTitle), "accessories-text-editor-symbolic",
                             metricTable(key, {w(at::kBaseline)}, std::move(rows), language)));
    // In the order of kResearchBookMeasures and kResearchExclusionCodes.
    const ::texts::TextRow* measures[] = {
        &at::kRowSamples, &at::kRowStopFirst, &at::kRowTargetFirst,    &at::kRowNeither,
        &at::kGrossR,     &at::kNetR,         &at::kExcludedScenarios, &at::kAmbiguous};
    const ::texts::TextRow* exclusions[] = {&at::kExclusionIntrabar, &at::kExclusionPath,
                                            &at::kExclusionImmature, &at::kExclusionLevels};
    // Both label arrays are matched by index with the decoded book values, so a change in either
    // count stops the build here. Order is not checked and has to be kept by hand.
    static_assert(std::size(kResearchBookMeasures) == 8 && std::size(kResearchExclusionCodes) == 4);
    for (const auto& book : r.books) {
      std::vector<ForecastMetricRow> brows;
      // Reserves the exact row count: 8 measures followed by 4 exclusions make 12 rows per book.
      brows.reserve(std::size(measures) + std::size(exclusions));
      for (std::size_t m = 0; m < std::size(measures); ++m)
        brows.push_back({w(*measures[m]), {plainCell(book.measures[m])}, false});
      for (std::size_t e = 0; e < std::size(exclusions); ++e)
        brows.push_back({w(*exclusions[e]), {plainCell(book.exclusions[e])}, false});
      // Includes the book's own key, so panels of different books under one symbol do not share an
      // identifier. The visible title is built separately from the translated book label.
      const std::string bookKey = symbol + ":research-cost:" + book.key;
      body.push_back(
          panelItem(bookKey, symbol + " · " + macd::shadowBookLabel(*book.book, language),
                    "security-high-symbolic",
                    metricTable(bookKey, {w(at::kCostTitle)}, std::move(brows), language)));
    }
    // Checked only within the replay block and after the loop, so the note follows the last book
    // panel.
    if (r.truncated)
      body.push_back(
          noteItem("forecast-research-truncated:" + symbol, w(at::kTruncatedNote), true));
  }

  auto section = std::make_shared<ForecastSection>();
  // The identifiers are built from the symbol and fixed text, so they stay the same when the
  // language changes; only the title is translated.
  section->fold = {symbol + ":research-expand", "forecast-research:" + symbol + ":expanded",
                   w(at::kResearchTitle)};
  // The status label is a string view and is copied into a string first so the following parts can
  // be appended with +.
  section->subtitle = std::string(researchStatusLabel(*r.status, language)) + " · " +
                      w(at::kCoverageAudited) + ": " + formatForecastTime(*r.coverageAt, zone);
  section->icon = "document-open-recent-symbolic";
  section->iconColour = caution;
  section->body = std::move(body);
  ForecastBlockItem item;
  item.section = std::move(section);
  // Building the vector from a braced list copies the item, but the copy shares the section
  // through its pointer, so the body is not duplicated.
  return {std::move(item)};
}

}  // namespace forecast
