// The record page the scanner's links open: a given row shown at once, column by column, as
// plain text under its title; a row with nothing in it; the stand-in without a row.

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

class GenericTableViewTest : public support::ScreenTest {
 protected:
  GenericTableViewTest() : ScreenTest({"en"}) {}
  void TearDown() override {
    if (window_ && page_) window_->remove();
    page_.reset();
    ScreenTest::TearDown();
  }
  void show(GenericTableRowQuery args) {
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
  show({"scanner_signal_history", "42",
        json{{"symbol", "<b>BTCUSDT</b>"}, {"confidence_score", 72.5}},
        "Scanner Intelligence Details"});
  EXPECT_EQ(labelText("generic-table-view:scanner_signal_history:42-title"),
            "Scanner Intelligence Details");
  EXPECT_EQ(labelText("generic-table-value:symbol"), "<b>BTCUSDT</b>");
  EXPECT_TRUE(showing("generic-table-column:confidence_score"));
  EXPECT_TRUE(service_->requests().empty());

  page_.reset();
  show({"scanner_signal_history", "43", json::object(), std::nullopt});
  EXPECT_TRUE(showing("generic-table-view:scanner_signal_history:43-empty"));
  EXPECT_EQ(labelText("generic-table-view:scanner_signal_history:43-title"),
            "Scanner Signal History Details");

  page_.reset();
  show({"scanner_signal_history", "44", std::nullopt, std::nullopt});
  EXPECT_TRUE(showing("generic-table-view:scanner_signal_history:44-sentence"));
}

}  // namespace
