#pragma once
// The company's registration and contact details without their widgets: the profile the server
// keeps, the form's checks, the body a save sends, the country test and the page state. A load
// that was overtaken by a save never replaces what the save answered. Main-loop thread only;
// answers after the state is gone are dropped with it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/observable.h"
#include "common/texts/language.h"
#include "core/rest/api_client.h"
#include "core/session/session_api.h"
#include "platform/failure.h"

namespace company {

// The ten text fields' keys, in the order a save sends them (the country's follows).
inline constexpr std::array<std::string_view, 10> kCompanyProfileKeys{
    "name",          "registration_id", "business_email", "website",      "telephone",
    "address_line1", "address_line2",   "city",           "state_region", "postal_code"};
inline constexpr std::size_t kAddressLine2 = 6;

struct CompanyProfile {
  std::string corpId;                    // shown, never sent
  std::array<std::string, 10> fields{};  // by kCompanyProfileKeys
  std::string countryCode;               // trimmed, upper case
};

// A body that is not an object is a failure; every value is read as plain text.
platform::Result<CompanyProfile> readCompanyProfile(const nlohmann::json& body);

// A required field holds at least two characters once trimmed.
bool companyFieldValid(std::string_view text);
// The code, trimmed and upper-cased, is one of the country list's.
bool findCountry(std::string_view text);
// Each field's width: the whole width, or two a line from 700 on.
int companyFieldWidth(int available);

// The PUT body: the ten texts trimmed, an empty address line 2 left out, then the country.
nlohmann::ordered_json companyProfileBody(const std::array<std::string, 10>& fields,
                                          const std::string& countryCode);

class CompanyInformationState {
 public:
  CompanyInformationState(core::SessionApi api, ::texts::Language language,
                          std::function<void(const std::string&)> message);
  CompanyInformationState(const CompanyInformationState&) = delete;
  CompanyInformationState& operator=(const CompanyInformationState&) = delete;

  // Nothing without a session: the page keeps its progress indicator.
  void load();
  // The form's texts as typed; false when a check refused them (nothing is sent then).
  bool save(const std::array<std::string, 10>& fields);
  void setCountry(std::string code) { profile_.countryCode = std::move(code); }

  const CompanyProfile& profile() const { return profile_; }
  // Bumped whenever an answer replaced the profile: the form takes its texts again.
  std::uint64_t applied() const { return applied_; }
  bool loading() const { return loading_; }
  bool saving() const { return saving_; }

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  void fail(const platform::Failure& failure);

  core::SessionApi api_;
  ::texts::Language language_;
  std::function<void(const std::string&)> message_;
  CompanyProfile profile_;
  bool loading_ = true;
  bool saving_ = false;
  std::uint64_t sent_ = 0, appliedRequest_ = 0, applied_ = 0;
  common::ChangeNotifier changed_;
  core::ApiCall loadCall_;
  core::ApiCall saveCall_;
};

}  // namespace company
