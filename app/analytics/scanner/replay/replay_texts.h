#pragma once
// Signal Replay's words in the four languages: the view, its observation card and record link,
// and the replay chart's legend (the breakout states beside their markers and the lines).

#include <array>

#include "common/texts/text_row.h"

namespace scanner::replay::texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kSignalReplay{"scanner_signal_replay", "Signal Replay", "Ulangan Isyarat", "信号回放", "訊號回放"};
inline constexpr TextRow kNoBreakout{"scanner_replay_no_breakout", "No breakout", "Tiada penembusan", "无突破", "無突破"};
inline constexpr TextRow kPrice{"scanner_replay_price", "Price", "Harga", "价格", "價格"};
inline constexpr TextRow kConfidence{"scanner_replay_confidence", "Confidence", "Keyakinan", "置信度", "信心分數"};
inline constexpr TextRow kOpenRecord{"scanner_replay_open_record", "Open Trends Info record", "Buka rekod Maklumat Trend", "打开趋势信息记录", "開啟趨勢資訊記錄"};
inline constexpr TextRow kScannerIntelligence{"scanner_replay_scanner_intelligence", "Scanner Intelligence", "Kecerdasan Pengimbas", "扫描智能分析", "掃描智能分析"};
inline constexpr TextRow kDetails{"scanner_replay_details", "Details", "Butiran", "详情", "詳情"};
inline constexpr TextRow kNoRecentData{"scanner_replay_no_recent_data", "No recent data", "Tiada data terkini", "暂无近期数据", "暫無近期資料"};

// The legend of the replay chart.
inline constexpr TextRow kLegendWatch{"scanner_legend_watch", "Breakout watch", "Pemerhatian penembusan", "突破观察", "突破觀察"};
inline constexpr TextRow kLegendBreakout{"scanner_legend_breakout", "Breakout / breakdown", "Penembusan menaik / menurun", "突破 / 跌破", "突破 / 跌破"};
inline constexpr TextRow kLegendConfirmed{"scanner_legend_confirmed", "Confirmed breakout", "Penembusan disahkan", "突破已确认", "突破已確認"};
inline constexpr TextRow kLegendFailed{"scanner_legend_failed", "Failed breakout", "Penembusan gagal", "突破失败", "突破失敗"};
inline constexpr TextRow kLegendEarlyWarning{"scanner_legend_early_warning", "Early warning", "Amaran awal", "早期预警", "早期預警"};
inline constexpr TextRow kLegendPrice{"scanner_legend_price", "Price", "Harga", "价格", "價格"};
inline constexpr TextRow kLegendSupport{"scanner_legend_support", "Support", "Sokongan", "支撑", "支撐"};
inline constexpr TextRow kLegendResistance{"scanner_legend_resistance", "Resistance", "Rintangan", "阻力", "阻力"};
inline constexpr TextRow kLegendConfidence{"scanner_legend_confidence", "Confidence", "Keyakinan", "置信度", "信心分數"};
inline constexpr TextRow kLegendTradeEntry{"scanner_legend_trade_entry", "Trade entry", "Kemasukan dagangan", "交易入场", "交易進場"};
// clang-format on

inline constexpr std::array<const TextRow*, 18> kReplayTexts = {
    &kSignalReplay,       &kNoBreakout,          &kPrice,           &kConfidence,
    &kOpenRecord,         &kScannerIntelligence, &kDetails,         &kNoRecentData,
    &kLegendWatch,        &kLegendBreakout,      &kLegendConfirmed, &kLegendFailed,
    &kLegendEarlyWarning, &kLegendPrice,         &kLegendSupport,   &kLegendResistance,
    &kLegendConfidence,   &kLegendTradeEntry};

}  // namespace scanner::replay::texts
