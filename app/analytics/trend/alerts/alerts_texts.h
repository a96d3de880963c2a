/*
 * Holds the dialogs' wording as compile-time rows, each with an identifier followed by English,
 * Malay, Simplified Chinese and Traditional Chinese in that order. Code picks a row by its
 * constant and the language through form(), so a text in the wrong position would show in the
 * wrong language without an error. The list at the end names the rows by hand: a new row must be
 * added there too, or code going through that list misses it.
 */
#pragma once
// The lifecycle alerts and alert history dialogs' words in the four languages.

#include "common/texts/text_row.h"

namespace trend::alert_texts {

using ::texts::TextRow;

// clang-format off
// Lifecycle alerts.
inline constexpr TextRow kAlertsTitle{"trend_alerts_title", "Lifecycle alerts", "Amaran kitar hayat", "生命周期提醒", "生命週期提醒"};
// Tells the member that only new transitions raise an alert, so choosing a stage that a coin is
// already in brings no notice for it. The wording has to change along with that behaviour.
inline constexpr TextRow kExplanation{"trend_alerts_explanation", "Notify this account when a monitored coin genuinely enters one of the selected lifecycle stages. Existing transitions are not replayed.", "Maklumkan akaun ini apabila syiling yang dipantau benar-benar memasuki salah satu peringkat kitar hayat yang dipilih. Peralihan sedia ada tidak dimainkan semula.", "当受监控的币种真正进入所选生命周期阶段之一时通知此账户。已有的转换不会重放。", "當受監控的幣種真正進入所選生命週期階段之一時通知此帳戶。既有的轉換不會重播。"};
inline constexpr TextRow kEnable{"trend_alerts_enable", "Enable lifecycle alerts", "Aktifkan amaran kitar hayat", "启用生命周期提醒", "啟用生命週期提醒"};
inline constexpr TextRow kEntering{"trend_alerts_entering", "Alert when entering", "Beri amaran apabila memasuki", "进入以下阶段时提醒", "進入以下階段時提醒"};
inline constexpr TextRow kCooldown{"trend_alerts_cooldown", "Cooldown", "Tempoh bertenang", "冷却时间", "冷卻時間"};
// Follows a number and a blank in cooldownLabel(), as in "60 minutes" or "60 分钟". The row has a
// single form for all numbers.
inline constexpr TextRow kMinutes{"trend_alerts_minutes", "minutes", "minit", "分钟", "分鐘"};
// Same words as the history dialog's title but a row of its own, so the action and the title can
// be reworded separately.
inline constexpr TextRow kHistoryAction{"trend_alerts_history_action", "Alert history", "Sejarah amaran", "提醒历史", "提醒歷史"};
inline constexpr TextRow kCancel{"trend_alerts_cancel", "Cancel", "Batal", "取消", "取消"};
inline constexpr TextRow kSave{"trend_alerts_save", "Save", "Simpan", "保存", "儲存"};
// Shown after the card has taken over the saved settings and the window's close callback has run,
// so it can't rely on the dialog to be displayed.
inline constexpr TextRow kSaved{"trend_alerts_saved", "Trend Tracker alerts saved", "Amaran Penjejak Aliran disimpan", "趋势追踪提醒已保存", "趨勢追蹤提醒已儲存"};
// Names no cause: the error's details go to the debug log only. The editor accepts changes again
// by then, so trying again, as the text asks, is possible.
inline constexpr TextRow kSaveFailed{"trend_alerts_save_failed", "Could not save Trend Tracker alerts. Please try again.", "Amaran Penjejak Aliran tidak dapat disimpan. Sila cuba lagi.", "无法保存趋势追踪提醒，请重试。", "無法儲存趨勢追蹤提醒，請重試。"};
// Alert history.
inline constexpr TextRow kHistoryTitle{"trend_alert_history_title", "Alert history", "Sejarah amaran", "提醒历史", "提醒歷史"};
// The 30 days named here equal the longest window offered in kAlertHistoryWindowDays. If that list
// or the retention changes, this sentence must change in all four languages.
inline constexpr TextRow kHistoryExplanation{"trend_alert_history_explanation", "Delivered alerts appeared in app announcements. Suppressed alerts were recorded but held by the per-coin cooldown. History is retained for 30 days.", "Amaran yang dihantar muncul dalam pengumuman aplikasi. Amaran yang disekat telah direkodkan tetapi ditahan oleh tempoh bertenang setiap syiling. Sejarah disimpan selama 30 hari.", "已发送的提醒显示在应用公告中。已抑制的提醒已被记录，但受每个币种的冷却期拦截。历史记录保留30天。", "已傳送的提醒顯示在應用程式公告中。已抑制的提醒已被記錄，但受每個幣種的冷卻期攔截。歷史記錄保留30天。"};
// The word of the ALL chip, with a blank and the count added in code, for example "All 12"; the
// row itself holds no placeholder.
inline constexpr TextRow kAll{"trend_alert_history_all", "All", "Semua", "全部", "全部"};
// Used twice, as the chip's word before its count and as a row's status, so the wording must fit
// both places.
inline constexpr TextRow kDelivered{"trend_alert_history_delivered", "Delivered", "Dihantar", "已发送", "已傳送"};
// Like the delivered word it serves both chip and row status. A row gets it for any delivery
// status other than exactly "DELIVERED".
inline constexpr TextRow kSuppressed{"trend_alert_history_suppressed", "Suppressed", "Disekat", "已抑制", "已抑制"};
// Added to the end of a suppressed row's second line after " · ", so it should stay a short phrase
// without a full stop.
inline constexpr TextRow kHeldByCooldown{"trend_alert_history_held", "Held by cooldown", "Ditahan oleh tempoh bertenang", "受冷却期拦截", "受冷卻期攔截"};
// Replaces the list when no row could be built. It speaks of the window only, yet it also appears
// when the chosen status is what left the list empty.
inline constexpr TextRow kHistoryEmpty{"trend_alert_history_empty", "No lifecycle alert activity in this window.", "Tiada aktiviti amaran kitar hayat dalam tempoh ini.", "此时间范围内没有生命周期提醒活动。", "此時間範圍內沒有生命週期提醒活動。"};
inline constexpr TextRow kHistoryFailure{"trend_alert_history_failure", "Could not load alert history. Please try again.", "Sejarah amaran tidak dapat dimuatkan. Sila cuba lagi.", "无法加载提醒历史，请重试。", "無法載入提醒歷史，請重試。"};
inline constexpr TextRow kRefresh{"trend_alert_history_refresh", "Refresh", "Segar Semula", "刷新", "重新整理"};
inline constexpr TextRow kClose{"trend_alert_history_close", "Close", "Tutup", "关闭", "關閉"};
// clang-format on

inline constexpr const TextRow* kAllTexts[] = {&kAlertsTitle,
                                               &kExplanation,
                                               &kEnable,
                                               &kEntering,
                                               &kCooldown,
                                               &kMinutes,
                                               &kHistoryAction,
                                               &kCancel,
                                               &kSave,
                                               &kSaved,
                                               &kSaveFailed,
                                               &kHistoryTitle,
                                               &kHistoryExplanation,
                                               &kAll,
                                               &kDelivered,
                                               &kSuppressed,
                                               &kHeldByCooldown,
                                               &kHistoryEmpty,
                                               &kHistoryFailure,
                                               &kRefresh,
                                               &kClose};

}  // namespace trend::alert_texts
