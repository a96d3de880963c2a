#pragma once
// The status codes of the service's records (alert rules, deliveries, trades, scanner and
// breakout lifecycles, evidence states) and their labels; first match wins.

#include "common/texts/text_row.h"

namespace values {

// clang-format off
inline constexpr texts::TextRow kStatusWordLabels[] = {
  {"ACTIVE", "Active", "Aktif", "启用", "啟用"},
  {"INACTIVE", "In-Active", "Tidak Aktif", "未启用", "未啟用"},
  {"OPEN", "Open", "Terbuka", "持仓中", "持倉中"},
  {"CLOSED", "Closed", "Ditutup", "已平仓", "已平倉"},
  {"PENDING", "Pending", "Menunggu", "待处理", "待處理"},
  {"EXPIRED", "Expired", "Tamat tempoh", "已过期", "已過期"},
  {"ENABLED", "Enabled", "Didayakan", "已启用", "已啟用"},
  {"DISABLED", "Disabled", "Dilumpuhkan", "已停用", "已停用"},
  {"SENT", "Sent", "Dihantar", "已发送", "已發送"},
  {"FAILED", "Failed", "Gagal", "失败", "失敗"},
  {"ERROR", "Failed", "Gagal", "失败", "失敗"},
  {"BLOCKED", "Blocked", "Disekat", "已阻止", "已阻止"},
  {"SKIPPED", "Skipped", "Dilangkau", "已跳过", "已略過"},
  {"COMPLETED", "Completed", "Selesai", "已完成", "已完成"},
  {"ALIGNED", "Aligned", "Sejajar", "已对齐", "已對齊"},
  {"WATCH", "Watch", "Pantau", "观察", "觀察"},
  {"CONFLICT", "Conflict", "Konflik", "冲突", "衝突"},
  {"NEUTRAL", "Neutral", "Neutral", "中性", "中性"},
  {"UNAVAILABLE", "Unavailable", "Tiada data", "暂无数据", "暫無資料"},
  {"EARLY", "Early", "Awal", "早期", "早期"},
  {"COMPLETE", "Complete", "Lengkap", "完整", "完整"},
  {"ARMED", "Armed", "Bersedia", "已布防", "已佈防"},
  {"QUALIFIED", "Qualified", "Layak", "已达标", "已達標"},
  {"INVALIDATED", "Invalidated", "Tidak sah", "已失效", "已失效"},
  {"CLAIMED", "Claimed", "Dituntut", "已认领", "已認領"},
  {"OBSERVED", "Observed", "Diperhati", "已观测", "已觀測"},
  {"BREAKOUT", "Breakout", "Penembusan", "突破", "突破"},
  {"CONFIRMED", "Confirmed", "Disahkan", "已确认", "已確認"},
  {"SCANNER_ONLY", "Scanner only", "Pengimbas sahaja", "仅扫描器", "僅掃描器"},
  {"STALE", "Stale", "Lapuk", "已过期", "已過期"},
  {"MISSING", "Missing", "Tiada data", "数据缺失", "資料缺失"},
  {"MISSING_SCANNER", "Missing", "Tiada data", "数据缺失", "資料缺失"},
  {"INCOMPLETE", "Incomplete", "Tidak lengkap", "不完整", "不完整"},
};
// clang-format on

}  // namespace values
