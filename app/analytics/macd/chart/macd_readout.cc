/*
 * Turns one bar of the MACD history, or one timeline row, into lines of styled text pieces. The
 * MACD side works in two steps: a source built once per chart indexes events and trades by time
 * key, and the line builder then looks up a single bar in it, so moving the cursor needs no scan
 * of those lists. Lines come in a fixed priority of price, profile agreement, profiles, events and
 * trades, and the line limit cuts from the end of that order. The source points into the columns,
 * model and texts it was given, so they have to outlive it unchanged.
 */
#include "analytics/macd/chart/macd_readout.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "analytics/macd/chart/chart_texts.h"
#include "analytics/macd/direction/macd_direction_analysis.h"
#include "analytics/macd/direction_words.h"
#include "analytics/macd/legend/legend_texts.h"
#include "common/values/column_labels.h"
#include "common/values/number_formats.h"
#include "common/values/table_value_format.h"
#include "common/values/words/status_words.h"

namespace macd {
namespace {

using ::texts::AppLocalizations;

// A missing value goes through the formatter's null overload, so it reads the same as empty
// quantities formatted there.
std::string quantity(std::optional<double> value) {
  return value ? values::formatQuantity(*value) : values::formatQuantity(nullptr);
}

// Flat leaves the switch and takes the text after it; with no default case, a compiler's switch
// warning can still point out an enumerator that was added but not handled.
std::string_view phaseLabel(common::MacdMomentumPhase phase, const AppLocalizations& l10n) {
  using P = common::MacdMomentumPhase;
  switch (phase) {
    case P::BullishAccelerating:
      return l10n.text(texts::kBullishAccelerating);
    case P::BullishWeakening:
      return l10n.text(texts::kBullishWeakening);
    case P::BearishAccelerating:
      return l10n.text(texts::kBearishAccelerating);
    case P::BearishWeakening:
      return l10n.text(texts::kBearishWeakening);
    case P::Flat:
      break;
  }
  return l10n.text(texts::kMomentumUnchanged);
}

// Empty when the tables have no word for the code, which lets callers chain lookups and choose
// their own fallback.
std::optional<std::string> stateWord(const AppLocalizations& l10n, std::string_view table,
                                     std::string_view column, std::string_view code) {
  return values::translateStateColumn(l10n, table, column, nlohmann::json(std::string(code)));
}

std::string directionWord(std::string_view direction, const AppLocalizations& l10n,
                          std::optional<std::string_view> fallback) {
  return localizeDirection(nlohmann::json(std::string(direction)), l10n.language(), fallback);
}

}  // namespace

// The first table with a word wins, so the order of the lookups matters for a code that several of
// them know.
std::string signalEventText(std::string_view code, const AppLocalizations& l10n) {
  if (auto word = stateWord(l10n, "macd_states", "action", code)) return *word;
  // This code and the next are looked up in lower case under another column; without a word there,
  // the raw code is returned with its underscore, since the blank replacement further down is not
  // reached.
  if (code == "EARLY_WATCH")
    return stateWord(l10n, "macd_states", "setup", "early_watch").value_or(std::string(code));
  if (code == "PULLBACK")
    return stateWord(l10n, "macd_states", "setup", "pullback").value_or(std::string(code));
  if (auto word = stateWord(l10n, "trend_states", "trend", code)) return *word;
  if (auto word = stateWord(l10n, "reversal_states", "signal", code)) return *word;
  // Last resort for a code no table knows: "SOME_CODE" is shown as "SOME CODE".
  std::string text(code);
  std::replace(text.begin(), text.end(), '_', ' ');
  return text;
}

// The maps hold pointers to events and trades and use views of their key strings as map keys, so
// adding to or reallocating those lists in the columns would leave the source dangling. Options
// and colours are copied. A list whose option is off is not indexed at all.
MacdReadoutSource macdReadoutSource(const SignalHistoryColumns& columns,
                                    const MacdChartModel& model, const MacdChartOptions& options,
                                    const AppLocalizations& l10n, const common::ColorSet& colours) {
  MacdReadoutSource source{&columns, &model, options, &l10n, colours, {}, {}, {}, {}};
  // The loop goes over the addresses of the two lists rather than copies, which is what keeps the
  // stored event pointers valid after it ends.
  if (options.showEvents)
    for (const auto* list : {&columns.signalEvents, &columns.divergences})
      for (const auto& event : *list) source.events[event.timeKey].push_back(&event);
  if (options.showTrades)
    for (const auto& trade : columns.trades) {
      source.entries[trade.entryKey].push_back(&trade);
      // A trade without an exit key is listed under its entry only; one that opens and closes on
      // the same bar is listed in both maps under the same key.
      if (trade.exitKey) source.exits[*trade.exitKey].push_back(&trade);
    }
  return source;
}

// With 100 rows, a selection of 40 gives 40, while 100 or no selection gives 99. With no rows the
// result is -1, which macdReadoutLines answers with no lines.
int readoutBarIndex(std::optional<int> selected, int rowCount) {
  if (selected && *selected >= 0 && *selected < rowCount) return *selected;
  return rowCount - 1;
}

std::vector<ReadoutLine> macdReadoutLines(const MacdReadoutSource& source, int bar) {
  std::vector<ReadoutLine> lines;
  const auto& columns = *source.columns;
  const auto& l10n = *source.l10n;
  // The sign is tested before the cast, because a negative bar would become a huge index.
  if (bar < 0 || bar >= static_cast<int>(columns.rows.size())) return lines;
  const auto i = static_cast<std::size_t>(bar);
  const auto& key = columns.rows[i].timeKey;
  // Captures the lines by reference, so each call sees the current size. Price and agreement take
  // two of the eight lines, which leaves six for everything below.
  const auto full = [&] { return lines.size() >= kMaxReadoutLines; };

  // The model may hold fewer closes than there are rows; such a bar shows "-" just like one whose
  // close is empty.
  const auto close = i < source.model->closes.size() ? source.model->closes[i] : std::nullopt;
  lines.push_back({{values::columnLabel(l10n, "price") + " ", {}, false},
                   {close ? values::formatQuantity(*close) : "-", {}, true}});

  // Names and sample columns are paired by index, so only the part both lists cover is read.
  const std::size_t profiles = std::min(columns.profiles.size(), columns.samples.size());
  std::vector<MacdDirectionBias> biases;
  biases.reserve(profiles);
  // The biases of all paired profiles enter the agreement, including those whose sample has no
  // entry and which get no line of their own below.
  for (std::size_t p = 0; p < profiles; ++p) biases.push_back(columns.samples[p][i].bias);
  const auto agreement = computeProfileAgreement(biases);
  lines.push_back(
      {{std::string(l10n.text(texts::kReadoutAgreement)) + ": ", {}, false},
       {std::string(directionBiasLabel(agreement.bias, l10n.language())),
        directionBiasColor(agreement.bias, source.colours), true},
       {" " + std::to_string(agreement.agreeing) + "/" + std::to_string(agreement.total),
        {},
        false}});

  for (std::size_t p = 0; p < profiles && !full(); ++p) {
    const auto& sample = columns.samples[p][i];
    // A profile without an entry on this bar is passed over without using up a line, so a later
    // profile can take the place.
    if (!sample.entry) continue;
    ReadoutLine line;
    line.push_back({columns.profiles[p] + " ", {}, false});
    // The word is translated once per distinct direction and then reused for other bars and
    // profiles; this cache is why the map is mutable in an otherwise constant source.
    auto word = source.directionWords.find(sample.direction);
    if (word == source.directionWords.end())
      word = source.directionWords
                 .emplace(sample.direction, directionWord(sample.direction, l10n, "-"))
                 .first;
    line.push_back({word->second, directionBiasColor(sample.bias, source.colours), true});
    // Columns made by hand carry no number texts.
    std::string rest = sample.numbers.empty() ? profileSampleNumbers(sample) : sample.numbers;
    // Nothing is inserted between the numbers and the phase, so the number text has to end with
    // whatever spacing is wanted.
    rest += phaseLabel(momentumPhaseOf(sample.histogram, sample.prevHistogram), l10n);
    if (p < source.model->profiles.size()) {
      const auto& events = source.model->profiles[p].events;
      // Model events are keyed by bar index, unlike the source's maps, which are keyed by time
      // key.
      if (auto found = events.find(bar); found != events.end()) {
        std::vector<std::string_view> marks;
        if (found->second.crossover)
          marks.push_back(*found->second.crossover == common::MacdCrossoverDirection::Bullish
                              ? l10n.text(texts::kBullishCrossover)
                              : l10n.text(texts::kBearishCrossover));
        if (found->second.directionChanged) marks.push_back(l10n.text(texts::kDirectionChanged));
        if (found->second.momentumShift) marks.push_back(l10n.text(texts::kMomentumAcceleration));
        rest += "  • ";
        // The comma goes before every mark but the first, so a crossover with a direction change
        // reads as two words with one comma between them.
        for (std::size_t m = 0; m < marks.size(); ++m) {
          if (m) rest += ", ";
          rest += marks[m];
        }
      }
    }
    line.push_back({std::move(rest), {}, false});
    lines.push_back(std::move(line));
  }

  if (source.options.showEvents)
    if (auto found = source.events.find(key); found != source.events.end())
      for (const auto* event : found->second) {
        // Signal events were indexed before divergences, so when room runs out on a bar the
        // divergences are the first of the two to be lost.
        if (full()) break;
        lines.push_back({{"◆ " + signalEventText(event->code, l10n), {}, false}});
      }
  if (source.options.showTrades) {
    // In trade order, the entry line before the exit line of the same trade.
    std::vector<std::pair<const TradeEvent*, bool>> touching;
    if (auto found = source.entries.find(key); found != source.entries.end())
      for (const auto* trade : found->second) touching.emplace_back(trade, true);
    if (auto found = source.exits.find(key); found != source.exits.end())
      for (const auto* trade : found->second) touching.emplace_back(trade, false);
    // The pointers all point into the one trades vector, so comparing addresses compares list
    // positions. Say trade 2 opens on the bar where trade 1 closes: the list starts as 2-entry,
    // 1-exit and ends as 1-exit, 2-entry. Stability matters for a trade that opens and closes on
    // one bar, whose two items compare equal and must stay entry first.
    std::stable_sort(touching.begin(), touching.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [trade, entry] : touching) {
      if (full()) break;
      const std::string direction = trade->isLong ? "LONG" : "SHORT";
      if (entry) {
        const auto bias = common::macdDirectionBiasFromServer(direction);
        lines.push_back({{"● " + values::columnLabel(l10n, "entry_price") + " ", {}, false},
                         {directionWord(direction, l10n, std::nullopt),
                          directionBiasColor(bias, source.colours), true},
                         {" " + values::formatQuantity(trade->entryPrice), {}, false}});
      } else {
        // An exit reason without a translation is shown as its raw code.
        auto reason = stateWord(l10n, "strategy_trades", "exit_reason", trade->exitReason)
                          .value_or(trade->exitReason);
        lines.push_back(
            {{"● " + values::columnLabel(l10n, "exit_price") + " " +
                  values::formatQuantity(trade->exitPrice) + " " +
                  values::columnLabel(l10n, "pnl") + " " + quantity(trade->pnl) + " " + reason,
              {},
              false}});
      }
    }
  }
  if (lines.size() > kMaxReadoutLines) lines.resize(kMaxReadoutLines);
  return lines;
}

// Reads only the row and needs no prepared source. The trend text is used twice, once for its word
// and once for the bias that picks the colour.
std::vector<ReadoutLine> signalTimelineReadoutLines(const SignalRow& row,
                                                    std::string_view /*timestamp*/,
                                                    const AppLocalizations& l10n,
                                                    const common::ColorSet& colours) {
  const auto bias = common::macdDirectionBiasFromServer(row.trend);
  std::vector<ReadoutLine> lines;
  // Confidence is rounded to a whole number with halves away from zero, so 72.5 shows as 73.
  lines.push_back(
      {{directionWord(row.trend, l10n, std::nullopt), directionBiasColor(bias, colours), true},
       {"  " + std::to_string(static_cast<long long>(std::llround(row.confidence))), {}, false}});
  lines.push_back(
      {{values::columnLabel(l10n, "price") + " " + values::formatQuantity(row.price) + "  " +
            values::columnLabel(l10n, "rsi") + " " + values::formatQuantity(row.rsi),
        {},
        false}});
  lines.push_back({{values::translateIndicatorTagText(l10n, row.macdTag), {}, false}});
  return lines;
}

}  // namespace macd
