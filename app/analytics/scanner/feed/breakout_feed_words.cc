/*
 * Turns the feed's state into what its controls say and show, without changing that state.
 * Lifecycle words and colours are looked up from the server's text, with a neutral fallback for
 * text that is not known. The choices come from the answer held or, before the first one, from a
 * built-in answer; the coins are merged from the host's list and the answer. shownBreakoutChoices
 * then checks each filter against those lists and picks a fallback for display only.
 */
#include "analytics/scanner/feed/breakout_feed_words.h"

#include <algorithm>

#include "analytics/macd/direction_words.h"
#include "analytics/scanner/feed/breakout_feed_texts.h"
#include "common/json_fields.h"

namespace scanner {
namespace {

namespace ft = feed_texts;
using common::Argb;
using common::ChartColor;

// Both members refer to constants that live as long as the program, a literal and a row of the
// texts header, so the table owns nothing.
struct LifecycleWord {
  std::string_view state;
  const ::texts::TextRow* label;
};

// A new lifecycle state needs an entry here and a branch in lifecycleColour; with only one of
// them, its word or its colour stays the fallback.
constexpr LifecycleWord kLifecycleWords[] = {
    {"FRESH", &ft::kFresh},       {"HOLDING", &ft::kHolding}, {"RETESTING", &ft::kRetesting},
    {"EXTENDED", &ft::kExtended}, {"FAILED", &ft::kFailed},   {"REVERSED", &ft::kReversed},
    {"EXPIRED", &ft::kExpired},   {"PENDING", &ft::kPending}};

// Callers name T outright, because it cannot be deduced from a vector passed where a span is
// expected. The match is exact, so "btc" is not offered by a list that holds "BTC".
template <typename T>
bool offers(std::span<const T> choices, const T& value) {
  return std::find(choices.begin(), choices.end(), value) != choices.end();
}

}  // namespace

// The reference is to a constant row, so a caller may keep it for any length of time.
const ::texts::TextRow& lifecycleLabelRow(std::string_view state) {
  for (const auto& word : kLifecycleWords)
    if (word.state == state) return *word.label;
  return ft::kAllStates;
}

std::string lifecycleLabel(std::string_view state, ::texts::Language language) {
  return std::string(lifecycleLabelRow(state).form(language));
}

// Colours tell how the breakout fares, not which way it went: a bearish breakout that is holding
// also takes the up colour, since the direction is not passed in.
Argb lifecycleColour(std::string_view state, const common::ColorSet& colours) {
  if (state == "FRESH") return common::resolveTokenColour(colours, ChartColor::Info, 0xFF03A9F4);
  if (state == "HOLDING") return common::upColor(colours, 0xFF4CAF50, 0xFFF44336);
  if (state == "RETESTING")
    return common::resolveTokenColour(colours, ChartColor::Caution, 0xFFFF8F00);
  if (state == "EXTENDED") return common::upColor(colours, 0xFF009688, 0xFFE57373);
  if (state == "FAILED") return common::downColor(colours, 0xFF4CAF50, 0xFFFF5252);
  if (state == "REVERSED")
    return common::resolveTokenColour(colours, ChartColor::Warning, 0xFFFF5722);
  if (state == "EXPIRED")
    return common::resolveTokenColour(colours, ChartColor::Neutral, 0xFF9E9E9E);
  // PENDING has no branch of its own and ends here with "ALL" and unknown text.
  return common::resolveTokenColour(colours, ChartColor::Neutral, 0xFF607D8B);
}

Argb breakoutLongColour(const common::ColorSet& colours) {
  return common::upColor(colours, 0xFF4CAF50, 0xFFFF5252);
}

Argb breakoutShortColour(const common::ColorSet& colours) {
  return common::downColor(colours, 0xFF4CAF50, 0xFFFF5252);
}

std::string breakoutDirectionFilterLabel(std::string_view direction, ::texts::Language language) {
  if (direction == "ALL") return std::string(ft::kAll.form(language));
  return macd::localizeDirection(nlohmann::json(std::string(direction)), language, direction);
}

// With an answer held, the reference points into it and is good only while something still owns
// that answer; fetch it again after a load rather than keeping it.
const BreakoutFeedAnswer& breakoutChoicesOf(const BreakoutFeedState& state) {
  static const BreakoutFeedAnswer kBuiltIn = emptyBreakoutFeedAnswer();
  return state.answer ? *state.answer : kBuiltIn;
}

std::vector<std::string> breakoutCoinChoices(const BreakoutFeedState& state,
                                             std::span<const std::string> hostSymbols) {
  std::vector<std::string> coins(hostSymbols.begin(), hostSymbols.end());
  if (state.answer) {
    coins.insert(coins.end(), state.answer->availableSymbols.begin(),
                 state.answer->availableSymbols.end());
    // The rows are read as well, so a coin that has an episode is offered even if availableSymbols
    // leaves it out.
    for (const auto& row : state.answer->rows)
      if (auto symbol = common::memberText(row, "symbol")) coins.push_back(*symbol);
  }
  std::erase_if(coins, [](const std::string& coin) { return coin.empty(); });
  // Sorting has to come first, as unique drops only neighbouring repeats. SOL and BTC from the
  // host plus BTC from the answer become BTC, BTC, SOL and then BTC, SOL.
  std::sort(coins.begin(), coins.end());
  coins.erase(std::unique(coins.begin(), coins.end()), coins.end());
  return coins;
}

BreakoutShownChoices shownBreakoutChoices(const BreakoutFeedState& state,
                                          std::span<const std::string> hostSymbols) {
  const auto& choices = breakoutChoicesOf(state);
  const auto coins = breakoutCoinChoices(state, hostSymbols);
  BreakoutShownChoices shown;
  // "ALL" is accepted without a lookup, because the coin list is built from real coins and need
  // not contain it.
  shown.symbol = state.symbol == "ALL" || offers<std::string>(coins, state.symbol)
                     ? state.symbol
                     : std::string("ALL");
  // An empty list gives nothing to check against, so the value stays. Otherwise a value not
  // offered gives way to the first choice: "15m" against "1h" and "4h" shows "1h".
  const auto firstOr = [](const std::vector<std::string>& list, const std::string& value) {
    if (list.empty() || offers<std::string>(list, value)) return value;
    return list.front();
  };
  shown.timeframe = firstOr(choices.timeframeChoices, state.minTimeframe);
  shown.direction = firstOr(choices.directionChoices, state.direction);
  // Unlike the timeframe and direction, an empty status list does not keep the value but shows
  // "ALL".
  shown.status = offers<std::string>(choices.statusChoices, state.lifecycleStatus)
                     ? state.lifecycleStatus
                     : std::string("ALL");
  // The same rule as firstOr, for numbers: 12 against the choices 24 and 72 shows 24.
  shown.windowHours =
      choices.windowChoices.empty() || offers<int>(choices.windowChoices, state.windowHours)
          ? state.windowHours
          : choices.windowChoices.front();
  return shown;
}

// Words the state's own filters, not the fallbacks of shownBreakoutChoices. A default state reads
// "All · 15m · All · All states · 24h" in English.
std::string breakoutFilterSummary(const BreakoutFeedState& state, ::texts::Language language) {
  const std::string coin =
      state.symbol == "ALL" ? std::string(ft::kAll.form(language)) : state.symbol;
  return coin + " · " + state.minTimeframe + " · " +
         breakoutDirectionFilterLabel(state.direction, language) + " · " +
         lifecycleLabel(state.lifecycleStatus, language) + " · " +
         std::to_string(state.windowHours) + "h";
}

}  // namespace scanner
