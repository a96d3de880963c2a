/*
 * Decides which panels and notes make up one coin's forecast block, and fills the tables for
 * prices, probabilities, readiness and data timing. planCoinForecastBlock drives the rest: it
 * resolves the horizons, puts the summary into the head, and in full view appends the evidence
 * items in display order. The row builders take the same inputs and horizon list, and mostly hand
 * a cell function to buildHorizonMetricRow. priceEstimateValid gates the price figures of the
 * summary, while the detailed price rows print a record's figures without it. Whether some record
 * is a shadow record decides how much of the block appears.
 */
#include "analytics/forecast/coin_forecast_plan.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "analytics/forecast/admin/forecast_admin_panels.h"
#include "analytics/forecast/forecast_format.h"
#include "analytics/forecast/forecast_panel_texts.h"
#include "analytics/forecast/forecast_texts.h"
#include "analytics/forecast/research_checks.h"
#include "common/json_fields.h"
#include "common/texts/placeholder_format.h"

namespace forecast {
namespace {

namespace ft = forecast::texts;
using nlohmann::json;
using ::texts::Language;

const json& member(const json& object, std::string_view key) {
  return common::memberOrNull(object, key);
}

// A null, a number or another non-string never matches, so callers can pass a field without
// checking its type. get_ref compares in place and would throw on a non-string, hence the test
// before it.
bool isText(const json& value, std::string_view text) {
  return value.is_string() && value.get_ref<const std::string&>() == text;
}

// Only a boolean true counts. A string "true" or the number 1 does not raise the warning.
bool driftWarning(const json& record) {
  const json& warning = member(jsonChildMap(record, "drift"), "warning");
  return warning.is_boolean() && warning.get<bool>();
}

struct Words {
  Language language;
  std::string operator()(const ft::TextRow& row) const { return std::string(row.form(language)); }
};

ForecastMetricCell dash() { return plainCell(std::string(kMissingValue)); }

// Puts the zone into the row label, so the time cells need not repeat it.
std::string zoned(const std::string& label, const CoinForecastInputs& inputs) {
  return label + " (" + inputs.context.zoneName + ")";
}

// The table is built while key still holds its text; moving key into the panel first would hand
// the table a moved-from string. Only the panel part of the item is filled.
ForecastBlockItem panelItem(std::string key, std::string title, std::string icon,
                            const std::vector<std::int64_t>& horizons,
                            std::vector<ForecastMetricRow> rows, Language language) {
  ForecastBlockItem item;
  ForecastPanel panel;
  panel.table = buildComparisonTable(key, horizons, std::move(rows), language);
  panel.key = std::move(key);
  panel.title = std::move(title);
  panel.icon = std::move(icon);
  item.panel = std::move(panel);
  return item;
}

// Counterpart of panelItem that fills only the note part. caution is set for the drift warning and
// left off for the other notes.
ForecastBlockItem noteItem(std::string key, std::string text, bool caution = false) {
  ForecastBlockItem item;
  item.note = {std::move(key), std::move(text), caution};
  return item;
}

}  // namespace

// Requires a SHADOW status, usable times and positive finite prices. Low and high are not looked
// at here; the price range row checks them itself.
bool priceEstimateValid(const json& record, std::int64_t horizonMinutes) {
  if (!isText(member(record, "status"), "SHADOW")) return false;
  const auto source = finiteNumber(member(record, "source_at_ms"));
  const auto target = finiteNumber(member(record, "target_at_ms"));
  const auto reference = finiteNumber(member(record, "reference_price"));
  const auto median = finiteNumber(member(jsonChildMap(record, "price_range"), "median"));
  if (!source || *source <= 0 || !target || *target > 8'640'000'000'000'000.0) return false;
  // The gap between the two times must equal the horizon exactly. For 60 minutes that is 60 *
  // 60,000 = 3,600,000 ms, and a gap one millisecond off fails.
  if (*target - *source != static_cast<double>(horizonMinutes) * 60'000.0) return false;
  return reference && *reference > 0 && median && *median > 0;
}

// A single horizon in the query narrows the block to one column. Text that does not parse as a
// horizon is ignored, and the query's full list is used.
std::vector<std::int64_t> blockHorizons(const ForecastQuery& query) {
  if (!query.horizon.empty())
    if (const auto minutes = parseHorizonMinutes(json(query.horizon))) return {*minutes};
  return query.horizons;
}

// Picks one text by a fixed order of tests: missing record, status, price validity, drift, then
// reliability and quality. An earlier test hides the later ones, so a record with a drift warning
// shows that warning whatever its reliability status says.
ForecastMetricCell forecastEvidenceCell(const CoinForecastInputs& inputs, const json* record,
                                        std::int64_t horizon) {
  const Words w{inputs.context.language};
  const ForecastTheme& theme = *inputs.context.theme;
  const Argb caution = forecastCautionColor(theme);
  // A record found in allRecords but not passed in was removed by the filters; otherwise there is
  // no data for this horizon.
  if (!record)
    return plainCell(
        w(recordAt(*inputs.allRecords, horizon) ? ft::kExcludedByFilters : ft::kNoDataForHorizon),
        forecastMutedTextColor(theme));
  const json& status = member(*record, "status");
  if (!isText(status, "SHADOW"))
    return plainCell(std::string(forecastStatusLabel(status, w.language)), caution);
  if (!priceEstimateValid(*record, horizon)) return plainCell(w(ft::kStatusNotReady), caution);
  if (driftWarning(*record)) return plainCell(w(ft::kReliabilityUnfamiliar), caution);
  const json& r = member(jsonChildMap(*record, "reliability"), "status");
  const json& q = member(*record, "model_quality");
  const bool summary = !inputs.query->fullView;
  // The compact view folds several states into two plain texts. With no reliability status, a
  // quality of NO_EDGE reads as no advantage, and another quality, PROMISING included, reads as
  // evidence still being collected. In full view the same record shows its quality label instead,
  // so the third branch is reached only there.
  std::string text;
  if (summary && (isText(r, "RESEARCH_CHECKS_FAILED") || (r.is_null() && isText(q, "NO_EDGE"))))
    text = w(ft::kExperimentalNoAdvantage);
  else if (summary && (r.is_null() || isText(r, "INSUFFICIENT_EVIDENCE") ||
                       isText(r, "PROBABILITY_BAND_UNSUPPORTED")))
    text = w(ft::kCollectingEvidence);
  else if (r.is_null())
    text = std::string(forecastQualityLabel(q, w.language));
  else
    text = std::string(reliabilityStatusLabel(r, w.language));
  // Only PAPER_MONITORING_SUPPORTED earns the rising colour; every other outcome that gets this
  // far keeps the caution colour.
  return plainCell(std::move(text),
                   isText(r, "PAPER_MONITORING_SUPPORTED") ? forecastRisingColor(theme) : caution,
                   true);
}

// Builds the rows in display order. The compact view gets three more rows at the end, because it
// has no price or timing panel to carry them.
std::vector<ForecastMetricRow> forecastSummaryRows(const CoinForecastInputs& inputs,
                                                   const std::vector<std::int64_t>& horizons) {
  const Words w{inputs.context.language};
  const ForecastTheme& theme = *inputs.context.theme;
  const HorizonRecords& records = *inputs.records;
  const bool summary = !inputs.query->fullView;
  // The explicit reference return type avoids copying the JSON object on each call.
  const auto range = [](const json& r) -> const json& { return jsonChildMap(r, "price_range"); };
  std::vector<ForecastMetricRow> rows;
  const auto add = [&](std::string label, const ForecastCellFunction& cell) {
    rows.push_back(buildHorizonMetricRow(std::move(label), horizons, records, cell));
  };
  add(w(ft::kRowPriceRange), [&](const json& r, std::int64_t h) {
    const auto low = finiteNumber(member(range(r), "low"));
    const auto median = finiteNumber(member(range(r), "median"));
    const auto high = finiteNumber(member(range(r), "high"));
    // Beyond a valid estimate, the range needs a positive low and the order low <= median <= high.
    // Low 95, median 100 and high 99 therefore give a dash.
    if (!priceEstimateValid(r, h) || !low || *low <= 0 || !high || !median || *low > *median ||
        *median > *high)
      return dash();
    return priceRangeCell(r,
                          formatForecastPrice(member(range(r), "low")) + " – " +
                              formatForecastPrice(member(range(r), "high")),
                          w.language, true);
  });
  add(w(ft::kRowEstimatedPrice), [&](const json& r, std::int64_t h) {
    if (!priceEstimateValid(r, h)) return dash();
    return plainCell(formatForecastPrice(member(range(r), "median")), theme.primary, true);
  });
  // The change is relative to the reference price. A reference of 200 and a median of 210 give
  // (210 / 200 - 1) * 100 = 5, shown with the up arrow.
  add(w(ft::kRowMedianChange), [&](const json& r, std::int64_t h) {
    if (!priceEstimateValid(r, h)) return dash();
    const double change = (finiteNumber(member(range(r), "median")).value_or(NAN) /
                               finiteNumber(member(r, "reference_price")).value_or(NAN) -
                           1) *
                          100;
    // Both prices are finite and positive by now, but their quotient can still overflow, and this
    // catches it.
    if (!std::isfinite(change)) return dash();
    const std::string arrow = change > 0 ? "▲" : change < 0 ? "▼" : "";
    // The arrow carries the sign, so the number is printed without one; a change of -5 shows the
    // down arrow and 5. No change has no arrow.
    return plainCell(arrow + formatForecastNumber(std::abs(change)) + "%",
                     forecastMutedTextColor(theme));
  });
  // Built by hand because a horizon without a record needs its own explanation, and a cell
  // function is given a record by reference, not a pointer that may be null. The accessible label
  // is therefore set here too.
  ForecastMetricRow evidence;
  evidence.label = w(summary ? ft::kRowForecastEvidence : ft::kRowReliabilityStatus);
  for (const auto horizon : horizons) {
    auto cell = forecastEvidenceCell(inputs, recordAt(records, horizon), horizon);
    cell.accessibleLabel = evidence.label + ": " + cell.text;
    evidence.cells.push_back(std::move(cell));
  }
  rows.push_back(std::move(evidence));
  add(w(ft::kRowReferencePrice), [&](const json& r, std::int64_t h) {
    if (!priceEstimateValid(r, h)) return dash();
    return plainCell(formatForecastPrice(member(r, "reference_price")),
                     forecastMutedTextColor(theme));
  });
  add(zoned(w(ft::kRowTargetTime), inputs), [&](const json& r, std::int64_t h) {
    if (!priceEstimateValid(r, h)) return dash();
    return plainCell(formatForecastTime(member(r, "target_at_ms"), *inputs.context.zone),
                     theme.primary);
  });
  // The two time rows do not ask for a valid estimate, so a record whose prices are dashed above
  // can still show when it was computed.
  if (summary) {
    add(zoned(w(ft::kRowSourceClose), inputs), [&](const json& r, std::int64_t) {
      return plainCell(formatForecastTime(member(r, "source_at_ms"), *inputs.context.zone));
    });
    add(zoned(w(ft::kRowSnapshotUpdated), inputs), [&](const json& r, std::int64_t) {
      return plainCell(formatForecastTime(member(r, "computed_at_ms"), *inputs.context.zone));
    });
    add(w(ft::kRowMeaningfulMove),
        [](const json& r, std::int64_t) { return meaningfulMoveCell(r); });
  }
  return rows;
}

// Gives one row for each direction and a fourth that sums up bullish against bearish.
std::vector<ForecastMetricRow> directionProbabilityRows(const CoinForecastInputs& inputs,
                                                        const std::vector<std::int64_t>& horizons) {
  const Words w{inputs.context.language};
  const ForecastTheme& theme = *inputs.context.theme;
  std::vector<ForecastMetricRow> rows;
  // Pairs each label with the code under which the record stores the probability; the order is the
  // order of the rows.
  const std::pair<const ft::TextRow*, const char*> kCodes[] = {
      {&ft::kBullish, "UP"}, {&ft::kNeutral, "SIDEWAYS"}, {&ft::kBearish, "DOWN"}};
  // The code = code capture makes a plain copy of the structured binding, which a C++17 lambda
  // cannot capture by name. The leading direction is compared with the code to mark its cell.
  for (const auto& [label, code] : kCodes)
    rows.push_back(buildHorizonMetricRow(
        w(*label), horizons, *inputs.records, [&, code = code](const json& r, std::int64_t h) {
          auto cell =
              plainCell(formatForecastPercent(member(jsonChildMap(r, "probabilities"), code)),
                        forecastDirectionColor(std::string_view(code), theme),
                        leadingForecastDirection(r) == code);
          // Symbol, horizon and code together keep the keys of one table apart, as in
          // "forecast-probability:A/B:60:UP".
          cell.key = "forecast-probability:" + inputs.symbol + ":" + std::to_string(h) + ":" + code;
          return cell;
        }));
  rows.push_back(buildHorizonMetricRow(
      w(ft::kBullishAgainstBearish), horizons, *inputs.records, [&](const json& r, std::int64_t) {
        const Argb muted = forecastMutedTextColor(theme);
        // Without a leading direction there is nothing to compare, so this returns before the
        // probabilities are read as numbers, where asDoubleOrZero would turn unusable ones into
        // zero.
        if (leadingForecastDirection(r).empty())
          return plainCell(std::string(kMissingValue), muted);
        const json& p = jsonChildMap(r, "probabilities");
        const double up = common::asDoubleOrZero(common::memberOrNull(p, "UP"));
        const double down = common::asDoubleOrZero(common::memberOrNull(p, "DOWN"));
        if (!hasClearSide(up, down)) return plainCell(w(ft::kNoClearSide), muted);
        // Turns the difference into percentage points. Up 0.55 and down 0.30 give 25, worded as
        // bullish by 25; swapped, d is -25 and the bearish text gets the same 25.
        const double d = (up - down) * 100;
        // The sentence itself names the side, so the number goes in without its sign and rounded
        // to whole points.
        const ::texts::TextParam params[] = {
            {"points", static_cast<std::int64_t>(std::lround(std::abs(d)))}};
        return plainCell(::texts::fillPlaceholders(
                             (d > 0 ? ft::kBullishBy : ft::kBearishBy).form(w.language), params),
                         muted);
      }));
  return rows;
}

// An empty list gives false, so a coin without records is treated like one whose records are all
// of another status.
bool someShadow(const HorizonRecords& records) {
  return std::any_of(records.begin(), records.end(),
                     [](const auto& entry) { return isShadow(entry.second); });
}

// Yields one to three rows: the status row is fixed, and the other two depend on the records.
// buildTradeRiskSections uses the same rows at the top of each book's table.
std::vector<ForecastMetricRow> buildReadinessRows(const CoinForecastInputs& inputs,
                                                  const std::vector<std::int64_t>& horizons) {
  const Words w{inputs.context.language};
  const ForecastTheme& theme = *inputs.context.theme;
  const HorizonRecords& records = *inputs.records;
  const Argb caution = forecastCautionColor(theme);
  std::vector<ForecastMetricRow> rows;
  ForecastMetricRow status;
  status.label = w(ft::kReadinessTitle);
  // Filled by hand so that a horizon without a record says why, in the same two texts as
  // forecastEvidenceCell but in the caution colour.
  for (const auto horizon : horizons) {
    const json* record = recordAt(records, horizon);
    ForecastMetricCell cell;
    if (!record)
      cell = plainCell(
          w(recordAt(*inputs.allRecords, horizon) ? ft::kExcludedByFilters : ft::kNoDataForHorizon),
          caution);
    else
      cell = plainCell(std::string(forecastStatusLabel(member(*record, "status"), w.language)),
                       isShadow(record) ? forecastMutedTextColor(theme) : caution);
    cell.accessibleLabel = status.label + ": " + cell.text;
    status.cells.push_back(std::move(cell));
  }
  rows.push_back(std::move(status));
  if (someShadow(records))
    rows.push_back(buildHorizonMetricRow(
        w(ft::kRowModelResearchQuality), horizons, records, [&](const json& r, std::int64_t) {
          const json& quality = member(r, "model_quality");
          return plainCell(std::string(forecastQualityLabel(quality, w.language)),
                           isText(quality, "PROMISING") ? theme.primary : caution);
        }));
  // One record with a quality_checks array is enough to show the row for all horizons, and an
  // empty array counts as well. Records of any status are considered.
  const bool checks = std::any_of(records.begin(), records.end(), [](const auto& entry) {
    return member(jsonChildMap(*entry.second, "validation"), "quality_checks").is_array();
  });
  if (checks)
    rows.push_back(buildHorizonMetricRow(
        w(ft::kRowResearchChecksFailed), horizons, records, [&](const json& r, std::int64_t) {
          return plainCell(researchChecksSummary(r, w.language), caution);
        }));
  return rows;
}

// Fills the price panel of the full forecast view. Missing or malformed values are left to the
// formatting functions, apart from the median change, which has its own checks.
std::vector<ForecastMetricRow> priceEstimateRows(const CoinForecastInputs& inputs,
                                                 const std::vector<std::int64_t>& horizons) {
  const Words w{inputs.context.language};
  const ForecastTheme& theme = *inputs.context.theme;
  const HorizonRecords& records = *inputs.records;
  const auto range = [](const json& r) -> const json& { return jsonChildMap(r, "price_range"); };
  std::vector<ForecastMetricRow> rows;
  const auto add = [&](std::string label, const ForecastCellFunction& cell) {
    rows.push_back(buildHorizonMetricRow(std::move(label), horizons, records, cell));
  };
  add(w(ft::kRowReferencePrice), [](const json& r, std::int64_t) {
    return plainCell(formatForecastPrice(member(r, "reference_price")), std::nullopt, true);
  });
  add(w(ft::kRowPriceRange), [&](const json& r, std::int64_t) {
    return priceRangeCell(r,
                          formatForecastPrice(member(range(r), "low")) + " – " +
                              formatForecastPrice(member(range(r), "high")),
                          w.language);
  });
  add(w(ft::kRowMedianPriceEstimate), [&](const json& r, std::int64_t) {
    return plainCell(formatForecastPrice(member(range(r), "median")), theme.primary, true);
  });
  add(w(ft::kRowMeaningfulMove), [](const json& r, std::int64_t) { return meaningfulMoveCell(r); });
  add(w(ft::kRowMedianChange), [&](const json& r, std::int64_t) {
    const auto reference = finiteNumber(member(r, "reference_price"));
    const auto median = finiteNumber(member(range(r), "median"));
    // A zero reference would divide by zero and a negative one would flip the sign, so both give a
    // dash.
    if (!reference || *reference <= 0 || !median) return dash();
    // A reference of 200 and a median of 190 give (190 / 200 - 1) * 100 = -5. Here the number
    // keeps its sign and the colour follows it, unlike the arrow in the summary.
    const double change = (*median / *reference - 1) * 100;
    if (!std::isfinite(change)) return dash();
    const Argb colour = change > 0   ? forecastRisingColor(theme)
                        : change < 0 ? forecastFallingColor(theme)
                                     : forecastMutedTextColor(theme);
    return plainCell(formatForecastNumber(change) + "%", colour);
  });
  return rows;
}

// Gives four time rows, followed by three data quality rows when some record has the data for
// them.
std::vector<ForecastMetricRow> dataTimingRows(const CoinForecastInputs& inputs,
                                              const std::vector<std::int64_t>& horizons) {
  const Words w{inputs.context.language};
  const ForecastTheme& theme = *inputs.context.theme;
  const HorizonRecords& records = *inputs.records;
  const auto* zone = inputs.context.zone;
  std::vector<ForecastMetricRow> rows;
  const auto add = [&](std::string label, const ForecastCellFunction& cell) {
    rows.push_back(buildHorizonMetricRow(std::move(label), horizons, records, cell));
  };
  // The inner lambda copies field, zone and colour, so it does not depend on this call's
  // parameters.
  const auto time = [&](const ft::TextRow& label, const char* field, std::optional<Argb> colour) {
    add(zoned(w(label), inputs), [=](const json& r, std::int64_t) {
      return plainCell(formatForecastTime(member(r, field), *zone), colour);
    });
  };
  time(ft::kRowSnapshotUpdated, "computed_at_ms", std::nullopt);
  time(ft::kRowModelTrainedAt, "model_trained_at_ms", std::nullopt);
  time(ft::kRowSourceClose, "source_at_ms", std::nullopt);
  time(ft::kRowTargetTime, "target_at_ms", theme.primary);
  const bool quality = std::any_of(records.begin(), records.end(), [](const auto& entry) {
    return member(*entry.second, "data_quality").is_object();
  });
  // Without a data_quality object in some record the table ends here. That leaves out the drift
  // figure too, although it is read from another field.
  if (!quality) return rows;
  add(w(ft::kRowClosedCandles), [](const json& r, std::int64_t) {
    return plainCell(formatAsSent(member(jsonChildMap(r, "data_quality"), "closed_candles")));
  });
  add(w(ft::kRowSourceAge), [](const json& r, std::int64_t) {
    return plainCell(
        formatForecastNumber(member(jsonChildMap(r, "data_quality"), "source_age_seconds")));
  });
  // The two arms of the conditional need a common type, hence the explicit optional. Without a
  // warning no colour is passed.
  add(w(ft::kRowMaxZ), [&](const json& r, std::int64_t) {
    return plainCell(
        formatForecastNumber(member(jsonChildMap(r, "drift"), "max_abs_z")),
        driftWarning(r) ? std::optional<Argb>(forecastCautionColor(theme)) : std::nullopt);
  });
  return rows;
}

// An empty object does not count, so a record that merely carries the field does not bring up the
// rolling panel.
bool showsRollingForward(const HorizonRecords& records) {
  return std::any_of(records.begin(), records.end(), [](const auto& entry) {
    const json& policy = member(*entry.second, "forward_policy_validation");
    return policy.is_object() && !policy.empty();
  });
}

// A single record with this scope is enough, and the note is then shown once for the whole block.
bool showsPreRefitNote(const HorizonRecords& records) {
  return std::any_of(records.begin(), records.end(), [](const auto& entry) {
    return isText(member(jsonChildMap(*entry.second, "validation"), "validation_scope"),
                  "PRE_REFIT_RESEARCH");
  });
}

// Takes the longest walk_forward list among the shown horizons, up to kMaxFoldPanels. Lists of 3
// and 5 folds ask for 5 panels, so the shorter horizon has no data for the last two.
std::size_t foldPanelCount(const HorizonRecords& records,
                           const std::vector<std::int64_t>& horizons) {
  std::size_t folds = 0;
  for (const auto horizon : horizons)
    if (const auto* record = recordAt(records, horizon)) {
      const json& list = member(jsonChildMap(*record, "validation"), "walk_forward");
      if (list.is_array()) folds = std::max(folds, list.size());
    }
  return std::min(folds, kMaxFoldPanels);
}

// Items are appended in the order they are shown, so moving a block of code moves it on screen.
// The query, records, theme and zone pointers must be set.
CoinForecastPlan planCoinForecastBlock(const CoinForecastInputs& inputs) {
  const ForecastQuery& query = *inputs.query;
  const Words w{inputs.context.language};
  const Language language = w.language;
  const HorizonRecords& records = *inputs.records;
  const auto horizons = blockHorizons(query);
  const std::string& symbol = inputs.symbol;
  const bool shadow = someShadow(records);
  CoinForecastPlan plan;
  plan.symbol = symbol;
  plan.title = common::displayText(symbol);
  // The shadow test comes first, so a trade risk view without any shadow record gets the caution
  // border and not the primary one.
  plan.border = !shadow                                 ? ForecastBlockBorder::Caution
                : query.view == ForecastView::TradeRisk ? ForecastBlockBorder::Primary
                                                        : ForecastBlockBorder::Outline;
  // A compact block shows the summary whichever view is selected.
  const bool forecastView = query.view == ForecastView::Forecast || !query.fullView;
  if (forecastView) {
    std::string title = w(ft::kForecastSummary);
    // Adds the part after the last slash to the title: "A/B" gives " · B", and a symbol without a
    // slash adds nothing.
    if (const auto slash = symbol.rfind('/'); slash != std::string::npos)
      title += " · " + symbol.substr(slash + 1);
    plan.head.push_back(panelItem(symbol + ":summary", std::move(title),
                                  "weather-few-clouds-symbolic", horizons,
                                  forecastSummaryRows(inputs, horizons), language));
    plan.head.push_back(noteItem("forecast-summary-note:" + symbol, w(ft::kSummaryNote)));
    if (shadow) {
      plan.head.push_back(panelItem(symbol + ":probabilities", w(ft::kDirectionProbabilities),
                                    "view-statistics-symbolic", horizons,
                                    directionProbabilityRows(inputs, horizons), language));
      plan.head.push_back(
          noteItem("forecast-probability-remark:" + symbol, w(ft::kProbabilityRemark)));
    }
  }
  // A compact block ends with its head; evidence stays empty and detailsSection is left untouched.
  if (!query.fullView) return plan;
  plan.detailsSection = forecastView;
  auto& evidence = plan.evidence;
  // With a shadow record, the trade risk sections carry the readiness rows themselves, either
  // inside each book's table or as a panel with this same key. Adding the panel here as well would
  // show them twice.
  if (!(query.view == ForecastView::TradeRisk && shadow)) {
    std::string title = w(ft::kReadinessTitle);
    if (query.view == ForecastView::TradeRisk) title = symbol + " · " + title;
    evidence.push_back(panelItem(symbol + ":readiness", std::move(title), "view-reveal-symbolic",
                                 horizons, buildReadinessRows(inputs, horizons), language));
  }
  // Takes the list by value, so the items of a returned temporary can be moved on without copying.
  const auto append = [&](std::vector<ForecastBlockItem> items) {
    for (auto& item : items) evidence.push_back(std::move(item));
  };
  append(buildReliabilityPanel(inputs, horizons));
  append(buildShadowBaselineSections(inputs, horizons));
  if (forecastView) append(buildHigherTimeframeContextPanel(inputs));
  if (query.view == ForecastView::Validation)
    append(buildHistoricalResearchSection(inputs, horizons));
  // The panels below are only for blocks with a shadow record. The readiness, reliability,
  // baseline and other sections above have been added by now and stay.
  if (!shadow) return plan;
  if (forecastView) {
    evidence.push_back(panelItem(symbol + ":prices", w(ft::kPriceEstimatesTitle),
                                 "view-sort-ascending-symbolic", horizons,
                                 priceEstimateRows(inputs, horizons), language));
    evidence.push_back(panelItem(symbol + ":timing", w(ft::kTimingTitle),
                                 "preferences-system-time-symbolic", horizons,
                                 dataTimingRows(inputs, horizons), language));
    // Only shadow records raise the note, and it appears once however many horizons carry the
    // warning.
    const bool drift = std::any_of(records.begin(), records.end(), [](const auto& entry) {
      return isShadow(entry.second) && driftWarning(*entry.second);
    });
    if (drift)
      evidence.push_back(noteItem("forecast-drift-note:" + symbol, w(ft::kDriftWarningNote), true));
  }
  if (query.view == ForecastView::TradeRisk) append(buildTradeRiskSections(inputs, horizons));
  if (query.view == ForecastView::Validation) {
    const auto& context = inputs.context;
    evidence.push_back(noteItem("forecast-calibration-note:" + symbol, w(ft::kCalibrationNote)));
    if (showsPreRefitNote(records))
      evidence.push_back(noteItem("forecast-pre-refit-note:" + symbol, w(ft::kPreRefitNote)));
    evidence.push_back(
        panelItem(symbol + ":held-out", w(ft::kHeldOutTitle), "applications-science-symbolic",
                  horizons, buildEvidenceRows(records, horizons, "validation", context), language));
    const auto folds = foldPanelCount(records, horizons);
    // Panels count from 1 in key and title while the fold passed on counts from 0, so the panel
    // ":fold:1" is given i - 1 = 0.
    for (std::size_t i = 1; i <= folds; ++i) {
      const ::texts::TextParam params[] = {{"index", static_cast<std::int64_t>(i)}};
      evidence.push_back(panelItem(
          symbol + ":fold:" + std::to_string(i),
          ::texts::fillPlaceholders(ft::kFoldTitle.form(language), params),
          "utilities-system-monitor-symbolic", horizons,
          buildEvidenceRows(records, horizons, "validation", context, false, i - 1), language));
    }
    evidence.push_back(panelItem(
        symbol + ":current", w(ft::kCurrentForwardTitle), "object-select-symbolic", horizons,
        buildEvidenceRows(records, horizons, "forward_validation", context, true), language));
    if (showsRollingForward(records)) {
      // The window length comes from the whole answer and the query's payload, by the same call as
      // in the trade risk sections, so both name the same number of days. Without answer records
      // an empty list is passed.
      const ::texts::TextParam params[] = {
          {"days", forecastWindowDays(
                       inputs.answerRecords ? *inputs.answerRecords : std::vector<const json*>{},
                       query.payload.get())}};
      evidence.push_back(panelItem(
          symbol + ":rolling",
          ::texts::fillPlaceholders(ft::kRollingForwardTitle.form(language), params),
          "object-select-symbolic", horizons,
          buildEvidenceRows(records, horizons, "forward_policy_validation", context, true),
          language));
    }
    evidence.push_back(
        noteItem("forecast-non-overlapping-note:" + symbol, w(ft::kNonOverlappingNote)));
  }
  return plan;
}

}  // namespace forecast
