/*
 * Builds the tooltip text of one divergence from its signal, the candles and the translated rows.
 * The story is computed first, then each point that exists becomes a line tagged with its candle
 * index. Lines are collected in the order of the story and only sorted at the end, so the order of
 * the add calls matters just for lines that share a candle. The header and footer are put around
 * them after sorting.
 */
#include "indicators/rsi_divergence_tooltip.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <span>
#include <vector>

#include <fmt/format.h>

#include "common/values/number_formats.h"
#include "common/values/number_text.h"
#include "indicators/rsi_divergence_story.h"
#include "indicators/rsi_divergence_texts.h"

namespace indicators {
namespace {

namespace t = divergence_texts;
using texts::TextRow;

// The bare "still forming" line goes after every candle.
constexpr std::size_t kAfterEveryCandle = std::numeric_limits<std::size_t>::max();

std::string trimmed(std::string text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The span only views the braced list, which lives until the calling expression ends; the result
// is an owned string, so nothing refers to the list afterwards.
std::string fill(std::string_view pattern, std::initializer_list<texts::TextParam> params) {
  return texts::fillPlaceholders(pattern, std::span(params.begin(), params.size()));
}

struct Line {
  std::size_t index;
  std::string text;
};

}  // namespace

std::string describeRsiDivergence(const DivergenceTooltipContext& context,
                                  const RsiDivergenceSignal& signal, const CandleColumns& candles,
                                  const texts::AppLocalizations& texts) {
  // Lines look up their time by candle index, so the open times must cover every index the prices
  // allow.
  if (candles.openTimeMs.size() != candles.close.size()) return {};
  const std::size_t n = std::min({candles.close.size(), candles.high.size(), candles.low.size()});
  // Also covers empty candles, since with n at 0 every index is out of range. Past this point the
  // story holds real candles, not its zero defaults.
  if (signal.secondIndex >= n) return {};
  const auto story = buildRsiDivergenceStory(signal, candles.close, candles.high, candles.low);
  const bool up = signal.kind == RsiDivergenceKind::Up;

  auto rsiText = [](double rsi) { return fmt::format("{:.1f}", rsi); };
  // Words the move from reference to price: 95 against 100 gives a change of -5.00 percent. A zero
  // reference has no percentage, so the change stays empty and trimming removes the gap it leaves
  // in the phrase.
  auto note = [&](double price, double reference, const TextRow& words) {
    std::string change;
    if (reference != 0) {
      const double percent = (price - reference) / reference * 100;
      change = values::signedFixedText(percent, 2, values::ZeroSign::Plus) + "%";
      // Swaps the ASCII hyphen for the true minus sign, in the first position only.
      if (change.starts_with('-')) change.replace(0, 1, "\u2212");
    }
    return trimmed(fill(texts.text(words), {{"change", change}}));
  };

  std::vector<Line> lines;
  auto add = [&](std::size_t index, const std::string& label, double price,
                 const std::vector<std::string>& notes = {}) {
    // Calling an empty std::function would throw, so a context without a timeLabel gives lines
    // without a time.
    std::string text = context.timeLabel ? context.timeLabel(candles.openTimeMs[index]) : "";
    text += "   " + label + "   " + values::formatPrice(price);
    if (!notes.empty()) text += fmt::format(" ({})", fmt::join(notes, ", "));
    lines.push_back({index, std::move(text)});
  };
  auto withRsi = [&](const TextRow& row, double rsi) {
    return fill(texts.text(row), {{"rsi", rsiText(rsi)}});
  };

  add(signal.firstIndex, withRsi(up ? t::kFirstLow : t::kFirstPeak, signal.firstRsi),
      signal.firstPrice);
  if (story.earlyWatch) {
    add(story.earlyWatch->index,
        fill(texts.text(up ? t::kEarlyWatchUp : t::kEarlyWatchDown),
             {{"rsi", rsiText(story.earlyWatchRsi)}, {"first", rsiText(signal.firstRsi)}}),
        story.earlyWatch->price);
  }
  add(signal.secondIndex, withRsi(up ? t::kSecondLow : t::kSecondPeak, signal.secondRsi),
      signal.secondPrice);
  std::vector<std::string> extremeNotes;
  // The change from the watch needs a watch price; without one the extreme is shown with no note
  // in brackets.
  if (story.earlyWatch)
    extremeNotes.push_back(note(story.extreme.price, story.earlyWatch->price, t::kFromWatch));
  add(story.extreme.index, std::string(texts.text(up ? t::kLowestPoint : t::kHighestPoint)),
      story.extreme.price, extremeNotes);
  if (story.confirmation) {
    add(story.confirmation->index, std::string(texts.text(t::kConfirmed)),
        story.confirmation->price);
    if (story.rebound) {
      std::vector<std::string> notes;
      if (story.earlyWatch)
        notes.push_back(note(story.rebound->price, story.earlyWatch->price, t::kFromWatch));
      notes.push_back(note(story.rebound->price, story.confirmation->price, t::kFromConfirmation));
      add(story.rebound->index, std::string(texts.text(up ? t::kReboundHigh : t::kDropLow)),
          story.rebound->price, notes);
    }
    // When the confirmation is the last candle, later is that same candle, and a line for it would
    // only repeat the close with no change.
    if (story.later.index > story.confirmation->index) {
      add(story.later.index, std::string(texts.text(story.laterIsLast ? t::kNow : t::kLater)),
          story.later.price,
          std::vector<std::string>{
              note(story.later.price, story.confirmation->price, t::kFromConfirmation)});
    }
  } else {
    // The largest index sorts last, so after the reversal this line stands first, right under the
    // header.
    lines.push_back({kAfterEveryCandle, std::string(texts.text(t::kStillForming))});
  }

  // Latest candle first; lines of one candle in the reverse of the order they were added.
  std::ranges::stable_sort(lines, {}, &Line::index);
  // If the second low is also the lowest point, "Second low" was added first and ends up below
  // "Lowest point". The stable sort is what makes that order certain.
  std::ranges::reverse(lines);

  std::string text = fill(texts.text(t::kHeader),
                          {{"symbol", context.symbol},
                           {"timeframe", context.timeframe},
                           {"type", std::string(texts.text(up ? t::kUpType : t::kDownType))}});
  for (const auto& line : lines) text += "\n" + line.text;
  text += "\n";
  text += texts.text(t::kFooter);
  return text;
}

}  // namespace indicators
