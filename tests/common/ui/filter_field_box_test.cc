// The filter box of the cards' filter rows at the narrow-layout edge (599 against 600 logical
// pixels): the bounds of a box around a text field and how wide a drop-down's text may grow;
// what a drop-down shows with a hint, without one, and greyed when it cannot change; and that
// choosing the entry already chosen still reaches the change handler.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include "common/ui/controls/cards/card_controls.h"
#include "support/main_loop.h"
#include "support/screens/widgets.h"

namespace {

using namespace common::ui;
using namespace std::chrono_literals;

// Checks the width rule of the filter box first as plain numbers, then on real widgets in a
// window. The fixture's settings() makes a drop-down with one short and one very long entry, and
// showAlone() lays a widget out at its natural width so that it can be measured. The measured
// tests use the screen widths 599 and 600, passed in as numbers and not taken from the window. The
// last two tests press a drop-down and look at the menu that opens, or does not.
TEST(FilterFieldBox, BoundsAtTheNarrowEdge) {
  EXPECT_EQ(filterFieldBoxWidth(72, 240, 599), (std::pair{90.0, 258.0}));
  // Below 600 the expected bounds are the given widths plus 18: 72 gives 90 and 240 gives 258.
  // From 600 on the given width is first taken 1.3 times: 72 * 1.3 + 18 = 111.6 and 240 * 1.3 + 18
  // = 330.
  const auto wide = filterFieldBoxWidth(72, 240, 600);
  EXPECT_DOUBLE_EQ(wide.first, 111.6);
  EXPECT_DOUBLE_EQ(wide.second, 330.0);
}

class FilterFieldBoxOnScreen : public testing::Test {
 protected:
  void SetUp() override {
    if (!support::ensureGtk()) GTEST_SKIP() << "no display";
    Gtk::Main::init_gtkmm_internals();
  }
  // Shows `widget` alone in a window that gives it all its width.
  void showAlone(Gtk::Widget& widget) {
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(1000, 200);
    row_ = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL);
    // PACK_SHRINK keeps the widget at its natural width in the much wider window, so the measured
    // width is the box's own doing.
    row_->pack_start(widget, Gtk::PACK_SHRINK);
    window_->add(*row_);
    window_->show_all();
    // GTK reports a width of 1 for a widget that has not been laid out yet, so anything above it
    // means a layout has run.
    support::pumpUntil([&] { return widget.get_allocated_width() > 1; });
    support::pumpFor(60ms);
  }
  static CompactDropdown::Settings settings(std::optional<std::string> value,
                                            std::optional<std::string> hint) {
    CompactDropdown::Settings s;
    // Eighty wide letters ask for far more than the largest text width tested, 312, so the limit
    // is really met.
    s.entries = {{"macd", "MACD"}, {"long", std::string(80, 'W')}};
    s.value = std::move(value);
    s.hint = std::move(hint);
    s.onChanged = [](std::string) {};
    // The key begins the names of the parts: the tests look for "view-filter-text" and, for the
    // entry "macd", "view-filter-macd".
    s.key = "view-filter";
    return s;
  }
  std::unique_ptr<Gtk::Window> window_;
  std::unique_ptr<Gtk::Box> row_;
};

TEST_F(FilterFieldBoxOnScreen, ATextFieldsBoxKeepsItsBoundsAndHeight) {
  for (double screen : {599.0, 600.0}) {
    SCOPED_TRACE(screen);
    Gtk::Entry entry;
    entry.set_width_chars(200);  // asks for far more than the widest
    FilterFieldBox box(entry, 72, 240, std::string("Symbol"), screen);
    showAlone(box);
    const auto [narrowest, widest] = filterFieldBoxWidth(72, 240, screen);
    EXPECT_LE(box.get_allocated_width(), static_cast<int>(widest));
    EXPECT_GE(box.get_allocated_width(), static_cast<int>(narrowest));
    EXPECT_GE(box.get_allocated_height(), 36);
    EXPECT_EQ(box.get_tooltip_text(), "Symbol");
    // The entry and the box are locals of this round, so the window showing them goes first and
    // the next width starts with a new one.
    window_.reset();
  }
}

TEST_F(FilterFieldBoxOnScreen, ADropDownsTextTakesAtMostTheWidestWidth) {
  for (double screen : {599.0, 600.0}) {
    SCOPED_TRACE(screen);
    CompactDropdown dropdown(settings("long", std::nullopt), screen);
    FilterFieldBox box(dropdown, 72, 240, std::nullopt, screen);
    showAlone(box);
    auto* text = support::findWidget(GTK_WIDGET(box.gobj()), "view-filter-text");
    ASSERT_NE(text, nullptr);
    // The limit is for the text alone, without the 18 the box adds: 240 as given, or 240 * 1.3 =
    // 312 from 600 on.
    const int limit = screen < 600 ? 240 : 312;
    EXPECT_LE(gtk_widget_get_allocated_width(text), limit);
    EXPECT_GT(gtk_widget_get_allocated_width(text), limit - 40) << "a long text uses the room";
    EXPECT_GE(box.get_allocated_height(), 36);
    EXPECT_FALSE(box.get_has_tooltip()) << "no label, no hover hint";
    window_.reset();
  }
}

TEST_F(FilterFieldBoxOnScreen, ADropDownWithAHintWithoutOneAndGreyed) {
  CompactDropdown hinted(settings(std::nullopt, "Select Analysis View"), 1200);
  EXPECT_EQ(hinted.display(), "Select Analysis View");
  EXPECT_TRUE(hinted.enabled());
  CompactDropdown plain(settings(std::nullopt, std::nullopt), 1200);
  EXPECT_EQ(plain.display(), "—");
  // Two separate reasons to be greyed: this one has entries and a value but no handler, the next
  // has a handler but nothing to choose from.
  auto noHandler = settings("macd", std::nullopt);
  noHandler.onChanged = nullptr;
  auto noEntries = settings(std::nullopt, "Select Analysis View");
  noEntries.entries.clear();
  for (auto* s : {&noHandler, &noEntries}) {
    CompactDropdown greyed(*s, 1200);
    EXPECT_FALSE(greyed.enabled());
    EXPECT_FALSE(greyed.get_sensitive());
    showAlone(greyed);
    // The press is made in code and not sent as a pointer event, so the check does not lean on GTK
    // keeping events from a greyed widget.
    greyed.clicked();
    support::pumpFor(40ms);
    EXPECT_EQ(openAnchoredMenu(), nullptr) << "a greyed field opens nothing";
    window_.reset();
  }
}

TEST_F(FilterFieldBoxOnScreen, ChoosingTheChosenEntryStillReachesTheHandler) {
  std::vector<std::string> changes;
  auto s = settings("macd", std::nullopt);
  s.onChanged = [&](std::string value) { changes.push_back(value); };
  CompactDropdown dropdown(s, 1200);
  FilterFieldBox box(dropdown, 72, 240, std::string("View"), 1200);
  showAlone(box);
  EXPECT_EQ(dropdown.display(), "MACD");
  dropdown.clicked();
  support::pumpFor(40ms);
  auto* menu = openAnchoredMenu();
  ASSERT_NE(menu, nullptr);
  auto* item = support::findWidget(GTK_WIDGET(menu->gobj()), "view-filter-macd");
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(item))) << "the current one";
  int width = 0, height = 0;
  // This reads the size asked for, which is -1 when none was set, so 48 must have been requested
  // for the item itself.
  gtk_widget_get_size_request(item, &width, &height);
  EXPECT_EQ(height, 48);
  gtk_menu_shell_activate_item(GTK_MENU_SHELL(menu->gobj()), item, TRUE);
  support::pumpFor(40ms);
  // The value was "macd" before the press as well. A drop-down that told only real changes of
  // value would leave this list empty.
  EXPECT_EQ(changes, std::vector<std::string>{"macd"});
  EXPECT_EQ(openAnchoredMenu(), nullptr);
}

}  // namespace
