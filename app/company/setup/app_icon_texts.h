/*
 * Holds the app icon screen's wording as compile-time rows, each a text key followed by the
 * English, Malay, Simplified Chinese and Traditional Chinese forms. AppIconState picks a form by
 * its language for the messages on size, saving and removal. The order of the forms is positional,
 * so a new row must keep it.
 */
#pragma once
// The words of the app icon screen in the four languages.

#include "common/texts/text_row.h"

namespace company::icon_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kTitle{"company_app_icon_title", "App icon", "Ikon aplikasi", "应用图标", "應用程式圖示"};
// The 1 MB named here and in kTooLarge is kAppIconLimit, 1,048,576 bytes. A change to that
// constant needs both rows changed in all four languages.
inline constexpr TextRow kIntro{"company_app_icon_intro", "Your company's own app (Android, web) shows this icon. Upload a square PNG, 1024 to 2048 pixels, at most 1 MB.", "Aplikasi syarikat anda sendiri (Android, web) menunjukkan ikon ini. Muat naik PNG segi empat sama, 1024 hingga 2048 piksel, paling banyak 1 MB.", "贵公司自有应用（Android、网页）会显示此图标。请上传正方形 PNG，1024 至 2048 像素，最大 1 MB。", "貴公司自有應用程式（Android、網頁）會顯示此圖示。請上傳正方形 PNG，1024 至 2048 像素，最大 1 MB。"};
inline constexpr TextRow kNoIcon{"company_app_icon_none", "No app icon yet", "Belum ada ikon aplikasi", "尚无应用图标", "尚無應用程式圖示"};
inline constexpr TextRow kUpload{"company_app_icon_upload", "Upload icon", "Muat naik ikon", "上传图标", "上傳圖示"};
inline constexpr TextRow kReplace{"company_app_icon_replace", "Replace icon", "Ganti ikon", "替换图标", "替換圖示"};
inline constexpr TextRow kRemove{"company_app_icon_remove", "Remove icon", "Buang ikon", "移除图标", "移除圖示"};
inline constexpr TextRow kSite{"company_app_icon_site", "Company site", "Laman syarikat", "公司网站", "公司網站"};
// Ties two values together for the reader: the app ID comes from the company site, so the missing
// site also explains a missing ID.
inline constexpr TextRow kSiteNotSet{"company_app_icon_site_not_set", "Not set yet. The platform team sets your company site, which gives the app ID.", "Belum ditetapkan. Pasukan platform menetapkan laman syarikat anda, yang memberikan ID aplikasi.", "尚未设置。平台团队会设置贵公司网站，并由此生成应用 ID。", "尚未設定。平台團隊會設定貴公司網站，並由此產生應用程式 ID。"};
inline constexpr TextRow kAppId{"company_app_icon_app_id", "App ID", "ID aplikasi", "应用 ID", "應用程式 ID"};
inline constexpr TextRow kTooLarge{"company_app_icon_too_large", "The app icon must be 1 MB or smaller.", "Ikon aplikasi mestilah 1 MB atau lebih kecil.", "应用图标不能超过 1 MB。", "應用程式圖示不能超過 1 MB。"};
// Shown by AppIconState::upload after the server accepted the file; it tells the user that the
// icon takes effect with the next build, not at once.
inline constexpr TextRow kSaved{"company_app_icon_saved", "App icon saved. It is used in your next app build.", "Ikon aplikasi disimpan. Ia digunakan dalam binaan aplikasi anda yang seterusnya.", "应用图标已保存，将用于下一次应用构建。", "應用程式圖示已儲存，將用於下一次應用程式建置。"};
inline constexpr TextRow kRemoved{"company_app_icon_removed", "App icon removed.", "Ikon aplikasi dibuang.", "应用图标已移除。", "應用程式圖示已移除。"};
// clang-format on

}  // namespace company::icon_texts
