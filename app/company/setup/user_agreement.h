#pragma once
// The company's user agreement for the language the app shows: its own text or the standard one
// (the server's template). Until a load succeeded the state saves nothing: a save never replaces
// an agreement the screen never read. Main-loop thread only.

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "common/observable.h"
#include "common/texts/language.h"
#include "core/rest/api_client.h"
#include "core/session/session_api.h"

namespace company {

inline constexpr int kAgreementDefaultLimit = 20000;

struct AgreementSettings {
  std::optional<std::string> customText;  // none: the standard agreement is in use
  int maxLength = kAgreementDefaultLimit;
  std::string templateText;
};

AgreementSettings readAgreementSettings(const nlohmann::json& body);

class UserAgreementState {
 public:
  UserAgreementState(core::SessionApi api, ::texts::Language language,
                     std::function<void(const std::string&)> message);
  UserAgreementState(const UserAgreementState&) = delete;
  UserAgreementState& operator=(const UserAgreementState&) = delete;

  void load();
  // `text` as it stands; the empty text asks for the standard agreement.
  void save(const std::string& text);

  const AgreementSettings& settings() const { return settings_; }
  bool loading() const { return loading_; }
  bool busy() const { return busy_; }
  bool loaded() const { return loaded_; }
  std::uint64_t applied() const { return applied_; }

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  core::SessionApi api_;
  ::texts::Language language_;
  std::function<void(const std::string&)> message_;
  AgreementSettings settings_;
  bool loading_ = true, busy_ = false, loaded_ = false;
  std::uint64_t applied_ = 0;
  common::ChangeNotifier changed_;
  core::ApiCall call_;
};

}  // namespace company
