/*
 * Holds every text of the direction analysis as a compile-time row: a key, then the English,
 * Malay, Simplified Chinese and Traditional Chinese forms. The forms are told apart by position
 * only, so two swapped strings still compile and show up in the wrong language. The pills, the
 * dialog and the bias labels pick a form by language and join it with numbers and separators
 * themselves. kDirectionTexts lists every row declared here, and a new row has to be added there
 * by hand to stay covered.
 */
#pragma once
// The direction analysis' words in the four languages: the bias words, the propagation
// statuses, and the texts of the analysis row, its tooltips and Direction details.

#include "common/texts/text_row.h"

namespace macd::texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kBullish{"macd_bias_bullish", "Bullish", "Menaik", "看涨", "看漲"};
inline constexpr TextRow kBearish{"macd_bias_bearish", "Bearish", "Menurun", "看跌", "看跌"};
// Also what directionBiasLabel returns for a bias outside the four it knows.
inline constexpr TextRow kNeutral{"macd_bias_neutral", "Neutral", "Neutral", "中性", "中性"};
// Shown for a tie between the largest groups, not for every disagreement: three bullish against
// one bearish still reads Bullish.
inline constexpr TextRow kMixed{"macd_bias_mixed", "Mixed", "Bercampur", "混合", "混合"};

// The five propagation texts match the values of MacdPropagationStatus through
// propagationStatusLabel.
inline constexpr TextRow kSequential{"macd_propagation_sequential", "Sequential", "Berurutan", "顺序传导", "順序傳導"};
inline constexpr TextRow kSynchronized{"macd_propagation_synchronized", "Synchronized change", "Perubahan serentak", "同步变化", "同步變化"};
inline constexpr TextRow kNotSequential{"macd_propagation_not_sequential", "Not sequential", "Tidak berurutan", "非顺序", "非順序"};
inline constexpr TextRow kNotAligned{"macd_propagation_not_aligned", "Not aligned", "Tidak sejajar", "未对齐", "未對齊"};
// Used when the held roles agree on a direction but at least one has no change in the loaded rows.
inline constexpr TextRow kInsufficientHistory{"macd_propagation_insufficient_history", "Insufficient direction-change history", "Sejarah perubahan arah tidak mencukupi", "方向变化历史不足", "方向變化歷史不足"};

inline constexpr TextRow kSignalStrength{"macd_signal_strength", "Signal strength", "Kekuatan isyarat", "信号强度", "訊號強度"};
inline constexpr TextRow kAgreementPoints{"macd_agreement_points", "Agreement points", "Mata kesepakatan", "一致性得分", "一致性得分"};
inline constexpr TextRow kMomentumPoints{"macd_momentum_points", "Momentum points", "Mata momentum", "动量得分", "動能得分"};
inline constexpr TextRow kStabilityPoints{"macd_stability_points", "Stability points", "Mata kestabilan", "稳定性得分", "穩定性得分"};
inline constexpr TextRow kCrossoverPoints{"macd_crossover_points", "Crossover points", "Mata persilangan", "交叉得分", "交叉得分"};
// Holds no sign: strengthPill writes the minus in front of the number.
inline constexpr TextRow kOppositionPenalty{"macd_opposition_penalty", "Opposition penalty", "Penalti tentangan", "反向扣分", "反向扣分"};
inline constexpr TextRow kStable{"macd_stable", "Stable", "Stabil", "稳定", "穩定"};
inline constexpr TextRow kNoisy{"macd_noisy", "Noisy", "Bising", "噪声较多", "噪訊較多"};
// Followed by its number in the pill, unlike the strengthening and weakening words, which come
// after theirs.
inline constexpr TextRow kStableCandles{"macd_stable_candles", "Stable candles", "Lilin stabil", "稳定K线数", "穩定K線數"};
inline constexpr TextRow kRecentChanges{"macd_recent_changes", "Recent changes", "Perubahan terkini", "近期变化", "近期變化"};
inline constexpr TextRow kMomentum{"macd_momentum", "Momentum", "Momentum", "动量", "動能"};
// Lower case in English because it stands inside a phrase, as in "2 strengthening, 1 weakening".
inline constexpr TextRow kStrengthening{"macd_strengthening", "strengthening", "mengukuh", "增强", "增強"};
inline constexpr TextRow kWeakening{"macd_weakening", "weakening", "melemah", "减弱", "減弱"};
// Serves both as the first line of the agreement tooltip and as the heading of the dialog.
inline constexpr TextRow kLatestChanges{"macd_latest_direction_changes", "Latest direction changes", "Perubahan arah terkini", "最新方向变化", "最新方向變化"};
inline constexpr TextRow kProfileAgreement{"macd_profile_agreement", "Profile agreement", "Kesepakatan profil", "配置一致性", "設定一致性"};
inline constexpr TextRow kPropagation{"macd_propagation", "Propagation", "Perambatan", "传导", "傳導"};
inline constexpr TextRow kDirectionDetails{"macd_direction_details", "Direction details", "Butiran arah", "方向详情", "方向詳情"};
// Stands in the place of a time, after the separator, for a role whose latest change is unknown.
inline constexpr TextRow kNoChange{"macd_no_change_in_period", "No change in selected period", "Tiada perubahan dalam tempoh dipilih", "所选时段内无变化", "所選時段內無變化"};
inline constexpr TextRow kClose{"macd_direction_details_close", "Close", "Tutup", "关闭", "關閉"};
// clang-format on

inline constexpr const TextRow* kDirectionTexts[] = {
    &kBullish,
    &kBearish,
    &kNeutral,
    &kMixed,
    &kSequential,
    &kSynchronized,
    &kNotSequential,
    &kNotAligned,
    &kInsufficientHistory,
    &kSignalStrength,
    &kAgreementPoints,
    &kMomentumPoints,
    &kStabilityPoints,
    &kCrossoverPoints,
    &kOppositionPenalty,
    &kStable,
    &kNoisy,
    &kStableCandles,
    &kRecentChanges,
    &kMomentum,
    &kStrengthening,
    &kWeakening,
    &kLatestChanges,
    &kProfileAgreement,
    &kPropagation,
    &kDirectionDetails,
    &kNoChange,
    &kClose,
};

}  // namespace macd::texts
