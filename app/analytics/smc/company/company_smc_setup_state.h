#pragma once
// The company SMC setup page without its widgets: one read of the document when the page opens,
// the working copy and its edits, and the save. The working copy is built by the read alone: a
// save's answer replaces the document, never the administrator's copy. Answers that come after
// the state is gone are dropped with it. Main-loop thread only.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "analytics/smc/company/company_smc_setup.h"
#include "common/observable.h"
#include "common/texts/language.h"
#include "core/rest/api_client.h"
#include "core/session/session_api.h"
#include "platform/failure.h"

namespace smc {

// GET /company/smc-setup; any 2xx with a JSON object is the document.
[[nodiscard]] core::ApiCall fetchCompanySmcSetup(
    const core::SessionApi& api, std::function<void(platform::Result<CompanySmcSetup>)> done);
// PUT /company/smc-setup with the working copy; the answer is the document as stored.
[[nodiscard]] core::ApiCall saveCompanySmcSetup(
    const core::SessionApi& api, const nlohmann::json& settings,
    std::function<void(platform::Result<CompanySmcSetup>)> done);

class CompanySmcSetupState {
 public:
  // `notice` shows a short message (the saved confirmation or a failed save's error).
  CompanySmcSetupState(core::SessionApi api, ::texts::Language language,
                       std::function<void(const std::string&)> notice);
  CompanySmcSetupState(const CompanySmcSetupState&) = delete;
  CompanySmcSetupState& operator=(const CompanySmcSetupState&) = delete;

  // Nothing without a session: the page stays busy.
  void loadCompanySmcSetup();
  // Nothing without a session, before the document is in, or while a save runs.
  void saveCompanySmcSetupFromScreen();
  void setCompanySmcSetting(std::string_view key, nlohmann::json value);
  void setEventOn(std::string_view event, bool on);
  void setGroupOn(long long id, bool on);
  void useStandardSettings();

  const std::optional<CompanySmcSetup>& payload() const { return payload_; }
  const nlohmann::json& settings() const { return settings_; }
  const std::optional<std::string>& errorText() const { return errorText_; }
  bool saving() const { return saving_; }
  const nlohmann::json& choices() const;
  ::texts::Language language() const { return language_; }

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  core::SessionApi api_;
  ::texts::Language language_;
  std::function<void(const std::string&)> notice_;
  std::optional<CompanySmcSetup> payload_;
  nlohmann::json settings_ = nlohmann::json::object();
  std::optional<std::string> errorText_;
  bool saving_ = false;
  common::ChangeNotifier changed_;
  // Last: their answers reach the members above.
  core::ApiCall loadCall_;
  core::ApiCall saveCall_;
};

}  // namespace smc
