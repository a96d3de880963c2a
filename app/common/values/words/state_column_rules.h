#pragma once
// Which translator serves a column of a named analytics table. One row per table and column,
// tested in order; a rule marked as going on lets later rows be tried when it finds no label.

#include <string_view>

namespace values {

enum class StateRule {
  HtfAlignment,       // the higher-timeframe alignment sentence
  SignalWord,         // strategy and reversal signals
  ExitReason,         // why a strategy trade closed
  CollapseStatus,     // the stage of the market-collapse watch
  CollapseAction,     // the one action sentence of the collapse watch (goes on)
  CollapseReason,     // the collapse reason sentence
  ReversalType,       // "reversal" and the server's "reveral" (goes on)
  FactorList,         // the opposing factors of a reversal
  MacdPreset,         // the five preset codes
  MacdTag,            // "MACD_" + stage + state
  MacdAction,         // confirm, exit, watch
  MacdDirection,      // LONG, SHORT, NULL
  MacdReason,         // NULL, else the MACD reason sentence
  MacdSource,         // closed candle or live trade
  MacdSetup,          // the setup stage
  MacdRole,           // early, setup, confirm, trend
  TrendWord,          // up, down, divergences
  IntradayTrend,      // intraday up, down, pullback, rebound
  TrendReason,        // the daily trend reason sentence
  MacdAlignment,      // the intraday MACD alignment sentence
  TrendStatus,        // wait, rebound/divergence, then the trend words
  IntradayStatus,     // wait, else the intraday trends
  AlignmentOrSignal,  // the alignment sentence, else the signal words
  TdContext,          // TD setup and countdown state
  RiskContext,        // TD exhaustion context
  EvidenceSource,     // what a confirmation rests on
};

struct StateColumnRule {
  std::string_view table;
  std::string_view column;
  StateRule rule;
};

// clang-format off
inline constexpr StateColumnRule kStateColumnRules[] = {
  {"strategy_htf_states", "details", StateRule::HtfAlignment},
  {"strategy_states", "status", StateRule::SignalWord},
  {"strategy_states", "direction", StateRule::SignalWord},
  {"strategy_trades", "exit_reason", StateRule::ExitReason},
  {"market_collapse_states", "status", StateRule::CollapseStatus},
  {"market_collapse_states", "action", StateRule::CollapseAction},
  {"market_collapse_states", "reason", StateRule::CollapseReason},
  {"reversal_states", "type", StateRule::ReversalType},
  {"reversal_states", "signal", StateRule::SignalWord},
  {"reversal_states", "opp_items", StateRule::FactorList},
  {"macd_states", "preset_key", StateRule::MacdPreset},
  {"macd_states", "preset_name", StateRule::MacdPreset},
  {"macd_states", "tag", StateRule::MacdTag},
  {"macd_states", "action", StateRule::MacdAction},
  {"macd_states", "direction", StateRule::MacdDirection},
  {"macd_states", "reason", StateRule::MacdReason},
  {"macd_states", "source", StateRule::MacdSource},
  {"macd_states", "setup", StateRule::MacdSetup},
  {"trend_states", "trend", StateRule::TrendWord},
  {"trend_states", "previous_trend", StateRule::TrendWord},
  {"trend_states", "intraday_trend", StateRule::IntradayTrend},
  {"trend_states", "intraday_direction", StateRule::SignalWord},
  {"trend_states", "reason", StateRule::TrendReason},
  {"trend_states", "intraday_reason", StateRule::MacdAlignment},
  {"trend_macd_states", "role", StateRule::MacdRole},
  {"profile_macd_states", "role", StateRule::MacdRole},
  {"personal_macd_states", "role", StateRule::MacdRole},
  {"macd_states", "role", StateRule::MacdRole},
  {"trend_statuses", "status", StateRule::TrendStatus},
  {"trend_statuses", "notified_status", StateRule::TrendStatus},
  {"trend_statuses", "trend", StateRule::TrendWord},
  {"trend_statuses", "notified_trend", StateRule::TrendWord},
  {"trend_statuses", "intraday_status", StateRule::IntradayStatus},
  {"trend_statuses", "intraday_trend", StateRule::IntradayStatus},
  {"trend_statuses", "notified_intraday_status", StateRule::IntradayStatus},
  {"trend_statuses", "notified_intraday_trend", StateRule::IntradayStatus},
  {"trend_statuses", "intraday_direction", StateRule::AlignmentOrSignal},
  {"trend_statuses", "notified_intraday_direction", StateRule::SignalWord},
  {"trend_statuses", "intraday_reason", StateRule::MacdAlignment},
  {"market_confirmation_summary", "td_context", StateRule::TdContext},
  {"market_confirmation_summary", "risk_context", StateRule::RiskContext},
  {"market_confirmation_summary", "evidence_source", StateRule::EvidenceSource},
};
// clang-format on

}  // namespace values
