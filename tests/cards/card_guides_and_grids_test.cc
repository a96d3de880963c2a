// Grid columns by width, and the cards' guides: lookup by locale with the English fallback and
// what the dialog shows for the tab on screen.

#include <gtest/gtest.h>

#include "cards/card_grid.h"
#include "cards/widget_guides.h"

namespace {

using common::CardLayout;
using texts::Language;

// The thresholds agree with columns of 420 and gaps of 8: two need 2*420 + 8 = 848, three need
// 3*420 + 2*8 = 1276 and four need 4*420 + 3*8 = 1704. Padding comes off the width once, so 880
// with 32 leaves 848 and two columns, while 880 with 40 leaves 840 and one. A list keeps one
// column even at 2000, and a width of 0 still gives one.
TEST(CardGrid, ColumnsByWidth) {
  struct Case {
    CardLayout layout;
    double width, padding;
    int columns;
  };
  const Case cases[] = {
      {CardLayout::List, 2000, 0, 1}, {CardLayout::Grid, 400, 0, 1},
      {CardLayout::Grid, 847, 0, 1},  {CardLayout::Grid, 848, 0, 2},
      {CardLayout::Grid, 900, 0, 2},  {CardLayout::Grid, 1276, 0, 3},
      {CardLayout::Grid, 1704, 0, 4}, {CardLayout::Grid, 2000, 0, 4},
      {CardLayout::Grid, 880, 32, 2}, {CardLayout::Grid, 880, 40, 1},
      {CardLayout::Grid, 0, 0, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(cards::gridColumns(c.layout, c.width, c.padding), c.columns) << c.width;
  // Rows round up: 5 cards in 2 columns need a third row for the last card.
  EXPECT_EQ(cards::gridRows(5, 2), 3u);
  EXPECT_EQ(cards::gridRows(0, 3), 0u);
}

TEST(CardGuides, LookupByLocale) {
  const auto* en = cards::findWidgetGuide("en", "", "daily-report");
  const auto* hans = cards::findWidgetGuide("zh", "", "daily-report");
  const auto* hant = cards::findWidgetGuide("zh", "Hant", "daily-report");
  const auto* ms = cards::findWidgetGuide("ms", "", "daily-report");
  ASSERT_TRUE(en && hans && hant && ms);
  // substr counts bytes, and each of these characters takes three in UTF-8, so 9 bytes are three
  // characters. The second one tells the traditional text from the simplified.
  EXPECT_EQ(hant->summary.substr(0, 9), "把報告");
  EXPECT_EQ(hans->summary.substr(0, 9), "把报告");
  EXPECT_EQ(ms->fields[2].name, "Jumlah PnL");
  // Pointers are compared, so the fallback has to return the English entry itself, not an equal
  // copy.
  EXPECT_EQ(cards::findWidgetGuide("fr", "", "daily-report"), en) << "French reads English";
  EXPECT_EQ(cards::findWidgetGuide("ms", "", "market-pulse"),
            cards::findWidgetGuide("en", "", "market-pulse"))
      << "a guide Malay lacks is the English one";
  EXPECT_EQ(cards::findWidgetGuide("en", "", "no-such-card"), nullptr);
  EXPECT_EQ(cards::findWidgetGuide(Language::TraditionalChinese, "daily-report"), hant);
  // This count has to change whenever a guide is added or removed.
  EXPECT_EQ(cards::widgetGuideIds().size(), 17u);
  for (auto id : cards::widgetGuideIds())
    EXPECT_FALSE(cards::findWidgetGuide("en", "", id)->summary.empty()) << id;
}

TEST(CardGuides, TheDialogTellsTheTabOnScreenApart) {
  const auto& pulse = *cards::findWidgetGuide("en", "", "market-pulse");
  // The tab on screen moves out of the list into currentTab, which leaves two of the guide's three
  // tabs under the other heading.
  auto view = cards::guideDialogView("Market Pulse", pulse, "macd", Language::English);
  EXPECT_EQ(view.title, "How to read Market Pulse");
  ASSERT_TRUE(view.currentTab);
  EXPECT_EQ(view.currentTab->first, "This tab: MACD Profiles");
  EXPECT_EQ(view.tabsHeading, "Other tabs");
  ASSERT_EQ(view.tabs.size(), 2u);
  EXPECT_EQ(view.tabs[0].first, "Market Breadth: ");
  EXPECT_EQ(view.tabs[1].first, "Signal Timeline: ");

  view = cards::guideDialogView("Market Pulse", pulse, std::nullopt, Language::English);
  EXPECT_FALSE(view.currentTab);
  EXPECT_EQ(view.tabsHeading, "Tabs");
  EXPECT_EQ(view.tabs.size(), 3u);
  EXPECT_TRUE(view.notes.empty()) << "no notes block without notes";
  EXPECT_FALSE(view.disclaimer.empty());

  const auto& report = *cards::findWidgetGuide("ms", "", "daily-report");
  // An id that matches no tab leaves currentTab empty, as passing no id does.
  view = cards::guideDialogView("Untung Rugi Hari Ini", report, "none", Language::Malay);
  EXPECT_EQ(view.title, "Cara membaca Untung Rugi Hari Ini");
  EXPECT_FALSE(view.currentTab) << "the guide has no such tab";
  EXPECT_EQ(view.steps.front().first, "1. Pilih tarikh (butang kalendar): ");
  EXPECT_EQ(view.fields.front().howToUse.substr(0, 21), "Cara menggunakannya: ");
  ASSERT_EQ(view.notes.size(), 2u);
  EXPECT_EQ(view.notes[0].first, "Kripto: ");
  EXPECT_EQ(view.notes[1].first, "Saham: ");
  EXPECT_EQ(view.close, "Tutup");
  view = cards::guideDialogView("今日盈虧", *cards::findWidgetGuide("zh", "Hant", "daily-report"),
                                std::nullopt, Language::TraditionalChinese);
  EXPECT_EQ(view.title, "如何解讀今日盈虧");
}

}  // namespace
