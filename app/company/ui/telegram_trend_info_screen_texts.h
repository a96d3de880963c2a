#pragma once
// The words of the Telegram Trend Info page in the four languages.

#include "common/texts/text_row.h"

namespace company::telegram_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kTitle{"telegram_trend_info_title", "Telegram Trend Info", "Info Trend Telegram", "Telegram 趋势资讯", "Telegram 趨勢資訊"};
inline constexpr TextRow kSubtitle{"telegram_trend_info_subtitle", "Subscribe to trend summaries and status alerts", "Langgan ringkasan trend dan amaran status", "订阅趋势摘要和状态提醒", "訂閱趨勢摘要和狀態提醒"};
inline constexpr TextRow kLater{"telegram_trend_info_later", "Your Telegram user name, groups and invite links will show here in a later version.", "Nama pengguna Telegram, kumpulan dan pautan jemputan anda akan dipaparkan di sini dalam versi akan datang.", "您的 Telegram 用户名、群组和邀请链接将在后续版本中显示于此。", "您的 Telegram 使用者名稱、群組和邀請連結將在後續版本中顯示於此。"};
// clang-format on

}  // namespace company::telegram_texts
