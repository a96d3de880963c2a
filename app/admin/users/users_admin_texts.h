/*
 * Holds the fixed wording of the Users page and of the device risk view as compile-time constants,
 * with no logic of its own. Each row gives a lookup key, then English, Malay, Simplified Chinese
 * and Traditional Chinese. The order is purely positional, so two swapped strings still compile
 * and simply appear in the wrong language. Two namespaces let names such as kTitle and kDeviceRisk
 * occur twice, while the keys stay different across both. Being inline constexpr, a row has one
 * address in the whole program and lives for the entire run, so code may keep a pointer to it.
 */
#pragma once
// The words of the Users page, its rows, dialogs and the device risk levels, in the four
// languages.

#include "common/texts/text_row.h"

namespace admin::users_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kTitle{"users_admin_title", "Users", "Pengguna", "用户", "使用者"};
// The two Chinese columns are separate translations, not one text in two scripts: this word has
// two characters in Simplified and four in Traditional. Converting one column into the other would
// lose such differences.
inline constexpr TextRow kRefresh{"users_admin_refresh", "Refresh", "Muat semula", "刷新", "重新整理"};
inline constexpr TextRow kSearch{"users_admin_search", "Search criteria...", "Kriteria carian...", "搜索条件...", "搜尋條件..."};
inline constexpr TextRow kClearFilters{"users_admin_clear_filters", "Clear filters", "Kosongkan penapis", "清除筛选", "清除篩選"};
// An empty list is a successful answer, so it needs words of its own beside kFetchError.
// readPlatformUsers fails only for a body that is not a list.
inline constexpr TextRow kNoUsers{"users_admin_no_users", "No users found", "Tiada pengguna ditemui", "未找到用户", "找不到使用者"};
// This row and the next are worded to fit the `what` of UsersAdminState::Hooks::failed. The reason
// travels separately as a platform::Failure, so neither text has a slot for it.
inline constexpr TextRow kFetchError{"users_admin_fetch_error", "Error fetching users", "Ralat semasa mendapatkan pengguna", "获取用户出错", "取得使用者出錯"};
inline constexpr TextRow kUpdateError{"users_admin_update_error", "Error updating user", "Ralat semasa mengemas kini pengguna", "更新用户出错", "更新使用者出錯"};

// These three headings correspond to the three values of UserFilter and the three fields of
// UserFilters.
inline constexpr TextRow kRole{"users_admin_role", "Role", "Peranan", "角色", "角色"};
inline constexpr TextRow kParticipation{"users_admin_participation", "Participation", "Penyertaan", "参与", "參與"};
inline constexpr TextRow kAccountStatus{"users_admin_account_status", "Account status", "Status akaun", "账户状态", "帳戶狀態"};
// One word can serve all three filters, because each uses "all" as its unset value.
// adminUsersQuery leaves such a filter out of the request.
inline constexpr TextRow kAll{"users_admin_all", "All", "Semua", "全部", "全部"};
// The next three rows word the role values "admin", "subadmin" and "user". The values themselves
// go to the server and stay untranslated.
inline constexpr TextRow kAdministrator{"users_admin_administrator", "Administrator", "Pentadbir", "管理员", "管理員"};
inline constexpr TextRow kSubAdmin{"users_admin_subadmin", "SubAdmin", "SubAdmin", "子管理员", "子管理員"};
// Only the English differs from kTitle, since Malay and Chinese use the same word for one user and
// for many. The rows must stay separate for the sake of English.
inline constexpr TextRow kUser{"users_admin_user", "User", "Pengguna", "用户", "使用者"};
// What the code calls `vip`, in the participation filter and in UserAction::Vip, is written
// PREMIUM for the reader. Search for both words when changing either side.
inline constexpr TextRow kPremium{"users_admin_premium", "PREMIUM", "PREMIUM", "PREMIUM", "PREMIUM"};
inline constexpr TextRow kFree{"users_admin_free", "Free", "Percuma", "免费", "免費"};
inline constexpr TextRow kStandard{"users_admin_standard", "Standard", "Standard", "普通", "一般"};
// Names a state, while kActivate below names a command. Both Chinese columns use the same word for
// the two, but English and Malay do not, so one row cannot replace the other.
inline constexpr TextRow kActive{"users_admin_active", "Active", "Aktif", "启用", "啟用"};
inline constexpr TextRow kInactive{"users_admin_inactive", "In-Active", "Tidak Aktif", "未启用", "未啟用"};
inline constexpr TextRow kPending{"users_admin_pending", "Waiting for Approval", "Menunggu Kelulusan", "等待批准", "等待批准"};

inline constexpr TextRow kTelegram{"users_admin_telegram", "Telegram", "Telegram", "Telegram", "Telegram"};
inline constexpr TextRow kPremiumBadge{"users_admin_premium_badge", "PREMIUM", "PREMIUM", "PREMIUM", "PREMIUM"};
// The badge stays "Free" in all four languages, whereas the filter choice kFree is translated.
// Merging the two rows would change what Malay and Chinese readers see.
inline constexpr TextRow kFreeBadge{"users_admin_free_badge", "Free", "Free", "Free", "Free"};
inline constexpr TextRow kTotpEnabled{"users_admin_totp_enabled", "Authenticator enabled", "Pengesah diaktifkan", "已启用验证器", "已啟用驗證器"};
inline constexpr TextRow kExpiresOn{"users_admin_expires_on", "Expires on", "Tamat pada", "到期时间", "到期時間"};
// PlatformUser::expiredOn is optional, so the date that belongs with kExpiresOn can be absent.
// These words suit that case.
inline constexpr TextRow kNotSet{"users_admin_not_set", "Not set", "Tidak ditetapkan", "未设置", "未設定"};

// Same words as device_risk_texts::kTitle under a different key. A new wording has to be entered
// in both rows to keep them alike.
inline constexpr TextRow kDeviceRisk{"users_admin_device_risk", "Device Risk Signals", "Isyarat Risiko Peranti", "设备风险信号", "裝置風險訊號"};
inline constexpr TextRow kAuditLog{"users_admin_audit_log", "Audit Log", "Log Audit", "审计日志", "稽核日誌"};
inline constexpr TextRow kResetTotp{"users_admin_reset_totp", "Reset Authenticator", "Tetapkan Semula Pengesah", "重置验证器", "重設驗證器"};
// Grant and remove come as pairs because userActionRequest flips the state found in the
// PlatformUser it is given. The label must be picked from that same record: for a user whose
// `subadmin` is true the request removes the access, so kRemoveSubAdmin is the matching row.
inline constexpr TextRow kGrantPremium{"users_admin_grant_premium", "Grant PREMIUM", "Beri PREMIUM", "授予 PREMIUM", "授予 PREMIUM"};
inline constexpr TextRow kRemovePremium{"users_admin_remove_premium", "Remove PREMIUM", "Buang PREMIUM", "移除 PREMIUM", "移除 PREMIUM"};
inline constexpr TextRow kGrantSubAdmin{"users_admin_grant_subadmin", "Grant SubAdmin", "Beri SubAdmin", "授予子管理员", "授予子管理員"};
inline constexpr TextRow kRemoveSubAdmin{"users_admin_remove_subadmin", "Remove SubAdmin", "Buang SubAdmin", "移除子管理员", "移除子管理員"};
inline constexpr TextRow kActivateUser{"users_admin_activate_user", "Activate User", "Aktifkan Pengguna", "启用用户", "啟用使用者"};
inline constexpr TextRow kDeactivateUser{"users_admin_deactivate_user", "Deactivate User", "Nyahaktifkan Pengguna", "停用用户", "停用使用者"};
// The bare verb, shorter than kActivateUser, for a place where the account is already named, as it
// is in kActivateText.
inline constexpr TextRow kActivate{"users_admin_activate", "Activate", "Aktifkan", "启用", "啟用"};
inline constexpr TextRow kDeactivate{"users_admin_deactivate", "Deactivate", "Nyahaktifkan", "停用", "停用"};
inline constexpr TextRow kCancel{"users_admin_cancel", "Cancel", "Batal", "取消", "取消"};
inline constexpr TextRow kClose{"users_admin_close", "Close", "Tutup", "关闭", "關閉"};

// {email} is a placeholder spelled identically in every language, but its position moves: English
// has it near the end of the question, Chinese in the middle. It must therefore be replaced by
// name, not by position, and a translation that drops it would ask about nobody in particular.
inline constexpr TextRow kGrantSubAdminText{"users_admin_grant_subadmin_text", "Grant SubAdmin access to {email}? This allows access to Announcements and Trading.", "Beri akses SubAdmin kepada {email}? Ini membenarkan akses kepada Pengumuman dan Dagangan.", "授予 {email} 子管理员权限？这将允许访问公告和交易。", "授予 {email} 子管理員權限？這將允許存取公告和交易。"};
inline constexpr TextRow kRemoveSubAdminText{"users_admin_remove_subadmin_text", "Remove SubAdmin access from {email}?", "Buang akses SubAdmin daripada {email}?", "移除 {email} 的子管理员权限？", "移除 {email} 的子管理員權限？"};
// The limit of 20 coins here, and of 5 in the next row, is plain text repeated in each language.
// Nothing computes it, so a changed limit means editing all four strings of the row.
inline constexpr TextRow kGrantPremiumText{"users_admin_grant_premium_text", "Grant PREMIUM access to {email}? This allows up to 20 coins.", "Beri akses PREMIUM kepada {email}? Ini membenarkan sehingga 20 syiling.", "授予 {email} PREMIUM 权限？这将允许最多 20 个币种。", "授予 {email} PREMIUM 權限？這將允許最多 20 個幣種。"};
inline constexpr TextRow kRemovePremiumText{"users_admin_remove_premium_text", "Remove PREMIUM access from {email}? This limits the user to 5 coins.", "Buang akses PREMIUM daripada {email}? Ini mengehadkan pengguna kepada 5 syiling.", "移除 {email} 的 PREMIUM 权限？该用户将仅限 5 个币种。", "移除 {email} 的 PREMIUM 權限？該使用者將僅限 5 個幣種。"};
// The reset has one question and no opposite, unlike the other three actions, which have a pair
// each.
inline constexpr TextRow kResetTotpText{"users_admin_reset_totp_text", "Reset authenticator access for {email}? The user must configure a new authenticator at their next sign-in.", "Tetapkan semula akses pengesah untuk {email}? Pengguna mesti mengkonfigurasi pengesah baharu semasa log masuk seterusnya.", "重置 {email} 的验证器？用户下次登录时必须配置新的验证器。", "重設 {email} 的驗證器？使用者下次登入時必須設定新的驗證器。"};
inline constexpr TextRow kActivateText{"users_admin_activate_text", "Activate {email}? The user will receive a welcome email and can log in after 2FA.", "Aktifkan {email}? Pengguna akan menerima e-mel alu-aluan dan boleh log masuk selepas 2FA.", "启用 {email}？该用户将收到欢迎邮件，并可在双重验证后登录。", "啟用 {email}？該使用者將收到歡迎郵件，並可在雙重驗證後登入。"};
inline constexpr TextRow kDeactivateText{"users_admin_deactivate_text", "Deactivate {email}? The user will be unable to access the system.", "Nyahaktifkan {email}? Pengguna tidak akan dapat mengakses sistem.", "停用 {email}？该用户将无法访问系统。", "停用 {email}？該使用者將無法存取系統。"};

// The three success messages carry no {email}, which suits Hooks::told: it receives only the row
// and has no argument for a value to fill in.
inline constexpr TextRow kTotpReset{"users_admin_totp_reset", "Authenticator reset successfully", "Pengesah berjaya ditetapkan semula", "验证器已重置", "驗證器已重設"};
inline constexpr TextRow kActivated{"users_admin_activated", "User activated successfully", "Pengguna berjaya diaktifkan", "用户已启用", "使用者已啟用"};
inline constexpr TextRow kDeactivated{"users_admin_deactivated", "User deactivated successfully", "Pengguna berjaya dinyahaktifkan", "用户已停用", "使用者已停用"};

// The five level rows use the device_risk_ key prefix although they sit among the Users page's
// words. PlatformUser::riskLevel is upper-cased when read, so a comparison that picks one of these
// rows has to use "LOW" and not "low".
inline constexpr TextRow kRiskLow{"device_risk_low", "Low Risk", "Risiko Rendah", "低风险", "低風險"};
inline constexpr TextRow kRiskMedium{"device_risk_medium", "Medium Risk", "Risiko Sederhana", "中等风险", "中等風險"};
inline constexpr TextRow kRiskHigh{"device_risk_high", "High Risk", "Risiko Tinggi", "高风险", "高風險"};
inline constexpr TextRow kRiskCritical{"device_risk_critical", "Critical Risk", "Risiko Kritikal", "严重风险", "嚴重風險"};
// Corresponds to "NONE", the level a PlatformUser starts with.
inline constexpr TextRow kRiskNone{"device_risk_none", "No Risk Detected", "Tiada Risiko Dikesan", "未检测到风险", "未偵測到風險"};
// clang-format on

}  // namespace admin::users_texts

namespace admin::device_risk_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kTitle{"device_risk_title", "Device Risk Signals", "Isyarat Risiko Peranti", "设备风险信号", "裝置風險訊號"};
inline constexpr TextRow kFetchError{"device_risk_fetch_error", "Error fetching device risk", "Ralat semasa mendapatkan risiko peranti", "获取设备风险出错", "取得裝置風險出錯"};
// Shares its name with users_texts::kDeviceRisk but not its text. Code that opens both namespaces
// with using-directives must still qualify this name, or it is ambiguous.
inline constexpr TextRow kDeviceRisk{"device_risk_summary", "Device Risk", "Risiko Peranti", "设备风险", "裝置風險"};
inline constexpr TextRow kRiskScore{"device_risk_score", "Risk Score", "Skor Risiko", "风险评分", "風險評分"};
inline constexpr TextRow kAdvisory{"device_risk_advisory", "Device signals are advisory. Verify other evidence before taking action.", "Isyarat peranti adalah nasihat. Sahkan bukti lain sebelum mengambil tindakan.", "设备信号仅供参考。采取行动前请核实其他证据。", "裝置訊號僅供參考。採取行動前請核實其他證據。"};
// Describes an account without recorded devices, which is a valid result and not a failed load.
// kFetchError covers the latter.
inline constexpr TextRow kNoActivity{"device_risk_no_activity", "No device activity has been recorded for this account.", "Tiada aktiviti peranti direkodkan untuk akaun ini.", "此账户尚无设备活动记录。", "此帳戶尚無裝置活動記錄。"};
inline constexpr TextRow kInstallation{"device_risk_installation", "Installation Reference", "Rujukan Pemasangan", "安装参考", "安裝參考"};
// The 30 days are part of the label, as they are in the next namespace rows about second and
// multiple accounts. Change the period in all of them together.
inline constexpr TextRow kLinked{"device_risk_linked", "Linked Accounts (30 days)", "Akaun Berkaitan (30 hari)", "关联账户（30 天）", "關聯帳戶（30 天）"};
inline constexpr TextRow kPlatform{"device_risk_platform", "Platform", "Platform", "平台", "平台"};
inline constexpr TextRow kDeviceType{"device_risk_device_type", "Device Type", "Jenis Peranti", "设备类型", "裝置類型"};
inline constexpr TextRow kOs{"device_risk_os", "Operating System", "Sistem Pengendalian", "操作系统", "作業系統"};
inline constexpr TextRow kModel{"device_risk_model", "Device Model", "Model Peranti", "设备型号", "裝置型號"};
inline constexpr TextRow kAppVersion{"device_risk_app_version", "App Version", "Versi Aplikasi", "应用版本", "應用程式版本"};
inline constexpr TextRow kBrowser{"device_risk_browser", "Browser", "Pelayar", "浏览器", "瀏覽器"};
inline constexpr TextRow kFirstSeen{"device_risk_first_seen", "First Seen", "Pertama Dilihat", "首次出现", "首次出現"};
inline constexpr TextRow kLastSeen{"device_risk_last_seen", "Last Seen", "Terakhir Dilihat", "最近出现", "最近出現"};
inline constexpr TextRow kSecurityEvents{"device_risk_security_events", "Security Events", "Peristiwa Keselamatan", "安全事件", "安全事件"};
inline constexpr TextRow kIpAddress{"device_risk_ip_address", "IP Address", "Alamat IP", "IP 地址", "IP 位址"};

// The five flag rows state their thresholds in words only; no number here takes part in a
// decision. Whatever raises a flag has to agree with its sentence.
inline constexpr TextRow kFlagSecondAccount{"device_risk_flag_second_account", "A second account was registered from this installation within 30 days.", "Akaun kedua didaftarkan daripada pemasangan ini dalam tempoh 30 hari.", "此安装在 30 天内注册了第二个账户。", "此安裝在 30 天內註冊了第二個帳戶。"};
inline constexpr TextRow kFlagMultipleAccounts{"device_risk_flag_multiple_accounts", "Three or more accounts were registered from this installation within 30 days.", "Tiga atau lebih akaun didaftarkan daripada pemasangan ini dalam tempoh 30 hari.", "此安装在 30 天内注册了三个或更多账户。", "此安裝在 30 天內註冊了三個或更多帳戶。"};
inline constexpr TextRow kFlagInstallationBurst{"device_risk_flag_installation_burst", "Five or more accounts were registered from this installation within 24 hours.", "Lima atau lebih akaun didaftarkan daripada pemasangan ini dalam tempoh 24 jam.", "此安装在 24 小时内注册了五个或更多账户。", "此安裝在 24 小時內註冊了五個或更多帳戶。"};
inline constexpr TextRow kFlagSameIp{"device_risk_flag_same_ip", "Five or more accounts were registered from this IP within 24 hours.", "Lima atau lebih akaun didaftarkan daripada IP ini dalam tempoh 24 jam.", "此 IP 在 24 小时内注册了五个或更多账户。", "此 IP 在 24 小時內註冊了五個或更多帳戶。"};
// Overlaps with kFlagSameIp: twelve registrations from one IP within a day fit both "five or more"
// and "ten or more".
inline constexpr TextRow kFlagIpBurst{"device_risk_flag_ip_burst", "Ten or more accounts were registered from this IP within 24 hours.", "Sepuluh atau lebih akaun didaftarkan daripada IP ini dalam tempoh 24 jam.", "此 IP 在 24 小时内注册了十个或更多账户。", "此 IP 在 24 小時內註冊了十個或更多帳戶。"};
// Only registration and login have event wording here, so another kind of event would need its own
// row.
inline constexpr TextRow kEventRegistered{"device_risk_event_registered", "Account registered", "Akaun didaftarkan", "账户已注册", "帳戶已註冊"};
inline constexpr TextRow kEventLogin{"device_risk_event_login", "Login succeeded", "Log masuk berjaya", "登录成功", "登入成功"};
// clang-format on

}  // namespace admin::device_risk_texts
