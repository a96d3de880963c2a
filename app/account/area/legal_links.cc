/*
 * Turns the site information into the links a page can list, and hands single addresses to the
 * shared link rule.
 */
#include "account/area/legal_links.h"

#include "account/sign_in/sign_in_texts.h"
#include "common/server_links.h"

namespace account {

std::vector<LegalLink> legalLinksOf(const core::SiteInfoState& siteInfo) {
  namespace t = sign_in_texts;
  const struct {
    std::string_view key;
    const texts::TextRow* label;
    std::string_view siteKey;
  } candidates[] = {
      {"public_privacy_policy_link", &t::kPrivacyPolicy, "privacy_url"},
      {"public_terms_risk_link", &t::kTermsOfService, "terms_url"},
      {"public_account_deletion_link", &t::kAccountDeletionHelp, "account_deletion_url"}};
  std::vector<LegalLink> links;
  for (const auto& c : candidates) {
    // A site key without a value adds no entry: with just "terms_url" set, the result is the one
    // "public_terms_risk_link" row.
    if (auto url = siteInfo.siteInfoValue(c.siteKey)) links.push_back({c.key, c.label, *url});
  }
  return links;
}

std::optional<std::string> openableAddress(std::string_view address, bool allowMailto) {
  return common::openableServerLink(address, allowMailto);
}

}  // namespace account
