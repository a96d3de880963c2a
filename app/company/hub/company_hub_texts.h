/*
 * Keeps the hub's headings, card line and set-up wording as constants, each a key followed by
 * English, Malay, Simplified Chinese and Traditional Chinese. All five values are text, so a
 * swapped pair would compile and show the wrong language.
 */
#pragma once
// The words of the company hub in the four languages.

#include "common/texts/text_row.h"

namespace company::hub_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kMembers{"companies_section_members", "Members", "Ahli", "成员", "成員"};
inline constexpr TextRow kPayments{"companies_section_payments", "Payments", "Pembayaran", "付款", "付款"};
// Takes the place of kPayments as the section's heading when the company takes donations.
inline constexpr TextRow kContributions{"companies_section_contributions", "Contributions", "Sumbangan", "捐助", "捐助"};
inline constexpr TextRow kCompanySettings{"companies_section_settings", "Company settings", "Tetapan syarikat", "公司设置", "公司設定"};
inline constexpr TextRow kMyMembership{"companies_section_membership", "My membership", "Keahlian saya", "我的会员资格", "我的會員資格"};
inline constexpr TextRow kCardLine{"companies_card_line", "Company information, members and access", "Maklumat syarikat, ahli dan akses", "公司信息、成员和访问权限", "公司資訊、成員和存取權限"};
inline constexpr TextRow kSetupComplete{"companies_setup_complete", "Setup complete", "Persediaan selesai", "设置已完成", "設定已完成"};
// This prefix, kSetupOf and kSetupDone form one sentence around two numbers, so their spaces and
// colons are part of the text. In Simplified Chinese, 3 of 8 reads "设置：3 / 8 已完成".
inline constexpr TextRow kSetupPrefix{"companies_setup_prefix", "Setup: ", "Persediaan: ", "设置：", "設定："};
inline constexpr TextRow kSetupOf{"companies_setup_of", " of ", " daripada ", " / ", " / "};
inline constexpr TextRow kSetupDone{"companies_setup_done", " done", " selesai", " 已完成", " 已完成"};
inline constexpr TextRow kReviewSetup{"companies_review_setup", "Review setup", "Semak persediaan", "查看设置", "查看設定"};
inline constexpr TextRow kContinueSetup{"companies_continue_setup", "Continue setup", "Teruskan persediaan", "继续设置", "繼續設定"};
// The leading space separates the word from a number put before it.
inline constexpr TextRow kWaiting{"companies_waiting", " waiting", " menunggu", " 待处理", " 待處理"};
inline constexpr TextRow kNotReady{"companies_not_ready", "Not ready yet", "Belum sedia", "尚未就绪", "尚未就緒"};
// clang-format on

}  // namespace company::hub_texts
