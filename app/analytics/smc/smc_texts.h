#pragma once
// The smart-money layer's words in the four languages: the labels of the setups over the chart
// and the badge's verdicts.

#include "common/texts/text_row.h"

namespace smc::texts {

using ::texts::TextRow;

// clang-format off
// The labels over the chart.
inline constexpr TextRow kSweep{"smc_label_sweep", "Sweep", "Sapuan", "扫荡", "掃蕩"};
inline constexpr TextRow kBreakOfStructure{"smc_label_bos", "BOS", "BOS", "BOS", "BOS"};
inline constexpr TextRow kEntry{"smc_label_entry", "Entry", "Masuk", "入场", "入場"};
inline constexpr TextRow kStopLoss{"smc_label_stop", "Stop loss", "Henti rugi", "止损", "止損"};
inline constexpr TextRow kTakeProfit{"smc_label_target", "Take profit", "Ambil untung", "止盈", "止盈"};
inline constexpr TextRow kTimeLimit{"smc_label_time_limit", "Time", "Masa", "时限", "時限"};
inline constexpr TextRow kExpired{"smc_label_expired", "Expired", "Tamat", "过期", "過期"};

// The badge.
inline constexpr TextRow kBadgeSmc{"smc_badge_smc", "SMC", "SMC", "SMC", "SMC"};
inline constexpr TextRow kBadgeUnsupported{"smc_badge_unsupported", "SMC works on 15m, 30m and 1h charts.", "SMC berfungsi pada carta 15m, 30m dan 1j.", "SMC 适用于 15m、30m 和 1h 图表。", "SMC 適用於 15m、30m 和 1h 圖表。"};
inline constexpr TextRow kExperimental{"smc_badge_experimental", "Experimental", "Percubaan", "实验性", "實驗性"};
inline constexpr TextRow kLostInBacktest{"smc_badge_lost", "Lost in backtest", "Rugi dalam ujian balik", "回测亏损", "回測虧損"};
inline constexpr TextRow kMixedBacktest{"smc_badge_mixed", "Mixed backtest", "Ujian balik bercampur", "回测结果不一", "回測結果不一"};
inline constexpr TextRow kNotTested{"smc_badge_not_tested", "Not tested", "Belum diuji", "未测试", "未測試"};
inline constexpr TextRow kBadgeSettings{"smc_badge_settings", "SMC settings", "Tetapan SMC", "SMC 设置", "SMC 設定"};
// clang-format on

}  // namespace smc::texts
