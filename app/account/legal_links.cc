/*
 * Turns site settings into a list of legal links and decides which addresses may be opened.
 * legalLinksOf keeps the candidates' order and skips those without a value; it does not check the
 * address, which is the task of openableAddress.
 */
#include "account/legal_links.h"

#include <glib.h>

#include "account/sign_in_texts.h"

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
    if (auto url = siteInfo.siteInfoValue(c.siteKey)) links.push_back({c.key, c.label, *url});
  }
  return links;
}

std::optional<std::string> openableAddress(std::string_view address, bool allowMailto) {
  // g_uri_parse needs a terminated string, which a string_view does not promise.
  const std::string text(address);
  g_autoptr(GUri) uri = g_uri_parse(text.c_str(), G_URI_FLAGS_NONE, nullptr);
  if (!uri) return std::nullopt;
  const std::string scheme = g_uri_get_scheme(uri);
  if (g_ascii_strcasecmp(scheme.c_str(), "https") == 0) {
    const char* host = g_uri_get_host(uri);
    if (!host || !*host) return std::nullopt;
    // The caller gets the text as given, not a rebuilt URI.
    return text;
  }
  if (allowMailto && g_ascii_strcasecmp(scheme.c_str(), "mailto") == 0) {
    const char* path = g_uri_get_path(uri);
    // A bare "mailto:" has an empty path and is refused.
    if (!path || !*path) return std::nullopt;
    return text;
  }
  return std::nullopt;
}

}  // namespace account
