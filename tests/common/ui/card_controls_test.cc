// The cards' small controls: when the chip shows its icon alone, when the controls row shows,
// the filter box's width bounds, what a compact drop-down displays, and the widgets under
// Xvfb (the chip's tooltip, a disabled drop-down, a label's hover hint).

#include "common/ui/card_controls.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include "support/widgets.h"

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

TEST(CardControls, WidgetsUnderADisplay) {
  if (!support::ensureGtk()) GTEST_SKIP() << "no display";
  Gtk::Main::init_gtkmm_internals();
  TimestampChip chip("Last refreshed", "10:05", false, 599);
  EXPECT_EQ(chip.get_tooltip_text(), "Last refreshed: 10:05");
  CompactDropdown disabled({.entries = {{"a", "A"}}, .value = "a", .key = "dd"}, 1200);
  EXPECT_FALSE(disabled.enabled());
  EXPECT_FALSE(disabled.get_sensitive());
  EXPECT_EQ(disabled.display(), "A");
  CompactDropdown dropdown(
      {.entries = {{"a", "A"}}, .value = "x", .onChanged = [](std::string) {}, .key = "dd2"}, 1200);
  EXPECT_TRUE(dropdown.enabled());
  EXPECT_EQ(dropdown.display(), "—");
  Gtk::Label text("BTC");
  FilterFieldBox unlabelled(text, 72, 125, std::string(), 1200);
  EXPECT_FALSE(unlabelled.get_has_tooltip());
  Gtk::Label other("ETH");
  FilterFieldBox labelled(other, 72, 125, std::string("Coin"), 1200);
  EXPECT_EQ(labelled.get_tooltip_text(), "Coin");
}

}  // namespace
