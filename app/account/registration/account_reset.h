#pragma once
// What the access reset page knows and does, without a widget: first a mailed reset code for
// the address, then the code and a new password back to the server; the 60-second wait before
// the code may be sent again, on the injected clock. The password lives only in the request.
// Main-loop thread only; what arrives after the controller is gone is dropped.

#include <array>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "common/lifetime_token.h"
#include "common/observable.h"
#include "common/states/locale_state.h"
#include "common/texts/text_row.h"
#include "core/rest/api_client.h"
#include "platform/clock.h"

namespace account {

namespace account_reset_texts {
// clang-format off
inline constexpr texts::TextRow kResetCode{"reset_code_label", "Reset Code", "Kod Tetapan Semula", "重置码", "重設碼"};
inline constexpr texts::TextRow kResendCode{"reset_resend_code", "Resend Code", "Hantar Semula Kod", "重新发送验证码", "重新傳送驗證碼"};
inline constexpr texts::TextRow kResendCodeIn{"reset_resend_code_in", "Resend Code ({seconds}s)", "Hantar Semula Kod ({seconds}s)", "重新发送验证码 ({seconds}s)", "重新傳送驗證碼 ({seconds}s)"};
inline constexpr texts::TextRow kSendResetCode{"reset_send_code", "Send Reset Code", "Hantar Kod Tetapan Semula", "发送重置码", "傳送重設碼"};
inline constexpr texts::TextRow kResetAccess{"reset_access", "Reset Access", "Tetapkan Semula Akses", "重置访问权限", "重設存取權"};
inline constexpr texts::TextRow kEmailRequired{"reset_email_required", "Email address is required", "Alamat e-mel diperlukan", "电子邮件地址为必填项", "電子郵件地址為必填項"};
inline constexpr texts::TextRow kCodeRequired{"reset_code_required", "Reset code is required", "Kod tetapan semula diperlukan", "重置码为必填项", "重設碼為必填項"};
inline constexpr texts::TextRow kCodeSent{"reset_code_sent", "If the account exists, a reset code was sent to the registered email.", "Jika akaun wujud, kod tetapan semula telah dihantar ke e-mel berdaftar.", "如果该账户存在，重置码已发送到注册的电子邮件。", "如果該帳戶存在，重設碼已傳送到註冊的電子郵件。"};
inline constexpr texts::TextRow kResetDone{"reset_done", "Password reset successfully. You can now log in.", "Kata laluan berjaya ditetapkan semula. Anda boleh log masuk sekarang.", "密码重置成功。您现在可以登录。", "密碼重設成功。您現在可以登入。"};
inline constexpr texts::TextRow kCodeResent{"reset_code_resent", "Code resent successfully", "Kod berjaya dihantar semula", "验证码已重新发送", "驗證碼已重新傳送"};
// clang-format on
inline constexpr std::array<const texts::TextRow*, 10> kAll = {
    &kResetCode,     &kResendCode,   &kResendCodeIn, &kSendResetCode, &kResetAccess,
    &kEmailRequired, &kCodeRequired, &kCodeSent,     &kResetDone,     &kCodeResent};
}  // namespace account_reset_texts

// POST /request-account-reset: "email"; only the JSON content type, no X-App headers.
[[nodiscard]] core::ApiCall requestAccountReset(const core::ApiClient& client,
                                                const std::string& email,
                                                core::ApiClient::JsonDone done);
// POST /reset-account-access: "email", "code", "new_password".
[[nodiscard]] core::ApiCall resetAccountAccess(const core::ApiClient& client,
                                               const std::string& email, const std::string& code,
                                               const std::string& newPassword,
                                               core::ApiClient::JsonDone done);

class AccountResetController {
 public:
  static constexpr int kCooldownSeconds = 60;
  struct View {
    bool busy = false;
    bool codeSent = false;
    bool resending = false;
    int cooldown = 0;
    bool operator==(const View&) const = default;
  };
  struct Services {
    common::LocaleState& locale;
    core::ApiClient client;
    platform::Clock& clock;
  };
  struct Window {
    std::function<void(std::string text)> showMessage;  // 4 s, added to those on screen
    std::function<void()> close;                        // back to the sign-in page
  };

  AccountResetController(Services services, Window window);
  AccountResetController(const AccountResetController&) = delete;
  AccountResetController& operator=(const AccountResetController&) = delete;

  common::Observable<View>& view() { return view_; }
  void setCode(std::string code) { code_ = std::move(code); }
  // Sends the code request, or (once the code was sent) the code and the new password.
  void submit(const std::string& email, const std::string& password,
              const std::string& confirmation);
  // Only while no resend runs, not busy and the wait is over.
  void resend(const std::string& email);
  bool canResend() const;

 private:
  void startResendCooldown();
  void update(const std::function<void(View&)>& change);
  void show(std::string text) const {
    if (window_.showMessage) window_.showMessage(std::move(text));
  }
  const texts::AppLocalizations& texts() const { return services_.locale.localizations(); }

  Services services_;
  Window window_;
  common::Observable<View> view_;
  std::string code_;
  core::ApiCall call_;
  core::ApiCall resendCall_;
  platform::Timer cooldownTimer_;
  common::LifetimeToken lifetime_;
};

}  // namespace account
