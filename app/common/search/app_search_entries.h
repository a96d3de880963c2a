#pragma once
// The entries the home dashboard hands to the in-app search: one per dashboard card and the
// six settings entries, each with its English title and keyword lists in the user's language
// and in English, so English words find entries whatever the language.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/search/app_search.h"
#include "common/texts/language.h"

namespace common::search {

// What choosing each settings entry does, in entry order.
struct SettingsSearchActions {
  std::function<void()> openSettings;
  std::function<void()> openColourPreferences;
  std::function<void()> openWidgetSettings;
  std::function<void()> openMyCoins;
  std::function<void()> openPriceAlertsPage;
  std::function<void()> openProfile;
};

// "settings", "color_preferences", "widget_settings", "my_coins", "price_alerts", "profiles".
std::vector<SearchEntry> settingsSearchEntries(texts::Language language,
                                               const SettingsSearchActions& actions);

// The English title, then the card's keywords in `language`, then in English (none for a card
// without a keyword list).
std::vector<std::string> cardSearchKeywords(std::string_view cardId, std::string_view englishTitle,
                                            texts::Language language);

struct CardSearchInput {
  std::string cardId;
  std::string title;  // in the user's language
  std::string englishTitle;
  std::string sectionTitle;
  std::string icon;
  std::function<void()> show;  // brings the card into view
};
SearchEntry cardSearchEntry(CardSearchInput card, texts::Language language);

}  // namespace common::search
