/*
 * Keeps the current language inside the set of allowed ones and saves the choice. Two sets exist:
 * the site's, which is stored, and a company's, which lives in memory and takes precedence while
 * set. Changing either set ends in applyEffectiveLocale, which keeps the language or moves it to
 * the set's default through setLocale. allowedLanguages produces each set together with its
 * default, so the default is always a member and that move is accepted.
 */
#include "common/states/locale_state.h"

#include <algorithm>

#include "common/app_localizations.h"
#include "common/json_fields.h"
#include "platform/storage/preference_store.h"

namespace common {
namespace {

constexpr char kLocaleTagKey[] = "locale_tag";
constexpr char kLanguageCodeKey[] = "language_code";
constexpr char kSiteLanguagesKey[] = "company_languages";
constexpr char kSiteDefaultKey[] = "company_default_language";

bool contains(const std::vector<std::string>& list, std::string_view tag) {
  return std::find(list.begin(), list.end(), tag) != list.end();
}

// The kept tags and the default that goes with them; none when no tag is supported.
std::optional<std::pair<std::vector<std::string>, std::string>> allowedLanguages(
    const std::vector<std::string>& tags, const std::optional<std::string>& defaultTag) {
  auto kept = canonicalLanguageTags(tags);
  if (kept.empty()) return std::nullopt;
  // For the tags {"ms", "zh"} and the default "en", kept is {"zh", "ms"}, so the fallback becomes
  // "zh". This copy must be made before kept is moved away below.
  std::string fallback = defaultTag && contains(kept, *defaultTag) ? *defaultTag : kept.front();
  return std::pair{std::move(kept), std::move(fallback)};
}

}  // namespace

LocaleState::LocaleState(platform::PreferenceStore& preferences)
    : preferences_(preferences), siteLanguages_(kLanguageTags.begin(), kLanguageTags.end()) {}

const AppLocalizations& LocaleState::localizations() const {
  auto loaded = loadAppLocalizations(locale_);
  return loaded ? **loaded : texts::localizationsFor(texts::Language::English);
}

const std::vector<std::string>& LocaleState::effectiveLanguages() const {
  return companyLanguages_ ? *companyLanguages_ : siteLanguages_;
}

const std::string& LocaleState::fallbackTag() const {
  return companyLanguages_ ? companyDefault_ : siteDefault_;
}

void LocaleState::loadSavedLocale() {
  if (auto stored = preferences_.get(kSiteLanguagesKey); stored && stored->is_array()) {
    std::vector<std::string> tags;
    for (const auto& entry : *stored) {
      if (entry.is_string()) tags.push_back(entry.get<std::string>());
    }
    // A stored list without a supported tag leaves the site languages and their default as they
    // were.
    if (auto allowed = allowedLanguages(tags, storedText(preferences_.get(kSiteDefaultKey)))) {
      std::tie(siteLanguages_, siteDefault_) = std::move(*allowed);
    }
  }
  std::string tag = storedText(preferences_.get(kLocaleTagKey))
                        .or_else([&] { return storedText(preferences_.get(kLanguageCodeKey)); })
                        .value_or("en");
  // Corrects only the language in memory. The stored tag is not overwritten, so it can apply again
  // at a later start.
  if (!contains(effectiveLanguages(), tag)) tag = fallbackTag();
  locale_ = localeFromTag(tag);
  notifier_.notify();
}

void LocaleState::selectLanguageTag(std::string_view tag) { setLocale(localeFromTag(tag)); }

void LocaleState::setLocale(const Locale& locale) {
  const std::string tag = localeTag(locale);
  // The comparison uses the tag, which has no country: {"zh", "Hant", "TW"} is checked as
  // "zh_Hant", yet the whole locale is kept below.
  if (!isLanguageTag(tag) || !contains(effectiveLanguages(), tag)) return;
  locale_ = locale;
  preferences_.set(kLocaleTagKey, tag);
  preferences_.set(kLanguageCodeKey, canonicalLanguageCode(locale.language));
  notifier_.notify();
}

void LocaleState::setCompanyLanguages(const std::vector<std::string>& tags,
                                      const std::optional<std::string>& defaultTag) {
  auto allowed = allowedLanguages(tags, defaultTag);
  if (!allowed) return;
  companyLanguages_ = std::move(allowed->first);
  companyDefault_ = std::move(allowed->second);
  applyEffectiveLocale();
}

void LocaleState::applyCompanyLanguages(const std::vector<std::string>& tags,
                                        const std::optional<std::string>& defaultTag) {
  auto allowed = allowedLanguages(tags, defaultTag);
  if (!allowed) return;
  // While company languages are set they still decide, so a new site list then changes only what
  // applies after they are cleared.
  std::tie(siteLanguages_, siteDefault_) = std::move(*allowed);
  preferences_.set(kSiteLanguagesKey, siteLanguages_);
  preferences_.set(kSiteDefaultKey, siteDefault_);
  applyEffectiveLocale();
}

void LocaleState::clearCompanyLanguages() {
  if (!companyLanguages_) return;
  companyLanguages_.reset();
  applyEffectiveLocale();
}

void LocaleState::applyEffectiveLocale() {
  if (contains(effectiveLanguages(), currentLocaleTag())) {
    // The language stays, but the list of choices may have changed, so observers are told anyway.
    notifier_.notify();
    return;
  }
  // The fallback is stored as the user's language, so it outlives the company session.
  selectLanguageTag(fallbackTag());
}

}  // namespace common
