// Languages: the four tags, the text object of a locale, and the rules that keep the user's
// language inside what the site or the company allows.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/app_localizations.h"
#include "common/states/locale.h"
#include "common/states/locale_state.h"
#include "platform/storage/preference_store.h"
#include "support/temp_preferences.h"

namespace {

using common::Locale;
using common::LocaleState;
using nlohmann::json;
using Tags = std::vector<std::string>;

TEST(LanguageTags, LocaleToTagAndBack) {
  // The region is dropped and the script kept, so zh with TW but no script is plain "zh". The old
  // codes iw, in and mo become he, id and ro. The result can therefore be a tag outside the four
  // languages.
  const std::pair<Locale, std::string> toTag[] = {
      {{"en", "", "US"}, "en"}, {{"zh", "Hant", "TW"}, "zh_Hant"},
      {{"zh", "", "TW"}, "zh"}, {{"ms", "", "MY"}, "ms"},
      {{"iw", "", ""}, "he"},   {{"in", "", ""}, "id"},
      {{"mo", "", ""}, "ro"},   {{"zh", "Hans", ""}, "zh_Hans"},
  };
  for (const auto& [locale, tag] : toTag) EXPECT_EQ(common::localeTag(locale), tag) << tag;

  // The way back knows the four tags exactly as spelled. An unknown tag, an empty one or "zh_hant"
  // in small letters gives English and not an error.
  const std::pair<std::string, Locale> fromTag[] = {
      {"zh_Hant", {"zh", "Hant", ""}}, {"zh", {"zh", "", ""}}, {"ms", {"ms", "", ""}},
      {"en", {"en", "", ""}},          {"fr", {"en", "", ""}}, {"", {"en", "", ""}},
      {"zh_hant", {"en", "", ""}},
  };
  for (const auto& [tag, locale] : fromTag) EXPECT_EQ(common::localeFromTag(tag), locale) << tag;
}

TEST(LanguageTags, ListsKeepTheFourTagsInCanonicalOrder) {
  // "fr" is dropped as unsupported and the second "ms" as a duplicate; the rest follows the fixed
  // order en, zh, zh_Hant, ms and not the order given.
  EXPECT_EQ(common::canonicalLanguageTags({"ms", "fr", "zh_Hant", "en", "ms"}),
            (Tags{"en", "zh_Hant", "ms"}));
  // Letter case counts, so "EN" is not taken for "en" and nothing is left.
  EXPECT_TRUE(common::canonicalLanguageTags({"de", "EN"}).empty());
}

TEST(AppLocalizations, EachLocaleGetsItsFormAndOthersFail) {
  struct Case {
    Locale locale;
    texts::Language language;
    const char* name;
  };
  const Case cases[] = {
      {{"en", "", "GB"}, texts::Language::English, "en"},
      {{"ms", "", ""}, texts::Language::Malay, "ms"},
      {{"zh", "", ""}, texts::Language::SimplifiedChinese, "zh"},
      {{"zh", "", "TW"}, texts::Language::SimplifiedChinese, "zh"},  // no script: Simplified
      {{"zh", "Hant", ""}, texts::Language::TraditionalChinese, "zh_Hant"},
  };
  // The region plays no part here either: en with GB loads the form named "en".
  for (const auto& c : cases) {
    auto loaded = common::loadAppLocalizations(c.locale);
    ASSERT_TRUE(loaded.has_value()) << c.name;
    EXPECT_EQ((*loaded)->language(), c.language) << c.name;
    EXPECT_EQ((*loaded)->localeName(), c.name);
  }
  auto german = common::loadAppLocalizations({"de", "", "DE"});
  // Unlike the tag lookup, loading does not fall back to English. The test must stop if a value
  // came back, since error() may be read only without one.
  ASSERT_FALSE(german.has_value());
  EXPECT_NE(german.error().message.find("de_DE"), std::string::npos) << german.error().message;
}

TEST(LocaleState, LoadsTheStoredLanguageNeverTheSystemOne) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, json>> stored;
    std::string tag;
    Tags siteLanguages;
    std::string siteDefault;
  };
  const Tags all{"en", "zh", "zh_Hant", "ms"};
  // A stored tag counts when the site's list holds it. With the list ms, en and the tag zh the
  // result is the stored default ms, or without one the first tag in fixed order, en. A list of
  // just "fr" counts as no list, so zh stays.
  const Case cases[] = {
      {"fresh installation", {}, "en", all, "en"},
      {"traditional", {{"locale_tag", "zh_Hant"}, {"language_code", "zh"}}, "zh_Hant", all, "en"},
      {"only the language code", {{"language_code", "zh"}}, "zh", all, "en"},
      {"site languages sorted, zh falls back",
       {{"company_languages", json{"ms", "en"}}, {"locale_tag", "zh"}},
       "en",
       {"en", "ms"},
       "en"},
      {"stored site default",
       {{"company_languages", json{"ms", "en"}},
        {"company_default_language", "ms"},
        {"locale_tag", "zh"}},
       "ms",
       {"en", "ms"},
       "ms"},
      {"no supported site language",
       {{"company_languages", json{"fr"}}, {"locale_tag", "zh"}},
       "zh",
       all,
       "en"},
      {"unknown tag", {{"locale_tag", "de"}}, "en", all, "en"},
  };
  // The system is set to Chinese on purpose. If the load looked at it, the fresh installation
  // would come out as zh and not en.
  setenv("LANGUAGE", "zh_CN", 1);
  setenv("LANG", "zh_CN.UTF-8", 1);
  for (const auto& c : cases) {
    support::TempPreferences preferences("locale-test");
    for (const auto& [key, value] : c.stored) preferences->set(key, value);
    LocaleState state(*preferences);
    int notified = 0;
    auto subscription = state.observe([&] { ++notified; });
    const auto keysBefore = preferences->keys();
    state.loadSavedLocale();
    EXPECT_EQ(preferences->keys(), keysBefore) << c.name << ": the load stores nothing";
    EXPECT_EQ(state.currentLocaleTag(), c.tag) << c.name;
    EXPECT_EQ(state.siteLanguages(), c.siteLanguages) << c.name;
    EXPECT_EQ(state.siteDefaultLanguage(), c.siteDefault) << c.name;
    // One notification per load, also when the language stays English.
    EXPECT_EQ(notified, 1) << c.name;
  }
  // The environment belongs to the whole process, so it is cleared for the tests that run after
  // this one.
  unsetenv("LANGUAGE");
  unsetenv("LANG");
}

// Each case runs steps on a fresh state, then checks the language, what was stored and
// whether a choice is left.
TEST(LocaleState, AllowedLanguagesOfTheSiteAndTheCompany) {
  // An empty `storedTag` means that the steps must leave the key unwritten, which differs from
  // storing "en".
  struct Case {
    const char* name;
    std::function<void(LocaleState&)> steps;
    std::string tag;
    std::optional<std::string> storedTag;
    bool choice;
  };
  const Case cases[] = {
      {"choosing an allowed language stores it",
       [](LocaleState& s) { s.selectLanguageTag("zh_Hant"); }, "zh_Hant", "zh_Hant", true},
      {"a language the company does not allow is refused",
       [](LocaleState& s) {
         // English is in the company's list, so setting the list changes and stores nothing. The
         // refused choice after it must keep it that way.
         s.setCompanyLanguages({"en", "ms"}, std::nullopt);
         s.setLocale({"zh", "Hant", ""});
       },
       "en", std::nullopt, true},
      {"a company of one language forces it and leaves no choice",
       [](LocaleState& s) { s.setCompanyLanguages({"ms"}, std::nullopt); }, "ms", "ms", false},
      {"leaving the company keeps the forced language",
       [](LocaleState& s) {
         // Clearing the list gives the choice back, but not the earlier English: the forced ms was
         // stored like a chosen language.
         s.setCompanyLanguages({"ms"}, std::nullopt);
         s.clearCompanyLanguages();
       },
       "ms", "ms", true},
      {"a company list without a supported tag changes nothing",
       [](LocaleState& s) { s.setCompanyLanguages({"fr"}, "fr"); }, "en", std::nullopt, true},
      {"a default outside the list becomes the first kept tag",
       [](LocaleState& s) {
         // The default "en" is not in the list, so the first kept tag, zh, takes its place. The
         // current English is not allowed either, so the language moves to zh and is stored.
         s.setCompanyLanguages({"zh", "ms"}, "en");
       },
       "zh", "zh", true},
      {"the site's languages narrow the choice",
       [](LocaleState& s) {
         // zh is chosen and stored first. The site's list then becomes en, ms, its default "fr" is
         // unsupported, and the first tag en replaces zh.
         s.selectLanguageTag("zh");
         s.applyCompanyLanguages({"ms", "fr", "en"}, "fr");
       },
       "en", "en", true},
      {"company languages win over the site's while set",
       [](LocaleState& s) {
         // The two lists share no tag, so the company's list must replace the site's and not be
         // cut down by it.
         s.applyCompanyLanguages({"en", "ms"}, "en");
         s.setCompanyLanguages({"zh_Hant"}, std::nullopt);
       },
       "zh_Hant", "zh_Hant", false},
  };
  for (const auto& c : cases) {
    support::TempPreferences preferences("locale-test");
    LocaleState state(*preferences);
    // Loading from an empty store gives English and writes nothing, so a tag found afterwards was
    // written by the steps.
    state.loadSavedLocale();
    c.steps(state);
    EXPECT_EQ(state.currentLocaleTag(), c.tag) << c.name;
    const auto stored = preferences->get("locale_tag");
    // Both sides are optionals, so a missing key and a wrong value are caught by the same
    // comparison.
    EXPECT_EQ(stored ? std::optional(stored->get<std::string>()) : std::nullopt, c.storedTag)
        << c.name;
    EXPECT_EQ(state.hasLanguageChoice(), c.choice) << c.name;
  }
}

TEST(LocaleState, SiteLanguagesAreStoredInCanonicalOrderAndTheLanguageCodeBeside) {
  support::TempPreferences preferences("locale-test");
  LocaleState state(*preferences);
  // The list is stored as en, ms without "fr". The default "fr" gives way to the first kept tag,
  // so "en" is stored.
  state.applyCompanyLanguages({"ms", "fr", "en"}, "fr");
  EXPECT_EQ(preferences->get("company_languages"), (json{"en", "ms"}));
  EXPECT_EQ(preferences->get("company_default_language"), json("en"));
  state.selectLanguageTag("ms");
  EXPECT_EQ(preferences->get("language_code"), json("ms"));

  // No default is given and ms is no longer allowed. The first tag in fixed order is zh, although
  // zh_Hant comes first in the call.
  state.applyCompanyLanguages({"zh_Hant", "zh"}, std::nullopt);
  EXPECT_EQ(state.currentLocaleTag(), "zh") << "ms left the list: the new default applies";
  EXPECT_EQ(preferences->get("language_code"), json("zh"));

  // The next start reads what was stored.
  LocaleState next(*preferences);
  // A second object on the same store shows that the language and the sorted list survive without
  // the first object's memory.
  next.loadSavedLocale();
  EXPECT_EQ(next.currentLocaleTag(), "zh");
  EXPECT_EQ(next.siteLanguages(), (Tags{"zh", "zh_Hant"}));
}

TEST(LocaleState, RefusedChangesNeitherStoreNorNotify) {
  support::TempPreferences preferences("locale-test");
  LocaleState state(*preferences);
  state.setCompanyLanguages({"en", "ms"}, std::nullopt);
  int notified = 0;
  // Observing starts after the company's list is set, so the count covers just the calls below.
  auto subscription = state.observe([&] { ++notified; });
  state.setLocale({"zh", "Hant", ""});
  // A list without a supported tag leaves the earlier en, ms in force, so it does not notify
  // either.
  state.setCompanyLanguages({"fr"}, std::nullopt);
  EXPECT_EQ(notified, 0);
  // No tag is stored: English was already allowed when the list was set, and both calls since then
  // were refused.
  EXPECT_FALSE(preferences->get("locale_tag").has_value());
  state.selectLanguageTag("ms");
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(state.localizations().language(), texts::Language::Malay);
  state.selectLanguageTag("de");  // an unknown tag is English
  EXPECT_EQ(state.currentLocaleTag(), "en");
}

}  // namespace
