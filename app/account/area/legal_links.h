#pragma once
// The legal links of the sign-in page (privacy policy, terms, account deletion help) as the site
// information gives them, and the rule for addresses the page may open outside.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/texts/text_row.h"
#include "core/server/site_info_state.h"

namespace account {

struct LegalLink {
  std::string_view key;  // the control's name
  const texts::TextRow* label;
  std::string url;
};

// The links whose address is set, in their fixed order.
std::vector<LegalLink> legalLinksOf(const core::SiteInfoState& siteInfo);

// The address under the application's one link rule (common::openableServerLink).
std::optional<std::string> openableAddress(std::string_view address, bool allowMailto = false);

}  // namespace account
