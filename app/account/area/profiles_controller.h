#pragma once
// The profile hub's two careful actions without a widget. Deleting the account is confirmed
// with the password or, for an account without one, through its sign-in provider in the
// browser; the session ends once the server deleted the account, even when the dialog was
// closed meanwhile. Changing the password checks the three fields first and keeps the session.
// Main-loop thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "account/area/authenticator_controller.h"
#include "account/sign_in/reauthentication.h"
#include "common/texts/text_row.h"

namespace account {

// The identities answer, or none when signed out or on any failure (shown nowhere).
void fetchLinkedIdentitiesOrNone(const core::SessionApi& api, std::shared_ptr<core::ApiCall> holder,
                                 std::function<void(std::optional<nlohmann::json>)> done);
// True when the account has no password ("has_password" exactly false).
bool lacksPassword(const std::optional<nlohmann::json>& identities);

// The first rule a password change breaks, or none.
const texts::TextRow* passwordChangeProblem(const std::string& current,
                                            const std::string& newPassword,
                                            const std::string& confirmation);

// One confirmation of the delete dialog. Shared: a running deletion outlives a closed dialog.
class AccountDeletion : public std::enable_shared_from_this<AccountDeletion> {
 public:
  struct View {
    bool busy = false;
    bool operator==(const View&) const = default;
  };
  struct Window {
    std::function<void(std::string text)> showMessage;  // replaces the one on screen, 4 s
    // Closes the dialog and leaves only the sign-in page, with the deletion message.
    std::function<void(std::string text)> toSignIn;
  };

  AccountDeletion(AccountAreaServices services, BrowserServices browser,
                  std::optional<std::string> provider, Window window);

  const std::optional<std::string>& provider() const { return provider_; }
  common::Observable<View>& view() { return view_; }
  // The dialog went away: nothing more is shown, the deletion itself runs on.
  void dialogClosed() { dialogOpen_ = false; }
  void submit(std::string password);

 private:
  void failed(const BrowserFailure& failure);
  void setBusy(bool busy);
  const texts::AppLocalizations& texts() const { return services_.locale.localizations(); }

  AccountAreaServices services_;
  std::optional<std::string> provider_;
  Window window_;
  IdentityConfirmation confirmation_;
  common::Observable<View> view_;
  bool dialogOpen_ = true;
  core::ApiCall call_;
};

class PasswordChange {
 public:
  struct View {
    bool busy = false;
    bool operator==(const View&) const = default;
  };
  struct Window {
    std::function<void(std::string text)> showMessage;  // replaces the one on screen, 4 s
    std::function<void()> closeDialog;
  };

  PasswordChange(AccountAreaServices services, Window window);
  PasswordChange(const PasswordChange&) = delete;
  PasswordChange& operator=(const PasswordChange&) = delete;

  common::Observable<View>& view() { return view_; }
  // None of the three is trimmed; they live only in the request.
  void submit(const std::string& current, const std::string& newPassword,
              const std::string& confirmation);

 private:
  AccountAreaServices services_;
  Window window_;
  common::Observable<View> view_;
  core::ApiCall call_;
  common::LifetimeToken lifetime_;
};

}  // namespace account
