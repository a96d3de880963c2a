#pragma once
// Texts of the error localiser itself: the last resort, statuses, known server sentences that
// have no catalogue key of their own, and the words the code messages insert.

#include "common/texts/text_row.h"

namespace texts {

// clang-format off
inline constexpr TextRow kErrorTexts[] = {
  {"genericError", "Error", "Ralat", "错误", "錯誤"},
  {"serverCertificateUntrusted", "The server's certificate is not trusted.", "Sijil pelayan tidak dipercayai.", "服务器的证书不受信任。", "伺服器的憑證不受信任。"},
  {"signedOut", "You are signed out. Please log in again.", "Anda telah log keluar. Sila log masuk semula.", "您已退出登录。请重新登录。", "您已登出。請重新登入。"},
  {"answerTooLarge", "The answer is too large to read (over {size} MB).", "Jawapan terlalu besar untuk dibaca (melebihi {size} MB).", "回应过大，无法读取（超过 {size} MB）。", "回應過大，無法讀取（超過 {size} MB）。"},
  {"answerTooDeep", "The answer is nested too deeply to read.", "Jawapan bersarang terlalu dalam untuk dibaca.", "回应的嵌套层级过深，无法读取。", "回應的巢狀層級過深，無法讀取。"},
  {"requestFailedWithStatus", "Request failed with status {status}", "Permintaan gagal dengan status {status}", "请求失败，状态码 {status}", "請求失敗，狀態碼 {status}"},
  {"trendSummaryTriggerFailed", "Failed to trigger trend summary", "Gagal mencetuskan ringkasan trend", "触发趋势汇总失败", "觸發趨勢彙總失敗"},
  {"enterValidEmail", "Enter a valid email address", "Masukkan alamat e-mel yang sah", "请输入有效的电子邮件地址", "請輸入有效的電子郵件地址"},
  {"passwordUpdated", "Password updated", "Kata laluan dikemas kini", "密码已更新", "密碼已更新"},
  {"coinNewOrNotListed", "This coin is either new or not listed in the Binance Exchange", "Syiling ini sama ada baru atau tidak tersenarai di Binance Exchange", "此代币可能是新代币，或尚未在 Binance 交易所上市", "此代幣可能是新代幣，或尚未在 Binance 交易所上市"},
  {"unableToVerifyBinanceFutures", "Unable to verify coin with Binance Futures", "Tidak dapat mengesahkan syiling dengan Binance Futures", "无法通过 Binance Futures 验证代币", "無法透過 Binance Futures 驗證代幣"},
  {"twoFactorCodeSent", "2FA code sent to your email", "Kod 2FA telah dihantar ke e-mel anda", "2FA 验证码已发送到您的邮箱", "2FA 驗證碼已傳送到您的信箱"},
  {"twoFactorCodeResent", "Code resent successfully", "Kod berjaya dihantar semula", "验证码已重新发送至邮箱", "驗證碼已重新傳送至信箱"},
  {"twoFactorCodeNotSent", "Unable to send the verification code. Please try again later.", "Tidak dapat menghantar kod pengesahan. Sila cuba lagi kemudian.", "无法发送验证码，请稍后重试。", "無法傳送驗證碼，請稍後再試。"},
  {"twoFactorCodeInvalid", "Invalid or expired 2FA code", "Kod 2FA tidak sah atau telah tamat tempoh", "2FA 验证码无效或已过期", "2FA 驗證碼無效或已過期"},
  {"tableNameInvalid", "Invalid table name", "Nama jadual tidak sah", "表名无效", "表格名稱無效"},
  {"myCoinsPlace", "My Coins", "Syiling Saya", "我的币种", "我的幣種"},
  sharedChinese("fieldLabelName", "Name", "Nama", "姓名"),
  {"fieldLabelSubject", "Subject", "Subjek", "主题", "主旨"},
  {"fieldLabelDescription", "Description", "Penerangan", "说明", "說明"},
  // The side labels of the bullish and bearish summary card.
  {"topBullishCount", "Top Bullish ({count})", "Menaik Teratas ({count})", "看涨排名 ({count})", "看漲排名 ({count})"},
  {"topBearishCount", "Top Bearish ({count})", "Menurun Teratas ({count})", "看跌排名 ({count})", "看跌排名 ({count})"},
};
// clang-format on

}  // namespace texts
