// The Market Collapse controls under Xvfb against the loopback service: a tile that hides while
// the alerts are silenced and comes back when a pause ends, the mute sheet's choices by state
// and what they send, and the settings switch with its rollback.

#include "alerts/ui/market_collapse_controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alerts/ui/alert_activity_tile.h"
#include "common/texts/error_localizer.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"
#include "support/screens/widgets.h"

namespace {

using nlohmann::json;
using support::FakeService;
using namespace std::chrono_literals;

// Puts the tile, the mute button, the mute sheet and the settings switch in a window and checks
// that they all follow one shared setting. A change reaches that setting either through a widget,
// which sends it to the service, or through apply(), which hands the value straight to it. The
// fixture's links() ties tiles to the setting, to the modal layer that shows the sheet and to
// told_, where messages are gathered. After a change the main loop has to be pumped before the
// widgets are read, and what was sent is read from the service's log.
constexpr char kPath[] = "/users/me/ui-preferences/alerts.market_collapse";

class MarketCollapseControlsTest : public support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    session_->update([](core::SessionState::Fields& f) { f.token = "member-token"; });
    // Shares the test's clock, so a pause can be ended by moving that clock instead of waiting.
    setting_ = std::make_unique<alerts::MarketCollapseAlertSetting>(clock_);
    setting_->bind(core::SessionApi(*session_));
    service_->route("PUT", kPath, FakeService::Response::json(200, "{}"));
    service_->route("GET", kPath, FakeService::Response::json(200, R"({"value":true})"));
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(480, 700);
  }
  // The widgets refer to the setting and the setting uses the session and the clock, so they go in
  // that order, with the base fixture last.
  void TearDown() override {
    window_.reset();
    setting_.reset();
    ScreenTest::TearDown();
  }
  // Lays modals_ over the widget in the same window, so a sheet opened from it can be found and
  // clicked by name. The widget should be a managed one, since the overlay then owns it.
  void place(Gtk::Widget& widget) {
    auto* overlay = Gtk::make_managed<Gtk::Overlay>();
    overlay->add(widget);
    overlay->add_overlay(*modals_);
    window_->add(*overlay);
    window_->show_all();
    support::pumpFor(20ms);
  }
  alerts::ui::AlertTileLinks links() {
    alerts::ui::AlertTileLinks links;
    links.setting = setting_.get();
    links.modals = modals_.get();
    // Captures the fixture, so the tiles must not outlive it; TearDown drops the window first.
    links.message = [this](const std::string& text) { told_.push_back(text); };
    return links;
  }
  size_t sent(const char* method) const {
    size_t count = 0;
    // A match adds 1 and a mismatch 0. The path is not compared, so this counts the method over
    // all routes.
    for (const auto& request : service_->requests()) count += request.method == method;
    return count;
  }

  std::unique_ptr<alerts::MarketCollapseAlertSetting> setting_;
  std::vector<std::string> told_;
};

// Pauses through the sheet, then ends the pause by the clock alone. The tile must return without
// another request, which shows that the end is worked out locally.
TEST_F(MarketCollapseControlsTest, ACollapseTileHidesWhilePausedAndReturnsWhenThePauseEnds) {
  if (IsSkipped()) return;
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  column->pack_start(*Gtk::make_managed<alerts::ui::AlertActivityTile>(
      texts::Language::English, json{{"message", "collapse"}, {"alert_key", "market-collapse:1"}},
      true, links()));
  place(*column);
  ASSERT_TRUE(mapped("alert-activity-message"));
  click("market-collapse-mute");
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("market-collapse-pause-10"); }));
  click("market-collapse-pause-10");
  ASSERT_TRUE(support::pumpUntil([&] { return !told_.empty(); }));
  EXPECT_FALSE(mapped("alert-activity-message"));
  // rfind with position 0 can match at the very start only, so this tests the prefix and leaves
  // the time itself open.
  EXPECT_EQ(told_.back().rfind("Paused until ", 0), 0u) << told_.back();
  // The pause has already sent its own PUT by now, so the count is kept to show that the end of
  // the pause adds none.
  const auto puts = sent("PUT");
  // Exactly the length of the pause, so the tile must be back at the moment it ends and not some
  // time after.
  clock_->advance(10min);
  support::pumpFor(20ms);
  EXPECT_TRUE(mapped("alert-activity-message"));
  EXPECT_EQ(sent("PUT"), puts);
  EXPECT_EQ(sent("GET"), 0u);
}

// Which of a list's children are tiles and which dividers, as the mapped ones read top to
// bottom: "T" a tile, "|" a divider.
std::string shownOrder(Gtk::Box& list) {
  std::string order;
  // get_children also returns hidden children, so the mapped check is what leaves out silenced
  // tiles. Whatever is not a separator reads as "T", the label row included.
  for (auto* child : list.get_children())
    if (child->get_mapped()) order += dynamic_cast<Gtk::Separator*>(child) ? "|" : "T";
  return order;
}

TEST_F(MarketCollapseControlsTest, ASilencedCollapseTileTakesItsDividerWithIt) {
  if (IsSkipped()) return;
  // Without an alert_key this tile stays when the setting goes off; the key beginning
  // "market-collapse:" marks the other kind.
  const json plain = {{"message", "plain"}};
  const json collapse = {{"message", "collapse"}, {"alert_key", "market-collapse:1"}};
  // The collapse tile first, in the middle and last.
  const std::vector<std::vector<json>> rows = {
      {collapse, plain, plain}, {plain, collapse, plain}, {plain, plain, collapse}};
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  // Plain pointers for reading the lists later; the column owns them once they are packed.
  std::vector<alerts::ui::AlertTileList*> lists;
  for (const auto& entries : rows) {
    auto* list = Gtk::make_managed<alerts::ui::AlertTileList>();
    for (const auto& entry : entries)
      list->append(*Gtk::make_managed<alerts::ui::AlertActivityTile>(texts::Language::English,
                                                                     entry, false, links()));
    column->pack_start(*list, Gtk::PACK_SHRINK);
    lists.push_back(list);
  }
  // A row of another kind (the Brief's price alert rows) keeps its divider like a tile.
  auto* mixed = Gtk::make_managed<alerts::ui::AlertTileList>();
  mixed->append(*Gtk::make_managed<Gtk::Label>("price alert row"));
  mixed->append(*Gtk::make_managed<alerts::ui::AlertActivityTile>(texts::Language::English,
                                                                  collapse, false, links()));
  mixed->append(*Gtk::make_managed<alerts::ui::AlertActivityTile>(texts::Language::English, plain,
                                                                  false, links()));
  column->pack_start(*mixed, Gtk::PACK_SHRINK);
  lists.push_back(mixed);
  place(*column);
  // One expected order fits all four lists, since each has three rows of which one is a collapse
  // alert. Hiding it must leave "T|T" wherever it stood: a divider left behind would read "|T|T",
  // "T||T" or "T|T|".
  const auto expectAll = [&](const std::string& order) {
    for (std::size_t i = 0; i < lists.size(); ++i) EXPECT_EQ(shownOrder(*lists[i]), order) << i;
  };
  expectAll("T|T|T");
  setting_->apply(false);
  support::pumpFor(20ms);
  expectAll("T|T");
  setting_->apply(true);
  support::pumpFor(20ms);
  expectAll("T|T|T");
}

TEST_F(MarketCollapseControlsTest, AListWhoseTilesAreAllSilencedShowsItsEmptyRow) {
  if (IsSkipped()) return;
  // Both tiles of the first list carry this key, so switching the setting off hides the whole
  // list, while the second list never gets a tile.
  const json collapse = {{"message", "collapse"}, {"alert_key", "market-collapse:1"}};
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  auto* silenced = Gtk::make_managed<alerts::ui::AlertTileList>();
  for (int i = 0; i < 2; ++i)
    silenced->append(*Gtk::make_managed<alerts::ui::AlertActivityTile>(texts::Language::English,
                                                                       collapse, false, links()));
  auto* none = Gtk::make_managed<alerts::ui::AlertTileList>();
  for (auto* list : {silenced, none}) {
    list->setEmptyRow(*Gtk::make_managed<Gtk::Separator>());  // reads as "|"
    column->pack_start(*list, Gtk::PACK_SHRINK);
  }
  place(*column);
  // The empty row is there too but not mapped, or the order would have a second "|".
  EXPECT_EQ(shownOrder(*silenced), "T|T");
  EXPECT_EQ(shownOrder(*none), "|");
  setting_->apply(false);
  support::pumpFor(20ms);
  // A single "|" also proves that the divider between the two tiles has gone, as it would read as
  // another one.
  EXPECT_EQ(shownOrder(*silenced), "|") << "only the empty row";
  setting_->apply(true);
  support::pumpFor(20ms);
  EXPECT_EQ(shownOrder(*silenced), "T|T");
}

TEST_F(MarketCollapseControlsTest, TheSheetOffersWhatTheStateAllows) {
  if (IsSkipped()) return;
  const struct {
    json value;
    bool turnOff;
    bool turnOn;
  } cases[] = {{true, true, false},
               {false, false, true},
               {json{{"paused_until", 1'800'000'600'000}}, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.dump());
    setting_->apply(c.value);
    // The sheet is made on its own and not put in a window, so the checks search its widget tree
    // and do not ask whether anything is mapped.
    auto sheet = alerts::ui::makeMarketCollapseMuteSheet(texts::Language::English, *setting_,
                                                         [](std::string) {});
    for (const char* pause :
         {"market-collapse-pause-5", "market-collapse-pause-10", "market-collapse-pause-15"})
      EXPECT_TRUE(support::findWidget(GTK_WIDGET(sheet->gobj()), pause));
    // Comparing with nullptr gives a bool, so one line checks both that the choice is there when
    // due and that it is absent otherwise.
    EXPECT_EQ(support::findWidget(GTK_WIDGET(sheet->gobj()), "market-collapse-turn-off") != nullptr,
              c.turnOff);
    EXPECT_EQ(support::findWidget(GTK_WIDGET(sheet->gobj()), "market-collapse-turn-on") != nullptr,
              c.turnOn);
  }
}

TEST_F(MarketCollapseControlsTest, ADismissedSheetSendsNothing) {
  if (IsSkipped()) return;
  auto* button = Gtk::make_managed<alerts::ui::MarketCollapseMuteButton>(
      texts::Language::English, *setting_, [this](const std::string& t) { told_.push_back(t); },
      modals_.get());
  place(*button);
  click("market-collapse-mute");
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("market-collapse-turn-off"); }));
  modals_->close();
  support::pumpFor(50ms);
  // The whole log is empty, so neither showing the button nor opening the sheet reads the setting
  // from the service.
  EXPECT_TRUE(service_->requests().empty());
  EXPECT_TRUE(told_.empty());
}

TEST_F(MarketCollapseControlsTest, AFailedTurnOffPutsTheSwitchBackWithTheLocalisedError) {
  if (IsSkipped()) return;
  // Takes the place of the 200 from SetUp, so it must be routed before the switch is turned.
  service_->route("PUT", kPath, FakeService::Response::apiError(400, "invalid_timezone"));
  auto* row = Gtk::make_managed<alerts::ui::MarketCollapseAlertsSwitch>(
      texts::Language::Malay, *setting_, [this](const std::string& t) { told_.push_back(t); });
  place(*row);
  auto* toggle = GTK_SWITCH(find("settings_market_collapse_alerts"));
  // The first read answers true, so the switch stands at on and turning it off is a real change.
  // Setting a GtkSwitch to the value it already has would send nothing.
  ASSERT_TRUE(support::pumpUntil([&] { return gtk_widget_get_sensitive(GTK_WIDGET(toggle)); }))
      << "enabled once the first read ends";
  gtk_switch_set_active(toggle, FALSE);
  ASSERT_TRUE(support::pumpUntil([&] { return !told_.empty(); }));
  EXPECT_EQ(json::parse(service_->requests().back().body), json({{"value", false}}));
  // The rollback has to be done by the time the message is told, as nothing is pumped between the
  // two.
  EXPECT_TRUE(gtk_switch_get_active(toggle));
  // The expected words come from the same localizer, so a reworded Malay text does not break the
  // test. The check below makes sure they are not just the bare error code.
  EXPECT_EQ(told_.back(),
            texts::localizeErrorMessage(texts::localizationsFor(texts::Language::Malay),
                                        json::parse(R"({"error":{"code":"invalid_timezone"}})")));
  EXPECT_NE(told_.back(), "invalid_timezone");
}

}  // namespace
