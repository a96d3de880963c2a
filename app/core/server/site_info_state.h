#pragma once
// What the server says about the build's site (name, support address, legal links, sign-in
// design) and, while a company workspace is in use, the same facts for that company, which then
// take precedence. One per process; screens read single values and rebuild on changes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/lifetime_token.h"
#include "common/observable.h"

namespace core {

inline constexpr std::array<std::string_view, 11> kSiteInfoKeys = {
    "company_name",         "corp_id",      "site_url",
    "support_email",        "privacy_url",  "terms_url",
    "account_deletion_url", "telegram_url", "telegram_title",
    "telegram_description", "auth_design"};

// One optional text per key of kSiteInfoKeys, in that order.
using SiteInfoMap = std::array<std::optional<std::string>, kSiteInfoKeys.size()>;

// The longest site text kept: each one may become a window title or a label, and a title of
// megabytes ends the program on X11. Longer texts are cut before they are shown or cached.
inline constexpr std::size_t kSiteTextLimit = 1024;

// `text` as kept for the key at `index`: cut to kSiteTextLimit characters, except the sign-in
// design, a document read as a whole and never shown as text.
std::string boundSiteText(std::size_t index, std::string text);

// A JSON object value becomes its JSON text; any other value its text form, trimmed; a missing,
// null or blank value none. Texts are bounded (boundSiteText).
SiteInfoMap parseSiteInfo(const nlohmann::json& map);

inline constexpr std::string_view kProductName = "Vantyr";

class SiteInfoState {
 public:
  // The newest state names the site's company in every localised error (error_localizer.h).
  SiteInfoState();
  ~SiteInfoState();
  SiteInfoState(const SiteInfoState&) = delete;
  SiteInfoState& operator=(const SiteInfoState&) = delete;

  // From the company information while it is set (even where it has no value), else the site's.
  std::optional<std::string> siteInfoValue(std::string_view key) const;
  const SiteInfoMap& siteInfo() const { return site_; }
  const std::optional<SiteInfoMap>& companyInfo() const { return company_; }
  std::optional<std::int64_t> companyId() const { return companyId_; }

  // The site's own information (cache or server); notifies.
  void replaceSiteInfo(SiteInfoMap info);
  // The company overlay of a company workspace; never cached; notifies.
  void setSiteInfo(std::optional<std::int64_t> companyId, const nlohmann::json& map);
  // One value set in memory, in the site's information and in the company overlay while there
  // is one (so it stays after sign-out); the cache is not rewritten; notifies.
  void storeValue(std::string_view key, std::string text);
  // A saved company answer over what is held (the overlay while there is one, else the site's):
  // each key the answer holds replaces its value, except the company name and site address;
  // every other key (the company id, the sign-in design) stays; notifies.
  void takeSavedInfo(const nlohmann::json& saved);
  // Drops the overlay; notifies only when there was one.
  void clearCompanyInfo();

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return notifier_.observe(std::move(listener));
  }
  // Expires when the state is gone; for answers that may arrive later.
  std::weak_ptr<void> lifetime() const { return lifetime_.watch(); }

 private:
  SiteInfoMap site_;
  std::optional<SiteInfoMap> company_;
  std::optional<std::int64_t> companyId_;
  common::ChangeNotifier notifier_;
  common::LifetimeToken lifetime_;
};

// The company's name where every screen reads it: siteInfoValue of "company_name".
std::optional<std::string> siteCompanyName(const SiteInfoState& site);
// The name shown for the application: the company's name without surrounding blanks when it has
// one, else the product's; never empty.
std::string appDisplayName(const SiteInfoState& site);

}  // namespace core
