#pragma once
// Keeps the company brand and the company's languages in step with the session: a company
// session's brand becomes the site-information overlay and its languages the allowed ones;
// leaving the company drops both. One per process, for the whole run.

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "common/lifetime_token.h"
#include "common/observable.h"
#include "common/states/locale_state.h"
#include "core/server/site_info_state.h"
#include "core/session/session_state.h"
#include "platform/failure.h"

namespace core {

class CompanyContext {
 public:
  // GET /company/brand with the token; the answer is a JSON object.
  using FetchBrand = std::function<void(
      const std::string& token, std::function<void(platform::Result<nlohmann::json>)> done)>;

  CompanyContext(SessionState& session, common::LocaleState& locale, SiteInfoState& siteInfo,
                 FetchBrand fetchBrand);
  CompanyContext(const CompanyContext&) = delete;
  CompanyContext& operator=(const CompanyContext&) = delete;

  // The tenant id, ":" and the token of the company session whose brand was last requested.
  const std::optional<std::string>& loadedKey() const { return loadedKey_; }

 private:
  void syncCompanyWithSession();
  void reloadCompanyBrand();
  void applyBrand(std::optional<std::int64_t> tenantId, platform::Result<nlohmann::json> answer);

  SessionState& session_;
  common::LocaleState& locale_;
  SiteInfoState& siteInfo_;
  FetchBrand fetchBrand_;
  std::optional<std::string> loadedKey_;
  common::Subscription sessionSubscription_;
  common::LifetimeToken lifetime_;
};

}  // namespace core
