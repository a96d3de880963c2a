#pragma once
// Administration and support texts: users, application releases, API servers,
// announcements and contact requests to a company's support.

#include "common/texts/text_row.h"

namespace texts {

// clang-format off
inline constexpr TextRow kAdminTexts[] = {
  // Platform administration.
  {"userStatusFilterInvalid", "Invalid user status filter", "Penapis status pengguna tidak sah", "用户状态筛选条件无效", "使用者狀態篩選條件無效"},
  {"userParticipationFilterInvalid", "Invalid user participation filter", "Penapis penyertaan pengguna tidak sah", "用户参与筛选条件无效", "使用者參與篩選條件無效"},
  {"userRoleFilterInvalid", "Invalid user role filter", "Penapis peranan pengguna tidak sah", "用户角色筛选条件无效", "使用者角色篩選條件無效"},
  {"administratorSelfDeactivation", "Administrators cannot deactivate their own account.", "Pentadbir tidak boleh menyahaktifkan akaun sendiri.", "管理员不能停用自己的账户。", "管理員不能停用自己的帳戶。"},
  {"releaseNotFound", "Application release not found.", "Keluaran aplikasi tidak ditemui.", "找不到应用版本。", "找不到應用程式版本。"},
  {"releaseDuplicate", "A release already exists for this platform, channel and build number.", "Keluaran untuk platform, saluran dan nombor binaan ini sudah wujud.", "此平台、渠道和构建编号的版本已存在。", "此平台、管道和建置編號的版本已存在。"},
  {"releaseInvalid", "The application release configuration is invalid.", "Konfigurasi keluaran aplikasi tidak sah.", "应用版本配置无效。", "應用程式版本設定無效。"},
  {"apiServerNotFound", "The API server was not found.", "Pelayan API tidak ditemukan.", "找不到 API 服务器。", "找不到 API 伺服器。"},
  {"apiServerDuplicate", "The region code or API base URL already exists.", "Kod rantau atau URL asas API sudah wujud.", "区域代码或 API 基础网址已存在。", "區域代碼或 API 基礎網址已存在。"},
  {"apiServerInvalid", "The API server settings are invalid.", "Tetapan pelayan API tidak sah.", "API 服务器设置无效。", "API 伺服器設定無效。"},
  {"announcementMessageRequired", "Announcement message is required", "Mesej pengumuman diperlukan", "请输入公告消息", "請輸入公告訊息"},
  sharedChinese("announcementNotFound", "Announcement not found", "Pengumuman tidak ditemui", "找不到公告"),
  // Contact requests.
  {"contactSupportNotConfigured", "Contact support is not configured", "Sokongan hubungan belum dikonfigurasi", "未配置联系支持服务", "未設定聯絡支援服務"},
  {"companyContactEmailMissing", "The company has not set a contact email yet. Please contact your company directly.", "Syarikat belum menetapkan e-mel hubungan. Sila hubungi syarikat anda secara terus.", "公司尚未设置联系邮箱。请直接联系您的公司。", "公司尚未設定聯絡信箱。請直接聯絡您的公司。"},
  {"contactCategoryInvalid", "Invalid contact request category", "Kategori permintaan hubungan tidak sah", "联系请求类别无效", "聯絡請求類別無效"},
  {"contactSeverityInvalid", "Invalid contact request severity", "Tahap keterukan permintaan hubungan tidak sah", "联系请求严重程度无效", "聯絡請求嚴重程度無效"},
  {"fieldLengthInvalid", "{fieldLabel} must be between {minimum} and {maximum} characters.", "{fieldLabel} mesti mengandungi antara {minimum} hingga {maximum} aksara.", "{fieldLabel} 必须介于 {minimum} 到 {maximum} 个字符之间。", "{fieldLabel} 必須介於 {minimum} 到 {maximum} 個字元之間。"},
  {"attachmentTypeUnsupported", "Unsupported attachment type", "Jenis lampiran tidak disokong", "不支持的附件类型", "不支援的附件類型"},
  {"attachmentTooLarge", "Attachment must be 5 MB or smaller", "Lampiran mesti 5 MB atau lebih kecil", "附件必须为 5 MB 或更小", "附件必須為 5 MB 或更小"},
  {"contactRequestSubmitted", "Your request has been submitted to support.", "Permintaan anda telah dihantar kepada sokongan.", "您的请求已提交给支持团队。", "您的請求已提交給支援團隊。"},
};
// clang-format on

}  // namespace texts
