#pragma once
// The user's language and the languages the site or the signed-in company allows; the current
// language always stays inside the allowed set. One per process, provided to every screen.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/observable.h"
#include "common/states/locale.h"

namespace platform {
class PreferenceStore;
}
namespace texts {
class AppLocalizations;
}

namespace common {

using texts::AppLocalizations;

class LocaleState {
 public:
  explicit LocaleState(platform::PreferenceStore& preferences);
  LocaleState(const LocaleState&) = delete;
  LocaleState& operator=(const LocaleState&) = delete;

  const Locale& locale() const { return locale_; }
  const AppLocalizations& localizations() const;
  const std::vector<std::string>& siteLanguages() const { return siteLanguages_; }
  const std::string& siteDefaultLanguage() const { return siteDefault_; }
  const std::optional<std::vector<std::string>>& companyLanguages() const {
    return companyLanguages_;
  }
  const std::string& companyDefaultLanguage() const { return companyDefault_; }

  // The company languages while they are set, else the site languages.
  const std::vector<std::string>& effectiveLanguages() const;
  const std::string& fallbackTag() const;
  std::string currentLocaleTag() const { return localeTag(locale_); }
  bool hasLanguageChoice() const { return effectiveLanguages().size() >= 2; }

  // The start-up load: stored site languages, then the stored language (never the system's).
  void loadSavedLocale();
  void selectLanguageTag(std::string_view tag);
  // Makes the locale current when it is allowed, stores it and notifies; otherwise nothing.
  void setLocale(const Locale& locale);
  // The languages a company session allows (never stored).
  void setCompanyLanguages(const std::vector<std::string>& tags,
                           const std::optional<std::string>& defaultTag);
  // The languages the site offers (stored for the next start).
  void applyCompanyLanguages(const std::vector<std::string>& tags,
                             const std::optional<std::string>& defaultTag);
  void clearCompanyLanguages();
  void applyEffectiveLocale();

  [[nodiscard]] Subscription observe(std::function<void()> listener) {
    return notifier_.observe(std::move(listener));
  }
  // The device's preferences this state keeps its choice in; screens store theirs there too.
  platform::PreferenceStore& preferences() const { return preferences_; }

 private:
  platform::PreferenceStore& preferences_;
  Locale locale_{"en", "", ""};
  std::vector<std::string> siteLanguages_;
  std::string siteDefault_ = "en";
  std::optional<std::vector<std::string>> companyLanguages_;
  std::string companyDefault_ = "en";
  ChangeNotifier notifier_;
};

}  // namespace common
