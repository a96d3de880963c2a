/*
 * Builds the part of the search list that is known without the server. Settings entries come from
 * a fixed table joined to the caller's actions, card entries from what the dashboard passes in.
 * Both put the English title first among the keywords, then add lists from app_search_texts.h cut
 * up by splitKeywordList. Nothing is kept between calls, so a change of language needs the entries
 * built again.
 */
#include "common/search/app_search_entries.h"

#include <utility>

#include "common/search/app_search_texts.h"

namespace common::search {

namespace {

namespace tx = search_texts;
using texts::Language;

// Adds to what `out` already holds, so one vector can gather several lists in turn.
void appendKeywords(std::vector<std::string>& out, std::string_view list) {
  for (auto& word : splitKeywordList(list)) out.push_back(std::move(word));
}

// The shown title is in one language only, so the English one goes in as a keyword: in Malay,
// "settings" still finds "Tetapan".
std::vector<std::string> keywordsOf(const texts::TextRow& title, const texts::TextRow& list,
                                    Language language) {
  std::vector<std::string> words{std::string(title.en)};
  appendKeywords(words, list.form(language));
  appendKeywords(words, list.en);
  return words;
}

}  // namespace

std::vector<SearchEntry> settingsSearchEntries(Language language,
                                               const SettingsSearchActions& actions) {
  // Rows only refer to the texts and to `actions`; the entries below copy them, so nothing refers
  // to `actions` after the return.
  struct Setting {
    const char* id;
    const texts::TextRow& title;
    const texts::TextRow& keywords;
    const char* icon;
    const std::function<void()>& action;
  };
  // Row order is entry order, which also settles ties in rankSearchEntries.
  const Setting settings[] = {
      {"settings", tx::kSettingsTitle, tx::kSettingsKeywords, "preferences-system-symbolic",
       actions.openSettings},
      {"color_preferences", tx::kColourTitle, tx::kColourKeywords, "applications-graphics-symbolic",
       actions.openColourPreferences},
      {"widget_settings", tx::kWidgetSettingsTitle, tx::kWidgetSettingsKeywords,
       "document-edit-symbolic", actions.openWidgetSettings},
      {"my_coins", tx::kMyCoinsTitle, tx::kMyCoinsKeywords, "emblem-favorite-symbolic",
       actions.openMyCoins},
      {"price_alerts", tx::kPriceAlertsTitle, tx::kPriceAlertsKeywords, "alarm-symbolic",
       actions.openPriceAlertsPage},
      {"profiles", tx::kProfilesTitle, tx::kProfilesKeywords, "avatar-default-symbolic",
       actions.openProfile},
  };
  std::vector<SearchEntry> entries;
  for (const auto& s : settings) {
    entries.push_back({.id = s.id,
                       .kind = AppSearchKind::Setting,
                       .title = std::string(s.title.form(language)),
                       .subtitle = std::nullopt,
                       .icon = s.icon,
                       .keywords = keywordsOf(s.title, s.keywords, language),
                       .action = s.action});
  }
  return entries;
}

std::vector<std::string> cardSearchKeywords(std::string_view cardId, std::string_view englishTitle,
                                            Language language) {
  std::vector<std::string> words{std::string(englishTitle)};
  for (const auto& card : tx::kCardKeywords) {
    // An id that matches no row leaves just the English title.
    if (card.cardId != cardId) continue;
    appendKeywords(words, card.keywords.form(language));
    appendKeywords(words, card.keywords.en);
  }
  return words;
}

SearchEntry cardSearchEntry(CardSearchInput card, Language language) {
  // Must come before the moves below, which empty card.cardId.
  auto keywords = cardSearchKeywords(card.cardId, card.englishTitle, language);
  return {.id = std::move(card.cardId),
          .kind = AppSearchKind::Widget,
          .title = std::move(card.title),
          .subtitle = std::move(card.sectionTitle),
          .icon = std::move(card.icon),
          .keywords = std::move(keywords),
          .action = std::move(card.show)};
}

}  // namespace common::search
