/*
 * Holds the wording of the registration page as constant rows, each a key followed by English,
 * Malay, Simplified Chinese and Traditional Chinese. The columns are matched by position, so a
 * swapped pair compiles and shows the wrong language. kAll gathers pointers to the rows under a
 * written count: a new row needs an entry there and a higher count. Too low a count fails to
 * compile, too high a one leaves null pointers at the end.
 */
#pragma once
// The registration page's own texts in the four languages, with its company-join steps.

#include <array>

#include "common/texts/text_row.h"

namespace account::registration_texts {

using texts::TextRow;

// clang-format off
inline constexpr TextRow kTitle{"register_title", "Register", "Daftar", "注册", "註冊"};
inline constexpr TextRow kName{"register_name", "Name", "Nama", "姓名", "姓名"};
inline constexpr TextRow kConfirmPassword{"register_confirm_password", "Confirm Password", "Sahkan Kata Laluan", "确认密码", "確認密碼"};
inline constexpr TextRow kTimezone{"register_timezone", "Timezone", "Zon Waktu", "时区", "時區"};
// Reads like kTitle in all four languages but has its own key, so button and heading can be worded
// apart.
inline constexpr TextRow kRegisterButton{"register_button", "Register", "Daftar", "注册", "註冊"};
// The first check of submitRegistration, so it also answers a wholly blank form.
inline constexpr TextRow kNameRequired{"register_name_required", "Name is required", "Nama diperlukan", "姓名为必填项", "姓名為必填項"};
// Serves twice: as the prefix in "Registration failed: reason" when a call fails, and as the text
// handed along with the server's detail when the answer has no "id".
inline constexpr TextRow kFailed{"register_failed", "Registration failed", "Pendaftaran gagal", "注册失败", "註冊失敗"};
// Chosen when the answer sets "approval_pending", for the form and for a provider sign-up alike.
inline constexpr TextRow kPendingApproval{"register_pending_approval", "Registration successful! Your account is pending administrator approval.", "Pendaftaran berjaya! Akaun anda sedang menunggu kelulusan pentadbir.", "注册成功！您的账户正在等待管理员审批。", "註冊成功！您的帳戶正在等待管理員審核。"};
// Also the text when "approval_pending" is missing, as the flag then counts as false.
inline constexpr TextRow kCanSignIn{"register_can_sign_in", "Registration successful! You can sign in now.", "Pendaftaran berjaya! Anda boleh log masuk sekarang.", "注册成功！您现在可以登录。", "註冊成功！您現在可以登入。"};
inline constexpr TextRow kJoinIntro{"join_intro", "Enter your email. We'll send you a code to confirm it - whether you're new or already have an account.", "Masukkan e-mel anda. Kami akan menghantar kod untuk mengesahkannya - sama ada anda baharu atau sudah mempunyai akaun.", "请输入您的电子邮件。我们会发送验证码以确认 - 无论您是新用户还是已有账户。", "請輸入您的電子郵件。我們會傳送驗證碼以確認 - 無論您是新使用者還是已有帳戶。"};
inline constexpr TextRow kContinue{"join_continue", "Continue", "Teruskan", "继续", "繼續"};
inline constexpr TextRow kCodeLabel{"join_code_label", "6-digit code", "Kod 6 digit", "6 位验证码", "6 位數驗證碼"};
inline constexpr TextRow kSendNewCode{"join_send_new_code", "Send a new code", "Hantar kod baharu", "发送新验证码", "傳送新驗證碼"};
inline constexpr TextRow kUseAnotherEmail{"join_use_another_email", "Use another email", "Gunakan e-mel lain", "使用其他电子邮件", "使用其他電子郵件"};
// Shown before any request is sent, when the typed address has no "@".
inline constexpr TextRow kInvalidEmail{"join_invalid_email", "Enter a valid email address.", "Masukkan alamat e-mel yang sah.", "请输入有效的电子邮件地址。", "請輸入有效的電子郵件地址。"};
// {email} is filled with the trimmed address. The placeholder must be spelled the same in every
// language, because one parameter list serves them all.
inline constexpr TextRow kCodeSent{"join_code_sent", "We sent a code to {email}.", "Kami telah menghantar kod ke {email}.", "我们已向 {email} 发送验证码。", "我們已向 {email} 傳送驗證碼。"};
// Used only for a name that is not blank; kWelcomeBack takes over otherwise, so that no stray
// comma is left before the exclamation mark.
inline constexpr TextRow kWelcomeBackName{"join_welcome_back_name", "Welcome back, {name}!", "Selamat kembali, {name}!", "欢迎回来，{name}！", "歡迎回來，{name}！"};
inline constexpr TextRow kWelcomeBack{"join_welcome_back", "Welcome back!", "Selamat kembali!", "欢迎回来！", "歡迎回來！"};
// {company} stands at a different place in each sentence, so the text has to be filled by
// placeholder and not joined from pieces.
inline constexpr TextRow kExistingBody{"join_existing_body", "You already have an account. Join {company} with it - your password and data stay the same.", "Anda sudah mempunyai akaun. Sertai {company} dengannya - kata laluan dan data anda kekal sama.", "您已有账户。使用此账户加入 {company} - 您的密码和数据保持不变。", "您已有帳戶。使用此帳戶加入 {company} - 您的密碼和資料保持不變。"};
// clang-format on

inline constexpr std::array<const TextRow*, 19> kAll = {&kTitle,           &kName,
                                                        &kConfirmPassword, &kTimezone,
                                                        &kRegisterButton,  &kNameRequired,
                                                        &kFailed,          &kPendingApproval,
                                                        &kCanSignIn,       &kJoinIntro,
                                                        &kContinue,        &kCodeLabel,
                                                        &kSendNewCode,     &kUseAnotherEmail,
                                                        &kInvalidEmail,    &kCodeSent,
                                                        &kWelcomeBackName, &kWelcomeBack,
                                                        &kExistingBody};

}  // namespace account::registration_texts
