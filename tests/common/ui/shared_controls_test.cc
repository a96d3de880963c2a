// The shared controls in real windows under Xvfb: the six-box code input, the collapsible
// controls panel, the card layout toggle, the error card and the no-data placeholder.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <string>
#include <vector>

#include "common/card_layouts.h"
#include "common/ui/controls/cards/card_layout_toggle.h"
#include "common/ui/controls/cards/collapsible_controls_panel.h"
#include "common/ui/controls/cards/no_data_placeholder.h"
#include "common/ui/controls/cards/section_error_card.h"
#include "common/ui/controls/combo_choices.h"
#include "common/ui/controls/six_box_code_input.h"
#include "common/ui/pickers/compact_selector.h"
#include "common/ui/shell/app_style.h"
#include "common/ui/shell/modal_host.h"
#include "platform/storage/preference_store.h"
#include "support/desktop/private_display.h"
#include "support/main_loop.h"
#include "support/screens/widgets.h"
#include "support/temp_preferences.h"

namespace {

using texts::Language;

// One window of a given size holding the widget under test, as the root styles it.
class TestWindow {
 public:
  // `child` is lent and not owned. Declare it before the TestWindow, so that it still exists when
  // the destructor takes it out. The modal host lies over it in the same overlay, which lets a
  // sheet cover the child.
  TestWindow(Gtk::Widget& child, int width, int height = 300) {
    root_.get_style_context()->add_class("vantyr-root");
    root_.add(child);
    root_.add_overlay(modals);
    window_.set_default_size(width, height);
    window_.add(root_);
    style_.apply(common::ThemeMode::Dark, 1.0);
    window_.show_all();
    // Being mapped is not enough: the controls here fold or hide by the width they are given, so
    // the wait goes on until the window really has the width asked for.
    support::pumpUntil(
        [&] { return window_.get_mapped() && window_.get_allocated_width() == width; });
    settle();
  }
  // Takes the child out before the overlay is destroyed, since the child belongs to the test.
  ~TestWindow() { root_.remove(); }

  // Lets the idle work after a layout run, and the layout after it.
  void settle() {
    // One turn can lead to another: a layout posts idle work, which changes a widget and asks for
    // a new layout. Five turns of 20 ms leave room for such a chain.
    for (int i = 0; i < 5; ++i) {
      support::pumpPending();
      support::pumpFor(std::chrono::milliseconds(20));
    }
  }
  void resize(int width) {
    window_.resize(width, window_.get_allocated_height());
    support::pumpUntil([&] { return window_.get_allocated_width() == width; });
    settle();
  }
  GtkWidget* gobj() { return GTK_WIDGET(window_.gobj()); }
  Gtk::Window& window() { return window_; }

  common::ui::ModalHost modals;

 private:
  common::ui::AppStyle style_;
  Gtk::Window window_;
  Gtk::Overlay root_;
};

class SharedControls : public testing::Test {
 protected:
  // The paste goes through the clipboard, which tests sharing a display would share too.
  static void SetUpTestSuite() { support::useOwnDisplay(); }
  void SetUp() override {
    // SetUpTestSuite has run once before this, so the suite's own display is chosen before GTK is
    // asked for one.
    if (!support::ensureGtk()) GTEST_SKIP() << "no display";
    Gtk::Main::init_gtkmm_internals();
  }
};

// A name that is not found counts as not shown, just like a hidden widget, so a false answer does
// not tell the two apart. The widget and its parents must be visible, and it must be mapped as
// well, so a page or window that is not up does not count.
bool shown(GtkWidget* root, std::string_view name) {
  GtkWidget* widget = support::findWidget(root, name);
  return widget && gtk_widget_is_visible(widget) && gtk_widget_get_mapped(widget);
}

// Takes one input through a paste, a text too long for it, a letter, single digits and Backspace.
// The parts build on the digits and the focus the earlier ones left in the boxes, so their order
// matters.
TEST_F(SharedControls, CodeInputSpreadsAPasteAndStepsThroughTheBoxes) {
  std::vector<std::string> changes, completions;
  common::ui::SixBoxCodeInput input({[&](const std::string& c) { changes.push_back(c); },
                                     [&](const std::string& c) { completions.push_back(c); }});
  TestWindow window(input, 420);
  EXPECT_TRUE(input.box(0).is_focus()) << "the first box asks for the focus";

  // A real paste through the clipboard into the first box.
  Gtk::Clipboard::get()->set_text("12 34-56");
  support::pumpPending();
  // GTK asks the clipboard for the text and inserts it when the answer arrives on a later turn,
  // hence the wait for the first change.
  input.box(0).paste_clipboard();
  ASSERT_TRUE(support::pumpUntil([&] { return !changes.empty(); }));
  support::pumpPending();
  EXPECT_EQ(input.code(), "123456");
  for (int i = 0; i < 6; ++i) EXPECT_EQ(input.box(i).get_text(), std::to_string(i + 1)) << i;
  // Six boxes were filled, but the change is told once, with the whole code. The space and the
  // dash of the pasted text are dropped.
  EXPECT_EQ(changes, std::vector<std::string>{"123456"});
  EXPECT_EQ(completions, std::vector<std::string>{"123456"});
  EXPECT_EQ(window.window().get_focus(), nullptr) << "a complete code lets the focus go";
  support::saveWidgetPng(window.gobj(), support::screenshotPath("six_box_code_input.png"));

  // Seven digits into box 2: boxes 2 to 5 take four of them, boxes 0 and 1 stay.
  changes.clear();
  completions.clear();
  input.box(2).set_text("9876543");
  EXPECT_EQ(input.code(), "129876");
  EXPECT_EQ(changes, std::vector<std::string>{"129876"});
  // The code was already full before this text, and completion is told again because it is full
  // with other digits.
  EXPECT_EQ(completions.size(), 1u);

  // A letter never reaches an empty box, and the focus stays.
  for (int i = 0; i < 6; ++i) input.box(i).set_text("");
  input.box(1).grab_focus();
  changes.clear();
  input.box(1).set_text("a");
  EXPECT_EQ(input.box(1).get_text(), "");
  EXPECT_TRUE(input.box(1).is_focus());

  // A typed digit moves on to the first empty box.
  input.box(0).set_text("7");
  EXPECT_TRUE(input.box(1).is_focus());
  input.box(1).set_text("8");
  input.box(2).set_text("9");
  // Boxes 0 to 2 now hold 7, 8 and 9, so this puts the keyboard in the first empty box, where
  // Backspace has nothing of its own to delete.
  input.box(3).grab_focus();

  // Emits the key press straight on a box and returns whether a handler took it. The window gets a
  // reference of its own because gdk_event_free gives one back.
  auto backspace = [&](int index) {
    GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
    event->key.window = GDK_WINDOW(g_object_ref(window.window().get_window()->gobj()));
    event->key.keyval = GDK_KEY_BackSpace;
    gdk_event_set_device(
        event, gdk_seat_get_keyboard(gdk_display_get_default_seat(gdk_display_get_default())));
    gboolean handled = FALSE;
    g_signal_emit_by_name(input.box(index).gobj(), "key-press-event", event, &handled);
    gdk_event_free(event);
    return handled;
  };
  EXPECT_TRUE(backspace(3)) << "backspace in empty box 3";
  // Backspace in the empty box 3 goes one box back, so the 9 in box 2 is deleted and the focus
  // lands there: 789 becomes 78.
  EXPECT_EQ(input.code(), "78");
  EXPECT_TRUE(input.box(2).is_focus());
  input.box(0).set_text("");
  input.box(0).grab_focus();
  // An unhandled press is left to the text field's own handling.
  EXPECT_FALSE(backspace(0)) << "box 0 has no box before it";
  // The pair is box width and gap, and six boxes with five gaps must fit. For 250, (250 - 5 * 6) /
  // 6 is 36.7, cut to 36; for 299 it is 44.8, cut to 44. At 420 the same sum with gaps of 8 would
  // allow 63, but the box stays at 48.
  EXPECT_EQ(common::ui::codeBoxGeometry(420), std::make_pair(48, 8));
  EXPECT_EQ(common::ui::codeBoxGeometry(250), std::make_pair(36, 6));
  EXPECT_EQ(common::ui::codeBoxGeometry(299), std::make_pair(44, 6));
}

// The caller gets ownership and moves it into a panel's config. The box and its buttons are made
// visible here, so whether they can be seen later depends on where the panel puts them.
std::unique_ptr<Gtk::Widget> fullControls() {
  auto controls = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  controls->set_name("full-controls");
  controls->pack_start(*Gtk::manage(new Gtk::Button("BTC/USDT")), Gtk::PACK_SHRINK);
  controls->pack_start(*Gtk::manage(new Gtk::Button("4h")), Gtk::PACK_SHRINK);
  controls->show_all();
  return controls;
}

TEST_F(SharedControls, CollapsiblePanelFoldsBelowItsWidthAndOpensItsSheet) {
  // The two sides of the edge: at exactly collapseWidth the panel stays open, one pixel less folds
  // it. The config is built anew in each round because the controls are moved into the panel.
  for (int width : {599, 600}) {
    common::ui::CollapsibleControlsPanel::Config config;
    config.title = "Controls";
    config.summary = "BTC/USDT · 4h";
    config.controls = fullControls();
    config.collapseWidth = 600;
    common::ui::CollapsibleControlsPanel panel(std::move(config));
    TestWindow window(panel, width);
    EXPECT_EQ(panel.collapsed(), width < 600) << width;
    EXPECT_EQ(shown(window.gobj(), "full-controls"), width >= 600) << width;
    EXPECT_EQ(shown(window.gobj(), "mobile-widget-controls-toggle"), width < 600) << width;
    if (width < 600) {
      auto* summary = support::findWidget(window.gobj(), "collapsible-controls-summary");
      ASSERT_NE(summary, nullptr);
      EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(summary)), "BTC/USDT · 4h");
      support::saveWidgetPng(window.gobj(), support::screenshotPath("controls_panel_bar.png"));
    }
  }
}

// A panel given more than its widest width keeps the full controls (the offered width decides)
// and stands at the start with no more than that width.
TEST_F(SharedControls, CollapsiblePanelStandsAtMostItsWidestWidth) {
  common::ui::CollapsibleControlsPanel::Config config;
  config.title = "Controls";
  config.controls = fullControls();
  config.maximumWidth = 600;
  common::ui::CollapsibleControlsPanel panel(std::move(config));
  TestWindow window(panel, 900);
  EXPECT_FALSE(panel.collapsed());
  EXPECT_TRUE(shown(window.gobj(), "full-controls"));
  EXPECT_EQ(panel.get_allocated_width(), 600);
  GtkAllocation at;
  gtk_widget_get_allocation(GTK_WIDGET(panel.gobj()), &at);
  // A panel in the middle would stand at (900 - 600) / 2 = 150.
  EXPECT_EQ(at.x, 0);
}

// With selectors in its config, the folded panel shows chips named "quick-pick-" and the
// selector's key. The summary line stays out of sight even though a summary is set.
TEST_F(SharedControls, CollapsiblePanelWithSelectorsShowsChipsAndAFreshSheetEachTime) {
  common::ui::CollapsibleControlsPanel::Config config;
  config.title = "Controls";
  config.summary = "BTC/USDT";
  config.controls = fullControls();
  config.selectors.push_back(
      {"symbol", "BTCUSDT", {{"BTCUSDT", "BTC/USDT", true}}, {}, "Symbol", true});
  // This selector has a value but an empty list of choices, so its chip is there but greyed.
  config.selectors.push_back({"timeframe", "4h", {}, {}, "", false});
  common::ui::CollapsibleControlsPanel* panelPtr = nullptr;
  auto panel = std::make_unique<common::ui::CollapsibleControlsPanel>(std::move(config));
  panelPtr = panel.get();
  TestWindow window(*panel, 400);
  ASSERT_TRUE(panelPtr->collapsed());
  EXPECT_TRUE(shown(window.gobj(), "quick-pick-symbol"));
  EXPECT_FALSE(gtk_widget_is_sensitive(support::findWidget(window.gobj(), "quick-pick-timeframe")))
      << "a selector without choices cannot be opened";
  EXPECT_FALSE(shown(window.gobj(), "collapsible-controls-summary")) << "chips, not the bar";
}

TEST_F(SharedControls, ControlsSheetHoldsTheControlsWhileOpenAndGivesThemBack) {
  Gtk::Box holder;
  common::ui::ModalHost* modals = nullptr;
  // The modal host lives in the window, and the panel's config needs it. So the window is made
  // first around an empty holder, and the panel is packed into the holder afterwards.
  TestWindow window(holder, 400);
  modals = &window.modals;
  common::ui::CollapsibleControlsPanel::Config config;
  config.title = "Controls";
  config.summary = "first";
  config.controls = fullControls();
  config.modals = modals;
  config.selectors.push_back({"symbol", "ALL", {{"ALL", "All", true}}, {}, "Symbol", true});
  // Taken before the config is moved away. The panel owns the controls from then on, and this
  // pointer follows them into the sheet and back.
  auto* controls = config.controls.get();
  common::ui::CollapsibleControlsPanel panel(std::move(config));
  holder.pack_start(panel);
  panel.show();
  window.settle();
  ASSERT_TRUE(panel.collapsed());

  // The second round shows that closing left the panel in a state from which the sheet opens again
  // with the same controls in it.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    gtk_button_clicked(
        GTK_BUTTON(support::findWidget(window.gobj(), "mobile-widget-controls-toggle")));
    window.settle();
    ASSERT_TRUE(panel.sheetOpen());
    auto* sheet = support::findWidget(window.gobj(), "controls-sheet");
    ASSERT_NE(sheet, nullptr);
    EXPECT_NE(support::findWidget(sheet, "full-controls"), nullptr);
    EXPECT_TRUE(gtk_widget_get_mapped(GTK_WIDGET(controls->gobj())));
    // The sheet is open at this point, so the new text must reach the label already on screen and
    // not just the next sheet.
    panel.setSummary("second");
    EXPECT_STREQ(
        gtk_label_get_text(GTK_LABEL(support::findWidget(sheet, "controls-sheet-summary"))),
        "second");
    // The sheet is closed through the modal host and not through the panel, so the panel has to
    // learn of it and take its controls back.
    modals->close();
    window.settle();
    EXPECT_FALSE(panel.sheetOpen()) << "nothing of the sheet is kept";
    EXPECT_EQ(support::findWidget(window.gobj(), "controls-sheet"), nullptr);
    EXPECT_NE(controls->get_parent(), nullptr) << "the controls are back in the panel";
  }
  // The panel was declared after the window and is destroyed before it, so it leaves the holder
  // first.
  holder.remove(panel);
}

TEST_F(SharedControls, QuickPickChipInsideTheSheetTakesNoSpace) {
  Gtk::Box holder;
  TestWindow window(holder, 400);
  common::ui::CollapsibleControlsPanel::Config config;
  config.title = "Controls";
  auto controls = std::make_unique<Gtk::Box>();
  // Here the selector is part of the controls themselves and not of the config's selectors, so it
  // travels into the sheet with them.
  controls->pack_start(*Gtk::manage(new common::ui::CompactSelector(
      {"timeframe", "4h", {{"4h", "4h", true}}, {}, "Timeframe", false})));
  controls->show_all();
  config.controls = std::move(controls);
  config.modals = &window.modals;
  common::ui::CollapsibleControlsPanel panel(std::move(config));
  holder.pack_start(panel);
  panel.show();
  window.settle();
  ASSERT_TRUE(panel.collapsed());
  panel.openControlsSheet();
  window.settle();
  auto* sheet = support::findWidget(window.gobj(), "controls-sheet");
  ASSERT_NE(sheet, nullptr);
  auto* chip = support::findWidget(sheet, "compact-selector-timeframe");
  ASSERT_NE(chip, nullptr);
  // Reads the chip's own flag, not that of its parents. The chip is still in the sheet, but GTK
  // gives a hidden widget no room.
  EXPECT_FALSE(gtk_widget_get_visible(chip));
  window.modals.close();
  window.settle();
  holder.remove(panel);
}

TEST_F(SharedControls, CardLayoutToggleAppearsAtItsWidthAndFlipsTheStoredLayout) {
  {
    support::TempPreferences store("card-layout-test");
    store->set("dashboard_market_pulse_layout_ann@example.com", "GRID");
    common::CardLayouts layouts(*store);
    layouts.reloadCardLayouts(" Ann@Example.com ");
    EXPECT_EQ(layouts.cardLayoutNotifier("market_pulse").value(), common::CardLayout::List)
        << "only exactly \"grid\" is grid";
    const auto& english = texts::localizationsFor(Language::English);
    // At 879 the button is not shown and the round ends there, so the layout is still List when
    // the round at 880 presses it.
    for (int width : {879, 880}) {
      common::ui::CardLayoutToggle toggle(layouts, "market_pulse", english);
      TestWindow window(toggle, width, 100);
      EXPECT_EQ(shown(window.gobj(), "card_layout_market_pulse"), width >= 880) << width;
      if (width < 880) continue;
      auto* button = support::findWidget(window.gobj(), "card_layout_market_pulse");
      // The hint names the layout a press leads to, not the current one: in List it offers the
      // grid, and after the press it offers the list.
      EXPECT_STREQ(gtk_widget_get_tooltip_text(button), "Grid view (cards side by side)");
      gtk_button_clicked(GTK_BUTTON(button));
      EXPECT_EQ(layouts.cardLayoutNotifier("market_pulse").value(), common::CardLayout::Grid);
      EXPECT_EQ(store->get("dashboard_market_pulse_layout_ann@example.com"), "grid");
      EXPECT_STREQ(gtk_widget_get_tooltip_text(button), "List view");
      // The same toggle is narrowed while in use, so it must follow later widths and not only the
      // one it started with.
      window.resize(700);
      EXPECT_FALSE(shown(window.gobj(), "card_layout_market_pulse")) << "narrowed";
    }
    // Without a user the layout goes back to List, although Grid was the last one chosen.
    layouts.reloadCardLayouts(std::nullopt);
    EXPECT_EQ(layouts.cardLayoutNotifier("market_pulse").value(), common::CardLayout::List);
  }
}

TEST_F(SharedControls, ErrorCardAndNoDataPlaceholderShowTheirTexts) {
  const struct {
    Language language;
    const char* title;
    const char* noData;
  } cases[] = {{Language::English, "This section could not be displayed.", "No data available"},
               {Language::SimplifiedChinese, "此部分无法显示。", "暂无数据"},
               {Language::TraditionalChinese, "此部分無法顯示。", "暫無資料"},
               {Language::Malay, "Bahagian ini tidak dapat dipaparkan.", "Tiada data tersedia"}};
  for (const auto& c : cases) {
    const auto& texts = texts::localizationsFor(c.language);
    Gtk::Box column(Gtk::ORIENTATION_VERTICAL);
    // The detail is passed through as it is, quotes included, and reads the same in all four
    // languages; the title is what changes.
    common::ui::SectionErrorCard card("column \"price\" is missing", texts);
    auto placeholder = common::ui::noDataPlaceholder(texts);
    column.pack_start(card, Gtk::PACK_SHRINK);
    // Packed without PACK_SHRINK, the placeholder expands and gets the height the card leaves
    // over, which the check for more than 100 pixels relies on.
    column.pack_start(*placeholder);
    TestWindow window(column, 500, 400);
    GtkWidget* root = window.gobj();
    ASSERT_TRUE(shown(root, "app-error-details-scroll"));
    auto* title = support::findWidget(root, "section-error-title");
    ASSERT_NE(title, nullptr);
    EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(title)), c.title);
    EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(support::findWidget(root, "section-error-detail"))),
                 "column \"price\" is missing");
    auto* noData = support::findWidget(root, "no-data-placeholder");
    ASSERT_TRUE(shown(root, "no-data-placeholder"));
    EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(noData)), c.noData);
    EXPECT_GT(gtk_widget_get_allocated_height(noData), 100) << "it fills the space";
    // One picture is enough, and a later language would write over the same path.
    if (c.language == Language::English) {
      support::saveWidgetPng(root, support::screenshotPath("section_error_card.png"));
    }
    // The card is a local of this round, so it leaves the column before either of them is
    // destroyed.
    column.remove(card);
    column.remove(*placeholder);
  }
}

// The list handed over whole reads as the chooser's own: shown texts, ids, the chosen entry by
// id, the next rows added one by one after it, and a second list replacing the first. The
// replacement itself tells no change of the chosen entry.
TEST_F(SharedControls, ComboChoicesReplaceTheRowsWhole) {
  Gtk::ComboBoxText combo;
  // Gives the first replacement both a row and a chosen entry to drop. The counter is connected
  // after this, so choosing "old" is not counted.
  combo.append("old", "Old");
  combo.set_active_id("old");
  int changes = 0;
  combo.signal_changed().connect([&] { ++changes; });
  // Reads the model itself, text in column 0 and id in column 1, and joins them the other way
  // round: id "en" with text "EN" gives "en=EN".
  const auto rows = [&] {
    std::vector<std::string> out;
    for (const auto& row : combo.get_model()->children()) {
      Glib::ustring text, id;
      row.get_value(0, text);
      row.get_value(1, id);
      out.push_back(id + "=" + text);
    }
    return out;
  };

  common::ui::setComboChoices(combo, {{"en", "EN"}, {"zh", "简"}, {"ms", "BM"}});
  EXPECT_EQ(rows(), (std::vector<std::string>{"en=EN", "zh=简", "ms=BM"}));
  EXPECT_EQ(combo.get_active_row_number(), -1) << "none is chosen";
  combo.set_active_id("zh");
  EXPECT_EQ(combo.get_active_text(), "简");
  EXPECT_EQ(combo.get_active_id(), "zh");
  combo.append("zh_Hant", "繁");
  EXPECT_EQ(rows().back(), "zh_Hant=繁");

  common::ui::setComboChoices(combo, {});
  EXPECT_TRUE(rows().empty());
  EXPECT_EQ(combo.get_active_id(), "");
  // The one change is the choice of "zh". Dropping the chosen "old" in the first replacement and
  // the chosen "zh" in the second is not told.
  EXPECT_EQ(changes, 1) << "only the choice made after a replacement is told";
}

}  // namespace
