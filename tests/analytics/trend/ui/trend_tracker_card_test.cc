// The Trend Tracker card in a real window against the loopback service: server words shown as
// plain text, a ranked coin's tap, the Retry view of a failed first load, and the guide.

#include "analytics/trend/ui/trend_tracker_widget.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/trend/trend_vocabulary.h"
#include "common/ui/shell/session_preference_scope.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"
#include "support/screens/widgets.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using trend::TrendTrackerCard;
using trend::ui::TrendTrackerWidget;

constexpr char kPath[] = "/dashboard/trend-tracker";
// A label that took this for Pango markup would show BTC in bold followed by USDT, with the tags
// gone, so comparing shown text with this same string proves the name was not parsed.
const std::string kMarkupSymbol = "<b>BTC</b>USDT";

// Two unlike entries: a LONG coin with all its fields, and a SHORT one that leaves out "aligned"
// and "trend", so the card also has to load an entry where those are missing.
json trackerAnswer() {
  return {{"data",
           {{{"symbol", kMarkupSymbol},
             {"side", "LONG"},
             {"status", "strong"},
             {"aligned", true},
             {"value", 64},
             {"trend", "UP"}},
            {{"symbol", "ETHUSDT"}, {"side", "SHORT"}, {"status", "building"}, {"value", -40}}}},
          {"last_updated", "2025-03-04T05:06:07Z"}};
}

// A test routes an answer with serve() and then calls showCard(), in that order, because the
// card's first load runs while showCard() pumps the main loop.
class TrendTrackerCardTest : public support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // A skip or fatal failure in the base only returns from the base's SetUp, so it has to be
    // checked here before session_ is used.
    if (IsSkipped() || HasFatalFailure()) return;
    session_->update([](core::SessionState::Fields& f) {
      f.token = "tok-1";
      f.email = "ann@vantyr.test";
      f.timeZone = "UTC";
    });
  }
  void TearDown() override {
    // Cleared first because the window owns the widget and deletes it with itself.
    widget_ = nullptr;
    // The card was built on the session, clock and preferences held by the base, so it goes before
    // the base tears them down.
    window_.reset();
    ScreenTest::TearDown();
  }
  // A second call for the same path changes what later requests get; the retry test relies on
  // that.
  void serve(FakeService::Response response) { service_->route("GET", kPath, response); }

  void showCard() {
    TrendTrackerCard::Services services{.api = core::SessionApi(*session_),
                                        .clock = *clock_,
                                        .foreground = *foreground_,
                                        .preferences = preferences_.get(),
                                        .scope = common::ui::preferenceScope(*session_)};
    // preferenceScope() above reads the session, so the sign-in done in SetUp has to come before
    // the card is built.
    auto card = std::make_shared<TrendTrackerCard>(std::move(services), TrendTrackerCard::Host{});
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(900, 900);
    auto widget = std::make_unique<TrendTrackerWidget>(*scope_, TrendTrackerWidget::Hosting{},
                                                       std::move(card));
    // Taken before release() empties the unique_ptr; from the next line on the window is the
    // owner.
    widget_ = widget.get();
    window_->add(*Gtk::manage(widget.release()));
    window_->show_all();
    // A failed ASSERT leaves this helper only, which is why the tests check HasFatalFailure()
    // after calling it.
    ASSERT_TRUE(support::pumpUntil([&] { return !widget_->card().loading(); }));
    support::pumpFor(120ms);
  }

  // Searches from the modals_ widget, where the guide's dialog appears; null when nothing there
  // has the name.
  GtkWidget* inDialog(const std::string& name) const {
    return support::findWidget(GTK_WIDGET(modals_->gobj()), name);
  }

  TrendTrackerWidget* widget_ = nullptr;
};

TEST_F(TrendTrackerCardTest, ServerWordsArePlainTextAndARankedCoinOpensTheCoinsView) {
  serve(FakeService::Response::json(200, trackerAnswer().dump()));
  showCard();
  if (HasFatalFailure()) return;
  EXPECT_EQ(labelText("summary-row-name:" + kMarkupSymbol), kMarkupSymbol);
  EXPECT_TRUE(find("trend-tracker-with-macro:" + kMarkupSymbol));
  auto* row = find("trend-tracker-summary-bullish-" + kMarkupSymbol);
  ASSERT_NE(row, nullptr);
  // The row is not driven through a button's clicked signal, so a left-button release is built by
  // hand. Its window comes from the row, which must therefore be realized already; show_all() in
  // showCard() saw to that.
  GdkEventButton release{};
  release.type = GDK_BUTTON_RELEASE;
  release.button = 1;
  release.window = gtk_widget_get_window(row);
  gtk_widget_event(row, reinterpret_cast<GdkEvent*>(&release));
  ASSERT_TRUE(support::pumpUntil([&] { return find("trend-tracker-coins") != nullptr; }));
  // That coin's card alone, its name as plain text.
  ASSERT_TRUE(support::pumpUntil([&] { return find("trend-tracker-row:" + kMarkupSymbol); }));
  EXPECT_EQ(labelText("trend-tracker-symbol-name:" + kMarkupSymbol), kMarkupSymbol);
  // The answer held two coins, so the missing ETHUSDT row shows that the tap narrowed the view.
  EXPECT_FALSE(find("trend-tracker-row:ETHUSDT"));
  EXPECT_EQ(widget_->card().preferences().symbolFilter, kMarkupSymbol);
  // Still the first load's request: changing the view works from the data already held.
  EXPECT_EQ(service_->requestCount(), 1u);
}

TEST_F(TrendTrackerCardTest, AFailedFirstLoadOffersRetry) {
  serve(FakeService::Response::apiError(500, "internal"));
  showCard();
  if (HasFatalFailure()) return;
  auto* retry = find("trend-tracker-retry");
  ASSERT_NE(retry, nullptr);
  // Routed before the click, since the retry would otherwise meet the 500 again.
  serve(FakeService::Response::json(200, trackerAnswer().dump()));
  gtk_button_clicked(GTK_BUTTON(retry));
  ASSERT_TRUE(
      support::pumpUntil([&] { return find("trend-tracker-summary-bullish-" + kMarkupSymbol); }));
  EXPECT_FALSE(find("trend-tracker-retry"));
}

TEST_F(TrendTrackerCardTest, TheGuideListsEveryLifecycleAndCloses) {
  serve(FakeService::Response::json(200, trackerAnswer().dump()));
  showCard();
  if (HasFatalFailure()) return;
  gtk_button_clicked(GTK_BUTTON(find("trend-tracker-guide")));
  ASSERT_TRUE(support::pumpUntil([&] { return modals_->openCount() == 1; }));
  // Walks the vocabulary itself, so a lifecycle added there without an entry in the guide fails
  // here.
  for (auto word : trend::kLifecycles)
    EXPECT_TRUE(inDialog("trend-tracker-guide-lifecycle:" + std::string(word))) << word;
  auto* close = inDialog("trend-tracker-guide-close");
  ASSERT_NE(close, nullptr);
  gtk_button_clicked(GTK_BUTTON(close));
  ASSERT_TRUE(support::pumpUntil([&] { return modals_->openCount() == 0; }));
}

}  // namespace
