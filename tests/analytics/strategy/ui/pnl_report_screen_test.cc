// The PnL analysis screen in a real window against the loopback service: the range bar's
// loads, the month buttons and a day's trades, the error card's Retry, F5, and the download
// through the save step.

#include <gtest/gtest.h>

#include "analytics/strategy/pnl_report.h"
#include "analytics/strategy/ui/pnl_report_screen.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"

namespace {

using support::FakeService;
using namespace std::chrono_literals;

// Opens the PnL analysis screen in a real GTK window and drives it with clicks and a key event
// while the loopback service answers. The tests count report requests, which shows both that a
// load happened and that none did. Saving, going back and opening a day are callbacks that record
// into saved_, backs_ and days_. Unless a test routes another answer, each report is this half
// year, whichever range was asked for, so the calendar runs from 2024-08-05 to 2025-01-31.
constexpr const char* kHalfYear =
    R"({"start":"2024-08-05","end":"2025-01-31","today":"2025-01-31","totals":{"pnl":"12.5"},
        "days":[{"date":"2025-01-30","pnl":-4,"trades":1}],
        "trades":[{"symbol":"BTC/USDT","direction":"SHORT","pnl":-4,"entry_price":100,
                   "exit_price":104,"exit_reason":"<b>stop</b>"}]})";

class PnlReportScreenTest : public support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The base SetUp may skip the test or fail, and the members used below cannot be relied on
    // then.
    if (IsSkipped() || HasFatalFailure()) return;
    signInMemberInUtc();
    service_->route("GET", "/trading/pnl-report", FakeService::Response::json(200, kHalfYear));
    service_->route("GET", "/trading/pnl-report/export",
                    FakeService::Response{.status = 200, .body = "csv-bytes"});
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(700, 1000);
    overlay_ = std::make_unique<Gtk::Overlay>();
    window_->add(*overlay_);
    // The modals lie over the place where the screen is added later, so the date picker opens on
    // top of it.
    overlay_->add_overlay(*modals_);
    window_->show_all();
  }

  // Taken down from the outside in: the window lets go of the overlay, then the screen goes, then
  // the overlay, and the base fixture comes last.
  void TearDown() override {
    if (window_) window_->remove();
    shown_.reset();
    overlay_.reset();
    ScreenTest::TearDown();
  }

  void open() {
    auto screen = strategy::ui::makePnlReportScreen(
        {.scope = *scope_,
         .embedded = true,
         .back = [this] { ++backs_; },
         .expand = {},
         .save =
             [this](platform::SaveFileRequest request, strategy::PnlDownload::Saved done) {
               saved_.push_back(std::move(request));
               // Answers at once with a path, as if the user had picked a place, so no dialog
               // opens and no file is written.
               done(std::optional<std::string>("/tmp/pnl.csv"));
             },
         .openDay = [this](const std::string& date,
                           const std::string& title) { days_.push_back(date + " " + title); }});
    overlay_->add(*screen);
    screen->show_all();
    // Moving the pointer does not move the widget, so the overlay's child stays valid. The fixture
    // owns the screen from here until TearDown.
    shown_ = std::move(screen);
    // The total appears with the first report, so finding it means that the load has finished.
    ASSERT_TRUE(support::pumpUntil([&] { return find("pnl_total_value") != nullptr; }, 5s));
  }

  // Matches the whole path, so export requests are not counted as loads.
  std::vector<FakeService::Request> reports() const {
    std::vector<FakeService::Request> out;
    for (auto& r : service_->requests())
      if (r.path == "/trading/pnl-report") out.push_back(r);
    return out;
  }
  std::string labelText(const char* name) const {
    return find(name) ? gtk_label_get_text(GTK_LABEL(find(name))) : "<none>";
  }
  bool sensitive(const std::string& name) const {
    return find(name) && gtk_widget_get_sensitive(find(name));
  }
  bool active(const char* name) const {
    return find(name) && gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(find(name)));
  }
  // A fixed wait, for steps that end in no condition to wait for, such as showing that a click
  // sent nothing.
  void settle() { support::pumpFor(200ms); }

  std::unique_ptr<Gtk::Overlay> overlay_;
  std::unique_ptr<Gtk::Widget> shown_;
  std::vector<platform::SaveFileRequest> saved_;
  std::vector<std::string> days_;
  int backs_ = 0;
};

TEST_F(PnlReportScreenTest, RangesMonthsAndADaysTrades) {
  open();
  ASSERT_EQ(reports().size(), 1u);
  EXPECT_EQ(reports()[0].rawQuery, "days=30&timezone=UTC");
  // The service sends the text "12.5"; the screen adds the sign, the second decimal and the
  // currency.
  EXPECT_EQ(labelText("pnl_total_value"), "+12.50 USDT");
  EXPECT_TRUE(active("pnl_range_30"));

  // A click on an active toggle button would normally switch it off. Here the chosen range must
  // stay active and must not load again.
  click("pnl_range_30");
  settle();
  EXPECT_EQ(reports().size(), 1u);
  EXPECT_TRUE(active("pnl_range_30"));
  click("pnl_range_180");
  ASSERT_TRUE(support::pumpUntil([&] { return reports().size() == 2u; }, 5s));
  EXPECT_EQ(reports()[1].rawQuery, "days=180&timezone=UTC");
  settle();
  EXPECT_FALSE(active("pnl_range_30"));

  // The calendar opens on the report's last month, January 2025, so there is no later month to go
  // to.
  EXPECT_FALSE(sensitive("pnl_month_next"));
  EXPECT_TRUE(find("pnl_day_2025-01-31"));
  // Five steps lead from January 2025 back to August 2024, the month in which the range starts.
  // Each button is checked to be usable before its click, and after the fifth step it must not be.
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(sensitive("pnl_month_previous")) << i;
    click("pnl_month_previous");
    settle();
    // The rebuilt button takes the focus while it can still step.
    GtkWidget* focus = gtk_window_get_focus(window_->gobj());
    // After the last step the button is insensitive and cannot hold the focus, so the first four
    // steps are the ones checked.
    if (i < 4) {
      EXPECT_EQ(focus ? gtk_widget_get_name(focus) : "", std::string("pnl_month_previous"));
    }
  }
  EXPECT_FALSE(sensitive("pnl_month_previous"));
  EXPECT_FALSE(sensitive("pnl_day_2024-08-04"));  // before the range
  // The first day of the range can be opened even though the report lists no trades for it.
  click("pnl_day_2024-08-05");
  settle();
  EXPECT_EQ(days_, std::vector<std::string>{"2024-08-05 Strategy Trades"});
  EXPECT_EQ(reports().size(), 2u);  // months step without a load

  // F5 loads again, on the same range.
  GdkEventKey key{};
  key.type = GDK_KEY_PRESS;
  key.keyval = GDK_KEY_F5;
  key.window = gtk_widget_get_window(GTK_WIDGET(window_->gobj()));
  // The key event goes to the focused widget and then up through its parents, so the focus has to
  // be inside the screen for F5 to be handled.
  gtk_widget_grab_focus(find("pnl_range_30"));
  gtk_window_propagate_key_event(window_->gobj(), &key);
  ASSERT_TRUE(support::pumpUntil([&] { return reports().size() == 3u; }, 5s));
  EXPECT_EQ(reports()[2].rawQuery, "days=180&timezone=UTC");
  click("pnl_back");
  EXPECT_EQ(backs_, 1);
}

TEST_F(PnlReportScreenTest, AFailedFirstLoadShowsTheErrorCardAndRetryBringsTheReport) {
  // This route replaces the good one before the screen is made. The screen is built here and not
  // through open(), which waits for a total that a failed load never shows.
  service_->route("GET", "/trading/pnl-report",
                  FakeService::Response::apiError(500, "boom", "down"));
  auto screen = strategy::ui::makePnlReportScreen({.scope = *scope_});
  overlay_->add(*screen);
  screen->show_all();
  shown_ = std::move(screen);
  ASSERT_TRUE(support::pumpUntil([&] { return find("pnl_report_retry") != nullptr; }, 5s));
  // Without a report there are no dates to export, so the download stays off until Retry succeeds.
  EXPECT_FALSE(sensitive("pnl_report_download"));
  service_->route("GET", "/trading/pnl-report", FakeService::Response::json(200, kHalfYear));
  click("pnl_report_retry");
  ASSERT_TRUE(support::pumpUntil([&] { return find("pnl_total_value") != nullptr; }, 5s));
  EXPECT_FALSE(find("pnl_report_retry"));
  EXPECT_TRUE(sensitive("pnl_report_download"));
}

TEST_F(PnlReportScreenTest, DownloadAsksForTheReportsDatesAndSavesItsBytes) {
  open();
  auto* menu = gtk_menu_button_get_popup(GTK_MENU_BUTTON(find("pnl_report_download")));
  ASSERT_TRUE(menu);
  GtkWidget* item = nullptr;
  // The caller frees the list returned here, but not the widgets in it, which still belong to the
  // menu.
  GList* items = gtk_container_get_children(GTK_CONTAINER(menu));
  for (GList* at = items; at; at = at->next)
    if (std::string(gtk_widget_get_name(GTK_WIDGET(at->data))) == "pnl_report_download_csv")
      item = GTK_WIDGET(at->data);
  g_list_free(items);
  ASSERT_TRUE(item);
  gtk_menu_item_activate(GTK_MENU_ITEM(item));
  ASSERT_TRUE(support::pumpUntil([&] { return !saved_.empty(); }, 5s));
  // The file name and the query below take their dates from the report, not from the 30 days the
  // screen asked for.
  EXPECT_EQ(saved_[0].suggestedName, "pnl-report-2024-08-05-to-2025-01-31.csv");
  EXPECT_EQ(saved_[0].mimeType, "text/csv");
  EXPECT_EQ(std::string(saved_[0].bytes.begin(), saved_[0].bytes.end()), "csv-bytes");
  const auto all = service_->requests();
  EXPECT_EQ(all.back().rawQuery,
            "format=csv&start=2024-08-05&end=2025-01-31&timezone=UTC&language=en");
  settle();
  // Once the save step has answered, the button must be usable again for another download.
  EXPECT_TRUE(sensitive("pnl_report_download"));
}

TEST_F(PnlReportScreenTest, APickedRangeSendsItsDatesAndRefreshKeepsIt) {
  open();
  click("pnl_range_custom");
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("date-picker-ok"); }, 5s));
  click("date-picker-ok");  // the first day: 29 days back
  // The second picker uses the same button name as the first. Waiting for a single open modal
  // makes sure that the first has closed, so this click does not land on it.
  ASSERT_TRUE(support::pumpUntil(
      [&] { return modals_->openCount() == 1 && mapped("date-picker-ok"); }, 5s));
  click("date-picker-ok");  // the last day: today
  ASSERT_TRUE(support::pumpUntil([&] { return reports().size() == 2u; }, 5s));
  using namespace std::chrono;
  // The picker starts from the current date, so the expected dates are worked out here and not
  // written down. Counting in sys_days keeps 29 days back correct across month and year ends, and
  // with today included the range is 30 days long.
  const auto today = strategy::localToday();
  const auto first = strategy::formatReportDate(strategy::Date{sys_days{today} - days{29}});
  const auto last = strategy::formatReportDate(today);
  EXPECT_EQ(reports()[1].rawQuery, "start=" + first + "&end=" + last + "&timezone=UTC");
  settle();
  EXPECT_TRUE(active("pnl_range_custom"));
  EXPECT_FALSE(active("pnl_range_30"));
  EXPECT_EQ(std::string(gtk_button_get_label(GTK_BUTTON(find("pnl_range_custom")))),
            first + " - " + last);
  click("pnl_report_refresh");
  ASSERT_TRUE(support::pumpUntil([&] { return reports().size() == 3u; }, 5s));
  // A refresh repeats the picked dates and does not fall back to the 30 days the screen opened
  // with.
  EXPECT_EQ(reports()[2].rawQuery, reports()[1].rawQuery);

  // A cancelled picker changes nothing.
  click("pnl_range_custom");
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("date-picker-cancel"); }, 5s));
  click("date-picker-cancel");
  settle();
  EXPECT_EQ(reports().size(), 3u);
  // The click that opened the picker must not switch the custom button off when the picker is
  // cancelled.
  EXPECT_TRUE(active("pnl_range_custom"));
}

}  // namespace
