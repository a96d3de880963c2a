#pragma once
// What My Profile knows and does without a widget: the member's record as the server holds it,
// the name and time zone to save, and the copy of every answer into the session (and, with
// remember-me on, into the remembered e-mail, name and time zone). Main-loop thread only; an
// answer after the screen is gone changes neither the screen nor the session.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "account/area/authenticator_controller.h"

namespace account {

// Trimmed, every run of white space one blank.
std::string normalizedProfileName(std::string_view text);

class MyProfileController {
 public:
  struct View {
    bool loading = true;
    bool saving = false;
    std::string timeZone = "UTC";
    nlohmann::json profile = nlohmann::json::object();
    std::string name;  // what the name field shows after a load or a save
    int answers = 0;   // one more per applied answer: the field takes `name` again
    bool operator==(const View&) const = default;
  };
  struct Window {
    std::function<void(std::string text)> showMessage;  // 4 s
  };

  MyProfileController(AccountAreaServices services, Window window);
  MyProfileController(const MyProfileController&) = delete;
  MyProfileController& operator=(const MyProfileController&) = delete;

  common::Observable<View>& view() { return view_; }
  void load();
  // The zone is sent only by save(); the same zone again changes nothing.
  void chooseTimeZone(const std::string& zone);
  // `typedName` as the field holds it; the field keeps it on a failure.
  void save(const std::string& typedName);

 private:
  void applyToSession(const nlohmann::json& answer, std::string fallbackEmail,
                      std::string fallbackZone);
  void showError(const platform::Failure& failure) const;

  AccountAreaServices services_;
  Window window_;
  common::Observable<View> view_;
  core::ApiCall call_;
  common::LifetimeToken lifetime_;
};

}  // namespace account
