#pragma once
// The words of "Since your last visit" in the four languages. Only English has forms of its own
// for one minute, hour or day; the others read their general form. Placeholders: {n} a number,
// {symbol} {price} a fired price alert's coin and price, {clock} its time.

#include <array>

#include "common/texts/text_row.h"

namespace confirmation::brief_visit_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kTitle{"brief_visit_title", "Since your last visit · {ago}", "Sejak lawatan terakhir anda · {ago}", "自您上次访问以来 · {ago}", "自您上次造訪以來 · {ago}"};
inline constexpr TextRow kNewCount{"brief_visit_new_count", "{n} new", "{n} baharu", "{n} 条新", "{n} 則新"};
inline constexpr TextRow kLastDay{"brief_visit_last_day", "Showing the last 24 hours.", "Menunjukkan 24 jam terakhir.", "仅显示最近 24 小时。", "僅顯示最近 24 小時。"};
inline constexpr TextRow kNothingNew{"brief_visit_nothing_new", "Nothing new since your last visit.", "Tiada yang baharu sejak lawatan terakhir anda.", "自您上次访问以来没有新内容。", "自您上次造訪以來沒有新內容。"};
inline constexpr TextRow kMinuteAgo{"brief_visit_minute_ago", "1 minute ago", "{n} minit lalu", "{n} 分钟前", "{n} 分鐘前"};
inline constexpr TextRow kMinutesAgo{"brief_visit_minutes_ago", "{n} minutes ago", "{n} minit lalu", "{n} 分钟前", "{n} 分鐘前"};
inline constexpr TextRow kHourAgo{"brief_visit_hour_ago", "1 hour ago", "{n} jam lalu", "{n} 小时前", "{n} 小時前"};
inline constexpr TextRow kHoursAgo{"brief_visit_hours_ago", "{n} hours ago", "{n} jam lalu", "{n} 小时前", "{n} 小時前"};
inline constexpr TextRow kDayAgo{"brief_visit_day_ago", "1 day ago", "{n} hari lalu", "{n} 天前", "{n} 天前"};
inline constexpr TextRow kDaysAgo{"brief_visit_days_ago", "{n} days ago", "{n} hari lalu", "{n} 天前", "{n} 天前"};
inline constexpr TextRow kRoseTo{"brief_visit_rose_to", "Your price alert: {symbol} rose to {price}", "Amaran harga anda: {symbol} naik ke {price}", "您的价格提醒：{symbol} 升至 {price}", "您的價格提醒：{symbol} 升至 {price}"};
inline constexpr TextRow kFellTo{"brief_visit_fell_to", "Your price alert: {symbol} fell to {price}", "Amaran harga anda: {symbol} turun ke {price}", "您的价格提醒：{symbol} 跌至 {price}", "您的價格提醒：{symbol} 跌至 {price}"};
inline constexpr TextRow kPriceAlertsAt{"brief_visit_price_alerts_at", "Price alerts · {clock}", "Amaran harga · {clock}", "价格提醒 · {clock}", "價格提醒 · {clock}"};
// clang-format on

inline constexpr std::array<const TextRow*, 13> kAll = {
    &kTitle,    &kNewCount, &kLastDay, &kNothingNew, &kMinuteAgo, &kMinutesAgo,   &kHourAgo,
    &kHoursAgo, &kDayAgo,   &kDaysAgo, &kRoseTo,     &kFellTo,    &kPriceAlertsAt};

}  // namespace confirmation::brief_visit_texts
