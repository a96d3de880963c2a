/*
 * Links what a user reads in a translated table to what the server has stored. kKnownColumnValues
 * maps a "table.column" key to the list of raw values for that column, several columns sharing one
 * list. Sentences that carry changing numbers cannot be listed whole, so the fragment tables pair
 * a word's label with the piece of raw English text it stands for. Everything is constant data
 * with static storage, so the spans and views stay valid for the whole run.
 */
#pragma once
// What the translated search of the analytics tables knows: the raw values each state column
// can hold, as the server stores them, and the fragments of the server's reason sentences with
// the word whose label stands for each fragment.

#include <span>
#include <string_view>

#include "common/values/value_words.h"

namespace values {

// clang-format off
namespace known {
// Whole stored texts, check marks included, in the shape translateHtfAlignment takes apart: a
// prefix, then comma-separated items of timeframe, direction and mark.
inline constexpr std::string_view kHtfDetails[] = {"HTF alignment: 4h bullish ✓, 1d bullish ✓", "HTF alignment: 1h bullish ✓, 4h bullish ✓", "HTF alignment: 1h bearish ✓, 4h bearish ✓", "HTF alignment: 4h bearish ✓, 1d bearish ✓"};
// Serves both the status and the direction column of strategy_states, so a value added here counts
// for both.
inline constexpr std::string_view kStrategySignals[] = {"LONG", "NONE", "STRONG_BUY", "SHORT", "STRONG_SELL", "BLOCKED_BEARISH_TREND_ALERT", "MOMENTUM_ALERT", "REVERSAL_STRONG_BUY", "BUY", "STRONG_SELL_TD13", "REVERSAL_BUY", "BLOCKED_RECOVERY_ALERT", "SELL", "REBOUND_RECOVERY_WATCH", "STRONG_SELL_TD9", "SELL_DIVERGENCE", "STRONG_BUY_TD9", "BUY_DIVERGENCE", "STRONG_BUY_TD13", "NEUTRAL", "REVERSAL_STRONG_SELL", "REVERSAL_SELL"};
inline constexpr std::string_view kExitReasons[] = {"TP hit", "Trailing SL hit", "Protective SL hit", "SL hit"};
inline constexpr std::string_view kCollapseStatuses[] = {"FAST_COLLAPSE_WATCH", "ACTIVATED", "RECOVERY_WATCH", "ACTIVE", "FAST_RECOVERY_WATCH", "EARLY_REBOUND", "FAST_DROP_WATCH", "EARLY_DROP_WATCH", "CLEARED"};
// The stored text starts with a small "block", while the English label of collapseAction starts
// with "Block"; this entry follows the stored form.
inline constexpr std::string_view kCollapseActions[] = {"block LONG, protect open LONG, allow guarded SHORT only"};
// Entries are raw data, not labels: the two spellings are separate values, and a stored text
// equals only the one spelled the same way.
inline constexpr std::string_view kReversalTypes[] = {"reveral", "reversal"};
inline constexpr std::string_view kReversalSignals[] = {"REVERSAL_STRONG_BUY", "REVERSAL_BUY", "REVERSAL_STRONG_SELL", "REVERSAL_SELL"};
// Each entry is one complete column value, although it may contain commas. "Volume, Resistance"
// and "Momentum, Second_Momentum, Volume, Resistance" are therefore two values, and the order of
// the names inside an entry is part of it.
inline constexpr std::string_view kOppItems[] = {"Momentum, Second_Momentum", "Volume", "Momentum, Second_Momentum, Volume", "Trend, Trend_Strength", "Trend_Strength, Resistance", "Volume, Resistance", "Resistance", "Volume, Trend_Strength, Resistance", "Trend_Strength", "Trend, Volume, Resistance", "Momentum, Second_Momentum, Resistance", "Trend, Resistance", "Momentum, Second_Momentum, Volume, Resistance", "Volume, Support", "Second_Momentum"};
inline constexpr std::string_view kMacdPresetKeys[] = {"balanced_intraday", "time_to_market", "volatility_controlled", "aggressive", "system_baseline"};
// Display names in the same order as kMacdPresetKeys, for example "time_to_market" and
// "Time-to-Market" both in second place. Keep the two lists in step when adding a preset.
inline constexpr std::string_view kMacdPresetNames[] = {"Balanced Intraday", "Time-to-Market", "Volatility Controlled", "Aggressive", "System Baseline"};
inline constexpr std::string_view kMacdActions[] = {"CONFIRM_LONG", "CONFIRM_SHORT", "EXIT_LONG", "EXIT_SHORT", "NONE", "WATCH_LONG", "WATCH_SHORT"};
// "NULL" here is a text of four letters, not an absent value; the same holds in kMacdReasons and
// kMacdSetups.
inline constexpr std::string_view kMacdDirections[] = {"LONG", "SHORT", "NULL"};
// Apart from "NULL", each entry in lower case is a key of kMacdReasonSentences. A sentence added
// to one table needs its counterpart in the other to be both listed and translated.
inline constexpr std::string_view kMacdReasons[] = {"no short-term MACD setup", "bullish crossover remains below zero; wait for zero/MA confirmation", "bullish crossover near zero while price holds the short MA", "bearish crossover remains above zero; wait for zero/MA confirmation", "DIF and DEA moved above zero with expanding bullish momentum", "price closed above the short MA while MACD strengthened", "DIF and DEA moved below zero with expanding bearish momentum", "bearish crossover near zero while price stays below the short MA", "price closed below the short MA while MACD weakened", "NULL"};
inline constexpr std::string_view kMacdSources[] = {"closed_candle", "live_trade"};
inline constexpr std::string_view kMacdSetups[] = {"NULL", "early_watch", "pullback", "exit_watch", "zero_break"};
// Separators differ between values: "STRONG UP" has a blank, "BULLISH_DIVERGENCE" an underscore.
// They are kept as they are because these are raw values.
inline constexpr std::string_view kTrendStateTrends[] = {"UP", "DOWN", "NEUTRAL", "BULLISH_DIVERGENCE", "BEARISH_DIVERGENCE", "STRONG UP", "STRONG DOWN"};
inline constexpr std::string_view kTrendStateIntradayTrends[] = {"INTRADAY_DOWN", "INTRADAY_UP", "NEUTRAL", "PULLBACK_DOWN", "REBOUND_UP"};
inline constexpr std::string_view kIntradayDirections[] = {"NEUTRAL", "SHORT", "LONG"};
// Only the fixed sentences are here, each with a lower-case key in kTrendReasonSentences. The
// candle-history sentence varies with its counts and is covered by kTrendReasonFragments instead.
inline constexpr std::string_view kTrendReasons[] = {"Daily uptrend with positive 4h ADX/DI", "Daily downtrend with positive 4h ADX/DI", "Daily trend is down while 4h DI is bullish", "Daily trend is up while 4h DI is bearish", "Daily uptrend with strong 4h direction and 15m confirmation", "Daily uptrend with confirmed 4h recovery", "No directional pattern matched", "Low 4h ADX or ATR"};
inline constexpr std::string_view kMacdRoles[] = {"trend", "early", "setup", "confirm"};
// Status texts use a blank or a slash where the trend column uses an underscore: "BEARISH
// DIVERGENCE" here, "BEARISH_DIVERGENCE" in kTrendStatusTrends. The two lists are not
// interchangeable.
inline constexpr std::string_view kTrendStatuses[] = {"DOWN", "UP", "WAIT", "REBOUND/DIVERGENCE", "BEARISH DIVERGENCE", "STRONG UP"};
inline constexpr std::string_view kTrendStatusTrends[] = {"DOWN", "UP", "NEUTRAL", "BULLISH_DIVERGENCE", "BEARISH_DIVERGENCE", "STRONG UP"};
inline constexpr std::string_view kTrendStatusIntraday[] = {"INTRADAY_DOWN", "INTRADAY_UP", "REBOUND_UP", "NEUTRAL", "WAIT", "PULLBACK_DOWN", "PULLBACK_DOW"};
}  // namespace known

// The raw values of one column; `macdTags` stands for the tags of macdTableStates().
struct KnownColumnValues {
  std::string_view key;  // table + "." + column, lower case
  // A view of one of the arrays above, not a copy. It may be empty: with macdTags set the values
  // come from elsewhere, and without it, as for the intraday_reason columns, the row names the
  // column but lists no fixed value.
  std::span<const std::string_view> values;
  bool macdTags = false;
};

// Rows of one table need not stand together: macd_states.role follows the other role columns, away
// from the rest of macd_states. Current, previous and notified columns of the same kind point to
// the same array.
inline constexpr KnownColumnValues kKnownColumnValues[] = {
  {"strategy_htf_states.details", known::kHtfDetails},
  {"strategy_states.status", known::kStrategySignals},
  {"strategy_states.direction", known::kStrategySignals},
  {"strategy_trades.exit_reason", known::kExitReasons},
  {"market_collapse_states.status", known::kCollapseStatuses},
  {"market_collapse_states.action", known::kCollapseActions},
  {"reversal_states.type", known::kReversalTypes},
  {"reversal_states.signal", known::kReversalSignals},
  {"reversal_states.opp_items", known::kOppItems},
  {"macd_states.tag", {}, true},
  {"macd_states.preset_key", known::kMacdPresetKeys},
  {"macd_states.preset_name", known::kMacdPresetNames},
  {"macd_states.action", known::kMacdActions},
  {"macd_states.direction", known::kMacdDirections},
  {"macd_states.reason", known::kMacdReasons},
  {"macd_states.source", known::kMacdSources},
  {"macd_states.setup", known::kMacdSetups},
  {"trend_states.trend", known::kTrendStateTrends},
  {"trend_states.previous_trend", known::kTrendStateTrends},
  {"trend_states.intraday_trend", known::kTrendStateIntradayTrends},
  {"trend_states.intraday_direction", known::kIntradayDirections},
  {"trend_states.intraday_reason", {}},
  {"trend_states.reason", known::kTrendReasons},
  {"trend_macd_states.role", known::kMacdRoles},
  {"profile_macd_states.role", known::kMacdRoles},
  {"personal_macd_states.role", known::kMacdRoles},
  {"macd_states.role", known::kMacdRoles},
  {"trend_statuses.status", known::kTrendStatuses},
  {"trend_statuses.notified_status", known::kTrendStatuses},
  {"trend_statuses.trend", known::kTrendStatusTrends},
  {"trend_statuses.notified_trend", known::kTrendStatusTrends},
  {"trend_statuses.intraday_status", known::kTrendStatusIntraday},
  {"trend_statuses.intraday_trend", known::kTrendStatusIntraday},
  {"trend_statuses.notified_intraday_status", known::kTrendStatusIntraday},
  {"trend_statuses.notified_intraday_trend", known::kTrendStatusIntraday},
  {"trend_statuses.intraday_direction", known::kIntradayDirections},
  {"trend_statuses.notified_intraday_direction", known::kIntradayDirections},
  {"trend_statuses.intraday_reason", {}},
};

// A reason-sentence fragment as the server writes it, found through the label of its word.
struct SearchFragment {
  // A key literal converts to WordId here, so a row naming an unknown word does not compile.
  WordId label;
  std::string_view fragment;
};

// Fragments leave out the punctuation and blanks that the labels carry for joining: the label is "
// candles " with a blank on each side, the fragment just "candles".
inline constexpr SearchFragment kTrendReasonFragments[] = {
  {"trendHistoryPrefix", "Insufficient pro-grade trend history"},
  {"candlesJoiner", "candles"},
};

// Label and fragment can differ in more than language: the English label "Bullish" stands for the
// stored "bull=". The equals sign belongs to the fragment and ties it to the score field rather
// than to any word starting with "bull".
inline constexpr SearchFragment kMacdAlignmentFragments[] = {
  {"noFastMacdAlignment", "No fast MACD alignment"},
  {"noPresetMacdAlignment", "No preset MACD alignment"},
  {"presetMacd", "Preset MACD"},
  {"confirmations", "confirmations="},
  {"bullish", "bull="},
  {"bearish", "bear="},
  {"long", "LONG"},
  {"short", "SHORT"},
};

// "breadth=" is also the end of "fast breadth=", so a plain substring search for the shorter
// fragment finds both kinds of sentence, while the longer one finds only the fast kind.
inline constexpr SearchFragment kCollapseReasonFragments[] = {
  {"drop", "drop="},
  {"fastBreadth", "fast breadth="},
  {"breadth", "breadth="},
  {"alertOnlyFastWatch", "alert-only fast watch"},
  {"belowActivationThreshold", "below activation threshold"},
  {"monitoringRecovery", "monitoring recovery"},
};
// clang-format on

}  // namespace values
