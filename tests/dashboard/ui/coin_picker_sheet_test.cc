// The coin picker under Xvfb: on a desktop window it stands in the middle at a readable width,
// in a phone-sized one along the bottom edge; either way its choice closes it with the coin.

#include "dashboard/ui/navigation/coin_picker_sheet.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/main_loop.h"
#include "support/screens/screen_test.h"
#include "support/screens/widgets.h"

namespace {

using namespace std::chrono_literals;

// Opens the picker once per window width and drives it to a choice. show() puts a placeholder page
// in an overlay with modals_ above it, so the picker appears over the page as it would in the app.
// The test then measures the surface's allocation, presses a coin, and reads the callback's value
// and the count of open modals.
class CoinPickerSheet : public support::ScreenTest {
 protected:
  // The window holds the overlay and the overlay holds modals_, so they go from the outside in,
  // ahead of the base class's teardown.
  void TearDown() override {
    window_.reset();
    overlay_.reset();
    ScreenTest::TearDown();
  }
  void show(int width) {
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(width, 720);
    overlay_ = std::make_unique<Gtk::Overlay>();
    overlay_->add(*Gtk::make_managed<Gtk::Label>("page"));
    overlay_->add_overlay(*modals_);
    window_->add(*overlay_);
    window_->show_all();
    support::pumpFor(80ms);
  }

  cards::LinkedCoinService linked_{nullptr};
  std::unique_ptr<Gtk::Overlay> overlay_;
};

TEST_F(CoinPickerSheet, ADialogOfReadableWidthOnADesktopAndASheetOnAPhone) {
  const struct {
    int width;
    const char* surface;
  } cases[] = {{1920, "modal-dialog"}, {1280, "modal-dialog"}, {480, "bottom-sheet"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    show(c.width);
    common::SelectorOptions options;
    options.id = "symbol";
    options.coinSelector = true;
    const std::vector<std::string> coins = {"BTCUSDT", "ETHUSDT"};
    options.choices = common::symbolFilterItems(coins);
    options.selected = "BTCUSDT";
    std::optional<std::string> chosen;
    dashboard::ui::showCoinPicker(*scope_, linked_, options,
                                  [&](std::optional<std::string> v) { chosen = std::move(v); });
    ASSERT_TRUE(support::pumpUntil([&] { return mapped("coin-picker"); }));
    support::pumpFor(60ms);
    auto* surface = find(c.surface);
    ASSERT_TRUE(surface) << c.surface;
    GtkAllocation box;
    gtk_widget_get_allocation(surface, &box);
    if (c.width >= common::ui::kSheetAsDialogWidth) {
      EXPECT_LE(box.width, 640) << "a readable width";
      // At 1920 the middle is 960, so a box 640 wide has to start at 640. The tolerance of 2
      // absorbs the integer halving.
      EXPECT_NEAR(box.x + box.width / 2, c.width / 2, 2) << "in the middle";
      if (c.width == 1920) {
        EXPECT_TRUE(support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                                           support::screenshotPath("coin_picker_dialog.png")));
      }
    } else {
      EXPECT_EQ(box.width, c.width) << "a phone's sheet spans the window";
    }
    click("coin-picker-all-ETHUSDT");
    support::pumpFor(40ms);
    EXPECT_EQ(chosen, "ETHUSDT");
    EXPECT_EQ(modals_->openCount(), 0u);
    // modals_ outlives this pass and a GTK widget has one parent at a time, so the old overlay
    // must go before show() adds modals_ to the next.
    window_.reset();
    overlay_.reset();
  }
}

}  // namespace
