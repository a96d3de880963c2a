#pragma once
// The words the position and measuring tools write, in the four languages.

#include "common/texts/text_row.h"

namespace drawings::drawing_texts {

using texts::TextRow;

// clang-format off
inline constexpr TextRow kTarget{"drawing_target", "Target", "Sasaran", "目标", "目標"};
inline constexpr TextRow kEntry{"drawing_entry", "Entry", "Kemasukan", "入场", "進場"};
inline constexpr TextRow kStop{"drawing_stop", "Stop", "Henti", "止损", "停損"};
inline constexpr TextRow kBars{"drawing_bars", "bars", "lilin", "根蜡烛", "根蠟燭"};
inline constexpr TextRow kCandleVolume{"drawing_candle_volume", "Candle volume", "Volum lilin", "K线成交量", "K線成交量"};
inline constexpr TextRow kDayUnit{"drawing_day_unit", "d", "h", "天", "天"};
inline constexpr TextRow kHourUnit{"drawing_hour_unit", "h", "j", "小时", "小時"};
inline constexpr TextRow kMinuteUnit{"drawing_minute_unit", "m", "min", "分", "分"};
inline constexpr TextRow kSecondUnit{"drawing_second_unit", "s", "s", "秒", "秒"};
// clang-format on

}  // namespace drawings::drawing_texts
