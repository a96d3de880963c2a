#pragma once
// The session's own messages and the Active Devices screen's texts, in the four languages.

#include "common/texts/text_row.h"

namespace core::session_texts {

inline constexpr texts::TextRow kLostCompanyNamed{
    "lost_company_named",
    "You no longer have access to {name}. Switched to your Personal workspace.",
    "Anda tidak lagi mempunyai akses kepada {name}. Ditukar ke ruang kerja Peribadi anda.",
    "您已无法访问 {name}，已切换到您的个人工作区。",
    "您已無法存取 {name}，已切換到您的個人工作區。"};
inline constexpr texts::TextRow kLostCompanyUnnamed{
    "lost_company_unnamed",
    "You no longer have access to that company. Switched to your Personal workspace.",
    "Anda tidak lagi mempunyai akses kepada syarikat itu. Ditukar ke ruang kerja Peribadi anda.",
    "您已无法访问该公司，已切换到您的个人工作区。", "您已無法存取該公司，已切換到您的個人工作區。"};

inline constexpr texts::TextRow kActiveDevices{"active_devices", "Active Devices", "Peranti Aktif",
                                               "活跃设备", "使用中的裝置"};
inline constexpr texts::TextRow kSignOutOtherDevices{
    "sign_out_other_devices", "Sign out all other devices", "Log keluar semua peranti lain",
    "退出所有其他设备", "登出所有其他裝置"};
inline constexpr texts::TextRow kUnknownDevice{"unknown_device", "Unknown device",
                                               "Peranti tidak diketahui", "未知设备", "未知裝置"};
inline constexpr texts::TextRow kLastActive{"last_active", "Last active", "Aktif terakhir",
                                            "最近活动", "最近活動"};
inline constexpr texts::TextRow kCurrentDevice{"current_device", "Current device", "Peranti semasa",
                                               "当前设备", "目前裝置"};
inline constexpr texts::TextRow kSignOutDevice{"sign_out_device", "Sign out device",
                                               "Log keluar peranti", "退出此设备", "登出此裝置"};
inline constexpr texts::TextRow kRetry{"active_devices_retry", "Retry", "Cuba lagi", "重试",
                                       "重試"};

}  // namespace core::session_texts
