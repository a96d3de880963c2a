#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>

#include "analytics/forecast/admin/admin_rows.h"
#include "analytics/forecast/admin/forecast_admin_panels.h"
#include "analytics/forecast/research_checks.h"
#include "analytics/macd/shadow_book_labels.h"
#include "common/text_utilities.h"

namespace forecast {
namespace {

using namespace admin_rows;
namespace at = admin_texts;
using Language = ::texts::Language;

std::optional<std::pair<double, double>> bounds(const json& value) {
  if (!value.is_array() || value.size() != 2) return std::nullopt;
  const auto lower = finiteNumber(value[0]);
  const auto upper = finiteNumber(value[1]);
  if (!lower || !upper) return std::nullopt;
  return std::pair{*lower, *upper};
}

// Two significant digits for bounds below 0.001 in size.
std::string boundText(double value) {
  if (value == 0 || std::abs(value) >= 0.001) return formatForecastNumber(json(value));
  return formatSignificant(value, 2);
}

struct Group {
  std::string_view code;
  const ::texts::TextRow* label;
};
constexpr Group kGroups[] = {
    {"all", &at::kGroupAll},         {"matched_baseline", &at::kGroupMatched},
    {"aligned", &at::kGroupAligned}, {"opposed", &at::kGroupOpposed},
    {"neutral", &at::kGroupNeutral}, {"qualified_aligned", &at::kGroupQualified}};
// The decoded rows keep the groups in this order.
static_assert([] {
  if (std::size(kGroups) != std::size(kBaselineGroupCodes)) return false;
  for (std::size_t g = 0; g < std::size(kGroups); ++g)
    if (kGroups[g].code != kBaselineGroupCodes[g]) return false;
  return true;
}());

// Readiness, three rows per group, and the three rows after the groups.
constexpr std::size_t kBaselineRows = 1 + 3 * std::size(kGroups) + 3;

json bookObject(const std::string& key) { return json{{"book_key", key}}; }

}  // namespace

std::string intervalDeltaText(const json& value) {
  const auto b = bounds(value);
  if (!b) return std::string(kMissingValue);
  return boundText(b->first) + " – " + boundText(b->second);
}

Argb intervalDeltaColour(const json& value, const ForecastTheme& theme) {
  const auto b = bounds(value);
  if (b && b->first > 0) return forecastRisingColor(theme);
  if (b && b->second < 0) return forecastFallingColor(theme);
  return forecastMutedTextColor(theme);
}

Argb meanRColour(const json& value, const ForecastTheme& theme) {
  const auto number = finiteNumber(value);
  if (number && *number > 0) return forecastRisingColor(theme);
  if (number && *number < 0) return forecastFallingColor(theme);
  return forecastMutedTextColor(theme);
}

bool shadowBaselineBookOrder(const std::string& a, const std::string& b,
                             const std::string* liveKey) {
  if (a == b) return false;
  if (liveKey && a == *liveKey) return true;
  if (liveKey && b == *liveKey) return false;
  return common::compareCodeUnits(a, b) < 0;
}

std::vector<ForecastBlockItem> buildShadowBaselineSections(
    const CoinForecastInputs& inputs, const std::vector<std::int64_t>& horizons) {
  const Words w{inputs.context.language};
  const Language language = w.language;
  const ForecastTheme& theme = *inputs.context.theme;
  const ForecastQuery& query = *inputs.query;
  const HorizonRecords& all = inputs.allRecords ? *inputs.allRecords : *inputs.records;
  const std::string& symbol = inputs.symbol;

  std::vector<std::string> books;
  for (const auto& [horizon, record] : all)
    for (auto& key : shadowBaselineBookKeys(*record))
      if (std::find(books.begin(), books.end(), key) == books.end() &&
          books.size() < kMaxBaselineBooks)
        books.push_back(std::move(key));
  if (query.view == ForecastView::TradeRisk && !query.book.empty())
    std::erase_if(books, [&](const std::string& key) { return key != query.book; });
  if (books.empty()) return {};

  const json* live = nullptr;
  for (const auto& [horizon, record] : all) {
    const json& object = jsonChildMap(jsonChildMap(*record, "shadow_baseline"), "live_book");
    if (!object.empty()) live = &object;
  }
  std::optional<std::string> liveKey;
  if (live && member(*live, "available") == true && member(*live, "book_key").is_string())
    liveKey = member(*live, "book_key").get<std::string>();
  std::sort(books.begin(), books.end(), [&](const std::string& a, const std::string& b) {
    return shadowBaselineBookOrder(a, b, liveKey ? &*liveKey : nullptr);
  });

  std::vector<ForecastBlockItem> items;
  if (live) {
    if (!liveKey)
      items.push_back(
          noteItem("forecast-baseline-live-note:" + symbol, w(at::kLiveUnverified), true));
    else
      items.push_back(noteItem(
          "forecast-baseline-live-note:" + symbol,
          w(at::kLiveBooks) + ": " + macd::shadowBookLabel(bookObject(*liveKey), language) + " · " +
              (isText(member(*live, "source"), "admin") ? w(at::kSetByAdministrator)
                                                        : w(at::kDefault))));
  }
  items.push_back(noteItem("forecast-baseline-note:" + symbol, w(at::kBaselineNote)));

  const auto isReference = [&](const std::string& key) {
    return std::any_of(all.begin(), all.end(), [&](const auto& entry) {
      const json& list = member(jsonChildMap(*entry.second, "shadow_baseline"), "reference_books");
      return list.is_array() && std::find(list.begin(), list.end(), json(key)) != list.end();
    });
  };
  const Argb caution = forecastCautionColor(theme);
  const bool winRates = query.view != ForecastView::Forecast;
  const HorizonRecords& records = *inputs.records;
  // The group rows' labels, the same for every book.
  struct GroupLabels {
    std::string closed, meanR, winRate;
  };
  std::vector<GroupLabels> groupLabels;
  groupLabels.reserve(std::size(kGroups));
  for (const auto& group : kGroups) {
    const std::string name = w(*group.label) + " · ";
    groupLabels.push_back(
        {name + w(at::kClosedTrades), name + w(at::kMeanR), name + w(at::kWinRate)});
  }
  // The rows as decoded with the answer; a record it does not hold is decoded here.
  std::deque<ForecastRecordRows> decodedHere;
  const auto rowsOf = [&](const json* record) -> const ForecastRecordRows& {
    if (inputs.answerRows)
      if (const auto* rows = inputs.answerRows->of(record)) return *rows;
    return decodedHere.emplace_back(decodeForecastRecordRows(*record));
  };
  // When each horizon's baseline was calculated: the same for every book.
  const std::string calculatedLabel =
      w(at::kEvidenceCalculated) + " (" + inputs.context.zoneName + ")";
  std::vector<std::pair<std::int64_t, std::string>> calculated;
  for (const auto& [horizon, record] : records)
    calculated.emplace_back(
        horizon,
        formatForecastTime(member(jsonChildMap(*record, "shadow_baseline"), "computed_at_ms"),
                           *inputs.context.zone));
  for (const auto& key : books) {
    std::string title = w(at::kBaselineTitle) + " · " + symbol + " · " +
                        macd::shadowBookLabel(bookObject(key), language);
    const bool isLive = liveKey && key == *liveKey;
    if (live)
      title += " · " + (isLive             ? w(at::kLiveBooks)
                        : isReference(key) ? w(at::kReferenceRole)
                                           : w(at::kPreviousRole));
    // Each horizon's book as decoded with the answer.
    std::vector<std::pair<std::int64_t, const BaselineBookRow*>> perHorizon;
    for (const auto& [horizon, record] : records)
      perHorizon.emplace_back(horizon, &rowsOf(record).baselineBook(key));
    const auto bookOf = [&](std::int64_t horizon) -> const BaselineBookRow& {
      return *std::find_if(perHorizon.begin(), perHorizon.end(), [&](const auto& a) {
                return a.first == horizon;
              })->second;
    };
    std::vector<ForecastMetricRow> rows;
    rows.reserve(kBaselineRows);
    const auto add = [&](std::string label, const auto& cell) {
      ForecastMetricRow row;
      row.label = std::move(label);
      row.cells.reserve(horizons.size());
      for (const auto horizon : horizons)
        row.cells.push_back(labelledCell(row.label, recordAt(records, horizon)
                                                        ? cell(bookOf(horizon), horizon)
                                                        : plainCell(std::string(kMissingValue))));
      rows.push_back(std::move(row));
    };
    add(w(at::kRowReadiness), [&](const BaselineBookRow& book, std::int64_t) {
      return plainCell(std::string(reliabilityStatusLabel(*book.status, language)),
                       isText(*book.status, "OBSERVATIONAL_PAPER_IMPROVEMENT")
                           ? forecastRisingColor(theme)
                           : caution);
    });
    for (std::size_t g = 0; g < std::size(kGroups); ++g) {
      add(groupLabels[g].closed, [&](const BaselineBookRow& book, std::int64_t) {
        return plainCell(book.groups[g].closed);
      });
      add(groupLabels[g].meanR, [&](const BaselineBookRow& book, std::int64_t) {
        return plainCell(book.groups[g].meanR, meanRColour(*book.groups[g].meanRValue, theme));
      });
      if (winRates)
        add(groupLabels[g].winRate, [&](const BaselineBookRow& book, std::int64_t) {
          return plainCell(book.groups[g].winRate);
        });
    }
    add(w(at::kNoPreEntry),
        [&](const BaselineBookRow& book, std::int64_t) { return plainCell(book.noPreEntry); });
    add(w(at::kAlignedInterval), [&](const BaselineBookRow& book, std::int64_t) {
      return plainCell(book.alignedInterval, intervalDeltaColour(*book.alignedDelta, theme));
    });
    add(calculatedLabel, [&](const BaselineBookRow&, std::int64_t horizon) {
      return plainCell(std::find_if(calculated.begin(), calculated.end(), [&](const auto& c) {
                         return c.first == horizon;
                       })->second);
    });

    const std::string panelKey = symbol + ":baseline:" + key;
    auto item = panelItem(panelKey, std::move(title),
                          isLive ? "radio-checked-symbolic" : "security-high-symbolic",
                          buildComparisonTable(panelKey, horizons, std::move(rows), language));
    if (isLive) item.panel->accent = theme.primary;
    item.panel->fold = ForecastFold{symbol + ":baseline-expand:" + key,
                                    "forecast-baseline:" + symbol + ":" + key + ":expanded",
                                    w(at::kBaselineSection)};
    items.push_back(std::move(item));
  }
  return items;
}

std::string reliabilityReasonLabel(const json& code, Language language, const json& record) {
  const Words w{language};
  const json& metrics = jsonChildMap(record, "reliability_metrics");
  const auto required = [&](std::string_view rule) {
    return " (" + w(at::kRequired) + ": " + std::string(rule) + ")";
  };
  const std::string text = code.is_string() ? code.get<std::string>() : std::string();
  if (text == "FORWARD_SAMPLES")
    return w(at::kReasonSamples) + ": " + formatAsSent(member(metrics, "n")) + required("≥ 100");
  if (text == "DAY_BLOCKS")
    return w(at::kRowDays) + ": " +
           formatAsSent(member(jsonChildMap(metrics, "uncertainty"), "day_blocks")) +
           required("≥ 20");
  if (text == "DIRECTIONAL_CLASS_EVIDENCE") return w(at::kObservedPredicted) + required("≥ 20");
  if (text == "CALIBRATION_ERROR")
    return w(at::kRowCalibration) + ": " +
           formatForecastNumber(member(metrics, "max_class_calibration_error")) +
           required("≤ 0.100");
  if (text == "INTERVAL_COVERAGE")
    return w(at::kRowCoverage) + ": " +
           formatForecastPercent(member(metrics, "interval_coverage")) + required("75–90%");
  if (text == "BASELINE_ADVANTAGE_NOT_ESTABLISHED") return w(at::kReasonNoImprovement);
  if (text == "RESEARCH_CHECKS_FAILED") return w(at::kReasonChecksFailed);
  if (text == "CURRENT_PROBABILITY_BAND_EVIDENCE") return w(at::kReasonBand);
  if (text == "CURRENT_FEATURE_DRIFT") return w(at::kReasonDrift);
  if (text == "CURRENT_VERSION_BASELINE_NOT_BEATEN" || text == "RECENT_BASELINE_NOT_BEATEN")
    return w(at::kReasonRecent);
  if (text == "RECENT_CALIBRATION_ERROR") return w(at::kReasonRecentCalibration);
  if (text == "RECENT_INTERVAL_COVERAGE") return w(at::kReasonRecentCoverage);
  if (text == "RECENT_EVIDENCE_INSUFFICIENT") return w(at::kReasonRecentEvidence);
  if (text == "FORWARD_EVIDENCE_INCOMPLETE" || text == "ORIGINAL_INPUTS_MISSING")
    return w(at::kReasonIncomplete);
  return w(at::kReasonInsufficient);
}

std::string reliabilityReasonsText(const json& record, Language language) {
  const json& reliability = jsonChildMap(record, "reliability");
  const json& reasons = member(reliability, "reasons");
  std::vector<std::string> codes;
  if (reasons.is_array())
    for (const auto& reason : reasons)
      if (reason.is_string() &&
          std::find(codes.begin(), codes.end(), reason.get<std::string>()) == codes.end())
        codes.push_back(reason.get<std::string>());
  if (codes.empty())
    return std::string(reliabilityStatusLabel(member(reliability, "status"), language));
  std::vector<std::string> lines;
  for (const auto& code : codes)
    lines.push_back(reliabilityReasonLabel(json(code), language, record));
  return joinCappedLines(lines, kMaxReasonLines, language);
}

std::vector<ForecastBlockItem> buildReliabilityPanel(const CoinForecastInputs& inputs,
                                                     const std::vector<std::int64_t>& horizons) {
  const HorizonRecords& records = *inputs.records;
  if (std::none_of(records.begin(), records.end(), [](const auto& entry) {
        return member(*entry.second, "reliability").is_object();
      }))
    return {};
  const Words w{inputs.context.language};
  const Language language = w.language;
  const ForecastTheme& theme = *inputs.context.theme;
  const Argb caution = forecastCautionColor(theme);
  const bool validation = inputs.query->view == ForecastView::Validation;
  const auto metrics = [](const json& record) -> const json& {
    return jsonChildMap(record, "reliability_metrics");
  };
  const auto uncertainty = [&](const json& record) -> const json& {
    return jsonChildMap(metrics(record), "uncertainty");
  };
  std::vector<ForecastMetricRow> rows;
  const auto add = [&](std::string label, const ForecastCellFunction& cell) {
    rows.push_back(buildHorizonMetricRow(std::move(label), horizons, records, cell));
  };
  add(w(at::kRowReadiness), [&](const json& record, std::int64_t) {
    const json& status = member(jsonChildMap(record, "reliability"), "status");
    return plainCell(
        std::string(reliabilityStatusLabel(status, language)),
        isText(status, "PAPER_MONITORING_SUPPORTED") ? forecastRisingColor(theme) : caution, true);
  });
  add(w(at::kRowChecksNotPassed), [&](const json& record, std::int64_t) {
    return plainCell(reliabilityReasonsText(record, language), caution);
  });
  add(w(at::kRowModelType), [&](const json& record, std::int64_t) {
    return plainCell(std::string(
        modelFamilyLabel(member(jsonChildMap(record, "validation"), "selected_basis"), language)));
  });
  add(w(at::kReasonSamples), [&](const json& record, std::int64_t) {
    return plainCell(formatAsSent(member(metrics(record), "n")));
  });
  if (std::any_of(records.begin(), records.end(), [](const auto& entry) {
        return !member(jsonChildMap(*entry.second, "validation"), "price_prediction_method")
                    .is_null();
      }))
    add(w(at::kRowPriceBasis), [&](const json& record, std::int64_t) {
      const json& method = member(jsonChildMap(record, "validation"), "price_prediction_method");
      return plainCell(isText(method, "benchmark")
                           ? w(at::kNoChangeBaseline)
                           : std::string(modelFamilyLabel(method, language)));
    });
  add(w(at::kRowDays), [&](const json& record, std::int64_t) {
    return plainCell(formatAsSent(member(uncertainty(record), "day_blocks")));
  });
  const auto percentRow = [&](const ::texts::TextRow& label, std::string_view name) {
    add(w(label), [&, name](const json& record, std::int64_t) {
      return plainCell(formatForecastPercent(member(metrics(record), name)));
    });
  };
  percentRow(at::kRowHitRate, "accuracy");
  percentRow(at::kRowBaselineHitRate, "baseline_accuracy");
  percentRow(at::kRowBalanced, "balanced_accuracy");
  struct Class {
    std::string_view code;
    const ::texts::TextRow* label;
  };
  static constexpr ::texts::TextRow kBullish{"", "Bullish", "Menaik", "看涨", "看漲"};
  static constexpr ::texts::TextRow kBearish{"", "Bearish", "Menurun", "看跌", "看跌"};
  static constexpr ::texts::TextRow kNeutral{"", "Neutral", "Neutral", "中性", "中性"};
  const Class classes[] = {{"UP", &kBullish}, {"DOWN", &kBearish}, {"SIDEWAYS", &kNeutral}};
  const auto classOf = [&](const json& record, std::string_view code) -> const json& {
    return jsonChildMap(jsonChildMap(metrics(record), "by_class"), code);
  };
  for (const auto& c : classes)
    add(w(*c.label) + " · " + w(at::kPrecision),
        [&, code = c.code](const json& record, std::int64_t) {
          return plainCell(formatForecastPercent(member(classOf(record, code), "precision")));
        });
  if (validation)
    for (const auto& c : classes)
      add(w(*c.label) + " · " + w(at::kObservedPredicted),
          [&, code = c.code](const json& record, std::int64_t) {
            const json& entry = classOf(record, code);
            return plainCell(formatAsSent(member(entry, "actual_n")) + " / " +
                             formatAsSent(member(entry, "predicted_n")));
          });
  const auto intervalRow = [&](const ::texts::TextRow& label, std::string_view name) {
    add(w(label), [&, name](const json& record, std::int64_t) {
      const json& value = member(jsonChildMap(uncertainty(record), "intervals"), name);
      return plainCell(intervalDeltaText(value), intervalDeltaColour(value, theme));
    });
  };
  intervalRow(at::kRowBrierInterval, "brier_advantage");
  intervalRow(at::kRowMaeInterval, "mae_advantage");
  add(w(at::kRowCalibration), [&](const json& record, std::int64_t) {
    return plainCell(formatForecastNumber(member(metrics(record), "max_class_calibration_error")));
  });
  percentRow(at::kRowCoverage, "interval_coverage");
  add(w(at::kRowBand), [&](const json& record, std::int64_t) {
    const json& band = jsonChildMap(jsonChildMap(record, "reliability"), "probability_band");
    return plainCell(formatForecastPercent(member(band, "observed")) + " / " +
                     formatAsSent(member(band, "n")));
  });
  add(w(at::kRowUnverified), [&](const json& record, std::int64_t) {
    return plainCell(formatAsSent(member(metrics(record), "publication_unverified_n")));
  });
  if (validation) {
    add(w(at::kRowLate), [&](const json& record, std::int64_t) {
      return plainCell(formatAsSent(member(metrics(record), "late_publication_n")));
    });
    for (const std::string_view days : {"7", "30", "90"})
      add(w(at::kRowRecent) + " · " + std::string(days) + "d", [&, days](const json& record,
                                                                         std::int64_t) {
        const json& window = jsonChildMap(jsonChildMap(metrics(record), "recent_windows"), days);
        return plainCell(formatForecastPercent(member(window, "accuracy")) + " / " +
                         formatAsSent(member(window, "n")));
      });
  }
  const std::string& symbol = inputs.symbol;
  std::vector<ForecastBlockItem> items;
  items.push_back(panelItem(
      symbol + ":reliability", w(at::kReliabilityTitle), "emblem-ok-symbolic",
      buildComparisonTable(symbol + ":reliability", horizons, std::move(rows), language)));
  items.push_back(noteItem("forecast-reliability-note:" + symbol, w(at::kReliabilityNote)));
  items.push_back(noteItem("forecast-reliability-band-note:" + symbol, w(at::kBandNote)));
  return items;
}

std::string_view collectionStatusLabel(const json& code, Language language) {
  if (isText(code, "COLLECTED")) return at::kCollected.form(language);
  if (isText(code, "BACKFILLING")) return at::kBackfilling.form(language);
  if (isText(code, "RETRY")) return at::kCollectionRetry.form(language);
  if (isText(code, "PARTIAL_HISTORY")) return at::kPartialHistory.form(language);
  return at::kCollectionPending.form(language);
}

std::vector<ForecastBlockItem> buildHigherTimeframeContextPanel(const CoinForecastInputs& inputs) {
  const HorizonRecords& all = inputs.allRecords ? *inputs.allRecords : *inputs.records;
  const json* context = nullptr;
  bool asOfInputs = false;
  for (const auto& [horizon, record] : all) {
    const json& candidate = jsonChildMap(*record, "higher_timeframe_context");
    if (!context && !candidate.empty()) context = &candidate;
    if (isText(member(jsonChildMap(*record, "data_quality"), "inputs"),
               "CANDLES_WITH_ASOF_CONTEXT"))
      asOfInputs = true;
  }
  if (!context) return {};
  const Words w{inputs.context.language};
  const Language language = w.language;
  const ForecastTheme& theme = *inputs.context.theme;
  static constexpr std::string_view kFrames[] = {"1w", "1d", "12h"};
  std::vector<ForecastMetricRow> rows;
  const auto add = [&](std::string label, const auto& cell) {
    ForecastMetricRow row;
    row.label = std::move(label);
    for (const auto frame : kFrames) {
      const json& entry = jsonChildMap(*context, frame);
      row.cells.push_back(cell(entry, isText(member(entry, "status"), "READY")));
    }
    rows.push_back(std::move(row));
  };
  add(w(at::kRowReadiness), [&](const json& entry, bool ready) {
    if (ready) return plainCell(w(at::kClosedAvailable), forecastMutedTextColor(theme));
    const json& status = member(entry, "status");
    return plainCell(std::string(forecastStatusLabel(
                         status.is_null() ? json("INSUFFICIENT_HISTORY") : status, language)),
                     forecastCautionColor(theme));
  });
  add(w(at::kRowPrice), [&](const json& entry, bool ready) {
    return ready ? plainCell(formatForecastPrice(member(entry, "close"))) : dashCell();
  });
  add(w(at::kRowCandleChange), [&](const json& entry, bool ready) {
    if (!ready) return dashCell();
    return plainCell(formatForecastNumber(member(entry, "candle_change_pct")),
                     forecastDirectionColor(member(entry, "direction"), theme));
  });
  add(w(at::kRowSourceClose) + " (" + inputs.context.zoneName + ")", [&](const json& entry, bool) {
    return plainCell(formatForecastTime(member(entry, "source_at_ms"), *inputs.context.zone));
  });
  add(w(at::kRowRequestedDays), [&](const json& entry, bool) {
    return plainCell(formatAsSent(member(entry, "requested_history_days")));
  });
  add(w(at::kRowRecentCandles), [&](const json& entry, bool) {
    return plainCell(formatAsSent(member(entry, "recent_closed_candles")));
  });
  add(w(at::kRowCollection), [&](const json& entry, bool) {
    return plainCell(
        std::string(collectionStatusLabel(member(entry, "collection_status"), language)));
  });
  const std::string& symbol = inputs.symbol;
  const std::string key = symbol + ":context";
  std::vector<ForecastBlockItem> items;
  items.push_back(panelItem(key, w(at::kContextTitle), "x-office-calendar-symbolic",
                            metricTable(key, {"1w", "1d", "12h"}, std::move(rows), language)));
  items.back().panel->footnote =
      ForecastNote{"forecast-context-note:" + symbol,
                   w(asOfInputs ? at::kContextInputsNote : at::kContextDescriptiveNote), false};
  return items;
}

}  // namespace forecast
