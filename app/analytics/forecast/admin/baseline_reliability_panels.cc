/*
 * Builds the block items of three panels from a coin's forecast records: a comparison per shadow
 * baseline book, the reliability table and the higher-timeframe context. The builders share one
 * path: they return an empty list when the records hold nothing for them, collect rows through a
 * local `add` that makes a cell per horizon or time frame, and hand the rows to a table builder.
 * The first two take rows already decoded with the answer from inputs.answerRows and decode the
 * others into a local deque. Facts about the coin as a whole are read from allRecords when given,
 * the horizon cells from records.
 */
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

// Accepts an array of exactly two finite numbers and nothing else. The order of the two isn't
// checked, so callers rely on the lower bound coming first.
std::optional<std::pair<double, double>> bounds(const json& value) {
  if (!value.is_array() || value.size() != 2) return std::nullopt;
  const auto lower = finiteNumber(value[0]);
  const auto upper = finiteNumber(value[1]);
  if (!lower || !upper) return std::nullopt;
  return std::pair{*lower, *upper};
}

// Two significant digits for bounds below 0.001 in size.
std::string boundText(double value) {
  // Zero is tested first: being below 0.001 it would otherwise go to the significant digits, of
  // which it has none.
  if (value == 0 || std::abs(value) >= 0.001) return formatForecastNumber(json(value));
  return formatSignificant(value, 2);
}

struct Group {
  std::string_view code;
  const ::texts::TextRow* label;
};
// The position in this table is the index used for a decoded book's `groups`. A new entry needs
// its twin in kBaselineGroupCodes at the same place, or the build stops at the assertion below.
constexpr Group kGroups[] = {
    {"all", &at::kGroupAll},         {"matched_baseline", &at::kGroupMatched},
    {"aligned", &at::kGroupAligned}, {"opposed", &at::kGroupOpposed},
    {"neutral", &at::kGroupNeutral}, {"qualified_aligned", &at::kGroupQualified}};
// The decoded rows keep the groups in this order.
static_assert([] {
  // The sizes are compared first, so the loop can't run past the shorter table.
  if (std::size(kGroups) != std::size(kBaselineGroupCodes)) return false;
  for (std::size_t g = 0; g < std::size(kGroups); ++g)
    if (kGroups[g].code != kBaselineGroupCodes[g]) return false;
  return true;
}());

// Readiness, three rows per group, and the three rows after the groups.
constexpr std::size_t kBaselineRows = 1 + 3 * std::size(kGroups) + 3;

// The label function takes a book as a JSON object, so a bare key is wrapped in one.
json bookObject(const std::string& key) { return json{{"book_key", key}}; }

}  // namespace

// Formats the bounds one by one, so [0.0004, 0.02] shows its lower bound with two significant
// digits and its upper one as an ordinary number. Anything that isn't a pair of finite numbers
// gives the missing-value mark.
std::string intervalDeltaText(const json& value) {
  const auto b = bounds(value);
  if (!b) return std::string(kMissingValue);
  return boundText(b->first) + " – " + boundText(b->second);
}

// Colours the interval only when it lies wholly on one side of zero: [0.01, 0.03] is rising,
// [-0.03, -0.01] falling. [-0.01, 0.02] spans zero and stays muted, as do a bound of exactly 0 on
// the near side and an unreadable value.
Argb intervalDeltaColour(const json& value, const ForecastTheme& theme) {
  const auto b = bounds(value);
  if (b && b->first > 0) return forecastRisingColor(theme);
  if (b && b->second < 0) return forecastFallingColor(theme);
  return forecastMutedTextColor(theme);
}

// Colours by the sign alone; zero and values that aren't finite numbers are muted.
Argb meanRColour(const json& value, const ForecastTheme& theme) {
  const auto number = finiteNumber(value);
  if (number && *number > 0) return forecastRisingColor(theme);
  if (number && *number < 0) return forecastFallingColor(theme);
  return forecastMutedTextColor(theme);
}

// Puts the live book first and the others by code units: with live key "m", the keys "b", "m", "a"
// come out as "m", "a", "b". Equal keys return false before the live key is looked at, because
// std::sort needs an ordering in which nothing precedes itself.
bool shadowBaselineBookOrder(const std::string& a, const std::string& b,
                             const std::string* liveKey) {
  if (a == b) return false;
  if (liveKey && a == *liveKey) return true;
  if (liveKey && b == *liveKey) return false;
  return common::compareCodeUnits(a, b) < 0;
}

// Makes the notes first and then a panel per book, live book first. `horizons` sets the columns,
// and a horizon without a record still gets its cell, so rows and headers stay in step.
std::vector<ForecastBlockItem> buildShadowBaselineSections(
    const CoinForecastInputs& inputs, const std::vector<std::int64_t>& horizons) {
  const Words w{inputs.context.language};
  const Language language = w.language;
  const ForecastTheme& theme = *inputs.context.theme;
  const ForecastQuery& query = *inputs.query;
  // The books, the live book and the reference lists are read from this wider set, so the list of
  // panels doesn't depend on which horizons are shown. The cells come from inputs.records.
  const HorizonRecords& all = inputs.allRecords ? *inputs.allRecords : *inputs.records;
  const std::string& symbol = inputs.symbol;

  std::vector<std::string> books;
  // Keeps distinct keys in the order met, up to the cap. A key is moved only after the search has
  // compared it.
  for (const auto& [horizon, record] : all)
    for (auto& key : shadowBaselineBookKeys(*record))
      if (std::find(books.begin(), books.end(), key) == books.end() &&
          books.size() < kMaxBaselineBooks)
        books.push_back(std::move(key));
  // In the trade risk view a chosen book leaves just its own panel. If no record holds that book
  // the list is empty and the method returns without even the notes.
  if (query.view == ForecastView::TradeRisk && !query.book.empty())
    std::erase_if(books, [&](const std::string& key) { return key != query.book; });
  if (books.empty()) return {};

  // The loop has no break, so the last record with a non-empty live book decides. The pointer
  // leads into that record.
  const json* live = nullptr;
  for (const auto& [horizon, record] : all) {
    const json& object = jsonChildMap(jsonChildMap(*record, "shadow_baseline"), "live_book");
    if (!object.empty()) live = &object;
  }
  // Set when "available" is literally true and the key is a string. That leaves three cases: no
  // live book at all, one that can't be confirmed, which gets a caution note, and a confirmed one,
  // which is sorted first and highlighted.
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

  // One horizon naming the book is enough. The key is wrapped in json because the list's elements
  // are JSON values.
  const auto isReference = [&](const std::string& key) {
    return std::any_of(all.begin(), all.end(), [&](const auto& entry) {
      const json& list = member(jsonChildMap(*entry.second, "shadow_baseline"), "reference_books");
      return list.is_array() && std::find(list.begin(), list.end(), json(key)) != list.end();
    });
  };
  const Argb caution = forecastCautionColor(theme);
  // The forecast view leaves the win-rate rows out; the other views show them.
  const bool winRates = query.view != ForecastView::Forecast;
  const HorizonRecords& records = *inputs.records;
  // The group rows' labels, the same for every book.
  struct GroupLabels {
    std::string closed, meanR, winRate;
  };
  // Built ahead of the loop over the books, so the joined strings aren't made again for each of
  // them.
  std::vector<GroupLabels> groupLabels;
  groupLabels.reserve(std::size(kGroups));
  for (const auto& group : kGroups) {
    const std::string name = w(*group.label) + " · ";
    groupLabels.push_back(
        {name + w(at::kClosedTrades), name + w(at::kMeanR), name + w(at::kWinRate)});
  }
  // The rows as decoded with the answer; a record it does not hold is decoded here.
  std::deque<ForecastRecordRows> decodedHere;
  // Returns references that perHorizon keeps pointers into. A deque leaves its elements where they
  // are when more are added at the end, whereas a growing vector would move them and leave those
  // pointers dangling.
  const auto rowsOf = [&](const json* record) -> const ForecastRecordRows& {
    if (inputs.answerRows)
      if (const auto* rows = inputs.answerRows->of(record)) return *rows;
    return decodedHere.emplace_back(decodeForecastRecordRows(*record));
  };
  // When each horizon's baseline was calculated: the same for every book.
  const std::string calculatedLabel =
      w(at::kEvidenceCalculated) + " (" + inputs.context.zoneName + ")";
  // Formatted once here; the last row of each panel picks its time by horizon.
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
    // Without a live book there is nothing to compare with, so the title carries no role. With
    // one, a book is live, else a reference, else a previous one; the live test comes first, so a
    // live book that is also listed as a reference counts as live.
    if (live)
      title += " · " + (isLive             ? w(at::kLiveBooks)
                        : isReference(key) ? w(at::kReferenceRole)
                                           : w(at::kPreviousRole));
    // Each horizon's book as decoded with the answer.
    std::vector<std::pair<std::int64_t, const BaselineBookRow*>> perHorizon;
    for (const auto& [horizon, record] : records)
      perHorizon.emplace_back(horizon, &rowsOf(record).baselineBook(key));
    // Dereferences the search result without a check, so it may be called just for horizons that
    // have a record. `add` makes sure of that by asking recordAt() first.
    const auto bookOf = [&](std::int64_t horizon) -> const BaselineBookRow& {
      return *std::find_if(perHorizon.begin(), perHorizon.end(), [&](const auto& a) {
                return a.first == horizon;
              })->second;
    };
    std::vector<ForecastMetricRow> rows;
    // With six groups this is 1 + 3 * 6 + 3 = 22. The forecast view fills 16 of them, as it leaves
    // out six win-rate rows.
    rows.reserve(kBaselineRows);
    const auto add = [&](std::string label, const auto& cell) {
      ForecastMetricRow row;
      row.label = std::move(label);
      row.cells.reserve(horizons.size());
      // Goes by the requested horizons and not by the records, so a cell keeps its column even
      // where a record is missing.
      for (const auto horizon : horizons)
        row.cells.push_back(labelledCell(row.label, recordAt(records, horizon)
                                                        ? cell(bookOf(horizon), horizon)
                                                        : plainCell(std::string(kMissingValue))));
      rows.push_back(std::move(row));
    };
    // A single status earns the rising colour; any other, an unknown one included, is shown in the
    // caution colour.
    add(w(at::kRowReadiness), [&](const BaselineBookRow& book, std::int64_t) {
      return plainCell(std::string(reliabilityStatusLabel(*book.status, language)),
                       isText(*book.status, "OBSERVATIONAL_PAPER_IMPROVEMENT")
                           ? forecastRisingColor(theme)
                           : caution);
    });
    // The same index reads the labels and the decoded groups, which is what the assertion on
    // kGroups protects.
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
    // The text is the one decoded with the row, while the colour is worked out here from the raw
    // interval.
    add(w(at::kAlignedInterval), [&](const BaselineBookRow& book, std::int64_t) {
      return plainCell(book.alignedInterval, intervalDeltaColour(*book.alignedDelta, theme));
    });
    // The book is ignored: the time belongs to the horizon's baseline. The search finds an entry
    // because `calculated` holds one per record and `add` calls this for horizons with a record.
    add(calculatedLabel, [&](const BaselineBookRow&, std::int64_t horizon) {
      return plainCell(std::find_if(calculated.begin(), calculated.end(), [&](const auto& c) {
                         return c.first == horizon;
                       })->second);
    });

    // The symbol and the book key together tell the panels apart: book K of coin BTC gives
    // "BTC:baseline:K".
    const std::string panelKey = symbol + ":baseline:" + key;
    auto item = panelItem(panelKey, std::move(title),
                          isLive ? "radio-checked-symbolic" : "security-high-symbolic",
                          buildComparisonTable(panelKey, horizons, std::move(rows), language));
    if (isLive) item.panel->accent = theme.primary;
    // Both keys carry the symbol and the book as well, so no two books of a coin share a fold.
    item.panel->fold = ForecastFold{symbol + ":baseline-expand:" + key,
                                    "forecast-baseline:" + symbol + ":" + key + ":expanded",
                                    w(at::kBaselineSection)};
    items.push_back(std::move(item));
  }
  return items;
}

namespace {

// Turns a reason code into a line, with the measured value and the rule where there is one.
// DAY_BLOCKS on a row with 12 blocks gives the days label, then ": 12", then the required rule "≥
// 20" in brackets. The limits are plain text and nothing is tested against them here, so they have
// to be kept in step by hand with whatever issues the codes.
std::string reasonLabel(std::string_view code, const Words& w, const ReliabilityRow& row) {
  const auto required = [&](std::string_view rule) {
    return " (" + w(at::kRequired) + ": " + std::string(rule) + ")";
  };
  if (code == "FORWARD_SAMPLES")
    return w(at::kReasonSamples) + ": " + row.samples + required("≥ 100");
  if (code == "DAY_BLOCKS") return w(at::kRowDays) + ": " + row.dayBlocks + required("≥ 20");
  if (code == "DIRECTIONAL_CLASS_EVIDENCE") return w(at::kObservedPredicted) + required("≥ 20");
  if (code == "CALIBRATION_ERROR")
    return w(at::kRowCalibration) + ": " + row.calibration + required("≤ 0.100");
  if (code == "INTERVAL_COVERAGE")
    return w(at::kRowCoverage) + ": " + row.coverage + required("75–90%");
  if (code == "BASELINE_ADVANTAGE_NOT_ESTABLISHED") return w(at::kReasonNoImprovement);
  if (code == "RESEARCH_CHECKS_FAILED") return w(at::kReasonChecksFailed);
  if (code == "CURRENT_PROBABILITY_BAND_EVIDENCE") return w(at::kReasonBand);
  if (code == "CURRENT_FEATURE_DRIFT") return w(at::kReasonDrift);
  // Two codes share one text here, so a row with both reasons lists the same line twice.
  if (code == "CURRENT_VERSION_BASELINE_NOT_BEATEN" || code == "RECENT_BASELINE_NOT_BEATEN")
    return w(at::kReasonRecent);
  if (code == "RECENT_CALIBRATION_ERROR") return w(at::kReasonRecentCalibration);
  if (code == "RECENT_INTERVAL_COVERAGE") return w(at::kReasonRecentCoverage);
  if (code == "RECENT_EVIDENCE_INSUFFICIENT") return w(at::kReasonRecentEvidence);
  if (code == "FORWARD_EVIDENCE_INCOMPLETE" || code == "ORIGINAL_INPUTS_MISSING")
    return w(at::kReasonIncomplete);
  // The fallback for codes not listed above, the empty one included. The raw code isn't shown.
  return w(at::kReasonInsufficient);
}

// Writes a line per reason code, in the order the row holds them. Without codes it gives the
// status label, so the cell isn't blank.
std::string reasonsText(const ReliabilityRow& row, Language language) {
  if (row.reasonCodes.empty()) return std::string(reliabilityStatusLabel(*row.status, language));
  const Words w{language};
  std::vector<std::string> lines;
  lines.reserve(row.reasonCodes.size());
  for (const auto& code : row.reasonCodes) lines.push_back(reasonLabel(code, w, row));
  // The cap keeps a row with many reasons from stretching the table.
  return joinCappedLines(lines, kMaxReasonLines, language);
}

}  // namespace

// A code that isn't a string becomes an empty view and so ends in the general fallback text. The
// record is decoded at each call just to supply the measured values.
std::string reliabilityReasonLabel(const json& code, Language language, const json& record) {
  return reasonLabel(code.is_string() ? code.get_ref<const std::string&>() : std::string_view(),
                     Words{language}, decodeReliabilityRow(record));
}

// The same text as the panel's row of checks not passed, for callers that hold a raw record.
std::string reliabilityReasonsText(const json& record, Language language) {
  return reasonsText(decodeReliabilityRow(record), language);
}

// Builds one table with a column per horizon and two notes after it. Which rows appear depends
// partly on the view and on what the records hold.
std::vector<ForecastBlockItem> buildReliabilityPanel(const CoinForecastInputs& inputs,
                                                     const std::vector<std::int64_t>& horizons) {
  const HorizonRecords& records = *inputs.records;
  // Each record's reliability as decoded with the answer, else decoded here.
  std::deque<ReliabilityRow> decodedHere;
  // Pairs each record's address with its decoded row, in place of decoding again for every table
  // row. The pointers may lead into the deque above, which doesn't move its elements as it grows.
  std::vector<std::pair<const json*, const ReliabilityRow*>> byRecord;
  byRecord.reserve(records.size());
  for (const auto& [horizon, record] : records) {
    const ForecastRecordRows* kept = inputs.answerRows ? inputs.answerRows->of(record) : nullptr;
    byRecord.emplace_back(record, kept ? &kept->reliability
                                       : &decodedHere.emplace_back(decodeReliabilityRow(*record)));
  }
  // One graded record is enough to show the panel; with none, the notes are left out as well.
  if (std::none_of(byRecord.begin(), byRecord.end(),
                   [](const auto& entry) { return entry.second->graded; }))
    return {};
  // Matches by address and not by content, so it must be given a record that `records` itself
  // points to; a copy would not be found. The row builder below is handed that same set.
  const auto rowOf = [&](const json& record) -> const ReliabilityRow& {
    return *std::find_if(byRecord.begin(), byRecord.end(), [&](const auto& entry) {
              return entry.first == &record;
            })->second;
  };
  const Words w{inputs.context.language};
  const Language language = w.language;
  const ForecastTheme& theme = *inputs.context.theme;
  const Argb caution = forecastCautionColor(theme);
  const bool validation = inputs.query->view == ForecastView::Validation;
  std::vector<ForecastMetricRow> rows;
  // Lets the rows below work on decoded values: the builder offers a raw record per horizon, and
  // rowOf() swaps it for its decoded row.
  const auto add = [&](std::string label, const auto& cell) {
    rows.push_back(buildHorizonMetricRow(
        std::move(label), horizons, records,
        [&](const json& record, std::int64_t) { return cell(rowOf(record)); }));
  };
  // For rows that show a decoded string as it is, named by a pointer to member, so the label and
  // the field stand on one line.
  const auto text = [&](const ::texts::TextRow& label, std::string ReliabilityRow::*field) {
    add(w(label), [field](const ReliabilityRow& row) { return plainCell(row.*field); });
  };
  add(w(at::kRowReadiness), [&](const ReliabilityRow& row) {
    return plainCell(
        std::string(reliabilityStatusLabel(*row.status, language)),
        isText(*row.status, "PAPER_MONITORING_SUPPORTED") ? forecastRisingColor(theme) : caution,
        true);
  });
  // Shown in the caution colour even when there are no reason codes and the cell repeats the
  // status.
  add(w(at::kRowChecksNotPassed),
      [&](const ReliabilityRow& row) { return plainCell(reasonsText(row, language), caution); });
  add(w(at::kRowModelType), [&](const ReliabilityRow& row) {
    return plainCell(std::string(modelFamilyLabel(*row.selectedBasis, language)));
  });
  text(at::kReasonSamples, &ReliabilityRow::samples);
  // The row appears when at least one record names a price method. Columns without one then pass a
  // null to the model label.
  if (std::any_of(byRecord.begin(), byRecord.end(),
                  [](const auto& entry) { return !entry.second->priceMethod->is_null(); }))
    add(w(at::kRowPriceBasis), [&](const ReliabilityRow& row) {
      return plainCell(isText(*row.priceMethod, "benchmark")
                           ? w(at::kNoChangeBaseline)
                           : std::string(modelFamilyLabel(*row.priceMethod, language)));
    });
  text(at::kRowDays, &ReliabilityRow::dayBlocks);
  text(at::kRowHitRate, &ReliabilityRow::accuracy);
  text(at::kRowBaselineHitRate, &ReliabilityRow::baselineAccuracy);
  text(at::kRowBalanced, &ReliabilityRow::balancedAccuracy);
  static constexpr ::texts::TextRow kBullish{"", "Bullish", "Menaik", "看涨", "看漲"};
  static constexpr ::texts::TextRow kBearish{"", "Bearish", "Menurun", "看跌", "看跌"};
  static constexpr ::texts::TextRow kNeutral{"", "Neutral", "Neutral", "中性", "中性"};
  // In the order of kReliabilityClassCodes.
  const ::texts::TextRow* classes[] = {&kBullish, &kBearish, &kNeutral};
  // The labels and the decoded arrays are joined by index alone. A class added to the codes stops
  // the build here until it has a label.
  static_assert(std::size(kReliabilityClassCodes) == 3);
  for (std::size_t c = 0; c < std::size(classes); ++c)
    add(w(*classes[c]) + " · " + w(at::kPrecision),
        [c](const ReliabilityRow& row) { return plainCell(row.precision[c]); });
  // These counts and the late and recent rows further down are shown in the validation view alone.
  if (validation)
    for (std::size_t c = 0; c < std::size(classes); ++c)
      add(w(*classes[c]) + " · " + w(at::kObservedPredicted),
          [c](const ReliabilityRow& row) { return plainCell(row.observedPredicted[c]); });
  // A green interval means an advantage whose lower bound is above zero; one that spans zero stays
  // muted. The next row follows the same rule.
  add(w(at::kRowBrierInterval), [&](const ReliabilityRow& row) {
    return plainCell(row.brierInterval, intervalDeltaColour(*row.brierAdvantage, theme));
  });
  add(w(at::kRowMaeInterval), [&](const ReliabilityRow& row) {
    return plainCell(row.maeInterval, intervalDeltaColour(*row.maeAdvantage, theme));
  });
  text(at::kRowCalibration, &ReliabilityRow::calibration);
  text(at::kRowCoverage, &ReliabilityRow::coverage);
  text(at::kRowBand, &ReliabilityRow::band);
  text(at::kRowUnverified, &ReliabilityRow::unverified);
  if (validation) {
    text(at::kRowLate, &ReliabilityRow::late);
    // The index ties a window's length to its decoded result, so kRecentWindowDays and `recent`
    // must keep the same order.
    for (std::size_t d = 0; d < std::size(kRecentWindowDays); ++d)
      add(w(at::kRowRecent) + " · " + std::string(kRecentWindowDays[d]) + "d",
          [d](const ReliabilityRow& row) { return plainCell(row.recent[d]); });
  }
  // The symbol is part of the table's and the notes' keys, so panels of several coins don't clash.
  const std::string& symbol = inputs.symbol;
  std::vector<ForecastBlockItem> items;
  items.push_back(panelItem(
      symbol + ":reliability", w(at::kReliabilityTitle), "emblem-ok-symbolic",
      buildComparisonTable(symbol + ":reliability", horizons, std::move(rows), language)));
  items.push_back(noteItem("forecast-reliability-note:" + symbol, w(at::kReliabilityNote)));
  items.push_back(noteItem("forecast-reliability-band-note:" + symbol, w(at::kBandNote)));
  return items;
}

// A missing code, one that isn't text and an unknown one all read as pending.
std::string_view collectionStatusLabel(const json& code, Language language) {
  if (isText(code, "COLLECTED")) return at::kCollected.form(language);
  if (isText(code, "BACKFILLING")) return at::kBackfilling.form(language);
  if (isText(code, "RETRY")) return at::kCollectionRetry.form(language);
  if (isText(code, "PARTIAL_HISTORY")) return at::kPartialHistory.form(language);
  return at::kCollectionPending.form(language);
}

// Builds a table with a column per time frame instead of per horizon. The context is taken from
// one record, as it describes the coin and not a single forecast.
std::vector<ForecastBlockItem> buildHigherTimeframeContextPanel(const CoinForecastInputs& inputs) {
  const HorizonRecords& all = inputs.allRecords ? *inputs.allRecords : *inputs.records;
  const json* context = nullptr;
  bool asOfInputs = false;
  // Two things are sought at once, so the loop doesn't stop at the first context found: the first
  // non-empty context is kept, while any record may still show that the context went into the
  // model's inputs.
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
  // The order of the columns; the headers given to metricTable() below repeat it and must change
  // with it.
  static constexpr std::string_view kFrames[] = {"1w", "1d", "12h"};
  std::vector<ForecastMetricRow> rows;
  const auto add = [&](std::string label, const auto& cell) {
    ForecastMetricRow row;
    row.label = std::move(label);
    for (const auto frame : kFrames) {
      // A frame missing from the context should give an empty entry that isn't ready, so it still
      // takes up its column.
      const json& entry = jsonChildMap(*context, frame);
      row.cells.push_back(cell(entry, isText(member(entry, "status"), "READY")));
    }
    rows.push_back(std::move(row));
  };
  add(w(at::kRowReadiness), [&](const json& entry, bool ready) {
    if (ready) return plainCell(w(at::kClosedAvailable), forecastMutedTextColor(theme));
    // A missing status is read as too little history, so the cell shows a reason instead of a
    // blank.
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
  // From here on the rows ignore `ready`: a frame that isn't ready still shows how far its history
  // has been collected, while price and change above show a dash.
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
  // The footnote tells whether the context was among the model's inputs or merely describes the
  // market; one record with such inputs is enough for the first text.
  items.back().panel->footnote =
      ForecastNote{"forecast-context-note:" + symbol,
                   w(asOfInputs ? at::kContextInputsNote : at::kContextDescriptiveNote), false};
  return items;
}

}  // namespace forecast
