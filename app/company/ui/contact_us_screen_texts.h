/*
 * Holds the page's wording as compile-time rows, each a key followed by the English, Malay,
 * Simplified Chinese and Traditional Chinese text, from which the screen picks one with
 * form(language). The columns are told apart by position alone, so two texts swapped in a row
 * would appear in each other's language.
 */
#pragma once
// The words of the Contact Us page in the four languages.

#include "common/texts/text_row.h"

namespace company::contact_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kTitle{"contact_us_title", "Contact Us", "Hubungi Kami", "联系我们", "聯絡我們"};
inline constexpr TextRow kIntro{"contact_us_intro", "Contact our support team whenever you need help, want to report a problem, or have feedback.", "Hubungi pasukan sokongan kami bila-bila masa anda memerlukan bantuan, ingin melaporkan masalah, atau mempunyai maklum balas.", "如需帮助、报告问题或提供反馈，请随时联系我们的支持团队。", "如需協助、回報問題或提供意見，請隨時聯絡我們的支援團隊。"};
// The screen joins the address straight onto this text, so the blank after the English and Malay
// colon is the gap between them; the Chinese full-width colon brings its own.
inline constexpr TextRow kSupportEmail{"contact_us_support_email", "Support email: ", "E-mel sokongan: ", "支持邮箱：", "支援電子郵件："};
inline constexpr TextRow kName{"contact_us_name", "Name", "Nama", "姓名", "姓名"};
inline constexpr TextRow kEmail{"contact_us_email", "Email", "E-mel", "电子邮件", "電子郵件"};
inline constexpr TextRow kInvalidEmail{"contact_us_invalid_email", "Enter a valid email address", "Masukkan alamat e-mel yang sah", "请输入有效的电子邮件地址", "請輸入有效的電子郵件地址"};
inline constexpr TextRow kNoSending{"contact_us_no_sending", "Messages cannot be sent from this page yet. Please write to the support email.", "Mesej belum boleh dihantar dari halaman ini. Sila tulis ke e-mel sokongan.", "暂时无法从此页面发送消息，请发送邮件至支持邮箱。", "暫時無法從此頁面傳送訊息，請寄信至支援電子郵件。"};
// clang-format on

}  // namespace company::contact_texts
