/*
 * Loads the company profile, checks the edited form and saves it. Loads and saves take their
 * numbers from one counter, sent_, and an answer replaces the profile only if its number is above
 * the last one applied, so a late answer cannot undo a newer one. The ten text fields travel as an
 * array indexed by kCompanyProfileKeys; the country is kept apart in the profile, where setCountry
 * changes it before a save.
 */
#include "company/setup/company_information.h"

#include <utility>

#include "common/json_fields.h"
#include "common/places/country_list.h"
#include "common/text_utilities.h"
#include "common/texts/app_localizations.h"
#include "common/texts/error_localizer.h"
#include "company/setup/company_information_texts.h"

namespace company {
namespace {

using nlohmann::json;
namespace pt = profile_texts;

constexpr char kPath[] = "/company/profile";

std::string plainText(const json& value) {
  return value.is_null() ? std::string() : common::textOrJson(value);
}

// Characters, not bytes: a letter of another script counts once.
std::size_t characters(std::string_view text) {
  // In UTF-8 each byte of the form 10xxxxxx continues a character, so only the others are counted.
  // "公司" is six bytes but counts as two, enough for companyFieldValid.
  std::size_t count = 0;
  for (const unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace

platform::Result<CompanyProfile> readCompanyProfile(const json& body) {
  if (!body.is_object())
    return std::unexpected(platform::Failure::plain("company profile is not an object"));
  CompanyProfile profile;
  profile.corpId = plainText(common::memberOrNull(body, "corp_id"));
  for (std::size_t i = 0; i < kCompanyProfileKeys.size(); ++i)
    profile.fields[i] = plainText(common::memberOrNull(body, kCompanyProfileKeys[i]));
  profile.countryCode = common::upperCaseText(
      common::trimText(plainText(common::memberOrNull(body, "country_code"))));
  return profile;
}

// Trimming comes first: " A " counts as one character and is refused.
bool companyFieldValid(std::string_view text) { return characters(common::trimText(text)) >= 2; }

bool findCountry(std::string_view text) { return common::isKnownCountryCode(text); }

// Two columns share the width less a gap of 20: 700 gives 340 each, while 699 gives one column of
// 699. An odd remainder is rounded down, so 701 also gives 340.
int companyFieldWidth(int available) { return available >= 700 ? (available - 20) / 2 : available; }

nlohmann::ordered_json companyProfileBody(const std::array<std::string, 10>& fields,
                                          const std::string& countryCode) {
  nlohmann::ordered_json body = nlohmann::ordered_json::object();
  for (std::size_t i = 0; i < kCompanyProfileKeys.size(); ++i) {
    auto text = common::trimText(fields[i]);
    // Only this field may be empty, and then its key is left out altogether instead of being sent
    // as an empty text.
    if (i == kAddressLine2 && text.empty()) continue;
    body[std::string(kCompanyProfileKeys[i])] = std::move(text);
  }
  body["country_code"] = countryCode;
  return body;
}

CompanyInformationState::CompanyInformationState(core::SessionApi api, ::texts::Language language,
                                                 std::function<void(const std::string&)> message)
    : api_(std::move(api)), language_(language), message_(std::move(message)) {}

void CompanyInformationState::fail(const platform::Failure& failure) {
  if (failure.kind == platform::Failure::Kind::Cancelled || !message_) return;
  message_(::texts::localizeErrorMessage(::texts::localizationsFor(language_), failure));
}

void CompanyInformationState::load() {
  if (!api_.signedIn()) return;
  core::ApiRequest request;
  request.path = kPath;
  // Taken when the request is sent, so the numbers follow the order of sending, whatever order the
  // answers come in.
  const auto number = ++sent_;
  loadCall_ = api_.call(std::move(request), [this, number](platform::Result<json> answer) {
    auto profile = answer ? readCompanyProfile(*answer)
                          : platform::Result<CompanyProfile>(std::unexpected(answer.error()));
    if (!profile) {
      // A cancelled load leaves loading_ as it was and notifies nobody; other failures end the
      // loading state below.
      if (profile.error().kind == platform::Failure::Kind::Cancelled) return;
      fail(profile.error());
    } else if (number > appliedRequest_) {
      // If load 1 is overtaken by save 2, the save sets appliedRequest_ to 2, and the load's
      // answer then fails the test 1 > 2. Its profile is dropped, but loading still ends.
      appliedRequest_ = number;
      profile_ = std::move(*profile);
      ++applied_;
    }
    loading_ = false;
    changed_.notify();
  });
}

bool CompanyInformationState::save(const std::array<std::string, 10>& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (i != kAddressLine2 && !companyFieldValid(fields[i])) return false;
  // Returns true although nothing is sent: false is kept for a refused text field, and the country
  // has its own message here.
  if (!findCountry(profile_.countryCode)) {
    if (message_) message_(std::string(pt::kChooseCountry.form(language_)));
    return true;
  }
  if (!api_.signedIn() || saving_) return true;
  saving_ = true;
  changed_.notify();
  core::ApiRequest request;
  request.method = "PUT";
  request.path = kPath;
  // The country comes from profile_, not from the passed fields, so setCountry must have run
  // before the save.
  request.body = companyProfileBody(fields, profile_.countryCode);
  const auto number = ++sent_;
  saveCall_ = api_.call(std::move(request), [this, number](platform::Result<json> answer) {
    auto profile = answer ? readCompanyProfile(*answer)
                          : platform::Result<CompanyProfile>(std::unexpected(answer.error()));
    if (!profile) {
      fail(profile.error());
    } else {
      if (number > appliedRequest_) {
        appliedRequest_ = number;
        profile_ = std::move(*profile);
        ++applied_;
      }
      // The save did succeed, so this is shown even when a later request's answer has already been
      // applied.
      if (message_) message_(std::string(pt::kUpdated.form(language_)));
    }
    saving_ = false;
    changed_.notify();
  });
  return true;
}

}  // namespace company
