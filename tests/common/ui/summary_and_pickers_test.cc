// The summary card, the quick-pick chips, the segmented selector, the language drop-down and
// the country and time-zone fields, in real windows under Xvfb.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <string>
#include <vector>

#include "common/places/time_zone_names.h"
#include "common/selector_options.h"
#include "common/states/locale_state.h"
#include "common/ui/controls/anchored_menu.h"
#include "common/ui/controls/cards/bull_bear_summary_panel.h"
#include "common/ui/pickers/compact_selector.h"
#include "common/ui/pickers/country_picker.h"
#include "common/ui/pickers/icon_segmented_selector.h"
#include "common/ui/pickers/language_dropdown.h"
#include "common/ui/pickers/time_zone_picker.h"
#include "common/ui/shell/app_style.h"
#include "common/ui/shell/modal_host.h"
#include "platform/storage/preference_store.h"
#include "support/main_loop.h"
#include "support/screens/widgets.h"
#include "support/temp_preferences.h"

namespace {

using common::ui::SummarySideRow;

// Shows one control at a time in a styled window of a chosen width and checks what it displays and
// reports. A test fills a config whose callbacks record into local vectors, builds the control,
// wraps it in a Scene, finds parts by widget name and clicks them through GTK's C calls. Layout
// and menus change only as the main loop runs, so settle comes between an action and checks that
// depend on them. Each control is declared before its Scene, so the Scene goes first and lets go
// of a child that is still alive.
class Scene {
 public:
  Scene(Gtk::Widget& child, int width, int height = 400) {
    window_.get_style_context()->add_class("vantyr-root");
    window_.set_default_size(width, height);
    window_.add(child);
    // Applied before show_all, so the first layout is already measured with the style's fonts and
    // padding.
    style_.apply(common::ThemeMode::Dark, 1.0);
    window_.show_all();
    // The width tests turn on a single pixel, so the wait is for the exact width. The result is
    // not checked: a child whose minimum is wider than the window keeps the condition false until
    // the wait gives up.
    support::pumpUntil(
        [&] { return window_.get_mapped() && window_.get_allocated_width() == width; });
    settle();
  }
  // The child belongs to the test, so it is taken out before the window is destroyed.
  ~Scene() { window_.remove(); }
  // Handling one event can queue another resize or idle call, so one pass may not be enough; five
  // rounds with 20 ms each give roughly 100 ms.
  void settle() {
    for (int i = 0; i < 5; ++i) {
      support::pumpPending();
      support::pumpFor(std::chrono::milliseconds(20));
    }
  }
  // Searches this window's tree only. An open menu lives in a window of its own and has to be
  // searched from the menu widget.
  GtkWidget* find(std::string_view name) {
    return support::findWidget(GTK_WIDGET(window_.gobj()), name);
  }
  GtkWidget* gobj() { return GTK_WIDGET(window_.gobj()); }

 private:
  common::ui::AppStyle style_;
  Gtk::Window window_;
};

class Controls : public testing::Test {
 protected:
  void SetUp() override {
    if (!support::ensureGtk()) GTEST_SKIP() << "no display";
    Gtk::Main::init_gtkmm_internals();
  }
  // A fixed language keeps expected texts such as "Top Bearish (0)" independent of the machine's
  // locale.
  const texts::AppLocalizations& english() {
    return texts::localizationsFor(texts::Language::English);
  }
};

// The title also becomes part of widget names, as in "summary-row-name:SOL/USDT", so rows in one
// scene need different titles. No onTap is set; a test that wants a tappable row adds it.
SummarySideRow row(std::string title, std::optional<std::string> subtitle = {}) {
  SummarySideRow r;
  r.title = std::move(title);
  r.subtitle = std::move(subtitle);
  r.metrics = {{"Score", "82", 0xFF4CAF50}, {"Confirmations", "4", 0xFFE0E0E0}};
  r.badges = {{"LONG", 0xFF4CAF50, true}, {"4h", 0xFF9E9E9E, false}};
  return r;
}

TEST_F(Controls, SummaryPanelShowsTheChosenSideOrItsEmptyBox) {
  std::vector<std::string> sides;
  std::vector<int> bullishCounts;
  common::ui::BullBearSummaryPanel::Config config;
  config.keyPrefix = "price-oi";
  config.selectedSide = "bullish";  // not exactly BULLISH: the bearish side
  config.onSideChange = [&](const std::string& side) { sides.push_back(side); };
  config.bullishRows = {row("BTC/USDT"), row("ETH/USDT")};
  // Only the bullish side gets a label callback. It is called with the number of bullish rows, 2
  // here, while the bearish button shows the panel's own label with 0.
  config.bullishLabel = [&](int n) {
    bullishCounts.push_back(n);
    return common::ui::topBullishLabel(english(), n);
  };
  config.helpText = "How the sides are chosen.";
  config.emptyText = "No bearish coins.";
  common::ui::BullBearSummaryPanel panel(config, english());
  Scene scene(panel, 900);
  // The bearish side is chosen and has no rows, so its empty box appears; the bullish rows exist
  // in the config but are not built.
  ASSERT_NE(scene.find("price-oi-summary-empty-bearish"), nullptr);
  EXPECT_EQ(scene.find("price-oi-summary-bullish-BTC/USDT"), nullptr);
  EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(scene.find("price-oi-summary-side-bearish"))),
               "Top Bearish (0)");
  EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(scene.find("price-oi-summary-side-bullish"))),
               "Top Bullish (2)");
  EXPECT_EQ(scene.find("price-oi-summary-about"), nullptr) << "wide: the help text is shown";
  ASSERT_NE(scene.find("price-oi-summary-help"), nullptr);

  // The click reports the side in capitals through onSideChange. The test then passes its next
  // choice back through update, as an owner of the panel would.
  gtk_button_clicked(GTK_BUTTON(scene.find("price-oi-summary-side-bullish")));
  EXPECT_EQ(sides, std::vector<std::string>{"BULLISH"});
  config.selectedSide = "BULLISH";
  // One subtitle is present but empty, the other has text: the first must give the bare title, the
  // second the title, the separator and "spot".
  config.bearishRows = {row("SOL/USDT", ""), row("XRP/USDT", "spot")};
  config.selectedSide = "BEARISH";
  panel.update(config);
  scene.settle();
  auto* name = scene.find("summary-row-name:SOL/USDT");
  ASSERT_NE(name, nullptr);
  EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(name)), "SOL/USDT") << "no ' · ' without subtitle";
  EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(scene.find("summary-row-name:XRP/USDT"))),
               "XRP/USDT · spot");
  EXPECT_EQ(scene.find("price-oi-summary-empty-bearish"), nullptr);
  EXPECT_EQ(scene.find("summary-row-chevron"), nullptr) << "no tap, no chevron";
  support::saveWidgetPng(scene.gobj(), support::screenshotPath("bull_bear_summary.png"));
}

TEST_F(Controls, SummaryPanelOnANarrowWindowExplainsItselfInADialog) {
  // The dialog host lies over the panel in the same window, so scene.find reaches the dialog's
  // buttons too. The host is declared before the panel, which keeps a pointer to it through the
  // config, and so outlives it.
  Gtk::Overlay root;
  common::ui::ModalHost modals;
  common::ui::BullBearSummaryPanel::Config config;
  config.keyPrefix = "trend-tracker";
  config.helpText = "How the sides are chosen.";
  config.emptyText = "Nothing yet.";
  config.modals = &modals;
  common::ui::BullBearSummaryPanel panel(config, english());
  root.add(panel);
  root.add_overlay(modals);
  Scene scene(root, 500);
  EXPECT_EQ(scene.find("trend-tracker-summary-help"), nullptr) << "narrow: no help line";
  auto* about = scene.find("trend-tracker-summary-about");
  ASSERT_NE(about, nullptr);
  EXPECT_STREQ(gtk_widget_get_tooltip_text(about), "About this view");
  gtk_button_clicked(GTK_BUTTON(about));
  scene.settle();
  ASSERT_EQ(modals.openCount(), 1u);
  auto* done = scene.find("trend-tracker-summary-about-done");
  ASSERT_NE(done, nullptr);
  EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(done)), "Done");
  gtk_button_clicked(GTK_BUTTON(done));
  scene.settle();
  EXPECT_EQ(modals.openCount(), 0u);
  root.remove();
}

TEST_F(Controls, SummaryRowCardIsWideFromSixHundredTwenty) {
  // Tests both sides of the limit: 619 must still be narrow and 620 already wide. The chevron
  // needs the wide layout as well as a tap handler, which is why the row gets one.
  for (int width : {619, 620}) {
    auto tappable = row("BTC/USDT");
    int taps = 0;
    tappable.onTap = [&] { ++taps; };
    common::ui::SummaryRowCard card(tappable, 1, 0xFF4CAF50);
    Scene scene(card, width, 200);
    EXPECT_EQ(card.wide(), width >= 620) << width;
    EXPECT_NE(scene.find(width >= 620 ? "summary-row-wide" : "summary-row-narrow"), nullptr);
    EXPECT_EQ(scene.find("summary-row-chevron") != nullptr, width >= 620);
  }
}

// Beside a long title the badges are measured for the row's height first; their chips must
// still get the width their pill needs, in both layouts.
TEST_F(Controls, SummaryRowBadgesKeepTheirWidth) {
  // The first three widths give the narrow layout, the last two the wide one, with 619 and 620
  // right at the switch.
  for (int width : {260, 400, 619, 620, 900}) {
    auto badged = row("A coin name long enough to be cut short in any of the row layouts");
    // A single badge, so the first child of the badge box is the chip to measure.
    badged.badges = {{"Not confirmed yet", 0xFFFF8F00, true}};
    common::ui::SummaryRowCard card(badged, 1, 0xFF4CAF50);
    Scene scene(card, width, 200);
    auto* badges = scene.find("summary-row-badges:" + badged.title);
    ASSERT_NE(badges, nullptr) << width;
    GList* children = gtk_container_get_children(GTK_CONTAINER(badges));
    ASSERT_NE(children, nullptr) << width;
    auto* chip = GTK_WIDGET(children->data);
    // Frees only the list, which the caller owns; the chip still belongs to its container.
    g_list_free(children);
    int minimum = 0;
    gtk_widget_get_preferred_width(chip, &minimum, nullptr);
    // Without this check, a chip that asked for no width at all would pass the next one.
    EXPECT_GE(minimum, 14) << width;  // the pill's border and padding
    EXPECT_GE(gtk_widget_get_allocated_width(chip), minimum) << width;
  }
}

TEST_F(Controls, QuickPickChipLabelsAndMenu) {
  const struct {
    std::optional<std::string> selected;
    bool coin;
    std::string label;
  } labels[] = {{"btcusdt", true, "BTC/USDT"},
                {"ALL", true, "ALL"},
                {std::nullopt, true, "—"},
                {"ETHUSDT", true, "Ether"},
                {"4h", false, "4h"}};
  // A raw coin symbol is put in capitals and split, "btcusdt" to "BTC/USDT", but an item's own
  // label wins, so "ETHUSDT" reads "Ether". No selection gives a dash, and with the coin flag off
  // "4h" stays as it is.
  for (const auto& c : labels) {
    common::SelectorOptions options{"symbol", c.selected, {{"ETHUSDT", "Ether", true}},
                                    {},       "",         c.coin};
    EXPECT_EQ(common::quickPickLabel(options), c.label) << c.selected.value_or("none");
  }
  const std::vector<std::string> symbols = {"BTC/USDT", "ETH/USDT"};
  const auto items = common::symbolFilterItems(symbols, "All coins");
  // Two symbols plus the "ALL" entry, which comes first and is added only when a label for it is
  // passed.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0], (common::DropdownChoice{"ALL", "All coins", true}));
  EXPECT_EQ(common::symbolFilterItems(symbols).size(), 2u);

  std::vector<std::string> chosen;
  common::ui::CompactSelector selector({"timeframe",
                                        "1h",
                                        {{"1h", "1 hour", true}, {"4h", "4 hours", true}},
                                        [&](const std::string& v) { chosen.push_back(v); },
                                        "Timeframe",
                                        false});
  Scene scene(selector, 300, 200);
  auto* chip = scene.find("quick-pick-timeframe");
  ASSERT_NE(chip, nullptr);
  EXPECT_STREQ(gtk_widget_get_tooltip_text(chip), "Timeframe");
  gtk_button_clicked(GTK_BUTTON(chip));
  scene.settle();
  auto* menu = common::ui::openAnchoredMenu();
  ASSERT_NE(menu, nullptr);
  auto* item = support::findWidget(GTK_WIDGET(menu->gobj()), "quick-pick-timeframe-4h");
  ASSERT_NE(item, nullptr);
  // The tick follows the selected value, "1h", until another item is activated.
  EXPECT_FALSE(gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(item)));
  EXPECT_TRUE(gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(
      support::findWidget(GTK_WIDGET(menu->gobj()), "quick-pick-timeframe-1h"))));
  // TRUE also closes the menu, so after settling the choice is recorded and no anchored menu is
  // open.
  gtk_menu_shell_activate_item(GTK_MENU_SHELL(menu->gobj()), item, TRUE);
  scene.settle();
  EXPECT_EQ(chosen, std::vector<std::string>{"4h"});
  EXPECT_EQ(common::ui::openAnchoredMenu(), nullptr);
}

TEST_F(Controls, SegmentedSelectorShowsLabelsFromThreeHundredSixty) {
  // One pixel below the limit and the limit itself. The tooltip is checked at both, since at 359
  // the segment shows no label.
  for (int width : {359, 360}) {
    std::vector<std::string> changes;
    common::ui::IconSegmentedSelector selector(
        "summary",
        {{"summary", "view-list-symbolic", "Summary"},
         {"candidates", "view-grid-symbolic", "Candidates"}},
        [&](const std::string& v) { changes.push_back(v); }, "market-confirmation-view-selector");
    Scene scene(selector, width, 100);
    EXPECT_EQ(selector.showsLabels(), width >= 360) << width;
    auto* candidates = scene.find("market-confirmation-view-selector-candidates");
    EXPECT_STREQ(gtk_widget_get_tooltip_text(candidates), "Candidates");
    gtk_button_clicked(GTK_BUTTON(candidates));
    // Clicking the segment already chosen must neither report a second change nor release it, as a
    // plain toggle button would.
    gtk_button_clicked(GTK_BUTTON(candidates));
    EXPECT_EQ(changes, std::vector<std::string>{"candidates"});
    EXPECT_TRUE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(candidates)));
    EXPECT_FALSE(gtk_toggle_button_get_active(
        GTK_TOGGLE_BUTTON(scene.find("market-confirmation-view-selector-summary"))));
  }
}

TEST_F(Controls, LanguageDropdownAndTheCountryAndTimeZoneFields) {
  {
    // The preferences outlive the locale state, and the locale state outlives the drop-down built
    // on it, because locals are destroyed in reverse order.
    support::TempPreferences store("pickers-test");
    common::LocaleState locale(*store);
    locale.applyCompanyLanguages({"en"}, "en");
    Gtk::Box column(Gtk::ORIENTATION_VERTICAL);
    common::ui::LanguageDropdown languages(locale);
    std::vector<std::string> countries;
    // Spaces and lower case are accepted: " my " is shown as the code MY and the text "Malaysia
    // (MY)".
    common::ui::CountryPicker country({" my ",
                                       [&](const std::string& c) { countries.push_back(c); },
                                       "Country", "Search or choose a country"});
    ASSERT_TRUE(common::loadTimeZoneDatabase().has_value());
    common::ui::TimeZonePicker zone({std::string(""), {}, true, "Time zone"});
    column.pack_start(languages, Gtk::PACK_SHRINK);
    column.pack_start(country, Gtk::PACK_SHRINK);
    column.pack_start(zone, Gtk::PACK_SHRINK);
    Scene scene(column, 500);
    EXPECT_FALSE(gtk_widget_get_visible(scene.find("auth_language"))) << "one language only";

    // Four languages to choose from, so the drop-down that was hidden for one must now appear.
    locale.applyCompanyLanguages({"en", "zh_Hant", "zh", "ms"}, "en");
    locale.selectLanguageTag("zh_Hant");
    scene.settle();
    EXPECT_TRUE(gtk_widget_get_visible(scene.find("auth_language")));
    // The short label depends on the language in use as well as the one named: zh gets the
    // traditional character under zh_Hant and the simplified one under en. The unlisted "fr" falls
    // back to EN.
    EXPECT_EQ(common::ui::languageShortLabel("zh", "zh_Hant"), "簡");
    EXPECT_EQ(common::ui::languageShortLabel("zh", "en"), "简");
    EXPECT_EQ(common::ui::languageShortLabel("ms", "en"), "BM");
    EXPECT_EQ(common::ui::languageShortLabel("fr", "en"), "EN");
    auto* choice = scene.find("auth_language-choice");
    // Picks the entry through the combo box itself, which shows that a choice there reaches the
    // locale state.
    gtk_combo_box_set_active_id(GTK_COMBO_BOX(choice), "ms");
    EXPECT_EQ(locale.currentLocaleTag(), "ms");

    EXPECT_EQ(country.shownCode(), "MY");
    EXPECT_EQ(country.entry().get_text(), "Malaysia (MY)");
    country.setValue("XX");
    EXPECT_EQ(country.shownCode(), std::nullopt);
    EXPECT_EQ(country.entry().get_text(), "") << "the hint shows";
    country.setValue("MYS");
    EXPECT_EQ(country.shownCode(), std::nullopt) << "three letters are no code";
    // choose reports the pick to the callback, while setValue only changes what is shown: after
    // two setValue calls the list holds KR alone.
    country.choose("KR");
    EXPECT_EQ(countries, std::vector<std::string>{"KR"});
    EXPECT_EQ(country.entry().get_text(), "Korea, South (KR)");

    EXPECT_EQ(zone.shownName(), "UTC");
    zone.setValue(" Asia/Kuala_Lumpur ");
    EXPECT_EQ(zone.field().get_active_id(), "Asia/Kuala_Lumpur");
    // An unknown zone name does not keep the previous zone; the field goes back to UTC.
    zone.setValue("Nowhere/Land");
    EXPECT_EQ(zone.shownName(), "UTC");
    column.remove(languages);
    column.remove(country);
    column.remove(zone);
  }
}

}  // namespace
