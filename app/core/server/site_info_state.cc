/*
 * Keeps two layers of texts, the site's own and an optional company overlay, both indexed by a
 * key's position in kSiteInfoKeys. JSON enters through parseSiteInfo, and siteInfoValue reads from
 * one whole layer without mixing them. Methods that change a layer notify the listeners
 * afterwards, so these read the finished state.
 */
#include "core/server/site_info_state.h"

#include <algorithm>

#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/texts/error_localizer.h"

namespace core {
namespace {

std::optional<size_t> keyIndex(std::string_view key) {
  const auto it = std::find(kSiteInfoKeys.begin(), kSiteInfoKeys.end(), key);
  if (it == kSiteInfoKeys.end()) return std::nullopt;
  return static_cast<size_t>(it - kSiteInfoKeys.begin());
}

// An object keeps its JSON form untrimmed; any other value is trimmed, none when blank.
std::optional<std::string> textOf(const nlohmann::json& value) {
  auto text = common::textForm(value);
  if (!text || value.is_object()) return text;
  const auto trimmed = common::trimAscii(*text, " \t\r\n");
  if (trimmed.empty()) return std::nullopt;
  return std::string(trimmed);
}

}  // namespace

std::string boundSiteText(std::size_t index, std::string text) {
  if (index < kSiteInfoKeys.size() && kSiteInfoKeys[index] == "auth_design") return text;
  if (text.size() <= kSiteTextLimit) return text;  // no more characters than bytes
  // The limit counts characters, not bytes: 600 two-byte characters take 1200 bytes and get past
  // the check above, yet stay within 1024 and need no cut.
  return common::cutToCodePoints(text, kSiteTextLimit);
}

SiteInfoMap parseSiteInfo(const nlohmann::json& map) {
  SiteInfoMap info;
  if (!map.is_object()) return info;
  for (size_t i = 0; i < kSiteInfoKeys.size(); ++i) {
    const auto it = map.find(std::string(kSiteInfoKeys[i]));
    if (it == map.end()) continue;
    if (auto text = textOf(*it)) info[i] = boundSiteText(i, std::move(*text));
  }
  return info;
}

SiteInfoState::SiteInfoState() {
  // The source captures this object, so the destructor has to withdraw it, and a copy would not be
  // registered.
  texts::setSiteCompanyNameSource(this, [this] { return siteCompanyName(*this); });
}

SiteInfoState::~SiteInfoState() { texts::clearSiteCompanyNameSource(this); }

std::optional<std::string> SiteInfoState::siteInfoValue(std::string_view key) const {
  const auto index = keyIndex(key);
  if (!index) return std::nullopt;
  return company_ ? (*company_)[*index] : site_[*index];
}

std::optional<std::string> siteCompanyName(const SiteInfoState& site) {
  return site.siteInfoValue("company_name");
}

std::string appDisplayName(const SiteInfoState& site) {
  const auto name = siteCompanyName(site);
  if (!name) return std::string(kProductName);
  // Trimmed again because storeValue keeps its text as given, so a blank name can be held.
  auto trimmed = common::trimText(*name);
  return trimmed.empty() ? std::string(kProductName) : trimmed;
}

void SiteInfoState::replaceSiteInfo(SiteInfoMap info) {
  site_ = std::move(info);
  notifier_.notify();
}

void SiteInfoState::setSiteInfo(std::optional<std::int64_t> companyId, const nlohmann::json& map) {
  companyId_ = companyId;
  // The overlay is set even when the map is not an object; it is then empty and hides the site's
  // values.
  company_ = parseSiteInfo(map);
  notifier_.notify();
}

// An unknown key changes nothing and notifies nobody.
void SiteInfoState::storeValue(std::string_view key, std::string text) {
  for (std::size_t i = 0; i < kSiteInfoKeys.size(); ++i) {
    if (kSiteInfoKeys[i] != key) continue;
    site_[i] = boundSiteText(i, std::move(text));
    // Copied from the site's entry because the text has been moved away and that entry is already
    // bounded.
    if (company_) (*company_)[i] = site_[i];
    notifier_.notify();
    return;
  }
}

void SiteInfoState::takeSavedInfo(const nlohmann::json& saved) {
  if (!saved.is_object()) return;
  auto& held = company_ ? *company_ : site_;
  const auto parsed = parseSiteInfo(saved);
  for (std::size_t i = 0; i < kSiteInfoKeys.size(); ++i) {
    if (kSiteInfoKeys[i] == "company_name" || kSiteInfoKeys[i] == "site_url") continue;
    // Presence is asked of the JSON, since a parsed none could mean either case: {"support_email":
    // null} clears the address, while {} leaves it.
    if (saved.contains(std::string(kSiteInfoKeys[i]))) held[i] = parsed[i];
  }
  notifier_.notify();
}

void SiteInfoState::clearCompanyInfo() {
  if (!company_ && !companyId_) return;
  company_.reset();
  companyId_.reset();
  notifier_.notify();
}

}  // namespace core
