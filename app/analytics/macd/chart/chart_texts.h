/*
 * Holds the translated words as compile-time rows, each a lookup key followed by English, Malay,
 * Simplified Chinese and Traditional Chinese. The values are positional, so swapping two of them
 * would show the wrong language without a compile error. The closing array points at each row and
 * is kept by hand, so a new row has to be added there too.
 */
#pragma once
// The chart readouts' and the breadth tooltip's words in the four languages.

#include "common/texts/text_row.h"

namespace macd::texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kReadoutAgreement{"macd_readout_agreement", "Profile agreement", "Kesepakatan profil", "配置一致性", "設定一致性"};
inline constexpr TextRow kBullishAccelerating{"macd_readout_bullish_accelerating", "Bullish momentum accelerating", "Momentum menaik semakin pantas", "看涨动量加速", "看漲動能加速"};
inline constexpr TextRow kBullishWeakening{"macd_readout_bullish_weakening", "Bullish momentum weakening", "Momentum menaik semakin lemah", "看涨动量减弱", "看漲動能減弱"};
inline constexpr TextRow kBearishAccelerating{"macd_readout_bearish_accelerating", "Bearish momentum accelerating", "Momentum menurun semakin pantas", "看跌动量加速", "看跌動能加速"};
inline constexpr TextRow kBearishWeakening{"macd_readout_bearish_weakening", "Bearish momentum weakening", "Momentum menurun semakin lemah", "看跌动量减弱", "看跌動能減弱"};
inline constexpr TextRow kMomentumUnchanged{"macd_readout_momentum_unchanged", "Momentum unchanged", "Momentum tidak berubah", "动量无变化", "動能無變化"};
// breadthTooltip puts this row and the next two in front of the counts and adds the colon itself,
// so the words carry no punctuation.
inline constexpr TextRow kBreadthBullish{"macd_breadth_bullish", "Bullish", "Menaik", "看涨", "看漲"};
inline constexpr TextRow kBreadthNeutral{"macd_breadth_neutral", "Neutral", "Neutral", "中性", "中性"};
inline constexpr TextRow kBreadthBearish{"macd_breadth_bearish", "Bearish", "Menurun", "看跌", "看跌"};
// clang-format on

inline constexpr const TextRow* kChartTexts[] = {
    &kReadoutAgreement,    &kBullishAccelerating, &kBullishWeakening,
    &kBearishAccelerating, &kBearishWeakening,    &kMomentumUnchanged,
    &kBreadthBullish,      &kBreadthNeutral,      &kBreadthBearish,
};

}  // namespace macd::texts
