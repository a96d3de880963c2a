#pragma once
// Signal Replay's words in the four languages: the view, its observation card and record link.
// The chart's legend is the legend strip's (its words beside the markers these charts draw).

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
// clang-format on

inline constexpr std::array<const TextRow*, 8> kReplayTexts = {
    &kSignalReplay, &kNoBreakout,          &kPrice,   &kConfidence,
    &kOpenRecord,   &kScannerIntelligence, &kDetails, &kNoRecentData};

}  // namespace scanner::replay::texts
