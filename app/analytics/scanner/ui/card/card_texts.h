/*
 * Defines the card's frame and header words as compile-time rows: a text key, then English, Malay,
 * Simplified Chinese and Traditional Chinese. A new row must keep that order, since nothing but
 * the position marks the language.
 */
#pragma once
// The words of the Scanner Intelligence card's frame and header in the four languages.

#include "common/texts/text_row.h"

namespace scanner::ui::card_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kTitle{"scanner_card_title", "Scanner Intelligence", "Kecerdasan Pengimbas", "扫描智能分析", "掃描智能分析"};
inline constexpr TextRow kDescription{"scanner_card_description", "Explore market rotation, signal progression and indicator evidence from scanner history.", "Terokai putaran pasaran, perkembangan isyarat dan bukti penunjuk daripada sejarah pengimbas.", "从扫描历史中探索市场轮动、信号演进与指标证据。", "從掃描歷史中探索市場輪動、訊號演進與指標證據。"};
inline constexpr TextRow kMenu{"scanner_card_menu", "Export and alert controls", "Eksport dan kawalan amaran", "导出和提醒控制", "匯出和提醒控制"};
inline constexpr TextRow kAlertRules{"scanner_card_alert_rules", "Scanner Intelligence alert rules", "Peraturan amaran Kecerdasan Pengimbas", "扫描智能提醒规则", "掃描智能提醒規則"};
// Speaks of a wait and not of a failure, so it suits only a state in which data is still to come.
inline constexpr TextRow kBuilding{"scanner_card_building", "Scanner history is being prepared. Data will appear shortly.", "Sejarah pengimbas sedang disediakan. Data akan dipaparkan sebentar lagi.", "正在准备扫描历史数据，数据将很快显示。", "正在準備掃描歷史資料，資料將很快顯示。"};
// clang-format on

}  // namespace scanner::ui::card_texts
