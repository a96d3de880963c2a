/*
 * Holds the page texts as constant rows: a key, then the English, Malay, Simplified Chinese and
 * Traditional Chinese wording, in that order. The rows are inline, so each has a single address in
 * the whole program, and the array at the end collects those addresses. A new row has to be added
 * to that array and its size of 14 raised with it. A fifteenth entry without the new size does not
 * compile, a size raised without an entry leaves a null pointer at the end, and a row left out of
 * the array gives no error.
 */
#pragma once
// The two-factor pages' own texts in the four languages: the verify page, the set-up
// confirmation and the recovery codes dialog.

#include <array>

#include "common/texts/text_row.h"

namespace account::two_factor_texts {

using texts::TextRow;

// clang-format off
inline constexpr TextRow kVerifyTitle{"totp_verify_title", "Authenticator App", "Aplikasi Pengesah", "身份验证器应用", "驗證器應用程式"};
inline constexpr TextRow kSetupTitle{"totp_setup_title", "Authenticator Setup", "Persediaan Pengesah", "身份验证器设置", "驗證器設定"};
inline constexpr TextRow kEnterCode{"totp_enter_code", "Enter the six-digit authenticator code", "Masukkan kod pengesah enam digit", "请输入六位数身份验证器验证码", "請輸入六位數驗證器驗證碼"};
inline constexpr TextRow kEnterRecoveryCode{"totp_enter_recovery_code", "Enter a recovery code", "Masukkan kod pemulihan", "请输入恢复码", "請輸入復原碼"};
inline constexpr TextRow kRecoveryCodeLabel{"totp_recovery_code_label", "Recovery code", "Kod pemulihan", "恢复码", "復原碼"};
inline constexpr TextRow kVerify{"totp_verify", "Verify", "Sahkan", "验证", "驗證"};
// Worded as an offer to switch modes; kUseAuthenticatorCode is the matching offer to switch back.
inline constexpr TextRow kUseRecoveryCode{"totp_use_recovery_code", "Use a recovery code", "Gunakan kod pemulihan", "使用恢复码", "使用復原碼"};
inline constexpr TextRow kUseAuthenticatorCode{"totp_use_authenticator_code", "Use an authenticator code", "Gunakan kod pengesah", "使用身份验证器验证码", "使用驗證器驗證碼"};
inline constexpr TextRow kVerificationFailed{"totp_verification_failed", "Verification failed", "Pengesahan gagal", "验证失败", "驗證失敗"};
inline constexpr TextRow kScanQrCode{"totp_scan_qr_code", "Scan this QR code with your authenticator app.", "Imbas kod QR ini dengan aplikasi pengesah anda.", "请使用身份验证器应用扫描此二维码。", "請使用驗證器應用程式掃描此 QR 碼。"};
inline constexpr TextRow kQrCodeLabel{"totp_qr_code_label", "qr code", "kod qr", "二维码", "QR 碼"};
inline constexpr TextRow kRecoveryCodesTitle{"totp_recovery_codes_title", "Recovery Codes", "Kod Pemulihan", "恢复码", "復原碼"};
// The set-up controller hands the codes over to be shown and keeps no copy, hence the request to
// store them.
inline constexpr TextRow kRecoveryCodesBody{"totp_recovery_codes_body", "Store these codes securely. Each code can be used once if you lose access to your authenticator.", "Simpan kod ini dengan selamat. Setiap kod boleh digunakan sekali jika anda kehilangan akses kepada pengesah anda.", "请妥善保存这些恢复码。如果您无法使用身份验证器，每个恢复码可使用一次。", "請妥善保存這些復原碼。如果您無法使用驗證器，每個復原碼可使用一次。"};
inline constexpr TextRow kRecoveryCodesSaved{"totp_recovery_codes_saved", "I have saved these codes", "Saya telah menyimpan kod ini", "我已保存这些恢复码", "我已儲存這些復原碼"};
// clang-format on

inline constexpr std::array<const TextRow*, 14> kAll = {
    &kVerifyTitle,       &kSetupTitle,           &kEnterCode,
    &kEnterRecoveryCode, &kRecoveryCodeLabel,    &kVerify,
    &kUseRecoveryCode,   &kUseAuthenticatorCode, &kVerificationFailed,
    &kScanQrCode,        &kQrCodeLabel,          &kRecoveryCodesTitle,
    &kRecoveryCodesBody, &kRecoveryCodesSaved};

}  // namespace account::two_factor_texts
