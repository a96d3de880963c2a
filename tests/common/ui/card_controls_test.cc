// The cards' small controls: when the chip shows its icon alone, when the controls row shows,
// the filter box's width bounds, what a compact drop-down displays, and the widgets under
// Xvfb (the chip's tooltip, a disabled drop-down, a label's hover hint).

#include "common/ui/controls/cards/card_controls.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <chrono>

#include "common/texts/language.h"
#include "common/ui/controls/cards/legend_dot_item.h"
#include "common/ui/controls/shared_control_texts.h"
#include "common/ui/shell/app_style.h"
#include "support/main_loop.h"
#include "support/screens/widgets.h"

// A GCC 12 false positive inside the string header: -Wrestrict on "#" + std::to_string(i).
#pragma GCC diagnostic ignored "-Wrestrict"

namespace {

using namespace common::ui;

TEST(CardControls, ChipAndRowRules) {
  EXPECT_TRUE(timestampChipIconOnly(false, 599));
  EXPECT_FALSE(timestampChipIconOnly(false, 600));
  EXPECT_TRUE(timestampChipIconOnly(true, 1200));
  struct Case {
    bool controls, time, loading;
    double width;
    bool shown, chip;
  };
  const Case cases[] = {
      {false, false, false, 1200, false, false},  // nothing to show
      {false, false, true, 1200, true, false},    // the spinner alone
      {false, true, true, 599, false, false},     // narrow without controls: no row
      {true, true, false, 599, true, true},
  };
  for (const auto& c : cases) {
    const auto parts = cardControlsRowParts(c.controls, c.time, c.loading, c.width);
    EXPECT_EQ(parts.shown, c.shown) << c.controls << c.time << c.loading << c.width;
    EXPECT_EQ(parts.chip, c.chip) << c.controls << c.time << c.loading << c.width;
  }
}

TEST(CardControls, FilterWidthAndDropdownDisplay) {
  const auto wide = filterFieldBoxWidth(72, 125, 1200);
  EXPECT_DOUBLE_EQ(wide.first, 111.6);
  EXPECT_DOUBLE_EQ(wide.second, 180.5);
  EXPECT_EQ(filterFieldBoxWidth(72, 125, 500), (std::pair{90.0, 143.0}));
  const std::vector<DropdownEntry> entries = {{"1h", "1 hour"}, {"4h", "4 hours"}};
  EXPECT_EQ(compactDropdownDisplay(entries, "4h", std::nullopt), "4 hours");
  EXPECT_EQ(compactDropdownDisplay(entries, "1d", std::nullopt), "—");
  EXPECT_EQ(compactDropdownDisplay(entries, "1d", "Pick"), "Pick");
  EXPECT_EQ(compactDropdownDisplay(entries, "1h", std::nullopt,
                                   [](int i) { return "#" + std::to_string(i); }),
            "#0");
  EXPECT_EQ(dataStatusTextSize(599), 10);
  EXPECT_EQ(dataStatusTextSize(600), 14);
}

TEST(CardControls, FilterBoxResizeEasesOutOverItsDuration) {
  struct Case {
    double from, to;
    std::int64_t elapsedUs;
    double low, high;
  };
  const Case cases[] = {
      {100, 180, 0, 100, 100},       {100, 180, 100'000, 165, 171},  // most of the way at half time
      {180, 100, 100'000, 109, 115}, {100, 180, 200'000, 180, 180},
      {100, 180, 900'000, 180, 180}, {100, 180, -5, 100, 100},  // a clock step back stays put
  };
  for (const auto& c : cases) {
    const double w = filterBoxResizeWidth(c.from, c.to, c.elapsedUs);
    EXPECT_GE(w, c.low) << c.from << "→" << c.to << " at " << c.elapsedUs;
    EXPECT_LE(w, c.high) << c.from << "→" << c.to << " at " << c.elapsedUs;
  }
}

TEST(CardControls, WidgetsUnderADisplay) {
  if (!support::ensureGtk()) GTEST_SKIP() << "no display";
  Gtk::Main::init_gtkmm_internals();
  TimestampChip chip("Last refreshed", "10:05", false, 599);
  EXPECT_EQ(chip.get_tooltip_text(), "Last refreshed: 10:05");
  CompactDropdown disabled({.entries = {{"a", "A"}},
                            .value = "a",
                            .hint = std::nullopt,
                            .onChanged = nullptr,
                            .key = "dd",
                            .label = ""},
                           1200);
  EXPECT_FALSE(disabled.enabled());
  EXPECT_FALSE(disabled.get_sensitive());
  EXPECT_EQ(disabled.display(), "A");
  CompactDropdown dropdown({.entries = {{"a", "A"}},
                            .value = "x",
                            .hint = std::nullopt,
                            .onChanged = [](std::string) {},
                            .key = "dd2",
                            .label = ""},
                           1200);
  EXPECT_TRUE(dropdown.enabled());
  EXPECT_EQ(dropdown.display(), "—");
  Gtk::Label text("BTC");
  FilterFieldBox unlabelled(text, 72, 125, std::string(), 1200);
  EXPECT_FALSE(unlabelled.get_has_tooltip());
  Gtk::Label other("ETH");
  FilterFieldBox labelled(other, 72, 125, std::string("Coin"), 1200);
  EXPECT_EQ(labelled.get_tooltip_text(), "Coin");
}

// In a parent that hands out all of its width the filter box keeps no more than its widest
// width, for a child that asks for far more; inside the compact scope a button and a label ask
// for less than the same ones outside it, and an entry keeps the 36-pixel height.
TEST(CardControls, WidestWidthAndTheCompactLookUnderADisplay) {
  if (!support::ensureGtk()) GTEST_SKIP() << "no display";
  Gtk::Main::init_gtkmm_internals();
  AppStyle style;
  style.apply(common::ThemeMode::Dark, 1.0);
  Gtk::Window window;
  window.get_style_context()->add_class("vantyr-root");
  window.set_default_size(1000, 300);
  Gtk::Box column(Gtk::ORIENTATION_VERTICAL);
  Gtk::Box row(Gtk::ORIENTATION_HORIZONTAL);
  const auto wideEntry = [] {
    auto* entry = Gtk::make_managed<Gtk::Entry>();
    entry->set_width_chars(4);
    entry->set_max_width_chars(120);  // its natural width is far above any bound
    entry->set_hexpand(true);
    return entry;
  };
  auto* wideChild = wideEntry();
  auto* narrowChild = wideEntry();
  FilterFieldBox wide(*wideChild, 72, 125, std::string("Coin"), 1200);
  FilterFieldBox narrow(*narrowChild, 72, 125, std::string("Coin"), 500);
  for (auto* box : {&wide, &narrow}) {
    box->set_halign(Gtk::ALIGN_FILL);
    box->set_hexpand(true);
    row.pack_start(*box, Gtk::PACK_EXPAND_WIDGET);
  }
  column.pack_start(row, Gtk::PACK_SHRINK);

  Gtk::Button plainButton("Refresh");
  Gtk::Label plainLabel("BTC/USDT");
  Gtk::Entry plainEntry;
  Gtk::Box inner(Gtk::ORIENTATION_VERTICAL);
  Gtk::Button denseButton("Refresh");
  Gtk::Label denseLabel("BTC/USDT");
  Gtk::Entry denseEntry;
  inner.pack_start(denseButton, Gtk::PACK_SHRINK);
  inner.pack_start(denseLabel, Gtk::PACK_SHRINK);
  inner.pack_start(denseEntry, Gtk::PACK_SHRINK);
  CompactThemeScope scope(inner, 1200);
  for (Gtk::Widget* w :
       {static_cast<Gtk::Widget*>(&plainButton), static_cast<Gtk::Widget*>(&plainLabel),
        static_cast<Gtk::Widget*>(&plainEntry), static_cast<Gtk::Widget*>(&scope)})
    column.pack_start(*w, Gtk::PACK_SHRINK);
  window.add(column);
  window.show_all();
  ASSERT_TRUE(support::pumpUntil([&] { return row.get_allocated_width() >= 900; }));
  support::pumpFor(std::chrono::milliseconds(50));

  struct Case {
    const FilterFieldBox* box;
    const Gtk::Widget* child;
    int narrowest, widest;
  };
  for (const auto& c : {Case{&wide, wideChild, 111, 180}, Case{&narrow, narrowChild, 90, 143}}) {
    EXPECT_LE(c.box->get_allocated_width(), c.widest);
    EXPECT_GE(c.box->get_allocated_width(), c.narrowest);
    EXPECT_LT(c.child->get_allocated_width(), c.widest);
  }

  int plainMin = 0, plainNatural = 0, denseMin = 0, denseNatural = 0;
  plainButton.get_preferred_width(plainMin, plainNatural);
  denseButton.get_preferred_width(denseMin, denseNatural);
  EXPECT_LT(denseNatural, plainNatural);
  EXPECT_GE(denseMin, 40);
  plainLabel.get_preferred_height(plainMin, plainNatural);
  denseLabel.get_preferred_height(denseMin, denseNatural);
  EXPECT_LT(denseNatural, plainNatural) << "11-pixel text against 14";
  denseEntry.get_preferred_height(denseMin, denseNatural);
  EXPECT_GE(denseMin, 36);
}

// A filter box on screen follows its child's new width over a fifth of a second instead of
// jumping, and ends at the new width within its bounds.
TEST(CardControls, AFilterBoxOnScreenGrowsToItsChildsNewWidth) {
  if (!support::ensureGtk()) GTEST_SKIP() << "no display";
  Gtk::Main::init_gtkmm_internals();
  Gtk::Window window;
  window.set_default_size(600, 100);
  Gtk::Box row(Gtk::ORIENTATION_HORIZONTAL);
  Gtk::Label coin("BTC");
  FilterFieldBox box(coin, 72, 125, std::string("Coin"), 1200);
  row.pack_start(box, Gtk::PACK_SHRINK);
  window.add(row);
  window.show_all();
  ASSERT_TRUE(support::pumpUntil([&] { return box.get_allocated_width() > 1; }));
  support::pumpFor(std::chrono::milliseconds(50));
  const int before = box.get_allocated_width();
  EXPECT_FALSE(box.resizing());

  coin.set_text("A much longer coin name than fits");
  ASSERT_TRUE(support::pumpUntil([&] { return box.resizing(); }));
  ASSERT_TRUE(support::pumpUntil([&] { return !box.resizing(); }));
  support::pumpFor(std::chrono::milliseconds(30));
  EXPECT_GT(box.get_allocated_width(), before);
  EXPECT_EQ(box.get_allocated_width(), 180) << "the widest width of a 72–125 box";
}

// The controls row keeps the "Last refreshed" chip within 45 % of its width however long the
// time text is, gives the rest to the controls, and stands no wider than its widest width.
TEST(CardControls, RowKeepsTheChipToItsShareAndItsWidestWidth) {
  if (!support::ensureGtk()) GTEST_SKIP() << "no display";
  Gtk::Main::init_gtkmm_internals();
  struct Case {
    int maximum;
    int rowWidth;  // expected
  };
  for (const auto& c : {Case{0, 800}, Case{600, 600}}) {
    SCOPED_TRACE(c.maximum);
    Gtk::Window window;
    window.set_default_size(800, 100);
    Gtk::Box column(Gtk::ORIENTATION_VERTICAL);
    auto* controls = Gtk::make_managed<Gtk::Label>("Bullish · Bearish");
    CardControlsRow row({.lastRefreshed = std::string(200, '9'),
                         .controls = controls,
                         .loading = true,
                         .maximumWidth = c.maximum},
                        1200);
    column.pack_start(row, Gtk::PACK_SHRINK);
    window.add(column);
    window.show_all();
    ASSERT_TRUE(support::pumpUntil([&] { return column.get_allocated_width() == 800; }));
    support::pumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(row.get_allocated_width(), c.rowWidth);
    auto* chip = support::findWidget(GTK_WIDGET(row.gobj()), "timestamp-chip");
    ASSERT_NE(chip, nullptr);
    EXPECT_LE(gtk_widget_get_allocated_width(chip), c.rowWidth * 45 / 100 + 1);
    EXPECT_GE(gtk_widget_get_allocated_width(chip), c.rowWidth * 40 / 100) << "it keeps its share";
    EXPECT_GT(controls->get_allocated_width(), c.rowWidth / 3);
    GtkAllocation spinner;
    gtk_widget_get_allocation(support::findWidget(GTK_WIDGET(row.gobj()), "card-controls-loading"),
                              &spinner);
    GtkAllocation chipAt;
    gtk_widget_get_allocation(chip, &chipAt);
    EXPECT_LE(spinner.x + spinner.width, chipAt.x) << "the spinner stays before the chip";
  }
}

// Beside a card's legend, in the 600-pixel row of a wide screen, the chip shows the whole date
// and time after "Last refreshed" in every language.
TEST(CardControls, TheChipShowsTheWholeTimeBesideALegend) {
  if (!support::ensureGtk()) GTEST_SKIP() << "no display";
  Gtk::Main::init_gtkmm_internals();
  AppStyle style;
  style.apply(common::ThemeMode::Dark, 1.0);
  for (auto language : texts::kLanguages) {
    SCOPED_TRACE(texts::languageTag(language));
    Gtk::Window window;
    window.get_style_context()->add_class("vantyr-root");
    window.set_default_size(900, 100);
    auto* legend = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
    for (const char* kind : {"Bullish", "Bearish", "Neutral", "Mixed"})
      legend->pack_start(*legendDotItem("@vantyr_outline", kind), Gtk::PACK_SHRINK);
    const auto label = control_texts::kLastRefreshed.form(language);
    CardControlsRow row({.lastRefreshed = std::string("2027-01-02T03:00:00Z"),
                         .controls = legend,
                         .lastRefreshedLabel = std::string(label),
                         .maximumWidth = 600},
                        1280);
    window.add(row);
    window.show_all();
    ASSERT_TRUE(support::pumpUntil([&] { return row.get_allocated_width() == 600; }));
    support::pumpFor(std::chrono::milliseconds(50));
    auto* text = support::findWidget(GTK_WIDGET(row.gobj()), "timestamp-chip-text");
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(pango_layout_is_ellipsized(gtk_label_get_layout(GTK_LABEL(text))))
        << gtk_widget_get_allocated_width(text) << " px for "
        << gtk_label_get_text(GTK_LABEL(text));
  }
}

}  // namespace
