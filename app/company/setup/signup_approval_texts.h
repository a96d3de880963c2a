/*
 * Holds the approval page's wording as compile-time rows, each a text key followed by English,
 * Malay, Simplified Chinese and Traditional Chinese. Most are whole texts. The reject question and
 * the two decision messages are fragments placed around an e-mail, so their outer spaces and
 * punctuation belong to the sentence.
 */
#pragma once
// The words of the sign-up approval page in the four languages.

#include "common/texts/text_row.h"

namespace company::signup_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kTitle{"company_signup_title", "Sign-up approval", "Kelulusan pendaftaran", "注册审批", "註冊審批"};
inline constexpr TextRow kExplanation{"company_signup_explanation", "When this is on, people who sign up on your company's site or app wait until you approve them here, and you get an email. People you invite are approved automatically. When it is off, new accounts are approved automatically.", "Apabila ini dihidupkan, orang yang mendaftar di laman atau aplikasi syarikat anda menunggu sehingga anda meluluskan mereka di sini, dan anda menerima e-mel. Orang yang anda jemput diluluskan secara automatik. Apabila dimatikan, akaun baharu diluluskan secara automatik.", "开启后，在贵公司网站或应用注册的用户需等待您在此审批，您会收到邮件。您邀请的用户会自动获批。关闭后，新账户会自动获批。", "開啟後，在貴公司網站或應用程式註冊的用戶需等待您在此審批，您會收到郵件。您邀請的用戶會自動獲批。關閉後，新帳戶會自動獲批。"};
inline constexpr TextRow kPlatformNote{"company_signup_platform_note", "This is the platform company: the setting applies to sign-ups on the main site and in our own apps. Administrators can also approve them in Settings > Users.", "Ini ialah syarikat platform: tetapan ini terpakai pada pendaftaran di laman utama dan dalam aplikasi kami sendiri. Pentadbir juga boleh meluluskannya di Tetapan > Pengguna.", "这是平台公司：此设置适用于主站和我们自有应用中的注册。管理员也可以在“设置 > 用户”中审批。", "這是平台公司：此設定適用於主站和我們自有應用程式中的註冊。管理員也可以在「設定 > 用戶」中審批。"};
inline constexpr TextRow kSwitch{"company_signup_switch", "New sign-ups need my approval", "Pendaftaran baharu memerlukan kelulusan saya", "新注册需要我的审批", "新註冊需要我的審批"};
inline constexpr TextRow kWaitingHeading{"company_signup_waiting", "Waiting for approval", "Menunggu kelulusan", "等待审批", "等待審批"};
inline constexpr TextRow kNonePending{"company_signup_none", "No sign-ups are waiting.", "Tiada pendaftaran yang menunggu.", "没有待审批的注册。", "沒有待審批的註冊。"};
inline constexpr TextRow kReject{"company_signup_reject", "Reject", "Tolak", "拒绝", "拒絕"};
inline constexpr TextRow kApprove{"company_signup_approve", "Approve", "Luluskan", "批准", "批准"};
inline constexpr TextRow kCancel{"company_signup_cancel", "Cancel", "Batal", "取消", "取消"};
// Shown by setRequiresApproval after a successful save, whether the switch went on or off, so the
// wording names neither.
inline constexpr TextRow kSaved{"company_signup_saved", "Sign-up approval saved.", "Kelulusan pendaftaran disimpan.", "注册审批已保存。", "註冊審批已儲存。"};
inline constexpr TextRow kRefresh{"company_signup_refresh", "Refresh", "Muat semula", "刷新", "重新整理"};
// Around the e-mail: what comes before it and what after.
inline constexpr TextRow kRejectQuestionBefore{"company_signup_reject_q_before", "Reject ", "Tolak ", "拒绝 ", "拒絕 "};
// Carries the question mark because the e-mail comes right before it: "Reject ", the e-mail, then
// "? The account stays switched off." A space at the start would part the address from the mark.
inline constexpr TextRow kRejectQuestionAfter{"company_signup_reject_q_after", "? The account stays switched off.", "? Akaun kekal dimatikan.", "？该账户将保持停用。", "？該帳戶將保持停用。"};
// decide joins this straight onto the e-mail with nothing between, so the leading space is needed
// in all four languages.
inline constexpr TextRow kApproved{"company_signup_approved", " approved. They can sign in now.", " diluluskan. Mereka boleh log masuk sekarang.", " 已批准，现在可以登录。", " 已批准，現在可以登入。"};
// The counterpart of kApproved for a rejection, joined in the same way and with the same leading
// space.
inline constexpr TextRow kRejected{"company_signup_rejected", " rejected.", " ditolak.", " 已拒绝。", " 已拒絕。"};
// clang-format on

}  // namespace company::signup_texts
