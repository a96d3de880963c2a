// The label thresholds page in a real window against the loopback service, reached from the
// Systems menu: a read-only member's disabled fields and note without buttons, a failed load's
// empty form, the field filter as typed, a refused save's message and a save's answer in the
// fields.

#include "analytics/price_oi/ui/price_oi_thresholds_screen.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "admin/ui/systems_menu_screen.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;

constexpr char kPath[] = "/settings/price-oi/thresholds";

// Builds the service's answer with two timeframes of different fullness. The 1m row carries
// defaults, the customised flag and guidance; the 4h row has just its two thresholds, so a test
// can check what the page leaves out when those keys are missing. The price parameter lets a
// save's answer differ from the loaded one.
json answer(bool canEdit, double price = 0.25) {
  return {{"can_edit", canEdit},
          {"timeframes",
           {{{"timeframe", "1m"},
             {"price_threshold_pct", price},
             {"oi_threshold_pct", 1},
             {"default_price_threshold_pct", 0.2},
             {"default_oi_threshold_pct", 0.5},
             {"customised", true},
             {"guidance",
              {{"samples", 40},
               {"price_median_pct", 0.1},
               {"price_p80_pct", 0.3},
               {"oi_median_pct", 0.2},
               {"oi_p80_pct", 0.6}}}},
            {{"timeframe", "4h"}, {"price_threshold_pct", 1.5}, {"oi_threshold_pct", 3}}}}};
}

class PriceOiThresholdsScreenTest : public support::ScreenTest {
 protected:
  PriceOiThresholdsScreenTest() : ScreenTest({"en", "ms"}) {}
  void SetUp() override {
    ScreenTest::SetUp();
    // The base set-up may skip or fail; going on to sign a member in would then work on a fixture
    // that is not ready.
    if (IsSkipped() || HasFatalFailure()) return;
    session_->update([](core::SessionState::Fields& f) {
      f.token = "tok-1";
      f.email = "ann@vantyr.test";
      f.isSubadmin = true;
    });
  }
  // Answers the page's one path for a method. A route counts from the moment it is set, so the GET
  // must be served before open(), which starts the load.
  void serve(const char* method, FakeService::Response response) {
    service_->route(method, kPath, std::move(response));
  }
  // Opened from the Systems menu's entry, as a member reaches it.
  price_oi::ui::PriceOiThresholdsScreen& open() {
    // The menu holds this page's entry alone, and its close callback does nothing.
    navigator_->replaceAll(std::make_unique<admin::ui::SystemsMenuScreen>(
        *scope_, std::vector{price_oi::ui::thresholdsMenuEntry()}, [] {}));
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(900, 900);
    window_->add(*navigator_);
    navigator_->show();
    window_->show();
    support::pumpFor(30ms);
    click("systems-price-oi");
    // Glib::wrap turns the found GTK widget into its C++ object, and the cast yields null when the
    // widget is of another class.
    auto* screen = dynamic_cast<price_oi::ui::PriceOiThresholdsScreen*>(
        Glib::wrap(find("price-oi-thresholds")));
    EXPECT_NE(screen, nullptr);
    // loading() ends after a failed load as well, so this wait serves the error test too.
    EXPECT_TRUE(support::pumpUntil([&] { return !screen->state().loading(); }, 10s));
    support::pumpFor(40ms);
    return *screen;
  }
  // GTK counts a widget as sensitive only when its ancestors are too. A missing widget also reads
  // as false, so a test for a disabled field first has to show that the field is mapped.
  bool sensitive(std::string_view name) const {
    auto* widget = find(name);
    return widget && gtk_widget_is_sensitive(widget);
  }
  // The dash marks a missing widget or one that is no entry, which keeps it apart from an entry
  // that is empty.
  std::string entryText(std::string_view name) const {
    auto* widget = find(name);
    return widget && GTK_IS_ENTRY(widget) ? gtk_entry_get_text(GTK_ENTRY(widget)) : "-";
  }
  // Replaces the entry's whole text, then runs the main loop for a moment so the page can react
  // before the test reads the field back.
  void type(std::string_view name, const char* text) {
    auto* widget = find(name);
    ASSERT_TRUE(widget && GTK_IS_ENTRY(widget)) << name;
    gtk_entry_set_text(GTK_ENTRY(widget), text);
    support::pumpFor(20ms);
  }
};

TEST_F(PriceOiThresholdsScreenTest, AReadOnlyMemberSeesDisabledFieldsTheNoteAndNoButtons) {
  serve("GET", FakeService::Response::json(200, answer(false).dump()));
  open();
  EXPECT_EQ(labelText("price-oi-thresholds-title"), "Price / OI");
  EXPECT_TRUE(mapped("price-oi-thresholds-read-only"));
  // One price field and one OI field, taken from different timeframes, cover both kinds of field
  // and both cards.
  for (const char* field : {"price-oi-threshold-1m-price", "price-oi-threshold-4h-oi"}) {
    EXPECT_TRUE(mapped(field)) << field;
    EXPECT_FALSE(sensitive(field)) << field;
  }
  EXPECT_EQ(entryText("price-oi-threshold-1m-price"), "0.25");
  EXPECT_EQ(labelText("price-oi-threshold-1m-defaults"), "Default: price 0.2% · OI 0.5%");
  EXPECT_EQ(labelText("price-oi-threshold-1m-guidance"),
            "Last 2 days - price: median 0.1%, top 20% from 0.3% · OI: median 0.2%, top 20% from "
            "0.6%");
  EXPECT_TRUE(mapped("price-oi-threshold-1m-changed"));
  // The 4h row came without guidance, so its card must have no such line at all.
  EXPECT_EQ(find("price-oi-threshold-4h-guidance"), nullptr);
  EXPECT_EQ(find("price-oi-thresholds-save"), nullptr);
  EXPECT_EQ(find("price-oi-thresholds-reset"), nullptr);
}

TEST_F(PriceOiThresholdsScreenTest, AFailedLoadLeavesTheExplanationAndNoteWithoutCardsOrButtons) {
  serve("GET", FakeService::Response::apiError(500, "internal"));
  open();
  EXPECT_TRUE(mapped("price-oi-thresholds-explanation"));
  // A failed load brings no can_edit, and the page then counts as read-only.
  EXPECT_TRUE(mapped("price-oi-thresholds-read-only"));
  EXPECT_EQ(find("price-oi-threshold-card-1m"), nullptr);
  EXPECT_EQ(find("price-oi-thresholds-save"), nullptr);
  EXPECT_TRUE(bar_->currentText().value_or("").starts_with("Error: ")) << "at the window's foot";
}

TEST_F(PriceOiThresholdsScreenTest, TypingIsFilteredARefusedSaveSaysWhyAndASaveShowsItsAnswer) {
  serve("GET", FakeService::Response::json(200, answer(true).dump()));
  open();
  EXPECT_TRUE(sensitive("price-oi-threshold-1m-price"));
  type("price-oi-threshold-1m-price", "0.123456");
  // Two digits too many are cut off, not rounded: four decimals stay.
  EXPECT_EQ(entryText("price-oi-threshold-1m-price"), "0.1234");
  type("price-oi-threshold-1m-oi", "12a");
  // The letter is dropped but 12 stays, although it is out of range: the filter looks at the form
  // of the text, and the range is checked on saving.
  EXPECT_EQ(entryText("price-oi-threshold-1m-oi"), "12");
  click("price-oi-thresholds-save");
  EXPECT_TRUE(mapped("price-oi-threshold-1m-oi-message"));
  // No PUT route exists yet, so this message comes from the page itself: 12 is above 5.
  EXPECT_EQ(labelText("price-oi-threshold-1m-oi-message"), "Enter a value between 0.01% and 5%");
  EXPECT_FALSE(mapped("price-oi-threshold-1m-price-message"));

  type("price-oi-threshold-1m-oi", "2");
  // This answer differs from what was typed in both fields: OI 1 against 2, price 0.1235 against
  // 0.1234. The fields can show these values only by taking them from the answer.
  serve("PUT", FakeService::Response::json(200, answer(true, 0.1235).dump()));
  click("price-oi-thresholds-save");
  ASSERT_TRUE(support::pumpUntil([&] { return entryText("price-oi-threshold-1m-oi") == "1"; }, 5s))
      << "the fields show the service's answer";
  EXPECT_EQ(entryText("price-oi-threshold-1m-price"), "0.1235");
  // The button must be usable again once the save has ended.
  EXPECT_TRUE(sensitive("price-oi-thresholds-save"));
  EXPECT_EQ(bar_->currentText(), "Thresholds saved");
}

}  // namespace
