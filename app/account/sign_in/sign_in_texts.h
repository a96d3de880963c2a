/*
 * Holds the page's wording as constant rows: a text key, then English, Malay, simplified Chinese
 * and traditional Chinese, in that order. The columns have no labels, so two swapped strings still
 * compile and show the wrong language. Being inline, a row has one address in the whole program,
 * and kAll collects such addresses so that code can walk the rows. The length of kAll is written
 * by hand: too many entries do not compile, while a length above the entries leaves null pointers
 * at the end.
 */
#pragma once
// The sign-in page's own texts in the four languages: the form, the page blocks, the legal
// links, the routing's messages and the company-join dialog.

#include <array>

#include "common/texts/text_row.h"

namespace account::sign_in_texts {

using texts::TextRow;

// clang-format off
inline constexpr TextRow kEmailLabel{"login_email_label", "Email Address", "Alamat E-mel", "电子邮件地址", "電子郵件地址"};
inline constexpr TextRow kPasswordLabel{"login_password_label", "Password", "Kata Laluan", "密码", "密碼"};
// The two Chinese columns differ in the word itself, not just in the script, so one cannot be made
// from the other by converting characters.
inline constexpr TextRow kLoginButton{"login_button", "Login", "Log Masuk", "登录", "登入"};
inline constexpr TextRow kRememberMe{"login_remember_me", "Remember Me", "Ingat Saya", "记住我", "記住我"};
inline constexpr TextRow kReset{"login_reset", "Reset", "Tetapkan Semula", "重置", "重設"};
inline constexpr TextRow kRegister{"login_register", "Register", "Daftar", "注册", "註冊"};
// A whole sentence with no placeholder, so it can be shown as it stands.
inline constexpr TextRow kPasswordEmpty{"login_password_empty", "Password cannot be empty", "Kata laluan tidak boleh kosong", "密码不能为空", "密碼不能為空"};
inline constexpr TextRow kLoginFailed{"login_failed", "Login failed", "Log masuk gagal", "登录失败", "登入失敗"};
// {company} is a placeholder and has to keep this exact spelling in the four languages. It stands
// in mid-sentence, so the name is put in by replacing it, not by joining pieces.
inline constexpr TextRow kJoinPending{"login_join_pending", "Your request to join {company} is waiting for approval. We'll email you when it's ready.", "Permintaan anda untuk menyertai {company} sedang menunggu kelulusan. Kami akan menghantar e-mel kepada anda apabila ia sedia.", "您加入 {company} 的申请正在等待审批。准备就绪后我们会通过电子邮件通知您。", "您加入 {company} 的申請正在等待審核。準備就緒後我們會以電子郵件通知您。"};
// The Chinese texts end in a full-width question mark.
inline constexpr TextRow kJoinTitle{"login_join_title", "Join {company}?", "Sertai {company}?", "加入 {company}？", "加入 {company}？"};
// The company is named once; the second sentence is about the user's existing account. It promises
// that the password and data stay the same, so it must change if joining ever alters them.
inline constexpr TextRow kJoinBody{"login_join_body", "This account is not a member of {company} yet. Join with it - your password and data stay the same.", "Akaun ini belum menjadi ahli {company}. Sertai dengannya - kata laluan dan data anda kekal sama.", "此账户还不是 {company} 的成员。使用此账户加入 - 您的密码和数据保持不变。", "此帳戶還不是 {company} 的成員。使用此帳戶加入 - 您的密碼和資料保持不變。"};
// Tells the user what the company gets to see; keep it in step with what is really shared.
inline constexpr TextRow kJoinNote{"login_join_note", "{company} will see your name and email.", "{company} akan melihat nama dan e-mel anda.", "{company} 将看到您的姓名和电子邮件。", "{company} 將看到您的姓名和電子郵件。"};
// Repeats the company's name from the title, so a long name makes the button's label long too.
inline constexpr TextRow kJoinButton{"login_join_button", "Join {company}", "Sertai {company}", "加入 {company}", "加入 {company}"};
inline constexpr TextRow kCancel{"login_cancel", "Cancel", "Batal", "取消", "取消"};
inline constexpr TextRow kKeyringWait{"login_keyring_wait", "Waiting for the desktop's keyring. Unlock or create it in the window the desktop shows.", "Menunggu rantai kunci desktop. Buka kunci atau ciptakannya dalam tetingkap yang dipaparkan oleh desktop.", "正在等待桌面密钥环。请在桌面显示的窗口中解锁或创建它。", "正在等待桌面金鑰圈。請在桌面顯示的視窗中解鎖或建立它。"};
// This row and the next name what a press will do, not the present state: the "show" text belongs
// to a hidden password.
inline constexpr TextRow kShowPassword{"password_show", "Show password", "Tunjukkan kata laluan", "显示密码", "顯示密碼"};
inline constexpr TextRow kHidePassword{"password_hide", "Hide password", "Sembunyikan kata laluan", "隐藏密码", "隱藏密碼"};
inline constexpr TextRow kContactUs{"auth_contact_us", "Contact Us", "Hubungi Kami", "联系我们", "聯絡我們"};
// A service's name, the same in the four languages.
inline constexpr TextRow kTelegram{"auth_telegram", "Telegram", "Telegram", "Telegram", "Telegram"};
inline constexpr TextRow kPrivacyPolicy{"legal_privacy_policy", "Privacy Policy", "Dasar Privasi", "隐私政策", "隱私權政策"};
inline constexpr TextRow kTermsOfService{"legal_terms_of_service", "Terms of Service", "Terma Perkhidmatan", "服务条款", "服務條款"};
inline constexpr TextRow kAccountDeletionHelp{"legal_account_deletion_help", "Account Deletion Help", "Bantuan Pemadaman Akaun", "账户删除帮助", "帳戶刪除說明"};
// Does not name the link, so one text serves for different links.
inline constexpr TextRow kCannotOpenLink{"legal_cannot_open_link", "Unable to open this link.", "Pautan ini tidak dapat dibuka.", "无法打开此链接。", "無法開啟此連結。"};
inline constexpr TextRow kOr{"oidc_or", "or", "atau", "或", "或"};
// The provider's place differs by language: with Google the English text ends in the name, while
// the Chinese ones have it in the middle, before the verb. Adding the name at the end would break
// them.
inline constexpr TextRow kContinueWith{"oidc_continue_with", "Continue with {provider}", "Teruskan dengan {provider}", "使用 {provider} 继续", "使用 {provider} 繼續"};
inline constexpr TextRow kAuthenticatorApp{"login_authenticator_app", "Authenticator App", "Aplikasi Pengesah", "身份验证器应用", "驗證器應用程式"};
// clang-format on

inline constexpr std::array<const TextRow*, 25> kAll = {&kOr,
                                                        &kContinueWith,
                                                        &kEmailLabel,
                                                        &kPasswordLabel,
                                                        &kLoginButton,
                                                        &kRememberMe,
                                                        &kReset,
                                                        &kRegister,
                                                        &kPasswordEmpty,
                                                        &kLoginFailed,
                                                        &kJoinPending,
                                                        &kJoinTitle,
                                                        &kJoinBody,
                                                        &kJoinNote,
                                                        &kJoinButton,
                                                        &kCancel,
                                                        &kShowPassword,
                                                        &kHidePassword,
                                                        &kContactUs,
                                                        &kTelegram,
                                                        &kPrivacyPolicy,
                                                        &kTermsOfService,
                                                        &kAccountDeletionHelp,
                                                        &kCannotOpenLink,
                                                        &kAuthenticatorApp};

}  // namespace account::sign_in_texts
