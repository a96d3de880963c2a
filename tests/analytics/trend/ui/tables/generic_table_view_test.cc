// A row's details: a given row shown at once, column by column, as plain text under its title;
// a row with nothing in it; without a row, the record fetched by its id; embedded with its
// "Back" and "Open full screen"; the columns nobody sees left out.

#include "analytics/trend/ui/tables/generic_table_view.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "support/main_loop.h"
#include "support/screens/screen_test.h"

namespace {

using common::GenericTableRowQuery;
using nlohmann::json;

// Shows one row's details in a window of its own. A test may call show() several times, but has to
// reset page_ before each further call, so that the old page leaves its window before that window
// is replaced.
class GenericTableViewTest : public support::ScreenTest {
 protected:
  GenericTableViewTest() : ScreenTest({"en"}) {}
  // page_ is owned here and not by the window, so it is taken out of the window and destroyed
  // before the base class tears down what it was built on.
  void TearDown() override {
    if (window_ && page_) window_->remove();
    page_.reset();
    ScreenTest::TearDown();
  }
  // An embedded view is built directly, any other through the screen factory, so both ways in are
  // covered. args.embedded is read before args is moved from.
  void show(GenericTableRowQuery args) {
    if (args.embedded)
      page_ = std::make_unique<trend::ui::tables::GenericTableView>(*scope_, std::move(args));
    else
      page_ = trend::ui::tables::genericTableViewScreen(std::move(args))(*scope_);
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(600, 500);
    window_->add(*page_);
    window_->show_all();
    support::pumpFor(std::chrono::milliseconds(50));
  }
  std::unique_ptr<Gtk::Widget> page_;
};

TEST_F(GenericTableViewTest, AGivenRowShowsAtOnceWithoutARequest) {
  // The fields are table, row id, row and title, in that order. The markup in the symbol has to
  // come back letter for letter; a label that parsed it would read "BTCUSDT".
  show({"scanner_signal_history", "42",
        json{{"symbol", "<b>BTCUSDT</b>"}, {"confidence_score", 72.5}},
        "Scanner Intelligence Details"});
  EXPECT_EQ(labelText("generic-table-view:scanner_signal_history:42-title"),
            "Scanner Intelligence Details");
  EXPECT_EQ(labelText("generic-table-value:symbol"), "<b>BTCUSDT</b>");
  EXPECT_TRUE(showing("generic-table-column:confidence_score"));
  EXPECT_TRUE(service_->requests().empty());

  page_.reset();
  // An empty object is still a given row, so the page says it is empty and does not fetch. Without
  // a title, one is made from the table's name: scanner_signal_history gives "Scanner Signal
  // History Details".
  show({"scanner_signal_history", "43", json::object(), std::nullopt});
  EXPECT_TRUE(showing("generic-table-view:scanner_signal_history:43-empty"));
  EXPECT_EQ(labelText("generic-table-view:scanner_signal_history:43-title"),
            "Scanner Signal History Details");

  page_.reset();
  // The sign-in and the route have to stand before show(), because a page without a row asks for
  // it as soon as it is up.
  signInMemberInUtc();
  service_->route("GET", "/generic/data/scanner_signal_history/44",
                  support::FakeService::Response::json(200, R"({"symbol":"ETHUSDT"})"));
  show({"scanner_signal_history", "44", std::nullopt, std::nullopt});
  ASSERT_TRUE(support::pumpUntil([&] { return showing("generic-table-value:symbol"); }));
  EXPECT_EQ(labelText("generic-table-value:symbol"), "ETHUSDT");
  // The count covers the whole test, so it also shows that the empty row before sent nothing.
  EXPECT_EQ(service_->requestCount(), 1u);
}

TEST_F(GenericTableViewTest, EmbeddedWithItsButtonsAndWithoutHiddenColumns) {
  int backs = 0;
  int expands = 0;
  // The two buttons only call back to the host, which the counters stand in for.
  show({.table = "scanner_breakout_history",
        .rowId = "9",
        .row = json{{"symbol", "BTC"}, {"details_json", "{}"}, {"event_key", "k"}},
        .embedded = true,
        .close = [&] { ++backs; },
        .expand = [&] { ++expands; }});
  EXPECT_EQ(labelText("generic-table-view:scanner_breakout_history:9-title"),
            "Scanner Breakout History Details");
  EXPECT_TRUE(showing("generic-table-column:symbol"));
  // The row does hold this column, so its absence comes from the view and not from the data.
  EXPECT_FALSE(showing("generic-table-column:details_json"));
  EXPECT_FALSE(showing("generic-table-column:event_key"));
  click("generic-table-view:scanner_breakout_history:9-back");
  click("generic-table-view:scanner_breakout_history:9-full-screen");
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(expands, 1);

  page_.reset();
  // A row whose only column is a hidden one counts as empty, although its object is not.
  show({.table = "scanner_breakout_history", .rowId = "10", .row = json{{"details_json", "{}"}}});
  EXPECT_TRUE(showing("generic-table-view:scanner_breakout_history:10-empty"));
}

}  // namespace
