/*
 * Holds constant wording that the form code reads by row. Each TextRow starts with an identifier,
 * followed by the English, Malay, Simplified Chinese and Traditional Chinese wording in that
 * order, and form(language) picks one of them. The arrays carry no field keys of their own, so a
 * label belongs to a value only through its index. Reordering one array therefore means reordering
 * its partners and the key arrays of the company namespace as well.
 */
#pragma once
// The words of "Support & legal" and of the public Telegram link in the four languages.

#include <array>

#include "common/texts/text_row.h"

namespace company::support_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kTitle{"company_support_title", "Support & legal", "Sokongan & undang-undang", "支持与法律", "支援與法律"};
// The text promises that an empty link is hidden and that requests go to the email entered here,
// so a change to either behaviour has to be made in all four wordings.
inline constexpr TextRow kIntro{"company_support_intro", "Your company's site and app show these. A link left empty is not shown. Contact Us requests are sent to the email below through your company email.", "Laman dan aplikasi syarikat anda menunjukkan ini. Pautan yang dibiarkan kosong tidak ditunjukkan. Permintaan Hubungi Kami dihantar ke e-mel di bawah melalui e-mel syarikat anda.", "贵公司的网站和应用会显示这些内容。留空的链接不会显示。联系我们的请求会通过贵公司邮箱发送到下面的邮箱。", "貴公司的網站和應用程式會顯示這些內容。留空的連結不會顯示。聯絡我們的請求會透過貴公司郵箱發送到下面的郵箱。"};
// Same order as kSupportKeys: index 0 labels support_email, 1 privacy_url, 2 terms_url and 3
// account_deletion_url. A swapped pair would compile and put a link under the wrong name.
inline constexpr std::array<TextRow, 4> kLabels{{
    {"company_support_email_label", "Contact Us email", "E-mel Hubungi Kami", "联系我们邮箱", "聯絡我們郵箱"},
    {"company_privacy_url_label", "Privacy Policy link", "Pautan Dasar Privasi", "隐私政策链接", "隱私政策連結"},
    {"company_terms_url_label", "Terms link", "Pautan Terma", "条款链接", "條款連結"},
    {"company_account_deletion_url_label", "Account Deletion help link", "Pautan bantuan Pemadaman Akaun", "删除账户帮助链接", "刪除帳戶說明連結"},
}};
// Parallel to kLabels by index, but plain strings rather than rows, so the examples read the same
// in every language.
inline constexpr std::array<std::string_view, 4> kHints{"support@example.com", "https://www.example.com/privacy", "https://www.example.com/terms", "https://www.example.com/delete-account"};
inline constexpr TextRow kSave{"company_support_save", "Save", "Simpan", "保存", "儲存"};
inline constexpr TextRow kSaved{"company_support_saved", "Support and legal details saved.", "Butiran sokongan dan undang-undang disimpan.", "支持与法律信息已保存。", "支援與法律資訊已儲存。"};
inline constexpr TextRow kTelegramHeading{"company_telegram_heading", "Public Telegram link (optional)", "Pautan Telegram awam (pilihan)", "公开 Telegram 链接（可选）", "公開 Telegram 連結（可選）"};
inline constexpr TextRow kTelegramIntro{"company_telegram_intro", "Shown to your members on their Telegram page and as the Telegram button on your sign-in pages. Our bot doesn't post here. Leave the link empty to hide it.", "Ditunjukkan kepada ahli anda di halaman Telegram mereka dan sebagai butang Telegram di halaman log masuk anda. Bot kami tidak menyiarkan di sini. Biarkan pautan kosong untuk menyembunyikannya.", "在会员的 Telegram 页面上显示，并作为登录页上的 Telegram 按钮。我们的机器人不会在此发帖。将链接留空即可隐藏。", "在會員的 Telegram 頁面上顯示，並作為登入頁上的 Telegram 按鈕。我們的機器人不會在此發文。將連結留空即可隱藏。"};
// Same order as kTelegramKeys: link, title, description. Only the link decides whether anything is
// shown, as kTelegramIntro tells the user.
inline constexpr std::array<TextRow, 3> kTelegramLabels{{
    {"company_telegram_url_label", "Telegram channel or group link", "Pautan saluran atau kumpulan Telegram", "Telegram 频道或群组链接", "Telegram 頻道或群組連結"},
    {"company_telegram_title_label", "Name, e.g. Company Signals", "Nama, cth. Isyarat Syarikat", "名称，例如 Company Signals", "名稱，例如 Company Signals"},
    {"company_telegram_description_label", "What members get there", "Apa yang ahli dapat di sana", "会员在那里获得什么", "會員在那裡獲得什麼"},
}};
inline constexpr TextRow kTelegramSaved{"company_telegram_saved", "Telegram link saved.", "Pautan Telegram disimpan.", "Telegram 链接已保存。", "Telegram 連結已儲存。"};
inline constexpr TextRow kTelegramGroups{"company_telegram_groups_title", "Telegram groups", "Kumpulan Telegram", "Telegram 群组", "Telegram 群組"};
// clang-format on

}  // namespace company::support_texts
