#pragma once
// Leaving a company workspace: the warning (leaving the only company deletes the account; a
// premium membership ends at once), the proof of identity, the leave request, and the session
// afterwards: moved into the personal workspace the server returns, or ended when the server
// deleted the account or signed the member out. Main-loop thread only; answers after the flow
// is gone are dropped.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/area/authenticator_controller.h"
#include "account/sign_in/reauthentication.h"
#include "common/texts/server_date_format.h"
#include "core/session/tenant_record.h"

namespace account {

// `notInCompany`: the session was in no company workspace, so nothing was sent.
enum class LeaveCompanyOutcome { switched, accountDeleted, signedOut, notInCompany };

// Whether leaving would delete the account, from the session's workspace list.
bool isOnlyCompany(const std::vector<core::TenantRecord>& tenants);

using texts::parseServerDateTime;
// The date in the local time zone, in the ICU skeleton "yMMMd" of `localeTag` ("en", "ms-MY").
std::string formatMembershipDate(std::chrono::system_clock::time_point when,
                                 const std::string& localeTag);

// The membership warning of a premium offer answer; none without active premium access.
std::optional<std::string> membershipEndNoticeOf(const nlohmann::json& offer,
                                                 const texts::AppLocalizations& texts,
                                                 const std::string& localeTag);

// Sends the leave request with one proof and applies the answer to the session; dropping the
// call drops the answer.
[[nodiscard]] core::ApiCall leaveCompany(
    const core::SessionApi& api, std::optional<std::string> password,
    std::optional<std::string> reauthToken, const texts::AppLocalizations& texts,
    std::function<void(platform::Result<LeaveCompanyOutcome>)> done);

// What the dialog shows.
struct LeaveDialogArgs {
  std::optional<std::string> provider;  // none: the password is asked for
  std::optional<std::string> membershipNotice;
  bool onlyCompany = false;
};

class LeaveCompanyFlow {
 public:
  struct Window {
    // Shows the dialog; `done(password)` when confirmed (empty with a provider), none on Close.
    std::function<void(LeaveDialogArgs, std::function<void(std::optional<std::string>)>)> confirm;
    std::function<void(std::string text)> showMessage;  // 4 s, over the hub
    std::function<void()> closeHub;
    // Every page replaced by the sign-in page, then the message over it.
    std::function<void(std::string text)> toSignIn;
  };

  LeaveCompanyFlow(AccountAreaServices services, BrowserServices browser, std::string localeTag,
                   Window window);
  LeaveCompanyFlow(const LeaveCompanyFlow&) = delete;
  LeaveCompanyFlow& operator=(const LeaveCompanyFlow&) = delete;

  void start();
  bool running() const { return running_; }

 private:
  void openDialog();
  void proved(std::expected<IdentityProof, BrowserFailure> proof);
  void finished(platform::Result<LeaveCompanyOutcome> outcome);
  const texts::AppLocalizations& texts() const { return services_.locale.localizations(); }

  AccountAreaServices services_;
  std::string localeTag_;
  Window window_;
  IdentityConfirmation confirmation_;
  std::optional<std::string> provider_;
  std::optional<std::string> notice_;
  int awaiting_ = 0;
  bool running_ = false;
  core::ApiCall offer_;
  core::ApiCall leave_;
  common::LifetimeToken lifetime_;
};

}  // namespace account
