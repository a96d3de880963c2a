/*
 * Reads the company's setup document, keeps an editable copy beside it and sends that copy back.
 * The free functions share one request helper that turns an answer into a document or a failure.
 * In the state class the read fills both document and copy, edits replace only the copy, and a
 * save replaces only the document. Edits and saves do nothing until a read has succeeded, and
 * listeners are told after each change.
 */
#include "analytics/smc/company/company_smc_setup_state.h"

#include <utility>

#include "analytics/smc/company/company_smc_texts.h"
#include "common/texts/app_localizations.h"
#include "common/texts/error_localizer.h"

namespace smc {
namespace {

constexpr char kPath[] = "/company/smc-setup";

// Path, status rule and body shape are set here for both calls, so a caller fills in only the
// method and body; an empty request is enough for the read.
core::ApiCall callForSetup(const core::SessionApi& api, core::ApiRequest request,
                           std::function<void(platform::Result<CompanySmcSetup>)> done) {
  request.path = kPath;
  request.statusRule = core::StatusRule::Success2xx;
  request.shape = core::BodyShape::Object;
  return api.call(std::move(request),
                  [done = std::move(done)](platform::Result<nlohmann::json> answer) {
                    if (!answer) return done(std::unexpected(std::move(answer.error())));
                    if (!answer->is_object())
                      return done(std::unexpected(platform::Failure::plain("not an object")));
                    done(CompanySmcSetup{std::move(*answer)});
                  });
}

}  // namespace

core::ApiCall fetchCompanySmcSetup(const core::SessionApi& api,
                                   std::function<void(platform::Result<CompanySmcSetup>)> done) {
  return callForSetup(api, {}, std::move(done));
}

core::ApiCall saveCompanySmcSetup(const core::SessionApi& api, const nlohmann::json& settings,
                                  std::function<void(platform::Result<CompanySmcSetup>)> done) {
  core::ApiRequest request;
  request.method = "PUT";
  request.body = companySmcSettingsBody(settings);
  return callForSetup(api, std::move(request), std::move(done));
}

CompanySmcSetupState::CompanySmcSetupState(core::SessionApi api, ::texts::Language language,
                                           std::function<void(const std::string&)> notice)
    : api_(std::move(api)), language_(language), notice_(std::move(notice)) {}

const nlohmann::json& CompanySmcSetupState::choices() const {
  // Static because a reference is returned: it must stay valid after the call when no document is
  // in yet.
  static const CompanySmcSetup kNone;
  return payload_ ? payload_->choices() : kNone.choices();
}

void CompanySmcSetupState::loadCompanySmcSetup() {
  if (!api_.signedIn()) return;
  loadCall_ = fetchCompanySmcSetup(api_, [this](platform::Result<CompanySmcSetup> answer) {
    if (!answer) {
      // A cancelled read is no error to show: document, copy and any earlier error text stay as
      // they were.
      if (answer.error().kind == platform::Failure::Kind::Cancelled) return;
      errorText_ =
          ::texts::localizeErrorMessage(::texts::localizationsFor(language_), answer.error());
      changed_.notify();
      return;
    }
    // The copy has to be taken before the next line moves the document out of the answer.
    settings_ = companySmcWorkingCopy(*answer);
    payload_ = std::move(*answer);
    errorText_.reset();
    changed_.notify();
  });
}

void CompanySmcSetupState::saveCompanySmcSetupFromScreen() {
  if (!api_.signedIn() || !payload_ || saving_) return;
  // Set before the listeners run, so that they already see the save as running and a second save
  // is refused.
  saving_ = true;
  changed_.notify();
  saveCall_ = saveCompanySmcSetup(api_, settings_, [this](platform::Result<CompanySmcSetup> saved) {
    // Cleared first on success and failure alike; otherwise no later save would get past the check
    // at the top.
    saving_ = false;
    if (saved) {
      payload_ = std::move(*saved);
      changed_.notify();
      if (notice_) notice_(std::string(company_texts::kSaved.form(language_)));
      return;
    }
    changed_.notify();
    if (saved.error().kind != platform::Failure::Kind::Cancelled && notice_)
      notice_(::texts::localizeErrorMessage(::texts::localizationsFor(language_), saved.error()));
  });
}

void CompanySmcSetupState::setCompanySmcSetting(std::string_view key, nlohmann::json value) {
  if (!payload_) return;
  // The namespace is spelled out because the method of the same name hides the free function.
  // Moving the copy is fine here, as the choices belong to the document.
  settings_ = smc::setCompanySmcSetting(std::move(settings_), choices(), key, std::move(value));
  changed_.notify();
}

void CompanySmcSetupState::setEventOn(std::string_view event, bool on) {
  if (!payload_) return;
  // The new event list is complete before the call moves the working copy it was read from.
  setCompanySmcSetting("events", companySmcEventsAfter(settings_, event, on));
}

void CompanySmcSetupState::setGroupOn(long long id, bool on) {
  if (!payload_) return;
  setCompanySmcSetting("audience_group_ids",
                       companySmcGroupsAfter(settings_, companySmcGroups(*payload_), id, on));
}

void CompanySmcSetupState::useStandardSettings() {
  if (!payload_) return;
  settings_ = withCompanySmcStandard(std::move(settings_));
  changed_.notify();
}

}  // namespace smc
