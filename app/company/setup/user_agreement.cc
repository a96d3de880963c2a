/*
 * Fetches and stores the agreement text for one locale, with GET and PUT on the same path. Loading
 * and saving share busy_ and call_, so a second request is refused while one is running. Both
 * answers pass through readAgreementSettings and raise applied_, which tells a screen to take the
 * text again, and observers are notified after success and failure alike.
 */
#include "company/setup/user_agreement.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "account/area/first_login.h"
#include "common/json_fields.h"
#include "common/texts/error_localizer.h"
#include "company/setup/user_agreement_texts.h"

namespace company {
namespace {

using nlohmann::json;
namespace at = agreement_texts;
constexpr char kPath[] = "/company/agreement/settings";

}  // namespace

// Tolerates missing members: each one leaves a usable value, so a sparse answer still counts as a
// successful load.
AgreementSettings readAgreementSettings(const json& body) {
  AgreementSettings settings;
  const auto& custom = common::memberOrNull(body, "custom_text");
  // Null or missing means the standard agreement is in use. Any other value sets customText, even
  // to "" when it has no text form, and so counts as the company's own text.
  if (!custom.is_null()) settings.customText = common::textForm(custom).value_or("");
  if (const auto& limit = common::memberOrNull(body, "max_length"); limit.is_number()) {
    // Cut to a whole number before the test: 1500.7 gives 1500, while 0.9 gives 0 and keeps the
    // default of 20000. The cap of 16777216 is applied while still a double, so the cast to int
    // cannot overflow.
    const double whole = std::trunc(limit.get<double>());
    if (whole >= 1) settings.maxLength = static_cast<int>(std::min<double>(whole, 1 << 24));
  }
  settings.templateText =
      common::textForm(common::memberOrNull(body, "template_text")).value_or("");
  return settings;
}

UserAgreementState::UserAgreementState(core::SessionApi api, ::texts::Language language,
                                       std::function<void(const std::string&)> message)
    : api_(std::move(api)), language_(language), message_(std::move(message)) {}

void UserAgreementState::load() {
  if (!api_.signedIn() || busy_) return;
  busy_ = true;
  core::ApiRequest request;
  request.path = kPath;
  request.query = {{"locale", std::string(account::agreementLocaleCode(language_))}};
  call_ = api_.call(std::move(request), [this](platform::Result<json> answer) {
    busy_ = false;
    if (answer) {
      settings_ = readAgreementSettings(*answer);
      loaded_ = true;
      ++applied_;
    } else if (answer.error().kind != platform::Failure::Kind::Cancelled && message_) {
      message_(::texts::localizeErrorMessage(::texts::localizationsFor(language_), answer.error()));
    }
    loading_ = false;
    changed_.notify();
  });
}

void UserAgreementState::save(const std::string& text) {
  if (!api_.signedIn() || busy_ || !loaded_) return;
  busy_ = true;
  changed_.notify();
  core::ApiRequest request;
  request.method = "PUT";
  request.path = kPath;
  request.query = {{"locale", std::string(account::agreementLocaleCode(language_))}};
  request.body = nlohmann::ordered_json{{"text", text}};
  call_ = api_.call(std::move(request), [this](platform::Result<json> answer) {
    busy_ = false;
    if (answer) {
      settings_ = readAgreementSettings(*answer);
      ++applied_;
      // The wording follows the server's answer, not the text that was sent: an answer with a null
      // custom_text reports the standard agreement.
      if (message_)
        message_(std::string(
            (settings_.customText ? at::kOwnSaved : at::kStandardSaved).form(language_)));
    } else if (answer.error().kind != platform::Failure::Kind::Cancelled && message_) {
      message_(::texts::localizeErrorMessage(::texts::localizationsFor(language_), answer.error()));
    }
    changed_.notify();
  });
}

}  // namespace company
