/*
 * Holds constant tables that map server codes to translated labels, plus single rows for captions
 * and screen words. Each row starts with an identifier, followed by the English, Malay, Simplified
 * Chinese and Traditional Chinese texts, so position alone tells the language. The functions in
 * audit_labels.cc walk the code tables in order and stop at the first match, then ask the row for
 * the wanted language. A code listed twice in one table would therefore only ever show its first
 * label. Adding a row is enough to give a new action or status its label.
 */
#pragma once
// The words of an audit entry in the four languages: its action's label, the Telegram
// subscription's services and states, and the entry lines' captions.

#include <string_view>

#include "common/texts/text_row.h"

namespace admin::audit_texts {

using ::texts::TextRow;

// Pairs a server code with its words. The subscription states in kStatuses use it too, so a code
// here is not necessarily an action.
struct ActionLabel {
  // Compared whole and with case: "Auth.Login" does not find the row for "auth.login" and would be
  // shown as received.
  std::string_view code;
  // Held by value, so one TextRow constant can be copied into several entries.
  TextRow label;
};

// clang-format off
inline constexpr ActionLabel kTelegramActions[] = {
    {"telegram_trend_subscription.requested", {"audit_telegram_requested", "Telegram subscription requested", "Langganan Telegram diminta", "已申请 Telegram 订阅", "已申請 Telegram 訂閱"}},
    {"telegram_trend_subscription.unsubscribed", {"audit_telegram_unsubscribed", "Telegram subscription cancelled", "Langganan Telegram dibatalkan", "已取消 Telegram 订阅", "已取消 Telegram 訂閱"}},
};

// Declared ahead of kActions because three participation codes there copy it. Changed, confirmed
// and reverted thus share one title, and a reader can tell them apart only by the entry's other
// lines. Changing these words changes all three.
inline constexpr TextRow kParticipationChanged{"auditParticipationChanged", "PREMIUM participation changed", "Penyertaan PREMIUM diubah", "PREMIUM 参与资格已更改", "PREMIUM 參與資格已變更"};

// Searched after kTelegramActions, so a code present in both tables would take the Telegram label.
// Two codes may read alike in some languages: "coin.deleted" and "coin.bulk_deleted" differ in
// English ("Coin deleted", "Coins deleted") but have the same Malay and Chinese texts. A code
// without a row is still shown, as the bare code.
inline constexpr ActionLabel kActions[] = {
    {"account.registered", {"auditAccountRegistered", "Account registered", "Akaun didaftarkan", "账户已注册", "帳戶已註冊"}},
    {"account.approved", {"auditAccountApproved", "Account approved", "Akaun diluluskan", "账户已批准", "帳戶已核准"}},
    {"account.status_changed", {"auditAccountStatusChanged", "Account status changed", "Status akaun berubah", "账户状态已更改", "帳戶狀態已變更"}},
    {"auth.login", {"auditLogin", "Signed in", "Log masuk", "已登录", "已登入"}},
    {"auth.login_failed", {"auditLoginFailed", "Sign-in failed", "Log masuk gagal", "登录失败", "登入失敗"}},
    {"auth.logout", {"auditLogout", "Signed out", "Log keluar", "已退出登录", "已登出"}},
    {"auth.app_closed", {"auditAppClosed", "App closed", "Aplikasi ditutup", "应用已关闭", "應用程式已關閉"}},
    {"session.expired", {"auditSessionExpired", "Session expired", "Sesi tamat tempoh", "会话已过期", "工作階段已到期"}},
    {"session.revoked", {"auditSessionRevoked", "Session revoked", "Sesi dibatalkan", "会话已撤销", "工作階段已撤銷"}},
    {"account_reset.requested", {"auditResetRequested", "Account reset requested", "Set semula akaun diminta", "已请求账户重置", "已要求帳戶重設"}},
    {"account_reset.completed", {"auditResetCompleted", "Account reset completed", "Set semula akaun selesai", "账户重置已完成", "帳戶重設已完成"}},
    {"password.changed", {"auditPasswordChanged", "Password changed", "Kata laluan diubah", "密码已更改", "密碼已變更"}},
    {"profile.name_changed", {"auditNameChanged", "Profile name changed", "Nama profil diubah", "个人资料名称已更改", "個人資料名稱已變更"}},
    {"profile.timezone_changed", {"auditTimezoneChanged", "Timezone changed", "Zon masa diubah", "时区已更改", "時區已變更"}},
    {"authenticator.enabled", {"auditAuthenticatorEnabled", "Authenticator enabled", "Pengesah diaktifkan", "验证器已启用", "驗證器已啟用"}},
    {"authenticator.reconfiguration_started", {"auditAuthenticatorSetupStarted", "Authenticator setup started", "Persediaan pengesah dimulakan", "验证器设置已开始", "驗證器設定已開始"}},
    {"authenticator.reconfigured", {"auditAuthenticatorReconfigured", "Authenticator reconfigured", "Pengesah dikonfigurasi semula", "验证器已重新配置", "驗證器已重新設定"}},
    {"authenticator.reset_by_administrator", {"auditAuthenticatorReset", "Authenticator reset by administrator", "Pengesah diset semula oleh pentadbir", "管理员已重置验证器", "管理員已重設驗證器"}},
    {"participation.changed", kParticipationChanged},
    {"participation.confirmed", kParticipationChanged},
    {"participation.reverted", kParticipationChanged},
    {"participation.expired", {"auditParticipationExpired", "PREMIUM participation expired", "Penyertaan PREMIUM tamat tempoh", "PREMIUM 参与资格已过期", "PREMIUM 參與資格已到期"}},
    {"coin.added", {"auditCoinAdded", "Coin added", "Syiling ditambah", "币种已添加", "幣種已新增"}},
    {"coin.deleted", {"auditCoinDeleted", "Coin deleted", "Syiling dipadam", "币种已删除", "幣種已刪除"}},
    {"coin.bulk_deleted", {"auditCoinsDeleted", "Coins deleted", "Syiling dipadam", "币种已删除", "幣種已刪除"}},
    {"announcement.created", {"auditAnnouncementCreated", "Announcement created", "Pengumuman dicipta", "公告已创建", "公告已建立"}},
    {"announcement.status_changed", {"auditAnnouncementStatusChanged", "Announcement status changed", "Status pengumuman diubah", "公告状态已更改", "公告狀態已變更"}},
    {"contact_request.submitted", {"auditContactRequestSubmitted", "Contact request submitted", "Permintaan hubungan dihantar", "联系请求已提交", "聯絡請求已提交"}},
    {"agreement.accepted", {"auditAgreementAccepted", "User Agreement accepted", "Perjanjian Pengguna diterima", "已接受用户协议", "已接受使用者協議"}},
    {"donation.invoice_created", {"auditDonationInvoiceCreated", "Donation invoice created", "Invois derma dicipta", "捐款发票已创建", "捐款發票已建立"}},
    {"donation.invoice_cancelled", {"auditDonationInvoiceCancelled", "Donation invoice cancelled", "Invois derma dibatalkan", "捐款发票已取消", "捐款發票已取消"}},
    {"donation.submitted", {"auditDonationSubmitted", "Donation submitted for review", "Derma dihantar untuk semakan", "捐款已提交审核", "捐款已提交審核"}},
    {"donation.reviewed", {"auditDonationReviewed", "Donation reviewed", "Derma disemak", "捐款已审核", "捐款已審核"}},
};

// The service names that select this row and the next are written out in telegramServiceLabel, not
// here. A further service needs a branch there, and also a place in telegramSubscriptionSummary's
// key list if it arrives as a yes/no flag.
inline constexpr TextRow kTrendSummaries{"audit_trend_summaries", "Trend Summaries", "Ringkasan Trend", "趋势摘要", "趨勢摘要"};
inline constexpr TextRow kTrendStatus{"audit_trend_status", "Trend Status", "Status Trend", "趋势状态", "趨勢狀態"};

// Matched against the entry's "status" text by telegramSubscriptionStatusLabel. The codes are
// upper case, so "subscribed" in lower case finds no row and appears unchanged at the end of the
// summary.
inline constexpr ActionLabel kStatuses[] = {
    {"ACTION_REQUIRED", {"audit_status_action_required", "Waiting for Telegram confirmation", "Menunggu pengesahan Telegram", "等待 Telegram 确认", "等待 Telegram 確認"}},
    {"PENDING_CONFIGURATION", {"audit_status_pending_configuration", "Telegram configuration pending", "Konfigurasi Telegram belum selesai", "Telegram 配置待完成", "Telegram 設定待完成"}},
    {"SUBSCRIBED", {"audit_status_subscribed", "Subscribed", "Dilanggan", "已订阅", "已訂閱"}},
    {"PARTIALLY_SUBSCRIBED", {"audit_status_partially_subscribed", "Partially subscribed", "Dilanggan sebahagian", "部分订阅", "部分訂閱"}},
    {"UNSUBSCRIBED", {"audit_status_unsubscribed", "Unsubscribed", "Dinyahlanggan", "已取消订阅", "已取消訂閱"}},
};

// Like the note and details captions below, this has no colon: auditRowOf appends ": " and the
// value, giving "Log Date/Time: 2024-05-01 10:00:00". A colon added here would show twice.
inline constexpr TextRow kLogDateTime{"audit_log_date_time", "Log Date/Time", "Tarikh/Masa Log", "日志日期/时间", "日誌日期/時間"};
inline constexpr TextRow kAdminNote{"audit_admin_note", "Administrator Note", "Catatan Pentadbir", "管理员备注", "管理員備註"};
inline constexpr TextRow kDetails{"audit_details", "Details", "Butiran", "详情", "詳情"};
// Yes and No follow a service's label in the subscription summary, as in "Trend Status: No", so
// they have to read well as a bare answer.
inline constexpr TextRow kYes{"audit_yes", "Yes", "Ya", "是", "是"};
inline constexpr TextRow kNo{"audit_no", "No", "Tidak", "否", "否"};
// clang-format on

}  // namespace admin::audit_texts

namespace admin::audit_log_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kTitle{"user_audit_log_title", "Audit Log", "Log Audit", "审计日志", "稽核日誌"};
inline constexpr TextRow kRefresh{"user_audit_log_refresh", "Refresh", "Muat semula", "刷新", "重新整理"};
// Words for a page without entries, as opposed to the failure below. readAuditPage draws that
// line: an object whose "data" is missing or no array still gives a page with no rows, while a
// body that is no object gives a failure.
inline constexpr TextRow kEmpty{"user_audit_log_empty", "No audit activity found", "Tiada aktiviti audit ditemui", "未找到审计活动", "找不到稽核活動"};
inline constexpr TextRow kFetchError{"user_audit_log_fetch_error", "Error fetching audit log", "Ralat semasa mendapatkan log audit", "获取审计日志出错", "取得稽核日誌出錯"};
inline constexpr TextRow kPrevious{"user_audit_log_previous", "Previous", "Sebelumnya", "上一页", "上一頁"};
inline constexpr TextRow kNext{"user_audit_log_next", "Next", "Seterusnya", "下一页", "下一頁"};
// Only the noun, with no placeholder, so a page number has to be joined to it by the code that
// shows it.
inline constexpr TextRow kPage{"user_audit_log_page", "Page", "Halaman", "页", "頁"};
// From here on the rows are worded for the trail across accounts, whereas those above carry
// identifiers for a single user's log.
inline constexpr TextRow kTrailTitle{"audit_trail_title", "Audit Trail", "Jejak Audit", "审计追踪", "稽核軌跡"};
// The hint names e-mail, action, invoice and details in all four languages, so a change to what
// can be searched means rewording every text.
inline constexpr TextRow kTrailSearch{"audit_trail_search", "Search email, action, invoice or details...", "Cari e-mel, tindakan, invois atau butiran...", "搜索邮箱、操作、发票或详情...", "搜尋電郵、操作、發票或詳情..."};
inline constexpr TextRow kClearFilters{"audit_trail_clear_filters", "Clear filters", "Kosongkan penapis", "清除筛选", "清除篩選"};
// Because the trail mixes many people's actions, its rows need to say whose they are: auditRowOf
// adds the address line when its email argument is true.
inline constexpr TextRow kTrailSubtitle{"audit_trail_subtitle", "Every member's and administrator's recorded actions", "Tindakan direkodkan setiap ahli dan pentadbir", "所有成员和管理员的操作记录", "所有成員和管理員的操作記錄"};
// clang-format on

}  // namespace admin::audit_log_texts
