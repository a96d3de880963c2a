#pragma once
// The cards' "How to read" guides: a built-in table per language ("en", "ms", "zh", "zh_Hant"),
// the lookup by locale with English as the fallback, and what the guide dialog shows for a
// card's title and the tab on screen.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/texts/language.h"

namespace cards {

struct GuideStep {
  std::string_view title;
  std::string_view text;
};
struct GuideField {
  std::string_view name;
  std::string_view meaning;
  std::string_view howToUse;
};
struct GuideTab {
  std::string_view id;
  std::string_view title;
  std::string_view text;
};

struct WidgetGuide {
  std::string_view summary;
  std::string_view flow;
  std::vector<GuideStep> steps;
  std::vector<GuideField> fields;
  std::string_view cryptoNote;
  std::string_view stocksNote;
  std::vector<GuideTab> tabs;
};

// The guide ids of the table.
std::vector<std::string_view> widgetGuideIds();

// The table language: "zh_Hant" for language "zh" with script "Hant", else the language code;
// the guide of that language, else of "en", else none.
const WidgetGuide* findWidgetGuide(std::string_view languageCode, std::string_view scriptCode,
                                   std::string_view guideId);
// The same for one of the application's languages.
const WidgetGuide* findWidgetGuide(texts::Language language, std::string_view guideId);

// The dialog's contents as texts in the member's language; parts with no data are left out.
struct GuideDialogView {
  std::string title;                                              // "How to read " + title
  std::optional<std::pair<std::string, std::string>> currentTab;  // "This tab: " + title, text
  std::string summary;
  std::string flow;
  std::string stepsHeading;
  std::vector<std::pair<std::string, std::string>> steps;  // "N. title: ", text
  std::string tabsHeading;                                 // "Other tabs" or "Tabs"
  std::vector<std::pair<std::string, std::string>> tabs;   // "title: ", text
  std::string fieldsHeading;
  struct Field {
    std::string name;
    std::string meaning;
    std::string howToUse;  // "How to use it: " + text
  };
  std::vector<Field> fields;
  std::vector<std::pair<std::string, std::string>> notes;  // "Crypto: ", note
  std::string disclaimer;
  std::string close;
};

GuideDialogView guideDialogView(const std::string& cardTitle, const WidgetGuide& guide,
                                const std::optional<std::string>& currentTab,
                                texts::Language language);

}  // namespace cards
