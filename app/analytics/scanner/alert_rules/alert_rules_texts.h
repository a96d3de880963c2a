/*
 * Holds fixed text rows as compile-time constants, so they need no set-up and can be read from
 * anywhere. Each row is positional: a text key, then the English, Malay, Simplified Chinese and
 * Traditional Chinese words. Two swapped entries would still compile and show the wrong language.
 * Code picks one form by language through the row, as the rule list does when it joins several of
 * these words into one line.
 */
#pragma once
// The words of Scanner Intelligence's alert rules in the four languages.

#include "common/texts/text_row.h"

namespace scanner::alert_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kEarlyWarning{"scanner_alert_early_warning", "Early warnings", "Amaran awal", "早期预警", "早期預警"};
// scannerAlertConditionLabel picks this row, or one of the other condition names around it, by the
// server's value. A further condition needs a row here and a branch there, or its raw value is
// shown.
inline constexpr TextRow kBreakout{"scanner_alert_breakout", "Breakouts", "Penembusan", "突破信号", "突破訊號"};
inline constexpr TextRow kConfirmedBreakout{"scanner_alert_confirmed_breakout", "Confirmed breakout", "Penembusan disahkan", "突破已确认", "突破已確認"};
inline constexpr TextRow kFailedBreakout{"scanner_alert_failed_breakout", "Failed breakouts", "Penembusan gagal", "失败突破", "失敗突破"};
inline constexpr TextRow kConfidence{"scanner_alert_confidence", "Confidence", "Keyakinan", "置信度", "信心分數"};

inline constexpr TextRow kRulesTitle{"scanner_alert_rules_title", "Scanner Intelligence alert rules", "Peraturan amaran Kecerdasan Pengimbas", "扫描智能提醒规则", "掃描智能提醒規則"};
inline constexpr TextRow kNoRules{"scanner_alert_no_rules", "No alert rules yet.", "Belum ada peraturan amaran.", "尚无提醒规则。", "尚無提醒規則。"};
inline constexpr TextRow kAddRule{"scanner_alert_add_rule", "Add rule", "Tambah peraturan", "添加规则", "新增規則"};
inline constexpr TextRow kClose{"scanner_alert_close", "Close", "Tutup", "关闭", "關閉"};
inline constexpr TextRow kDeleteRule{"scanner_alert_delete_rule", "Delete rule", "Padam peraturan", "删除规则", "刪除規則"};
inline constexpr TextRow kFormTitle{"scanner_alert_form_title", "Add scanner alert rule", "Tambah peraturan amaran pengimbas", "添加扫描提醒规则", "新增掃描提醒規則"};
inline constexpr TextRow kSymbol{"scanner_alert_symbol", "Symbol", "Simbol", "交易标的", "交易標的"};
inline constexpr TextRow kTimeframe{"scanner_alert_timeframe", "Timeframe", "Rangka masa", "时间周期", "時間週期"};
// Also shown in the rule list when a rule's timeframe is null.
inline constexpr TextRow kAnyTimeframe{"scanner_alert_any_timeframe", "Any eligible timeframe", "Mana-mana rangka masa yang layak", "任何可用时间周期", "任何可用時間週期"};
inline constexpr TextRow kCondition{"scanner_alert_condition", "Condition", "Syarat", "条件", "條件"};
inline constexpr TextRow kDirection{"scanner_alert_direction", "Direction", "Arah", "方向", "方向"};
inline constexpr TextRow kAnyDirection{"scanner_alert_any_direction", "Any direction", "Mana-mana arah", "任何方向", "任何方向"};
inline constexpr TextRow kBullish{"scanner_alert_bullish", "Bullish", "Menaik", "看涨", "看漲"};
inline constexpr TextRow kBearish{"scanner_alert_bearish", "Bearish", "Menurun", "看跌", "看跌"};
// The rule list puts " ≥ " and the figure right after these words, so they must read well before a
// number.
inline constexpr TextRow kMinimumConfidence{"scanner_alert_minimum_confidence", "Minimum confidence", "Keyakinan minimum", "最低置信度", "最低置信度"};
inline constexpr TextRow kCooldown{"scanner_alert_cooldown", "Cooldown", "Tempoh bertenang", "冷却时间", "冷卻時間"};
// The rule list does not use this word: it writes a plain "m" after the figure in every language.
inline constexpr TextRow kMinutes{"scanner_alert_minutes", "minutes", "minit", "分钟", "分鐘"};
inline constexpr TextRow kCancel{"scanner_alert_cancel", "Cancel", "Batal", "取消", "取消"};
inline constexpr TextRow kSave{"scanner_alert_save", "Save", "Simpan", "保存", "儲存"};
// clang-format on

}  // namespace scanner::alert_texts
