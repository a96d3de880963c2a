// The dashboard's alerts bar under Xvfb against the loopback service: no space without
// entries, the scroll step and its wrap, a held pointer, paused Market Collapse alerts, taps
// and Enter on entries, and "Stop sound" while an alarm plays.

#include "alerts/ui/alerts_ticker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "alerts/notices/market_collapse_setting.h"
#include "alerts/sounds/alert_sound_service.h"
#include "support/fakes/scripted_sound_player.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"
#include "support/temp_preferences.h"

namespace {

using nlohmann::json;
using support::FakeService;
using namespace std::chrono_literals;

// A test first sets what the service will answer with announce(), then calls open(), because the
// first poll follows the opening. From then on the clock drives scrolling and polling, while the
// short pumps give the replies real time to arrive.
class AlertsTickerTest : public support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    session_->update([](core::SessionState::Fields& f) {
      f.token = "member-token";
      f.email = "m@example.test";
    });
    // At 100 pixels a second a step of 50 ms moves the strip by 5, the figure the scroll tests
    // rely on.
    speed(100);
    service_->route("GET", "/tenant/notifications",
                    FakeService::Response::json(200, R"({"alert_sound_enabled":true})"));
    // Long enough that an alarm started by the first poll is still playing when a test looks for
    // the stop button.
    script_->length = 10s;
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(1280, 200);
    box_ = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
    window_->add(*box_);
    window_->show_all();
  }
  void speed(double pixels) {
    service_->route(
        "GET", "/app-display-settings",
        FakeService::Response::json(200, json({{"announcement_ticker_speed", pixels}}).dump()));
  }
  // Replaces the earlier answer, so a test can call it again after opening. The bar shows the new
  // entries once it has polled again.
  void announce(const json& data) {
    service_->route("GET", "/dashboard/common-announcements",
                    FakeService::Response::json(200, json({{"data", data}}).dump()));
  }
  void open() {
    // The page callbacks record what they were asked for and return no widget, so the tests check
    // the request without building the pages behind it. The other links point at members of this
    // fixture, which the tests use to change things from outside.
    alerts::ui::AlertsTickerLinks links{
        .priceMonitor = &price_,
        .sounds = &sounds_,
        .marketCollapse = &collapse_,
        .seen = &seen_,
        .pages = {.tables =
                      [this](common::ui::AppScope&, common::GenericTableQuery query) {
                        tables_.push_back(query);
                        return std::unique_ptr<Gtk::Widget>();
                      },
                  .users =
                      [this](common::ui::AppScope&, std::string search, std::function<void()>) {
                        users_.push_back(std::move(search));
                        return std::unique_ptr<Gtk::Widget>();
                      }},
        .openCoin = [this](const std::string& symbol) { coins_.push_back(symbol); }};
    // Managed, so the box owns it and the fixture keeps a plain pointer.
    ticker_ = Gtk::make_managed<alerts::ui::AlertsTicker>(*scope_, std::move(links));
    box_->pack_start(*ticker_, Gtk::PACK_SHRINK);
    // The bar may hide itself again when there is nothing to show, which is what the first test
    // checks.
    ticker_->show();
    support::pumpFor(200ms);
  }
  alerts::ui::AlertsTickerStrip& strip() { return ticker_->strip(); }
  // A press and release of the first button at `x` on the strip.
  void pointer(GdkEventType type, double x) {
    GdkEvent* event = gdk_event_new(type);
    // gdk_event_free drops a reference to the event's window, so one has to be taken here or the
    // strip's window would lose a reference it still needs.
    event->button.window = GDK_WINDOW(g_object_ref(strip().get_window()->gobj()));
    event->button.x = x;
    event->button.y = 19;
    event->button.button = 1;
    event->button.send_event = TRUE;
    // Hands the event straight to the widget, so no real pointer has to be over the window.
    gtk_widget_event(GTK_WIDGET(strip().gobj()), event);
    gdk_event_free(event);
  }
  void key(guint keyval) {
    GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
    event->key.window = GDK_WINDOW(g_object_ref(window_->get_window()->gobj()));
    event->key.keyval = keyval;
    event->key.send_event = TRUE;
    // The event names the top window but is given to the strip directly, whatever holds the focus.
    gtk_widget_event(GTK_WIDGET(strip().gobj()), event);
    gdk_event_free(event);
  }
  // The middle of the entry's first pass as the strip shows it now.
  double middleOf(std::size_t index) {
    // The painter measures along the whole content and the pointer along the visible strip, so the
    // scroll offset is taken off. An entry that starts at 300 and is 200 wide has its middle at
    // 350 when the strip has moved by 50.
    const auto& painter = strip().painter();
    return painter.entryStart(index) + painter.entryWidth(index) / 2 - strip().offset();
  }

  // Each entry gets its own key, such as "note:0" and "note:1". The messages are long so that a
  // dozen of them are wider than the window and the strip has something to scroll.
  static json entries(int n, const std::string& prefix = "note") {
    json data = json::array();
    for (int i = 0; i < n; ++i)
      data.push_back({{"alert_key", prefix + ":" + std::to_string(i)},
                      {"message", "A fairly long announcement number " + std::to_string(i)},
                      {"symbol", "SOL"}});
    return data;
  }

  Gtk::Box* box_ = nullptr;
  alerts::ui::AlertsTicker* ticker_ = nullptr;
  alerts::PriceAlertMonitor price_;
  support::TempPreferences preferences_sounds_;
  std::shared_ptr<support::SoundScript> script_ = std::make_shared<support::SoundScript>(clock_);
  // Built from the script and preferences declared above it, so it has to stay below them. The
  // file picker is left empty because no test here chooses a sound.
  alerts::AlertSoundService sounds_{{.clock = clock_,
                                     .preferences = preferences_sounds_.get(),
                                     .newPlayer = support::scriptedSoundPlayers(script_),
                                     .pickFile = {},
                                     .supportFolder = dir_.path()}};
  alerts::MarketCollapseAlertSetting collapse_{clock_};
  alerts::SeenAlertKeys seen_;
  // These three lists record what taps and keys asked for, in order.
  std::vector<common::GenericTableQuery> tables_;
  std::vector<std::string> users_;
  std::vector<std::string> coins_;
};

TEST_F(AlertsTickerTest, WithoutAnythingToSayItTakesNoSpace) {
  if (IsSkipped()) return;
  // A message of spaces with no code renders to nothing.
  announce(json::array({{{"id", 1}, {"message", "  "}, {"message_code", nullptr}}}));
  open();
  EXPECT_FALSE(ticker_->get_visible());
  EXPECT_FALSE(ticker_->get_mapped());
  // The announcement did arrive and was kept, so the bar is hidden for want of text and not
  // because the reply was empty.
  EXPECT_EQ(ticker_->controller().announcements().size(), 1u);
}

TEST_F(AlertsTickerTest, EachStepMovesSpeedTimesAFifthOfATenthAndWrapsToTheStart) {
  if (IsSkipped()) return;
  announce(entries(12));
  open();
  ASSERT_TRUE(ticker_->get_visible());
  EXPECT_EQ(strip().get_allocated_height(), alerts::ui::kTickerHeight);
  // The farthest offset at which the content still fills the strip.
  const double max = strip().painter().contentWidth() - strip().get_allocated_width();
  ASSERT_GT(max, 0);
  double last = strip().offset();
  bool wrapped = false;
  // The limit ends the loop if the strip does not wrap; 20000 steps of 5 pixels are far more than
  // a dozen entries need.
  for (int i = 0; i < 20000 && !wrapped; ++i) {
    clock_->advance(50ms);
    const double now = strip().offset();
    // An ordinary step adds 5, so zero can only come from a wrap.
    if (now == 0) {
      // With a maximum of 5003, a strip at 4995 moves on to 5000, and from there the next step
      // would pass the end, so it starts again.
      EXPECT_GE(last + 5, max) << "wraps only at the end";
      wrapped = true;
    } else {
      ASSERT_DOUBLE_EQ(now - last, 5) << i;
    }
    last = now;
  }
  EXPECT_TRUE(wrapped);
}

TEST_F(AlertsTickerTest, AHeldPointerStopsItWhereItIsAndNarrowContentStaysPut) {
  if (IsSkipped()) return;
  announce(entries(12));
  open();
  clock_->advance(500ms);
  const double at = strip().offset();
  // Ten steps of 5 pixels.
  EXPECT_DOUBLE_EQ(at, 50);
  pointer(GDK_BUTTON_PRESS, 600);
  EXPECT_TRUE(ticker_->controller().pointerHeld());
  clock_->advance(2s);
  EXPECT_DOUBLE_EQ(strip().offset(), at);
  // The release lies 300 pixels from the press, on another entry, so it ends the hold without
  // opening a page.
  pointer(GDK_BUTTON_RELEASE, 900);
  EXPECT_FALSE(ticker_->controller().pointerHeld());
  clock_->advance(50ms);
  // The strip goes on from where it stopped and does not make up for the two seconds it was held.
  EXPECT_DOUBLE_EQ(strip().offset(), at + 5);
  EXPECT_TRUE(tables_.empty()) << "a press and a release on different entries is no tap";

  announce(json::array({{{"id", 1}, {"message", "short"}}}));
  // Brings on the next poll, which fetches the short entry; the pump then lets the reply in.
  clock_->advance(ticker_->controller().pollPeriod());
  support::pumpFor(150ms);
  ASSERT_LT(strip().painter().contentWidth(), strip().get_allocated_width());
  clock_->advance(1s);
  // Content narrower than the strip has nowhere to scroll, so the offset returns to the start and
  // stays there.
  EXPECT_DOUBLE_EQ(strip().offset(), 0);
}

TEST_F(AlertsTickerTest, PausedMarketCollapseEntriesLeaveAndComeBackWithAPoll) {
  if (IsSkipped()) return;
  json data = entries(2);
  data.push_back({{"alert_key", "market-collapse:1"}, {"message", "Collapse"}});
  announce(data);
  open();
  ASSERT_EQ(strip().painter().entries().size(), 3u);
  // Counted before the pause, so that the poll at its end can be told from the earlier requests.
  const auto polls = service_->requests().size();
  // The setting takes the end of the pause as milliseconds since the epoch.
  const auto until = std::chrono::duration_cast<std::chrono::milliseconds>(
                         (clock_->now() + 10s).time_since_epoch())
                         .count();
  collapse_.apply(json({{"paused_until", until}}));
  // The entry goes without a poll or a pump: the pause filters what is already held.
  EXPECT_EQ(strip().painter().entries().size(), 2u);
  clock_->advance(10s);
  // The held entry is back as soon as the pause ends, before the new reply has been read.
  EXPECT_EQ(strip().painter().entries().size(), 3u);
  support::pumpFor(150ms);
  // Exactly one request more, so no ordinary poll fell within these ten seconds to blur the
  // result.
  ASSERT_EQ(service_->requests().size(), polls + 1) << "the end of the pause polls at once";
  EXPECT_EQ(service_->requests().back().path, "/dashboard/common-announcements");
}

TEST_F(AlertsTickerTest, ATapOrEnterOpensTheEntrysPageOrCoin) {
  if (IsSkipped()) return;
  announce(json::array({{{"alert_key", "manual-trade:1"}, {"message", "Manual"}},
                        {{"alert_key", "strategy-mega:2"}, {"message", "Mega"}, {"symbol", "eth"}},
                        {{"alert_key", "market-collapse:3"}, {"message", "Collapse"}}}));
  alerts::PriceAlertRecord alert;
  alert.id = 7;
  alert.symbol = "BTC";
  alert.direction = "UP";
  alert.targetPrice = "100";
  // Recorded before opening, this price alert comes first on the strip. It is entry 0, and the
  // three announcements follow as 1 to 3.
  price_.recordPriceAlertTrigger(
      alert, 1, true, 101, std::chrono::time_point_cast<std::chrono::microseconds>(clock_->now()));
  open();
  ASSERT_EQ(strip().painter().entries().size(), 4u);
  pointer(GDK_BUTTON_PRESS, middleOf(1));
  pointer(GDK_BUTTON_RELEASE, middleOf(1));
  EXPECT_TRUE(tables_.empty()) << "a manual trade does nothing";
  pointer(GDK_BUTTON_PRESS, middleOf(2));
  pointer(GDK_BUTTON_RELEASE, middleOf(2));
  ASSERT_EQ(tables_.size(), 1u);
  EXPECT_EQ(tables_[0].table, "scanner_signals");
  EXPECT_EQ(tables_[0].title, "Scanner Signals");
  EXPECT_EQ(tables_[0].searchColumn, "symbol");
  // The symbol keeps its case and gets the quote currency added: "eth" becomes "eth/USDT".
  EXPECT_EQ(tables_[0].searchText, "eth/USDT");
  pointer(GDK_BUTTON_PRESS, middleOf(0));
  pointer(GDK_BUTTON_RELEASE, middleOf(0));
  // A price alert opens its coin by symbol and adds nothing to the requested tables.
  EXPECT_EQ(coins_, std::vector<std::string>{"BTC"});

  // By keyboard: the strip takes the focus, rests, and Enter opens the chosen entry.
  strip().grab_focus();
  ASSERT_TRUE(strip().is_focus());
  const double at = strip().offset();
  clock_->advance(1s);
  EXPECT_DOUBLE_EQ(strip().offset(), at) << "the strip rests under the keyboard";
  // The two steps lead to the last entry, the market collapse one, and Enter opens its table just
  // as a tap would.
  key(GDK_KEY_Right);
  key(GDK_KEY_Right);
  key(GDK_KEY_Return);
  ASSERT_EQ(tables_.size(), 2u);
  EXPECT_EQ(tables_[1].table, "market_collapse_states");
  EXPECT_EQ(tables_[1].title, "Market Collapse States");
}

TEST_F(AlertsTickerTest, ARegistrationReviewOpensTheUsersPageSearchingForTheAccount) {
  if (IsSkipped()) return;
  announce(json::array({{{"alert_key", "registration-review:9"},
                         {"message", "Review"},
                         {"message_params", {{"account_email", "new@acme.test"}}}}}));
  open();
  ASSERT_EQ(strip().painter().entries().size(), 1u);
  pointer(GDK_BUTTON_PRESS, middleOf(0));
  pointer(GDK_BUTTON_RELEASE, middleOf(0));
  // The address from the notice's parameters becomes the search text of the users page.
  EXPECT_EQ(users_, std::vector<std::string>{"new@acme.test"});
}

TEST_F(AlertsTickerTest, StopSoundShowsOnlyWhileTheAlarmPlays) {
  if (IsSkipped()) return;
  announce(entries(1));
  open();
  // The first poll counts its entry as new, so opening the bar is enough to start the alarm.
  ASSERT_EQ(script_->played.size(), 1u) << "the first poll's entry is new";
  ASSERT_TRUE(showing("alerts_ticker_stop_sound"));
  // GTK returns a copy of the text that the caller must free, which this pointer does with g_free.
  std::unique_ptr<gchar, decltype(&g_free)> tip(
      gtk_widget_get_tooltip_text(find("alerts_ticker_stop_sound")), g_free);
  EXPECT_STREQ(tip.get(), "Stop sound");
  click("alerts_ticker_stop_sound");
  support::pumpFor(50ms);
  // Checks the service as well as the button, so hiding the button without stopping the alarm
  // would fail.
  EXPECT_FALSE(sounds_.alarmSoundPlaying());
  EXPECT_FALSE(showing("alerts_ticker_stop_sound"));
}

}  // namespace
