#pragma once
// The words of the Market Collapse alerts switch, mute button and sheet, in the four languages,
// and what a change reports.

#include <optional>
#include <string>

#include "alerts/notices/market_collapse_setting.h"
#include "common/texts/app_localizations.h"
#include "common/texts/text_row.h"

namespace alerts {
namespace market_collapse_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kTitle{"market_collapse_title", "Market Collapse alerts", "Amaran Keruntuhan Pasaran", "市场崩盘提醒", "市場崩盤提醒"};
inline constexpr TextRow kOnlyWhen{"market_collapse_only_when", "Only when Collapse Mode turns on or ends, or a fast collapse warning starts.", "Hanya apabila Mod Keruntuhan bermula atau tamat, atau amaran keruntuhan pantas bermula.", "仅在崩盘模式开启或结束，或快速崩盘警告开始时。", "僅在崩盤模式開啟或結束，或快速崩盤警告開始時。"};
inline constexpr TextRow kPausedUntil{"market_collapse_paused_until", "Paused until {time}", "Dijeda sehingga {time}", "已暂停至 {time}", "已暫停至 {time}"};
inline constexpr TextRow kAreOff{"market_collapse_are_off", "Market Collapse alerts are off. Turn them back on here or in Settings.", "Amaran Keruntuhan Pasaran dimatikan. Hidupkan semula di sini atau dalam Tetapan.", "市场崩盘提醒已关闭。可在此处或设置中重新开启。", "市場崩盤提醒已關閉。可在此處或設定中重新開啟。"};
inline constexpr TextRow kAreOn{"market_collapse_are_on", "Market Collapse alerts are on.", "Amaran Keruntuhan Pasaran dihidupkan.", "市场崩盘提醒已开启。", "市場崩盤提醒已開啟。"};
inline constexpr TextRow kPauseFor{"market_collapse_pause_for", "Pause for {minutes} minutes", "Jeda selama {minutes} minit", "暂停 {minutes} 分钟", "暫停 {minutes} 分鐘"};
inline constexpr TextRow kTurnOff{"market_collapse_turn_off", "Turn off until I turn it back on", "Matikan sehingga saya menghidupkannya semula", "关闭，直到我重新开启", "關閉，直到我重新開啟"};
inline constexpr TextRow kTurnOn{"market_collapse_turn_on", "Turn back on", "Hidupkan semula", "重新开启", "重新開啟"};
inline constexpr TextRow kMuteTooltip{"market_collapse_mute_tooltip", "Pause or stop Market Collapse alerts", "Jeda atau hentikan Amaran Keruntuhan Pasaran", "暂停或停止市场崩盘提醒", "暫停或停止市場崩盤提醒"};
// clang-format on

}  // namespace market_collapse_texts

// "Paused until HH:MM" while paused, else none.
std::optional<std::string> marketCollapsePausedText(const texts::AppLocalizations& l10n,
                                                    const MarketCollapseAlertSetting& setting);
// What a change reports: the failure in the member's language, else the state it left.
std::string marketCollapseChangeReport(const texts::AppLocalizations& l10n,
                                       const MarketCollapseAlertSetting& setting,
                                       const platform::Result<void>& outcome);

}  // namespace alerts
