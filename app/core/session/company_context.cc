/*
 * Each session notification is compared, by a key of tenant and token, with the brand last
 * requested. A new key fetches the brand, whose answer feeds the site information and the allowed
 * languages. A session that is not a company's clears the key and both of those. Answers are
 * checked against the session again on arrival, because it may have changed meanwhile.
 */
#include "core/session/company_context.h"

#include <string>
#include <vector>

#include "common/debug_log.h"
#include "common/json_fields.h"

namespace core {
namespace {

// Tenant 7 with token "abc" gives "7:abc", so a new token for the same tenant also leads to a new
// fetch.
std::string brandKey(const SessionState::Fields& fields) {
  return (fields.tenantId ? std::to_string(*fields.tenantId) : std::string()) + ":" +
         fields.token.value_or("");
}

}  // namespace

CompanyContext::CompanyContext(SessionState& session, common::LocaleState& locale,
                               SiteInfoState& siteInfo, FetchBrand fetchBrand)
    : session_(session), locale_(locale), siteInfo_(siteInfo), fetchBrand_(std::move(fetchBrand)) {
  sessionSubscription_ = session_.observe([this] { syncCompanyWithSession(); });
  // Covers a company session that already existed before the subscription.
  syncCompanyWithSession();
}

void CompanyContext::syncCompanyWithSession() {
  if (session_.isCompanySession()) {
    if (brandKey(session_.fields()) == loadedKey_) return;
    reloadCompanyBrand();
    return;
  }
  // Forgetting the key makes a return to the same company fetch again, which is needed because its
  // brand is cleared here.
  loadedKey_.reset();
  siteInfo_.clearCompanyInfo();
  locale_.clearCompanyLanguages();
}

void CompanyContext::reloadCompanyBrand() {
  const auto& fields = session_.fields();
  if (!session_.isCompanySession() || !fields.tenantId) return;
  // Set before the request, so notifications during the fetch don't start another. A failed fetch
  // is likewise not repeated while the key stays the same.
  loadedKey_ = brandKey(fields);
  const auto tenantId = fields.tenantId;
  fetchBrand_(*fields.token,
              [this, alive = lifetime_.watch(), tenantId](platform::Result<nlohmann::json> answer) {
                if (alive.expired()) return;
                applyBrand(tenantId, std::move(answer));
              });
}

void CompanyContext::applyBrand(std::optional<std::int64_t> tenantId,
                                platform::Result<nlohmann::json> answer) {
  // An answer for a workspace the member has left meanwhile is dropped.
  if (!session_.isCompanySession() || session_.fields().tenantId != tenantId) return;
  if (!answer || !answer->is_object()) {
    const std::string error = answer ? "the brand is not a JSON object" : answer.error().message;
    const auto& name = session_.fields().tenantName;
    // On failure the overlay holds just the name known from the session, or null, and the
    // languages are left alone.
    nlohmann::json brand = nlohmann::json::object();
    brand["company_name"] = name ? nlohmann::json(*name) : nlohmann::json(nullptr);
    siteInfo_.setSiteInfo(tenantId, brand);
    common::logDebug("Unable to load the company brand: " + error);
    return;
  }
  siteInfo_.setSiteInfo(tenantId, *answer);
  const auto languages = answer->find("languages");
  // Past this point the list has at least one entry, which tags.front() below relies on.
  if (languages == answer->end() || !languages->is_array() || languages->empty()) return;
  std::vector<std::string> tags;
  for (const auto& entry : *languages) tags.push_back(common::textOrJson(entry));
  // With languages "de" and "en" and no default_language, the default is "de".
  const std::optional<std::string> defaultTag =
      common::textOrNone(*answer, "default_language").value_or(tags.front());
  locale_.setCompanyLanguages(tags, defaultTag);
}

}  // namespace core
