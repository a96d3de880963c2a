// The MACD Signal Insights card in a real window against the loopback service: the option
// buttons of the MACD Profiles view only, the view selector kept with its focus across answers, the
// host's legend, the placeholder without profiles, the filter block folded below 600, the compact
// form below 640 of height, and its words in the four languages.

#include "analytics/macd/ui/signal_insights/macd_signal_insights_widget.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "analytics/macd/signal_history/signal_history_preferences.h"
#include "cards/linked_coin_service.h"
#include "cards/shared_symbol_selection.h"
#include "common/preference_scope.h"
#include "common/ui/shell/session_preference_scope.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"
#include "support/screens/widgets.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using namespace macd;
using macd::ui::MacdSignalInsightsWidget;

// Drives one card at a time in a real GTK window: show() routes this path on the loopback service,
// builds the state and the widget, and waits for the first payload. The tests then press buttons
// or change the state, pump the main loop so that answers and redraws can run, and look widgets up
// by name. A linked-coin service has to be made before show(), because the state is handed its
// pointer there.
constexpr char kPath[] = "/dashboard/scanner-signal-history";

// Without profiles just the "profiles" list is emptied; the data row keeps its fast and slow
// histograms, so the placeholder has to follow from the list. The braced pair of strings becomes a
// JSON array, since the library makes an object only when each element is itself a pair led by a
// string.
json answer(bool withProfiles = true) {
  json profiles = withProfiles ? json{"fast", "slow"} : json::array();
  return {
      {"symbol", "BTCUSDT"},
      {"timeframe", "15m"},
      {"last_updated", "2030-01-01 10:00"},
      {"available_symbols", {"BTCUSDT", "ETHUSDT"}},
      {"available_timeframes", {"15m", "1h", "4h"}},
      {"profiles", profiles},
      {"data",
       {{{"timestamp", "2030-01-01T10:00:00Z"},
         {"macd_profiles", {{"fast", {{"histogram", 0.4}}}, {"slow", {{"histogram", -0.1}}}}}}}}};
}

class MacdSignalInsightsCardTest : public support::ScreenTest {
 protected:
  // A skip or a fatal failure inside the base SetUp returns from that function only, so it has to
  // be asked for here before the session is touched.
  void SetUp() override {
    ScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    session_->update([](core::SessionState::Fields& f) {
      f.token = "tok-1";
      f.email = "ann@vantyr.test";
      f.timeZone = "UTC";
    });
  }
  // The order matters. The window deletes the card, so the observing pointer is cleared first; the
  // card's state holds a raw pointer to the linked-coin service, so that goes after the window;
  // the base class, whose session and scope the card was built on, comes last.
  void TearDown() override {
    widget_ = nullptr;
    window_.reset();
    linked_.reset();
    ScreenTest::TearDown();
  }
  // Can be called again within a test: the state, window and widget are new each time, while the
  // session, preferences, shared selection and options channel carry over from the card before.
  void show(MacdDirectionWidgetState::Host host = {}, int width = 1000, int height = 800,
            json body = answer()) {
    // The asked coin answered (the first answer's when none is asked).
    service_->route("GET", kPath, [body](const FakeService::Request& request) {
      // Copied for each request, as the captured body is const in the handler and a coin written
      // for one request must not stay for the next. A request with symbol=ETHUSDT thus gets
      // ETHUSDT back in place of BTCUSDT.
      auto shown = body;
      if (const auto asked = request.query.find("symbol"); asked != request.query.end())
        shown["symbol"] = asked->second;
      return FakeService::Response::json(200, shown.dump());
    });
    // Overrides whatever the caller put there, so the cards of one test share the fixture's
    // selection.
    host.sharedSymbol = &shared_;
    // The designated initializers have to stay in the order in which the struct declares its
    // fields, or this does not compile.
    MacdDirectionWidgetState::Services services{.api = core::SessionApi(*session_),
                                                .clock = *clock_,
                                                .foreground = *foreground_,
                                                .preferences = preferences_.get(),
                                                .scope = common::ui::preferenceScope(*session_),
                                                .linkedCoin = linked_.get(),
                                                .chartOptions = &options_};
    auto state = std::make_shared<MacdDirectionWidgetState>(std::move(services), std::move(host));
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(width, height);
    // GTK does not shrink a window below what its content requests, so the narrow cases need the
    // card itself to fit into 590 pixels.
    window_->resize(width, height);
    auto widget = std::make_unique<MacdSignalInsightsWidget>(
        *scope_,
        MacdSignalInsightsWidget::Hosting{
            .onModeName = [this](const std::string& m) { modes_.push_back(m); }},
        state);
    // Taken before release(), since a managed widget belongs to its container afterwards: the
    // window deletes it, and this pointer merely observes.
    widget_ = widget.get();
    window_->add(*Gtk::manage(widget.release()));
    window_->show_all();
    // The payload tells that the answer arrived, not that it is drawn; the fixed wait after it
    // leaves time for building and mapping the view.
    ASSERT_TRUE(support::pumpUntil([&] { return widget_->state().payload() != nullptr; }));
    support::pumpFor(200ms);
  }
  GtkWidget* find(const std::string& name) const {
    return support::findWidget(GTK_WIDGET(window_->gobj()), name);
  }
  // Drawable means visible and mapped, so a widget that is in the tree but hidden, itself or
  // through a parent, does not count as shown. find() would still return it.
  bool shown(const std::string& name) const {
    auto* widget = find(name);
    return widget && gtk_widget_is_drawable(widget);
  }
  // Emits the signal directly, without pointer or focus, so a test of the focus is not disturbed
  // by a press.
  void click(const std::string& name) {
    auto* widget = find(name);
    ASSERT_TRUE(widget && GTK_IS_BUTTON(widget)) << name;
    gtk_button_clicked(GTK_BUTTON(widget));
    support::pumpFor(150ms);
  }

  cards::SharedSymbolSelection shared_;
  // Null unless the test made one before show(); the card then runs without a linked coin.
  std::unique_ptr<cards::LinkedCoinService> linked_;
  SignalInsightsOptionsChannel options_;
  // The mode names the card reported, in order. The opening mode is reported as well, which is why
  // one click leads to two entries.
  std::vector<std::string> modes_;
  std::unique_ptr<Gtk::Window> window_;
  MacdSignalInsightsWidget* widget_ = nullptr;
};

TEST_F(MacdSignalInsightsCardTest, TheOptionButtonsBelongToTheMacdProfilesView) {
  show();
  for (const char* option : {"macd-option-price", "macd-option-events", "macd-option-trades"})
    EXPECT_TRUE(shown(option)) << option;
  EXPECT_TRUE(shown("signal-history-chart"));
  EXPECT_TRUE(shown("macd-analysis-row"));
  click("macd-option-trades");
  EXPECT_FALSE(widget_->state().options().showTrades);

  click("macd-signal-view-selector-breadth");
  ASSERT_TRUE(support::pumpUntil([&] { return !widget_->state().loadInProgress(); }));
  support::pumpFor(150ms);
  EXPECT_EQ(widget_->state().mode(), SignalHistoryMode::Breadth);
  // find() rather than shown(): in this view the buttons must be gone from the tree, not merely
  // hidden.
  EXPECT_FALSE(find("macd-option-trades"));
  EXPECT_FALSE(find("macd-analysis-row"));
  EXPECT_FALSE(widget_->state().options().showTrades);  // kept, only hidden
  EXPECT_EQ(modes_, (std::vector<std::string>{"macd", "breadth"}));
}

TEST_F(MacdSignalInsightsCardTest, ANewAnswerKeepsTheViewSelectorAndItsFocus) {
  show();
  auto* selector = find("macd-signal-view-selector");
  auto* segment = find("macd-signal-view-selector-macd");
  ASSERT_TRUE(selector && segment);
  gtk_widget_grab_focus(segment);
  ASSERT_EQ(gtk_window_get_focus(window_->gobj()), segment);
  // Both answers carry the same JSON, so the new one is recognised by payload() pointing
  // elsewhere, not by its content.
  const auto before = widget_->state().payload();
  auto host = widget_->state().host();
  // The raised token is the one change to the host, so it alone has to bring about the new load.
  ++host.refreshToken;
  widget_->state().updateHost(std::move(host));
  ASSERT_TRUE(support::pumpUntil([&] { return widget_->state().payload() != before; }));
  support::pumpFor(300ms);
  // The same address means that the selector was not rebuilt; a new widget under the same name
  // would have lost the keyboard focus.
  EXPECT_EQ(find("macd-signal-view-selector"), selector);
  EXPECT_EQ(gtk_window_get_focus(window_->gobj()), segment);
  EXPECT_TRUE(shown("macd-option-trades"));
}

TEST_F(MacdSignalInsightsCardTest, TheHostsLegendLeavesOutTheCardsOwnButtons) {
  show({.legendShown = true, .onToggleLegend = [] {}});
  EXPECT_FALSE(find("widget-guide:market-pulse"));
  // Destroys the first card. widget_ keeps its old address until the next show() and must not be
  // used in between.
  window_.reset();
  show();
  EXPECT_TRUE(find("widget-guide:market-pulse"));
}

TEST_F(MacdSignalInsightsCardTest, WithoutProfilesOnlyMacdProfilesShowsThePlaceholder) {
  show({}, 1000, 800, answer(false));
  EXPECT_FALSE(find("macd-profiles-view"));
  click("macd-signal-view-selector-signals");
  ASSERT_TRUE(support::pumpUntil([&] { return !widget_->state().loadInProgress(); }));
  support::pumpFor(150ms);
  EXPECT_TRUE(shown("signal-timeline-view"));
}

TEST_F(MacdSignalInsightsCardTest, TheFilterBlockFoldsBelow600AndTheChartBelow640OfHeight) {
  struct Case {
    int width;
    int height;
    bool fullScreen;
    bool folded;
    bool compact;
  };
  // The columns are width, height, full screen, folded and compact. 599 folds and 600 does not, so
  // 600 already counts as wide. In full screen a height of 600 is compact and 700 is not, even at
  // a width of 599; the last row, outside full screen, is compact at a height of 900.
  const Case cases[] = {{599, 900, true, true, false},
                        {600, 900, true, false, false},
                        {1000, 600, true, false, true},
                        {1000, 700, true, false, false},
                        {590, 900, false, true, true}};
  for (const auto& c : cases) {
    show({.fullScreen = c.fullScreen}, c.width, c.height);
    EXPECT_EQ(shown("mobile-widget-controls-toggle"), c.folded) << c.width << "x" << c.height;
    EXPECT_EQ(shown("signal-history-scroller"), c.compact) << c.width << "x" << c.height;
    window_.reset();
  }
}

TEST_F(MacdSignalInsightsCardTest, TheCoinSelectorFollowsTheLinkedCoin) {
  linked_ = std::make_unique<cards::LinkedCoinService>(preferences_.get());
  show();
  ASSERT_EQ(widget_->state().symbol(), "BTCUSDT");
  linked_->setLinkedCoinEnabled(true, std::nullopt);
  linked_->selectLinkedCoin("ETHUSDT");
  ASSERT_TRUE(support::pumpUntil([&] { return widget_->state().symbol() == "ETHUSDT"; }));
  ASSERT_TRUE(support::pumpUntil([&] { return !widget_->state().loadInProgress(); }));
  // Looks at what was sent, since symbol() alone does not tell which coin the service was asked
  // for.
  EXPECT_EQ(service_->requests().back().query.at("symbol"), "ETHUSDT");
  // A coin the answer does not offer is not forced on the card.
  linked_->selectLinkedCoin("DOGEUSDT");
  // Nothing should change here, so there is no condition to wait for; the fixed time gives a wrong
  // switch the chance to appear.
  support::pumpFor(300ms);
  EXPECT_EQ(widget_->state().symbol(), "ETHUSDT");
}

TEST_F(MacdSignalInsightsCardTest, TheCardSpeaksTheMembersLanguage) {
  struct Case {
    const char* tag;
    const char* view;
  };
  // The two Chinese rows differ in their characters, so a traditional tag that fell back to the
  // simplified words would fail.
  const Case cases[] = {{"en", "Market Breadth"},
                        {"ms", "Keluasan Pasaran"},
                        {"zh", "市场广度"},
                        {"zh_Hant", "市場廣度"}};
  for (const auto& c : cases) {
    // Chosen before show(), so that the card is built in this language from the start.
    locale_->selectLanguageTag(c.tag);
    show();
    auto* segment = find("macd-signal-view-selector-breadth");
    ASSERT_TRUE(segment);
    EXPECT_EQ(std::string(atk_object_get_name(gtk_widget_get_accessible(segment))), c.view);
    window_.reset();
  }
}

}  // namespace
