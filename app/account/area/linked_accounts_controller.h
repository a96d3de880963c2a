#pragma once
// What the linked accounts screen knows and does without a widget: the identities record as
// the server last returned it, one row per offered or connected provider, and one connect
// (browser sign-in in link mode) or disconnect at a time. Every change shows exactly the record
// the server answered. Main-loop thread only; answers after the screen is gone are dropped.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/area/authenticator_controller.h"
#include "account/sign_in/browser_sign_in.h"

namespace account {

// The offered providers in their order, then every connected one that is not offered.
std::vector<std::string> linkedAccountRows(const nlohmann::json& record);

struct LinkedConnection {
  std::optional<std::int64_t> id;
  std::string email;
};
// The first identity whose provider is exactly `provider`.
std::optional<LinkedConnection> connectionOf(const nlohmann::json& record,
                                             const std::string& provider);

// A failure of connect or disconnect in the user's language; the provider-specific refusals
// name `provider` (its display name).
std::string linkedAccountErrorText(const texts::AppLocalizations& texts,
                                   const platform::Failure& failure, const std::string& provider);

class LinkedAccountsController {
 public:
  struct View {
    std::optional<nlohmann::json> data;
    bool failed = false;
    std::optional<std::string> busyProvider;
    bool operator==(const View&) const = default;
  };
  struct Window {
    std::function<void(std::string text)> showMessage;  // 4 s
    // The disconnect question; `done(true)` only for its Disconnect button.
    std::function<void(const std::string& displayName, std::function<void(bool)> done)>
        confirmDisconnect;
  };

  LinkedAccountsController(AccountAreaServices services, BrowserServices browser, Window window);
  LinkedAccountsController(const LinkedAccountsController&) = delete;
  LinkedAccountsController& operator=(const LinkedAccountsController&) = delete;

  common::Observable<View>& view() { return view_; }
  void load();
  void connect(const std::string& provider);
  void disconnect(const std::string& provider, std::int64_t id);

 private:
  void setBusy(std::optional<std::string> provider);
  void changed(const std::string& provider, platform::Result<nlohmann::json> answer,
               const texts::TextRow& done);

  AccountAreaServices services_;
  BrowserServices browser_;
  Window window_;
  common::Observable<View> view_;
  std::unique_ptr<BrowserSignIn> flow_;
  core::ApiCall call_;
  common::LifetimeToken lifetime_;
};

}  // namespace account
