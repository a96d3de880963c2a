// The analysis row, Direction details and the legend in a real window: the pills and their
// tooltips as plain text, the agreement pill by click and by keyboard activation, a dialog that
// keeps the entries of the moment it opened, and the legend's entries by mode and switch.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/macd/ui/direction/macd_analysis_row.h"
#include "analytics/macd/ui/legend/signal_legend_view.h"
#include "common/ui/shell/modal_host.h"
#include "support/main_loop.h"
#include "support/screens/widgets.h"
#include "support/screens/window_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;

// Two profiles whose names carry markup: "<b>fast</b>" turns bullish at the second row,
// "<i>slow</i>" takes `lastSlow` at the third.
macd::SignalHistoryColumns answer(std::string_view lastSlow) {
  // Histogram 0.3 against a previous 0.2 is the same for both profiles, so only direction and role
  // tell the entries apart.
  auto entry = [](std::string_view direction, std::string_view role) {
    return json{
        {"direction", direction}, {"histogram", 0.3}, {"prev_histogram", 0.2}, {"role", role}};
  };
  json data = json::array();
  // The row index is the last digit of the minute, giving 09:40, 09:41 and 09:42. The texts
  // expected below name these times, and an index above 9 would no longer make a valid minute.
  for (int i = 0; i < 3; ++i)
    data.push_back({{"timestamp", "2025-03-14T09:4" + std::to_string(i) + ":00Z"},
                    {"macd_profiles",
                     {{"<b>fast</b>", entry(i == 0 ? "BEARISH" : "BULLISH", "early")},
                      {"<i>slow</i>", entry(i == 2 ? lastSlow : "BEARISH", "trend")}}}});
  return macd::signalHistoryColumns({{"profiles", {"<b>fast</b>", "<i>slow</i>"}}, {"data", data}});
}

// Fixture that owns the widget tree: window_ holds root_, root_ holds column_ with modals_ as an
// overlay above it, and showRow and showLegend pack their widget into column_.
class AnalysisRowWindow : public support::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // A skip inside the base's SetUp returns only from that function, so without this check the
    // widgets would be built in a test that is already skipped.
    if (IsSkipped()) return;
    // Widgets only once GTK is up, which the base's SetUp sees to.
    root_ = std::make_unique<Gtk::Overlay>();
    column_ = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
    modals_ = std::make_unique<common::ui::ModalHost>();
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(900, 700);
    root_->add(*column_);
    root_->add_overlay(*modals_);
    window_->add(*root_);
    window_->show_all();
    // Mapping finishes in the main loop, not inside show_all, so the loop runs here before a test
    // looks for mapped widgets.
    support::pumpUntil([&] { return window_->get_mapped(); });
  }
  void TearDown() override {
    // The window goes first, and the inner widgets go before column_ and root_, which contained
    // them. After a skipped SetUp the pointers are null and the resets do nothing. The base's
    // TearDown comes last, when no widget is left.
    window_.reset();
    row_.reset();
    legend_.reset();
    modals_.reset();
    column_.reset();
    root_.reset();
    WindowTest::TearDown();
  }

  // Builds the row from a fresh analysis. The input takes addresses: the tests pass temporaries,
  // so the one of `columns` is good only until the calling statement ends, while analysis_ is a
  // member and stays until the next call overwrites it.
  void showRow(const macd::SignalHistoryColumns& columns) {
    // The old row leaves the column while row_ still owns it; the assignment further down then
    // destroys it.
    if (row_) column_->remove(*row_);
    analysis_ = macd::analyseMacdDirection(columns);
    macd::ui::MacdAnalysisRowInput input;
    input.analysis = &analysis_;
    input.columns = &columns;
    input.modals = modals_.get();
    row_ = macd::ui::makeMacdAnalysisRow(input);
    column_->pack_start(*row_, Gtk::PACK_SHRINK);
    row_->show_all();
    // Gives the main loop time to lay the row out, since a test may read its allocated height
    // straight after this call.
    support::pumpFor(60ms);
  }

  // The MACD Profiles legend of `columns` unless told otherwise.
  void showLegend(const macd::SignalHistoryColumns& columns, bool showTrades = true,
                  bool landscape = false,
                  macd::SignalHistoryMode mode = macd::SignalHistoryMode::Macd,
                  texts::Language language = texts::Language::English) {
    macd::ui::SignalLegendInput input;
    input.columns = &columns;
    input.mode = mode;
    input.showTrades = showTrades;
    input.landscapeFullScreen = landscape;
    input.language = language;
    // Same order as in showRow: take the old legend out of the column, then let the assignment
    // destroy it. This lets one test show several legends in turn.
    if (legend_) column_->remove(*legend_);
    legend_ = macd::ui::makeSignalLegendView(input);
    column_->pack_start(*legend_, Gtk::PACK_SHRINK);
    legend_->show_all();
    support::pumpFor(60ms);
  }

  // The text of the first label inside the widget named `name`.
  std::string firstLabelUnder(std::string_view name) const {
    // Only direct children are looked at, so a label nested deeper is not found. A missing widget
    // and a missing label give different marker texts, which tell the two cases apart in a failed
    // comparison.
    GtkWidget* widget = find(name);
    if (!widget || !GTK_IS_CONTAINER(widget)) return "<none: " + std::string(name) + ">";
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    std::string text = "<no label>";
    for (GList* c = children; c; c = c->next)
      if (GTK_IS_LABEL(c->data)) {
        text = gtk_label_get_text(GTK_LABEL(c->data));
        break;
      }
    // The list is a new allocation and belongs to the caller, but the widgets in it do not, so
    // only the list is freed.
    g_list_free(children);
    return text;
  }

  // Collects the labels at any depth, the widget itself included, parents before children and
  // siblings in the container's order.
  static std::vector<GtkWidget*> labelsUnder(GtkWidget* widget) {
    std::vector<GtkWidget*> out;
    if (GTK_IS_LABEL(widget)) out.push_back(widget);
    if (GTK_IS_CONTAINER(widget)) {
      GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
      for (GList* c = children; c; c = c->next)
        for (GtkWidget* label : labelsUnder(GTK_WIDGET(c->data))) out.push_back(label);
      g_list_free(children);
    }
    return out;
  }

  std::string tooltipOf(std::string_view name) const {
    GtkWidget* widget = find(name);
    if (!widget) return "<none: " + std::string(name) + ">";
    gchar* text = gtk_widget_get_tooltip_text(widget);
    // A widget without a tooltip gives null, which becomes an empty string here; g_free accepts
    // null as well.
    std::string out = text ? text : "";
    g_free(text);
    return out;
  }

  std::unique_ptr<Gtk::Overlay> root_;
  std::unique_ptr<Gtk::Box> column_;
  std::unique_ptr<common::ui::ModalHost> modals_;
  macd::MacdDirectionAnalysis analysis_;
  std::unique_ptr<Gtk::Widget> row_;
  std::unique_ptr<Gtk::Widget> legend_;
};

TEST_F(AnalysisRowWindow, NoAnalysisTakesNoRoom) {
  showRow(macd::SignalHistoryColumns{});
  EXPECT_TRUE(find("macd-analysis-row-empty"));
  EXPECT_FALSE(find("macd-analysis-pill:agreement"));
  // GTK does not allocate less than one pixel, so a height of 1 already means that the row takes
  // no room.
  EXPECT_LE(row_->get_allocated_height(), 1);
}

TEST_F(AnalysisRowWindow, PillsCarryServerNamesAsPlainText) {
  showRow(answer("BULLISH"));
  for (const char* name : {"macd-analysis-pill:strength", "macd-analysis-pill:stability",
                           "macd-analysis-pill:momentum", "macd-analysis-pill:agreement"})
    EXPECT_TRUE(mapped(name)) << name;
  const std::string tooltip = tooltipOf("macd-analysis-pill:agreement");
  // The trend profile is "<i>slow</i>", which turns bullish only in the third row, hence 09:42. By
  // then both profiles are bullish, which gives the 2/2 below.
  EXPECT_NE(tooltip.find("Trend: Bullish · 03-14T09:42"), std::string::npos) << tooltip;
  EXPECT_NE(tooltip.find("Profile agreement: Bullish 2/2"), std::string::npos) << tooltip;
  EXPECT_NE(tooltipOf("macd-analysis-pill:strength").find("Opposition penalty: -0"),
            std::string::npos);
  EXPECT_TRUE(support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                                     support::screenshotPath("macd_analysis_row.png")));
}

TEST_F(AnalysisRowWindow, TheAgreementPillOpensDetailsThatKeepTheirMoment) {
  showRow(answer("BULLISH"));
  click("macd-analysis-pill:agreement");
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("macd-direction-details-dialog"); }));
  EXPECT_EQ(labelText("macd-direction-details-title"), "Direction details");
  EXPECT_EQ(labelText("macd-direction-details-agreement"), "Profile agreement: Bullish 2/2");
  // The early profile turned at 09:41 and the trend profile a minute later, one after the other.
  EXPECT_EQ(labelText("macd-direction-details-propagation"), "Propagation: Sequential");
  EXPECT_TRUE(find("macd-direction-details-row:trend"));
  // The tags are expected as literal characters, which fails if the label reads the server's name
  // as markup.
  EXPECT_EQ(labelText("macd-direction-details-subtitle:early"), "<b>fast</b> · 03-14T09:41");
  EXPECT_TRUE(support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                                     support::screenshotPath("macd_direction_details.png")));

  // A reload replaces the answer and the row; the open dialog still shows what it opened with.
  showRow(answer("BEARISH"));
  EXPECT_EQ(labelText("macd-direction-details-agreement"), "Profile agreement: Bullish 2/2");
  click("macd-direction-details-close");
  // Waits until the first dialog is gone; otherwise the later wait for the same widget name could
  // be met by the old dialog.
  ASSERT_TRUE(support::pumpUntil([&] { return modals_->openCount() == 0; }));

  // The new row's pill opens the new reading, reached as a keyboard user reaches it.
  GtkWidget* pill = find("macd-analysis-pill:agreement");
  ASSERT_TRUE(pill);
  EXPECT_TRUE(gtk_widget_get_can_focus(pill));
  gtk_widget_grab_focus(pill);
  // Activation goes through the widget itself and needs no pointer position, unlike the click used
  // for the first dialog.
  gtk_widget_activate(pill);
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("macd-direction-details-dialog"); }));
  // In the second answer the last row has "<b>fast</b>" bullish and "<i>slow</i>" bearish, so one
  // of two agrees.
  EXPECT_EQ(labelText("macd-direction-details-agreement"), "Profile agreement: Mixed 1/2");
  modals_->close();
}

TEST_F(AnalysisRowWindow, LegendEntriesByModeAndTradesSwitch) {
  // Kept in a local because showLegend passes its address on and the same columns serve all four
  // legends below.
  const auto columns = answer("BULLISH");
  showLegend(columns);
  EXPECT_TRUE(mapped("macd-profile-legend:0"));
  EXPECT_EQ(firstLabelUnder("macd-profile-legend:1"), "<i>slow</i>");
  EXPECT_TRUE(mapped("macd-event-legend:CONFIRM_LONG"));
  EXPECT_TRUE(find("macd-event-legend-symbol:CONFIRM_LONG"));
  EXPECT_EQ(labelText("macd-event-legend-symbol:EXIT_LONG"), "×");
  EXPECT_TRUE(mapped("macd-trade-legend"));
  EXPECT_NE(tooltipOf("macd-trade-legend").find("(E)"), std::string::npos);
  EXPECT_TRUE(support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                                     support::screenshotPath("macd_signal_legend.png")));

  showLegend(columns, false);
  EXPECT_FALSE(find("macd-trade-legend"));
  EXPECT_TRUE(mapped("macd-event-legend:BEARISH_DIVERGENCE"));

  // Full screen in landscape: one line that scrolls sideways; an item shrunk onto two lines
  // shows both.
  showLegend(columns, true, true);
  EXPECT_TRUE(mapped("macd-profile-legend:1"));
  const int shown = legend_->get_allocated_height();
  int twoLines = 0;
  // Checks that no label is cut off at the bottom. With a legend 40 pixels high, a label that
  // starts at 4 and needs 34 ends at 38 and passes; one that needs 40 ends at 44 and fails.
  for (GtkWidget* label : labelsUnder(GTK_WIDGET(legend_->gobj()))) {
    int x = 0, y = 0, need = 0;
    ASSERT_TRUE(gtk_widget_translate_coordinates(label, GTK_WIDGET(legend_->gobj()), 0, 0, &x, &y));
    // A wrapped label's height depends on its width, so the need is asked for at the width the
    // label really got.
    gtk_widget_get_preferred_height_for_width(label, gtk_widget_get_allocated_width(label), &need,
                                              nullptr);
    EXPECT_LE(y + need, shown) << gtk_label_get_text(GTK_LABEL(label));
    if (pango_layout_get_line_count(gtk_label_get_layout(GTK_LABEL(label))) == 2) ++twoLines;
  }
  // Without at least one wrapped label the loop above would pass without having met the two-line
  // case.
  EXPECT_GT(twoLines, 0);

  showLegend(columns, true, false, macd::SignalHistoryMode::Breadth,
             texts::Language::SimplifiedChinese);
  // The widget names stay the same in Chinese; they are keys, not translated texts.
  EXPECT_TRUE(mapped("macd-bias-legend:neutral"));
  EXPECT_FALSE(find("macd-profile-legend:0"));
}

}  // namespace
