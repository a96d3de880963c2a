// The Scanner Signals card in a real window against the loopback service: the bar chart reached
// by the keyboard with each bar's tooltip, the table's lines, a wide plot that scrolls, an
// answer for another coin, and the guide and legend buttons that only stand without the host's.

#include "analytics/scanner/ui/signals/scanner_signals_card.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "cards/shared_symbol_selection.h"
#include "common/ui/charts/bar_chart_view.h"
#include "dashboard/ui/dashboard_run.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;

// The neutral count is fixed at 1, so the samples add up: a row of 5 and 1 carries 7 samples and a
// net of +4.
json rowOf(const std::string& symbol, int b, int r, const std::string& trend = "BULLISH") {
  return {{"symbol", symbol},       {"trend", trend},     {"bullish_count", b},
          {"bearish_count", r},     {"neutral_count", 1}, {"sample_count", b + r + 1},
          {"confidence_score", 50}, {"price", 65432.1},   {"timeframe_count", 3}};
}

// Each test calls serve(), then show(), then loaded(): the answer has to be in place before the
// card that asks for it is built.
class ScannerSignalsCardTest : public support::ScreenTest {
 protected:
  ScannerSignalsCardTest() : ScreenTest({"en"}) {}
  void SetUp() override {
    ScreenTest::SetUp();
    // A skip or failure in the base SetUp only returns from the base, so it is checked here before
    // its members are used.
    if (IsSkipped() || HasFatalFailure()) return;
    signInMemberInUtc();
    if (HasFatalFailure()) return;
    run_.attach(*preferences_);
  }
  void TearDown() override {
    // The window does not own the card, so the card is taken out before it is destroyed, and both
    // steps come before the base releases the scope the card was built on.
    if (window_ && card_) window_->remove();
    card_.reset();
    ScreenTest::TearDown();
  }
  void serve(json body) {
    service_->route("GET", std::string(scanner::kScannerSignalsPath),
                    FakeService::Response::json(200, body.dump()));
  }
  // The services and the coin selection are overwritten here, so a test sets only the other fields
  // of `hosting`, such as legendShown.
  void show(cards::CardHost hosting = {}, int width = 900) {
    hosting.services = run_.services();
    hosting.services.scannerSymbol = &selection_;
    card_ = std::make_unique<scanner::ui::ScannerSignalsCard>(*scope_, std::move(hosting));
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(width, 700);
    window_->add(*card_);
    window_->show_all();
  }
  // The end of loading and the appearance of the widget are separate waits. A timeout in either
  // gives false, which the callers assert on.
  bool loaded(const std::string& shown) {
    return support::pumpUntil([&] { return card_ && !card_->load().state().loading; }, 10s) &&
           support::pumpUntil([&] { return showing(shown); }, 5s);
  }
  common::ui::BarChartView* chart() {
    // The wrap gives back the C++ object already tied to the GTK widget, so the cast finds the
    // real chart, or null when the name belongs to another type.
    return dynamic_cast<common::ui::BarChartView*>(Glib::wrap(find("scanner-signals-chart"), true));
  }
  // The event goes straight to the widget, whatever has the focus, with no modifiers set. The
  // widget must be realized, as its window is read here.
  void press(Gtk::Widget& widget, guint key) {
    GdkEventKey event{};
    event.type = GDK_KEY_PRESS;
    event.window = widget.get_window()->gobj();
    event.keyval = key;
    widget.event(reinterpret_cast<GdkEvent*>(&event));
  }

  // The card refers to the run's services and the selection, so both are declared before it and
  // outlive it.
  dashboard::ui::DashboardRun run_;
  cards::ScannerSymbolSelection selection_;
  std::unique_ptr<scanner::ui::ScannerSignalsCard> card_;
};

TEST_F(ScannerSignalsCardTest, BarsByKeyboardAndTableLinesWithTheirTooltips) {
  // The nets are 1 - 3 = -2 and 5 - 1 = +4, sent with the smaller first so that the table's own
  // order can be told from the answer's.
  serve({{"symbol", "ALL"},
         {"data", {rowOf("<i>AAA</i>", 1, 3, "<b>x</b>"), rowOf("BBBUSDT", 5, 1)}},
         {"available_symbols", {"BBBUSDT"}},
         {"last_updated", "2027-01-02T10:00:00Z"}});
  show();
  ASSERT_TRUE(loaded("scanner-signals-chart-canvas"));
  EXPECT_TRUE(showing("scanner-signals-legend-bullish"));
  EXPECT_TRUE(showing("scanner-signals-actions-row")) << "without the host's legend";

  auto* view = chart();
  ASSERT_TRUE(view);
  // Bar positions depend on the canvas size, so the geometry is read only after a real allocation.
  ASSERT_TRUE(support::pumpUntil([&] { return view->canvas().get_allocated_height() > 150; }, 5s));
  view->canvas().grab_focus();
  press(view->canvas(), GDK_KEY_End);
  ASSERT_EQ(view->focusedBar(), 1u);
  // The accessible description follows the focused bar; its first line is the coin.
  const auto description = view->canvas().get_accessible()->get_description();
  EXPECT_EQ(description.substr(0, description.find('\n')), "BBBUSDT");
  press(view->canvas(), GDK_KEY_Left);
  ASSERT_EQ(view->focusedBar(), 0u);
  // Server words stay plain text, never markup.
  const auto first = view->tooltipOf(0);
  EXPECT_EQ(first.substr(0, first.find('\n')), "<i>AAA</i>");
  // "<b>x</b>" is no known trend and reads as Neutral, even though the bearish count leads.
  EXPECT_NE(first.find("Trend: Neutral"), std::string::npos);
  // A point just inside the top of the painted bar must lead back to the same index, so painting
  // and pointing agree.
  const auto box = common::paint::barRect(view->model(), view->geometry(), 1);
  EXPECT_EQ(view->barAtView(box.x + box.width / 2, box.y + 2), 1u);

  click("scanner-signals-view-table");
  ASSERT_TRUE(support::pumpUntil([&] { return showing("scanner-signals-table"); }, 5s));
  // Under ALL the table shows the largest net count first.
  EXPECT_EQ(labelText("scanner-signals-net:BBBUSDT"), "+4");
  EXPECT_EQ(labelText("scanner-signals-net:<i>AAA</i>"), "-2");
  auto* bar = Glib::wrap(find("scanner_signals_bar_<i>AAA</i>"), true);
  ASSERT_TRUE(bar);
  // Ten characters are exactly the length of "<i>AAA</i>", tags included.
  EXPECT_EQ(bar->get_tooltip_text().substr(0, 10), "<i>AAA</i>");
  EXPECT_EQ(card_->load().state().chartType, scanner::ScannerSignalsChartType::table);
  EXPECT_EQ(service_->requestCount(), 1u) << "a view change asks nothing";
}

TEST_F(ScannerSignalsCardTest, AWidePlotScrollsAndPaintsOnlyItsView) {
  json data = json::array();
  for (int i = 0; i < 20; ++i) data.push_back(rowOf("C" + std::to_string(i), i, 1));
  serve({{"symbol", "ALL"}, {"data", data}});
  show({}, 600);
  ASSERT_TRUE(loaded("scanner-signals-chart-canvas"));
  auto* view = chart();
  ASSERT_TRUE(view);
  ASSERT_TRUE(support::pumpUntil([&] { return view->canvas().get_allocated_width() > 100; }, 5s));
  // Twenty bars over 1440 pixels come to 72 each, well beyond the 600 pixel window, so the plot
  // has to scroll.
  EXPECT_DOUBLE_EQ(view->scroll()->get_upper(), 1440);
  EXPECT_LE(view->canvas().get_allocated_width(), 600) << "the surface is the view's";
  view->canvas().grab_focus();
  press(view->canvas(), GDK_KEY_End);
  EXPECT_GT(view->scroll()->get_value(), 0) << "the focused bar is scrolled into view";
}

TEST_F(ScannerSignalsCardTest, AnAnswerForAnotherCoinShowsNoRowsNorLegendNorStamp) {
  // The member has no e-mail here: the key is not scoped.
  preferences_->set(std::string(scanner::kScannerSignalsSymbolKey), "BTCUSDT");
  serve({{"symbol", "ETHUSDT"},
         {"data", {rowOf("ETHUSDT", 1, 1)}},
         {"last_updated", "2027-01-02T10:00:00Z"}});
  cards::CardHost hosting;
  // With the host showing the legend, the card must not build its own buttons; find() returning
  // null proves they are absent and not just hidden.
  hosting.legendShown = true;
  show(std::move(hosting));
  ASSERT_TRUE(loaded("scanner-signals-empty"));
  EXPECT_EQ(labelText("scanner-signals-empty"), "No data available");
  EXPECT_FALSE(find("scanner-signals-legend"));
  EXPECT_FALSE(find("timestamp-chip"));
  EXPECT_FALSE(find("scanner-signals-actions")) << "the host keeps the guide and legend";
  EXPECT_FALSE(find("scanner-signals-actions-row"));
}

}  // namespace
