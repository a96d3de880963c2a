/*
 * Supplies the hub's wording as compile-time rows, each with a lookup key and then English, Malay,
 * Simplified Chinese and Traditional Chinese, in that order. The screen picks a row and asks the
 * localizations for its text; settings_hub_rows.cc takes the language's form directly where it
 * joins pieces around a name or an address, or names a language. A row added here also needs an
 * entry in kAllRows, since that list is written by hand and is what the completeness test walks.
 */
#pragma once
// The settings hub's own texts in the four languages: row titles and subtitles, the entries of
// its drop-downs and its short messages. "Error" comes from the catalogue ("genericError").

#include <span>

#include "common/texts/text_row.h"

namespace common::settings_hub::settings_texts {

using texts::TextRow;

// clang-format off
inline constexpr TextRow kTitle{"settings_title", "Settings", "Tetapan", "设置", "設定"};
inline constexpr TextRow kLanguage{"settings_language", "Language", "Bahasa", "语言", "語言"};
inline constexpr TextRow kThemes{"settings_themes", "Themes", "Tema", "主题", "主題"};
inline constexpr TextRow kTextSize{"settings_text_size", "Text size", "Saiz teks", "文字大小", "文字大小"};
inline constexpr TextRow kColourPreferences{"settings_colour_preferences", "Colour preferences", "Pilihan warna", "颜色偏好", "顏色偏好"};
inline constexpr TextRow kFullScreen{"settings_full_screen", "Open My Chart full screen", "Buka Carta Saya dalam skrin penuh", "全屏打开我的图表", "全螢幕開啟我的圖表"};
// The wording speaks of a phone, which fits because the row is listed only for a Narrow window,
// below 600 logical pixels.
inline constexpr TextRow kFullScreenSubtitle{"settings_full_screen_subtitle", "On this phone, tapping My Chart opens it full screen for more room.", "Pada telefon ini, mengetik Carta Saya membukanya dalam skrin penuh untuk ruang lebih luas.", "在此手机上,点按“我的图表”会全屏打开,显示空间更大。", "在此手機上,點按「我的圖表」會全螢幕開啟,顯示空間更大。"};
inline constexpr TextRow kDashboardWidgets{"settings_dashboard_widgets", "Dashboard widgets", "Widget papan pemuka", "仪表板小组件", "儀表板小工具"};
inline constexpr TextRow kUsers{"settings_users", "Users", "Pengguna", "用户", "使用者"};
inline constexpr TextRow kCompanies{"settings_companies", "Companies", "Syarikat", "公司", "公司"};
// A fixed subtitle, unlike those of Contact Us, Share and Check for updates, which buildRow fills
// from the site information or the version.
inline constexpr TextRow kCompaniesSubtitle{"settings_companies_subtitle", "Company information, members and access", "Maklumat syarikat, ahli dan akses", "公司信息、成员和访问权限", "公司資訊、成員與存取權限"};
inline constexpr TextRow kSystems{"settings_systems", "Systems", "Sistem", "系统", "系統"};
inline constexpr TextRow kAnnouncements{"settings_announcements", "Announcements", "Pengumuman", "公告", "公告"};
inline constexpr TextRow kProfiles{"settings_profiles", "Profiles", "Profil", "个人资料", "個人資料"};
inline constexpr TextRow kAuthenticator{"settings_authenticator", "Authenticator App", "Aplikasi Pengesah", "身份验证器应用", "驗證器應用程式"};
inline constexpr TextRow kActiveDevices{"settings_active_devices", "Active Devices", "Peranti Aktif", "活跃设备", "使用中的裝置"};
inline constexpr TextRow kMyCoins{"settings_my_coins", "My Coins", "Syiling Saya", "我的代币", "我的代幣"};
inline constexpr TextRow kTelegram{"settings_telegram", "Telegram Trend Info", "Info Trend Telegram", "Telegram 趋势资讯", "Telegram 趨勢資訊"};
inline constexpr TextRow kTelegramSubtitle{"settings_telegram_subtitle", "Subscribe to trend summaries and status alerts", "Langgan ringkasan trend dan amaran status", "订阅趋势摘要和状态提醒", "訂閱趨勢摘要和狀態提醒"};
inline constexpr TextRow kContactUs{"settings_contact_us", "Contact Us", "Hubungi Kami", "联系我们", "聯絡我們"};
// Not drawn as a label: it names the icon-only copy button, which has no text of its own to read
// out.
inline constexpr TextRow kCopySupportEmail{"settings_copy_support_email", "Copy support email", "Salin e-mel sokongan", "复制支持邮箱", "複製支援電郵"};
inline constexpr TextRow kShare{"settings_share", "Share", "Kongsi", "分享", "分享"};
inline constexpr TextRow kPrivacyPolicy{"settings_privacy_policy", "Privacy Policy", "Dasar Privasi", "隐私政策", "隱私權政策"};
inline constexpr TextRow kTermsOfService{"settings_terms_of_service", "Terms of Service", "Terma Perkhidmatan", "服务条款", "服務條款"};
inline constexpr TextRow kAccountDeletionHelp{"settings_account_deletion_help", "Account Deletion Help", "Bantuan Pemadaman Akaun", "账户删除帮助", "帳戶刪除說明"};
inline constexpr TextRow kCheckForUpdates{"settings_check_for_updates", "Check for updates", "Semak kemas kini", "检查更新", "檢查更新"};
// The version is appended directly, so the English and Malay forms end in a blank; the full-width
// colon of the Chinese forms needs none. Version 1.4.0 with build 57 reads "Installed version:
// 1.4.0 (57)".
inline constexpr TextRow kInstalledVersion{"settings_installed_version", "Installed version: ", "Versi dipasang: ", "已安装版本：", "已安裝版本："};
inline constexpr TextRow kLogout{"settings_logout", "Logout", "Log Keluar", "退出登录", "登出"};

// The share subtitle's two pieces around the company name.
inline constexpr TextRow kShareSubtitleBefore{"settings_share_subtitle_before", "Share the ", "Kongsi aplikasi ", "分享 ", "分享 "};
// Malay puts its word for the app before the name, in the first piece, so only the full stop is
// left here: "Kongsi aplikasi X." beside "Share the X app." The blanks at the inner ends belong to
// the texts, as shareSubtitle adds none.
inline constexpr TextRow kShareSubtitleAfter{"settings_share_subtitle_after", " app.", ".", " 应用。", " 應用程式。"};
// Between the company name and the site address of the shared text.
inline constexpr TextRow kShareSeparator{"settings_share_separator", ": ", ": ", "：", "："};

// The drop-down lists these in the order written in buildRow, not in the order here; the chosen
// value is the mode's name, so the wording can change without touching the choice.
inline constexpr TextRow kThemeSystem{"settings_theme_system", "System Theme", "Tema Sistem", "系统主题", "系統主題"};
inline constexpr TextRow kThemeLight{"settings_theme_light", "Light Theme", "Tema Cerah", "浅色主题", "淺色主題"};
inline constexpr TextRow kThemeDark{"settings_theme_dark", "Dark Theme", "Tema Gelap", "深色主题", "深色主題"};

// The four sizes are written alike in both Chinese scripts, so sharedChinese takes one Chinese
// text for the two. A wording that differs between the scripts needs a full row with five strings
// instead.
inline constexpr TextRow kSizeSmall = texts::sharedChinese("settings_size_small", "Small", "Kecil", "小");
inline constexpr TextRow kSizeMedium = texts::sharedChinese("settings_size_medium", "Medium", "Sederhana", "中");
inline constexpr TextRow kSizeLarge = texts::sharedChinese("settings_size_large", "Large", "Besar", "大");
inline constexpr TextRow kSizeExtraLarge = texts::sharedChinese("settings_size_extra_large", "Extra large", "Sangat besar", "特大");

// Language names by code, in the order "en", "zh", "zh_Hant", "ms".
inline constexpr TextRow kLanguageEnglish{"settings_language_en", "English", "Bahasa Inggeris", "英文", "英文"};
// These are names in the reader's language, not in the language named: a Malay reader sees "Bahasa
// Cina Ringkas" for this one.
inline constexpr TextRow kLanguageSimplified{"settings_language_zh", "Simplified Chinese", "Bahasa Cina Ringkas", "简体中文", "簡體中文"};
inline constexpr TextRow kLanguageTraditional{"settings_language_zh_hant", "Traditional Chinese", "Bahasa Cina Tradisional", "繁体中文", "繁體中文"};
inline constexpr TextRow kLanguageMalay{"settings_language_ms", "Bahasa Malaysia", "Bahasa Malaysia", "马来文", "馬來文"};

// Ends ready for the address, which copySupportEmail appends without a separator.
inline constexpr TextRow kSupportEmailCopied{"settings_support_email_copied", "Support email copied: ", "E-mel sokongan disalin: ", "支持邮箱已复制：", "已複製支援電郵："};
// Shown when the share was not carried out and the site address went to the clipboard instead.
inline constexpr TextRow kWebsiteLinkCopied{"settings_website_link_copied", "Website link copied.", "Pautan laman web disalin.", "网站链接已复制。", "網站連結已複製。"};
inline constexpr TextRow kCannotOpenLink{"settings_cannot_open_link", "Unable to open this link.", "Pautan ini tidak dapat dibuka.", "无法打开此链接。", "無法開啟此連結。"};
inline constexpr TextRow kLatestVersion = texts::sharedChinese("settings_latest_version", "You are using the latest available version.", "Anda sedang menggunakan versi terkini yang tersedia.", "您正在使用最新可用版本。");
// Also the message when the build has no release check; the failure's own text is not shown.
inline constexpr TextRow kUpdateCheckFailed{"settings_update_check_failed", "Unable to check for updates. Please try again.", "Kemas kini tidak dapat disemak. Sila cuba lagi.", "无法检查更新，请重试。", "無法檢查更新，請再試一次。"};
// clang-format on

// Every row above, for the completeness test.
inline constexpr const TextRow* kAllRows[] = {
    &kTitle,
    &kLanguage,
    &kThemes,
    &kTextSize,
    &kColourPreferences,
    &kFullScreen,
    &kFullScreenSubtitle,
    &kDashboardWidgets,
    &kUsers,
    &kCompanies,
    &kCompaniesSubtitle,
    &kSystems,
    &kAnnouncements,
    &kProfiles,
    &kAuthenticator,
    &kActiveDevices,
    &kMyCoins,
    &kTelegram,
    &kTelegramSubtitle,
    &kContactUs,
    &kCopySupportEmail,
    &kShare,
    &kPrivacyPolicy,
    &kTermsOfService,
    &kAccountDeletionHelp,
    &kCheckForUpdates,
    &kInstalledVersion,
    &kLogout,
    &kShareSubtitleBefore,
    &kShareSubtitleAfter,
    &kShareSeparator,
    &kThemeSystem,
    &kThemeLight,
    &kThemeDark,
    &kSizeSmall,
    &kSizeMedium,
    &kSizeLarge,
    &kSizeExtraLarge,
    &kLanguageEnglish,
    &kLanguageSimplified,
    &kLanguageTraditional,
    &kLanguageMalay,
    &kSupportEmailCopied,
    &kWebsiteLinkCopied,
    &kCannotOpenLink,
    &kLatestVersion,
    &kUpdateCheckFailed,
};

}  // namespace common::settings_hub::settings_texts
