/*
 * Finds, for one side, the symbols whose MACD profiles all agree on it, ranks them and words them
 * as rows. Data flows from the index through uniformGroups, which collects both sides per symbol,
 * to summaryOf, which drops a symbol the other side dominates; the survivors are sorted, cut to
 * the limit and formatted by pulseSummaryRow. The overloads taking the JSON answer build an index
 * and join the same path. Groups borrow from the index, so it must outlive them, while summaries
 * and rows own their texts.
 */
#include "analytics/confirmation/pulse/pulse_summary_rows.h"

#include <algorithm>
#include <span>
#include <unordered_map>

#include "analytics/confirmation/market_confirmation/confirmation_summary.h"
#include "analytics/confirmation/pulse/pulse_facts.h"
#include "analytics/confirmation/pulse/pulse_texts.h"
#include "common/json_fields.h"
#include "common/markets/scanner_timeframes.h"
#include "common/text_utilities.h"

namespace confirmation {
namespace {

using nlohmann::json;

// Points at a reading held by the index; valid only while that index lives.
struct Uniform {
  const PulseFacts* facts;
  PulseSide side;
};

// Keeps the readings of both sides, because choosing the dominant one needs them together.
struct Group {
  std::string symbol;
  std::vector<Uniform> readings;
};

// The symbols' uniform readings, by symbol in order of first appearance.
std::vector<Group> uniformGroups(const PulseHeatmapIndex& index) {
  const std::size_t profiles = index.macdProfiles.size();
  std::vector<Group> groups;
  if (profiles == 0) return groups;
  // The keys view the symbols in the index, not the copies in groups: those may move when the
  // vector grows, which could leave a key dangling.
  std::unordered_map<std::string_view, std::size_t> at;
  for (const PulseFacts& facts : index.readings()) {
    const auto side = uniformMacdCounts(facts.bullishCount, facts.bearishCount, profiles);
    if (!side || facts.symbol.empty()) continue;
    // The size before the push is the position the new group will take. For a known symbol
    // try_emplace changes nothing and the stored position is used.
    auto [it, added] = at.try_emplace(facts.symbol, groups.size());
    if (added) groups.push_back({facts.symbol, {}});
    groups[it->second].readings.push_back({&facts, *side});
  }
  return groups;
}

// Compares an optional with a side, so a reading that is not complete, or not aligned, agrees with
// neither.
bool agrees(const PulseFacts& reading, PulseSide side) {
  return scannerAlignedCodes(reading.status, reading.alignment) == side;
}

std::optional<PulseSymbolSummary> summaryOf(const Group& group, PulseSide side) {
  const PulseSide other = side == PulseSide::Bullish ? PulseSide::Bearish : PulseSide::Bullish;
  std::vector<const PulseFacts*> mine;
  std::size_t opposing = 0, opposingAgreeing = 0, agreeing = 0;
  for (const auto& [reading, readingSide] : group.readings) {
    if (readingSide == side) {
      mine.push_back(reading);
      if (agrees(*reading, side)) ++agreeing;
    } else {
      ++opposing;
      if (agrees(*reading, other)) ++opposingAgreeing;
    }
  }
  if (mine.empty()) return std::nullopt;
  // The side with more readings wins, and scanner agreement only breaks an equal count. With 3
  // bullish against 1 bearish, only Bullish gets a summary; with 2 against 2 and scanner agreement
  // of 1 against 0, again only Bullish; with 1 against 1 agreement, both sides keep the symbol.
  if (mine.size() != opposing ? mine.size() < opposing : agreeing < opposingAgreeing)
    return std::nullopt;

  PulseSymbolSummary summary;
  summary.symbol = group.symbol;
  std::vector<std::optional<std::string>> timeframes;
  for (const PulseFacts* reading : mine) {
    const std::string& timeframe = reading->timeframe;
    timeframes.emplace_back(timeframe);
    if (agrees(*reading, side)) {
      // A linear search instead of a set keeps the order of first appearance, which
      // pulseSummaryRow relies on when it takes the front entry.
      if (std::find(summary.scannerTimeframes.begin(), summary.scannerTimeframes.end(),
                    timeframe) == summary.scannerTimeframes.end())
        summary.scannerTimeframes.push_back(timeframe);
      // Only scanner-agreeing readings raise the score, and it starts at 0, so it never falls
      // below that.
      summary.topAlignmentScore = std::max(summary.topAlignmentScore, reading->scoreValue);
    }
    // Growth is measured towards the side: a delta of -0.2 strengthens Bearish, not Bullish. A
    // missing or zero delta counts for neither.
    if (const auto d = reading->histogramDelta)
      if (side == PulseSide::Bullish ? *d > 0 : *d < 0) ++summary.strengtheningCount;
  }
  summary.timeframes = common::sortTimeframes(timeframes);
  summary.opposingCount = static_cast<int>(opposing);
  return summary;
}

std::string word(const ::texts::TextRow& row, ::texts::Language language) {
  return std::string(row.form(language));
}

}  // namespace

std::size_t pulseSummaryTopLimit(const json* answer) {
  return static_cast<std::size_t>(
      summaryTopLimit(answer ? common::memberOrNull(*answer, "summary_top_limit") : json()));
}

// Larger comes first at each step, and a later step matters only on a tie: 2 scanner timeframes
// out of 2 rank above 1 out of 5. The symbol settles what is left, and as each symbol has one
// group, the order is fully determined.
bool comparePulseSummaries(const PulseSymbolSummary& a, const PulseSymbolSummary& b) {
  if (a.scannerTimeframes.size() != b.scannerTimeframes.size())
    return a.scannerTimeframes.size() > b.scannerTimeframes.size();
  if (a.timeframes.size() != b.timeframes.size()) return a.timeframes.size() > b.timeframes.size();
  if (a.strengtheningCount != b.strengtheningCount)
    return a.strengtheningCount > b.strengtheningCount;
  if (a.topAlignmentScore != b.topAlignmentScore) return a.topAlignmentScore > b.topAlignmentScore;
  return common::compareCodeUnits(a.symbol, b.symbol) < 0;
}

std::vector<PulseSymbolSummary> pulseSymbolSummaries(const json* answer, PulseSide side) {
  return pulseSymbolSummaries(pulseHeatmapIndex(answer), side);
}

std::vector<PulseSymbolSummary> pulseSymbolSummaries(const PulseHeatmapIndex& index,
                                                     PulseSide side) {
  std::vector<PulseSymbolSummary> summaries;
  for (const Group& group : uniformGroups(index))
    if (auto summary = summaryOf(group, side)) summaries.push_back(std::move(*summary));
  // Must run before the cut below, or the limit would drop symbols by order of appearance instead
  // of rank.
  std::stable_sort(summaries.begin(), summaries.end(), comparePulseSummaries);
  const std::size_t limit = index.summaryTopLimit;
  if (summaries.size() > limit) summaries.resize(limit);
  return summaries;
}

PulseSummaryRow pulseSummaryRow(const PulseSymbolSummary& summary, PulseSide side,
                                ::texts::Language language) {
  namespace t = texts;
  const PulseTone sideTone = side == PulseSide::Bullish ? PulseTone::Up : PulseTone::Down;
  // The total is this side's distinct timeframes, so 1 scanner agreement on 3 timeframes shows
  // "1/3". Opposing timeframes are not part of it, which is why that metric stands without a
  // total.
  const std::string total = std::to_string(summary.timeframes.size());
  const auto scanner = summary.scannerTimeframes.size();
  PulseSummaryRow row;
  row.title = summary.symbol;
  row.coin = coinOfSymbol(summary.symbol);
  row.metrics = {
      {word(t::kPulseScannerAgrees, language), std::to_string(scanner) + "/" + total,
       scanner > 0 ? sideTone : PulseTone::Muted},
      {word(t::kPulseStrengthening, language),
       std::to_string(summary.strengtheningCount) + "/" + total,
       summary.strengtheningCount >= 1 ? sideTone : PulseTone::Muted},
      {word(t::kPulseOpposing, language), std::to_string(summary.opposingCount),
       summary.opposingCount >= 1 ? PulseTone::Warning : PulseTone::Muted},
  };
  std::string line;
  for (const std::string& timeframe : summary.timeframes) {
    if (!line.empty()) line += " · ";
    line += timeframe;
    if (std::find(summary.scannerTimeframes.begin(), summary.scannerTimeframes.end(), timeframe) !=
        summary.scannerTimeframes.end())
      line += " ✓";
  }
  row.timeframes = {word(t::kPulseTimeframes, language), std::move(line), PulseTone::Text};
  // Scanner timeframes keep answer order, unlike the sorted line above: if 4h came before 1h and
  // both agree, the chart opens on 4h although the line starts with 1h.
  if (!summary.scannerTimeframes.empty())
    row.chartTimeframe = summary.scannerTimeframes.front();
  else if (!summary.timeframes.empty())
    row.chartTimeframe = summary.timeframes.front();
  return row;
}

std::vector<PulseSummaryRow> buildPulseSummaryRows(const json* answer, PulseSide side,
                                                   ::texts::Language language) {
  return buildPulseSummaryRows(pulseHeatmapIndex(answer), side, language);
}

std::vector<PulseSummaryRow> buildPulseSummaryRows(const PulseHeatmapIndex& index, PulseSide side,
                                                   ::texts::Language language) {
  std::vector<PulseSummaryRow> rows;
  for (const auto& summary : pulseSymbolSummaries(index, side))
    rows.push_back(pulseSummaryRow(summary, side, language));
  return rows;
}

}  // namespace confirmation
