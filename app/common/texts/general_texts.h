#pragma once
// General texts: access, signed-in state, network, records, validation and plain statuses.

#include "common/texts/text_row.h"

namespace texts {

// clang-format off
inline constexpr TextRow kGeneralTexts[] = {
  {"sessionExpired", "Your session has expired. Please log in again.", "Sesi anda telah tamat tempoh. Sila log masuk semula.", "您的会话已过期。请重新登录。", "您的工作階段已過期。請重新登入。"},
  {"unauthorizedOrTokenExpired", "Unauthorized access or token expired", "Akses tidak dibenarkan atau token telah tamat tempoh", "未授权访问或令牌已过期", "未授權存取或權杖已過期"},
  {"tokenMissing", "Token missing", "Token tiada", "缺少令牌", "缺少權杖"},
  {"tokenInvalid", "Invalid token", "Token tidak sah", "令牌无效", "權杖無效"},
  {"administratorAccessRequired", "Administrator access required", "Akses pentadbir diperlukan", "需要管理员权限", "需要管理員權限"},
  {"tenantAccessDenied", "Tenant access denied", "Akses ruang kerja ditolak", "租户访问被拒绝", "租戶存取遭拒"},
  {"tenantWriteAccessRequired", "Your tenant role does not allow changes.", "Peranan ruang kerja anda tidak membenarkan perubahan.", "您的租户角色不允许进行更改。", "您的租戶角色不允許進行變更。"},
  {"tenantManageAccessRequired", "Tenant owner or administrator access is required.", "Akses pemilik atau pentadbir ruang kerja diperlukan.", "需要租户所有者或管理员权限。", "需要租戶擁有者或管理員權限。"},
  {"premiumParticipationRequired", "Premium participation required", "Penyertaan PREMIUM diperlukan", "需要 PREMIUM 参与资格", "需要 PREMIUM 參與資格"},
  {"premiumParticipationOnly", "Premium participation only", "Penyertaan PREMIUM sahaja", "仅限 PREMIUM 参与", "僅限 PREMIUM 參與"},
  {"noInternetConnection", "No internet connection. Please check your network and try again.", "Tiada sambungan internet. Sila semak rangkaian anda dan cuba lagi.", "没有网络连接。请检查您的网络后重试。", "沒有網路連線。請檢查您的網路後再試一次。"},
  {"requestTimedOut", "The request timed out. Please try again.", "Permintaan telah tamat masa. Sila cuba lagi.", "请求超时。请重试。", "請求逾時。請再試一次。"},
  {"recordNotFound", "Record not found", "Rekod tidak ditemui", "记录不存在", "記錄不存在"},
  {"recordFetchNotSupported", "Record fetch not supported", "Pengambilan rekod tidak disokong", "不支持获取此记录", "不支援取得此記錄"},
  {"validationFailed", "Validation failed", "Pengesahan gagal", "验证失败", "驗證失敗"},
  {"dateFormatInvalid", "Invalid date format. Expected YYYY-MM-DD", "Format tarikh tidak sah. Gunakan YYYY-MM-DD", "日期格式无效。应为 YYYY-MM-DD", "日期格式無效。應為 YYYY-MM-DD"},
  {"timezoneInvalid", "Invalid timezone", "Zon waktu tidak sah", "时区无效", "時區無效"},
  {"reportGenerationFailed", "Error generating report", "Ralat menjana laporan", "生成报告失败", "產生報告失敗"},
  {"companyEmailAddressInvalid", "Enter a valid email address.", "Masukkan alamat e-mel yang sah.", "请输入有效的电子邮件地址。", "請輸入有效的電子郵件地址。"},
  {"loggedOut", "Logged out successfully", "Berjaya log keluar", "已成功退出登录", "已成功登出"},
  {"appCloseRecorded", "App close recorded", "Penutupan aplikasi direkodkan", "已记录应用关闭", "已記錄應用程式關閉"},
  {"apiWelcome", "Welcome to Vantyr API", "Selamat datang ke API Vantyr", "欢迎使用 Vantyr API", "歡迎使用 Vantyr API"},
};
// clang-format on

}  // namespace texts
