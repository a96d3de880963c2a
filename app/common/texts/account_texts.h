#pragma once
// Sign-in and account texts: browser sign-in and linked identities, password sign-in and
// lock-out, registration, password and access reset, the authenticator app.

#include "common/texts/text_row.h"

namespace texts {

// clang-format off
inline constexpr TextRow kAccountTexts[] = {
  // Browser sign-in and linked identities.
  {"signInCancelled", "Sign-in was cancelled.", "Log masuk dibatalkan.", "登录已取消。", "登入已取消。"},
  {"signInOptionUnavailable", "This sign-in option is not available right now.", "Pilihan log masuk ini tidak tersedia buat masa ini.", "此登录方式目前不可用。", "此登入方式目前無法使用。"},
  {"signInRequestInvalid", "Invalid sign-in request. Please try again.", "Permintaan log masuk tidak sah. Sila cuba lagi.", "登录请求无效。请重试。", "登入請求無效。請再試一次。"},
  {"signInRequestExpired", "The sign-in request expired. Please try again.", "Permintaan log masuk telah tamat tempoh. Sila cuba lagi.", "登录请求已过期。请重试。", "登入請求已過期。請再試一次。"},
  {"signInVerificationFailed", "The sign-in could not be verified. Please try again.", "Log masuk tidak dapat disahkan. Sila cuba lagi.", "无法验证此次登录。请重试。", "無法驗證此次登入。請再試一次。"},
  {"googleEmailUnverified", "Your Google account email address is not verified.", "Alamat e-mel akaun Google anda belum disahkan.", "您的 Google 账户电子邮件地址尚未验证。", "您的 Google 帳戶電子郵件地址尚未驗證。"},
  {"accountExistsLinkGoogle", "An account with this email already exists. Sign in with your password, then connect Google in Settings > Profiles > Linked accounts.", "Akaun dengan e-mel ini sudah wujud. Log masuk dengan kata laluan anda, kemudian sambungkan Google di Tetapan > Profil > Akaun dipautkan.", "使用此电子邮件的账户已存在。请使用密码登录，然后在“设置 > 个人资料 > 已关联账户”中关联 Google。", "使用此電子郵件的帳戶已存在。請使用密碼登入，然後在「設定 > 個人資料 > 已連結帳戶」中連結 Google。"},
  {"administratorPasswordOnly", "Administrator accounts sign in with email and password only.", "Akaun pentadbir hanya log masuk dengan e-mel dan kata laluan.", "管理员账户只能使用电子邮件和密码登录。", "管理員帳戶只能使用電子郵件和密碼登入。"},
  {"googleLinkedElsewhere", "This Google account is already connected to another account.", "Akaun Google ini sudah disambungkan ke akaun lain.", "此 Google 账户已关联到另一个账户。", "此 Google 帳戶已連結到另一個帳戶。"},
  {"googleAlreadyLinked", "A Google account is already connected to this account.", "Akaun Google sudah disambungkan ke akaun ini.", "此账户已关联一个 Google 账户。", "此帳戶已連結一個 Google 帳戶。"},
  {"googleIdentityMismatch", "Confirm with the Google account connected to this account.", "Sahkan dengan akaun Google yang disambungkan ke akaun ini.", "请使用与此账户关联的 Google 账户确认。", "請使用與此帳戶連結的 Google 帳戶確認。"},
  {"setPasswordBeforeUnlink", "Set a password before disconnecting your only sign-in method.", "Tetapkan kata laluan sebelum memutuskan satu-satunya kaedah log masuk anda.", "在取消关联唯一的登录方式之前，请先设置密码。", "在取消連結唯一的登入方式之前，請先設定密碼。"},
  {"googleNotLinked", "Google is not connected to this account.", "Google tidak disambungkan ke akaun ini.", "此账户未关联 Google。", "此帳戶未連結 Google。"},
  {"confirmWithGoogleToDelete", "Confirm with Google to delete this account.", "Sahkan dengan Google untuk memadam akaun ini.", "请通过 Google 确认以删除此账户。", "請透過 Google 確認以刪除此帳戶。"},
  // Password sign-in, account state and registration.
  {"incorrectEmailOrPassword", "Incorrect email or password", "E-mel atau kata laluan tidak betul", "邮箱或密码不正确", "信箱或密碼不正確"},
  {"loginAttemptsRemaining", "Incorrect email or password. {attemptsLeft} attempts remaining.", "E-mel atau kata laluan tidak betul. {attemptsLeft} percubaan berbaki.", "邮箱或密码不正确。还可尝试 {attemptsLeft} 次。", "信箱或密碼不正確。還可嘗試 {attemptsLeft} 次。"},
  {"accountLockedAfterAttempts", "Your account was locked after 3 failed login attempts.", "Akaun anda dikunci selepas 3 percubaan log masuk gagal.", "登录失败 3 次，您的账户已被锁定。", "登入失敗 3 次，您的帳戶已被鎖定。"},
  {"accountLocked", "Your account is locked. Use Reset to unlock it.", "Akaun anda telah dikunci. Gunakan Tetapkan Semula untuk membuka kuncinya.", "您的账户已锁定。请使用“重置”解锁。", "您的帳戶已鎖定。請使用「重設」解除鎖定。"},
  {"accountInactive", "Your account is inactive. Contact administrator.", "Akaun anda tidak aktif. Hubungi pentadbir.", "您的账户未启用。请联系管理员。", "您的帳戶未啟用。請聯絡管理員。"},
  {"accountPendingApproval", "Your account is pending administrator approval.", "Akaun anda sedang menunggu kelulusan pentadbir.", "您的账户正在等待管理员批准。", "您的帳戶正在等待管理員批准。"},
  {"userNotFound", "User not found", "Pengguna tidak ditemui", "用户不存在", "使用者不存在"},
  {"emailAlreadyRegistered", "Email already registered", "E-mel sudah didaftarkan", "邮箱已注册", "信箱已註冊"},
  {"accountCreationUnavailable", "Unable to create account. Please try again later.", "Tidak dapat mencipta akaun. Sila cuba lagi kemudian.", "无法创建账户。请稍后重试。", "無法建立帳戶。請稍後再試。"},
  // Password and access reset.
  {"resetCodeSent", "If the account exists, a reset code was sent to the registered email.", "Jika akaun wujud, kod tetapan semula telah dihantar ke e-mel berdaftar.", "如果账户存在，重置码已发送到注册邮箱。", "如果帳戶存在，重設碼已傳送到註冊信箱。"},
  {"resetCodeInvalid", "Invalid or expired account reset code", "Kod tetapan semula akaun tidak sah atau telah tamat tempoh", "账户重置码无效或已过期", "帳戶重設碼無效或已過期"},
  {"passwordResetDone", "Password reset successfully. You can now log in.", "Kata laluan berjaya ditetapkan semula. Anda kini boleh log masuk.", "密码已成功重置。您现在可以登录。", "密碼已成功重設。您現在可以登入。"},
  {"passwordUsedRecently", "This password was used recently. Choose a different password.", "Kata laluan ini telah digunakan baru-baru ini. Pilih kata laluan lain.", "此密码最近使用过。请选择其他密码。", "此密碼最近使用過。請選擇其他密碼。"},
  {"incorrectPassword", "Incorrect password", "Kata laluan tidak betul", "密码不正确", "密碼不正確"},
  // Authenticator app.
  {"authenticatorConfigured", "Authenticator app configured successfully", "Aplikasi pengesah berjaya dikonfigurasi", "身份验证器应用已成功配置", "驗證器應用程式已成功設定"},
  {"authenticatorSetupRequired", "Authenticator setup required", "Persediaan pengesah diperlukan", "需要设置身份验证器", "需要設定驗證器"},
  {"authenticatorCodeRequired", "Authenticator code required", "Kod pengesah diperlukan", "需要身份验证器验证码", "需要驗證器驗證碼"},
  {"authenticatorSetupExpired", "Authenticator setup has expired. Please try again.", "Persediaan pengesah telah tamat tempoh. Sila cuba lagi.", "身份验证器设置已过期。请重试。", "驗證器設定已過期。請再試一次。"},
  {"authenticatorCodeInvalid", "Invalid authenticator code", "Kod pengesah tidak sah", "身份验证器验证码无效", "驗證器驗證碼無效"},
  {"authenticatorRequestInvalid", "Invalid or expired authenticator request", "Permintaan pengesah tidak sah atau telah tamat tempoh", "身份验证器请求无效或已过期", "驗證器請求無效或已過期"},
  {"authenticatorReset", "Authenticator reset successfully", "Pengesah berjaya ditetapkan semula", "身份验证器已成功重置", "驗證器已成功重設"},
  {"emailTwoFactorReplaced", "Email 2FA has been replaced by authenticator app codes.", "2FA e-mel telah digantikan dengan kod aplikasi pengesah.", "电子邮件 2FA 已由身份验证器应用验证码取代。", "電子郵件 2FA 已由驗證器應用程式驗證碼取代。"},
};
// clang-format on

}  // namespace texts
