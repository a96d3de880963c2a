// The forecast registry screen in a real window against the loopback service, reached as a
// member reaches it: the settings hub, the Systems menu, the registry. Who may see it, what it
// shows for each kind of answer, Refresh while a load runs, a failed refresh, and the tiles a
// member opened staying open.

#include "analytics/forecast/ui/forecast_registry_screen.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <algorithm>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "admin/ui/systems_menu_screen.h"
#include "analytics/forecast/forecast_registry_texts.h"
#include "analytics/forecast/ui/plug_forecast.h"
#include "common/settings_hub/ui/settings_hub_screen.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"

namespace {

using namespace std::chrono_literals;
using common::settings_hub::SettingsHubRow;
using nlohmann::json;
using support::FakeService;
namespace rt = forecast::registry_texts;

// Runs the registry screen inside a real navigator and window, with a fake service answering its
// requests. Tests set the role flags and the route, show either the whole path from the settings
// hub or the registry by itself, then find widgets by name and read what is mapped. Requests are
// counted as well, because several rules concern when the screen must not load. Since loading and
// drawing go through the main loop, checks follow a pump or a wait.
constexpr char kPath[] = "/dashboard/market-forecast/registry";

// One coin with one 240-minute horizon and one event. The horizon reports INPUT_SHIFT while counts
// says drift 0, and the tests expect "0 drifting", so the line follows the sent counts and is not
// worked out from the coins.
json registryAnswer() {
  return {{"data",
           {{{"symbol", "BTCUSDT"},
             {"active_version", "0123456789abcdef0123456789abcdef01234567"},
             {"trained_at", "2025-03-01T00:00:00Z"},
             {"horizons",
              {{{"horizon_minutes", 240},
                {"quality", "PROMISING"},
                {"variant", "linear"},
                {"drift_status", "INPUT_SHIFT"},
                {"drifted_features", {"funding"}}}}},
             {"events",
              {{{"created_at", "2025-03-01 08:00"},
                {"horizon_minutes", 240},
                {"event_type", "DRIFT_DETECTED"}}}}}}},
          {"counts", {{"promising", 1}, {"drift", 0}, {"horizons", 1}}}};
}

class ForecastRegistryScreenTest : public support::ScreenTest {
 protected:
  ForecastRegistryScreenTest() : ScreenTest({"en", "zh", "zh_Hant", "ms"}) {}
  void SetUp() override {
    ScreenTest::SetUp();
    // A skip or fatal failure in the base SetUp returns from that function alone, so it has to be
    // checked here before the session is used.
    if (IsSkipped() || HasFatalFailure()) return;
    // Signs in with neither role flag set here; tests that need access call grant.
    session_->update([](core::SessionState::Fields& f) {
      f.token = "tok-1";
      f.email = "ann@vantyr.test";
    });
  }
  // The delay keeps a load running long enough to observe it, and the status lets the same helper
  // serve failures.
  void serve(json body, std::chrono::milliseconds delay = 0ms, int status = 200) {
    auto response = FakeService::Response::json(status, body.dump());
    response.delay = delay;
    service_->route("GET", kPath, response);
  }
  // Writes both flags each time, so grant(false, true) gives the subadministrator right without
  // the administrator one.
  void grant(bool admin, bool subadmin = false) {
    session_->update([&](core::SessionState::Fields& f) {
      f.isAdmin = admin;
      f.isSubadmin = subadmin;
    });
  }
  // The hub above a home stand-in, its Systems row opening the menu as the plugs wire it.
  void showHub() {
    common::settings_hub::ui::SettingsHubServices services;
    // The factory runs when the Systems row is opened, so the menu is built with the scope and
    // back action the hub passes at that point.
    services.pages[SettingsHubRow::Systems] = [](common::ui::AppScope& scope,
                                                 std::function<void()> onBack) {
      return std::unique_ptr<Gtk::Widget>(std::make_unique<admin::ui::SystemsMenuScreen>(
          scope, std::vector{forecast::ui::forecastRegistryMenuEntry()}, std::move(onBack)));
    };
    auto home = std::make_unique<Gtk::Label>("home");
    home->set_name("home-dashboard");
    // Home is the bottom page, which makes the hub depth 2, the menu depth 3 and the registry
    // depth 4.
    navigator_->replaceAll(std::move(home));
    auto hub = std::make_unique<common::settings_hub::ui::SettingsHubScreen>(
        *scope_, std::move(services), [this] { navigator_->pop(); });
    // Taken before ownership moves to the navigator; the pointer is good only while the hub page
    // remains there.
    hub_ = hub.get();
    navigator_->push(std::move(hub));
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(900, 900);
    window_->add(*navigator_);
    navigator_->show();
    window_->show();
    support::pumpFor(60ms);
  }
  // The registry alone, as the menu pushes it.
  void showRegistry() {
    // Replaces the pages with a newly built screen, so a repeated call does not start from the
    // registry shown before.
    navigator_->replaceAll(std::make_unique<forecast::ui::ForecastRegistryScreen>(*scope_, [] {}));
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(900, 900);
    window_->add(*navigator_);
    navigator_->show();
    window_->show();
    // Kept far shorter than the 500ms delay used for slow answers, so the first load can still be
    // seen running.
    support::pumpFor(30ms);
  }
  // A missing button counts as disabled, so a wait on this also covers the button appearing.
  bool refreshEnabled() const {
    auto* refresh = find("forecast-registry-refresh");
    return refresh && gtk_widget_get_sensitive(refresh);
  }
  std::size_t asked() const {
    std::size_t n = 0;
    // The comparison adds 1 or 0, counting just the registry path.
    for (const auto& r : service_->requests()) n += r.path == kPath;
    return n;
  }

  common::settings_hub::ui::SettingsHubScreen* hub_ = nullptr;
};

TEST_F(ForecastRegistryScreenTest, AMemberWithoutEitherFlagReadsOnlyThatAccessIsRequired) {
  serve(registryAnswer());
  showHub();
  // The row must be absent from the hub's own list as well as from the widgets on screen.
  const auto& rows = hub_->rows();
  EXPECT_EQ(std::find(rows.begin(), rows.end(), SettingsHubRow::Systems), rows.end());
  EXPECT_EQ(find("settings-tap:systems"), nullptr);

  // Opened all the same (a right taken away while the menu stood, say).
  navigator_->push(std::make_unique<admin::ui::SystemsMenuScreen>(
      *scope_, std::vector{forecast::ui::forecastRegistryMenuEntry()}, [] {}));
  support::pumpFor(30ms);
  EXPECT_TRUE(mapped("systems-menu-access-required"));
  EXPECT_EQ(labelText("systems-menu-access-required"), "Administrator access required");
  EXPECT_EQ(find("systems-forecast-registry"), nullptr);

  navigator_->push(std::make_unique<forecast::ui::ForecastRegistryScreen>(*scope_, [] {}));
  // Long enough for a stray request to reach the service before the count is checked further down.
  support::pumpFor(200ms);
  EXPECT_TRUE(mapped("forecast-registry-access-required"));
  EXPECT_EQ(labelText("forecast-registry-access-required"), "Administrator access required");
  EXPECT_EQ(labelText("forecast-registry-title"), "Forecast registry");
  for (const char* hidden : {"forecast-registry-explanation", "forecast-registry-refresh",
                             "forecast-registry-progress", "forecast-registry-counts"})
    EXPECT_FALSE(mapped(hidden)) << hidden;
  EXPECT_EQ(asked(), 0u) << "nothing is asked for a member who may not see it";

  // The right granted while the screen stands: the registry loads and shows.
  grant(false, true);
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("forecast-registry-counts"); }));
  EXPECT_FALSE(mapped("forecast-registry-access-required"));
}

TEST_F(ForecastRegistryScreenTest, AnAdministratorGoesFromTheHubToTheRegistryAndBack) {
  grant(true);
  serve(registryAnswer());
  showHub();
  click("settings-tap:systems");
  ASSERT_EQ(navigator_->depth(), 3u);
  EXPECT_EQ(labelText("systems-menu-title"), "Systems");
  EXPECT_EQ(labelText("systems-forecast-registry-title"), "Forecast registry");
  EXPECT_EQ(labelText("systems-forecast-registry-subtitle"),
            "Active models, versions, drift and alerts");
  click("systems-forecast-registry");
  ASSERT_EQ(navigator_->depth(), 4u);
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("forecast-registry-counts"); }));
  EXPECT_EQ(labelText("forecast-registry-counts"), "1 PROMISING · 0 drifting · 1 horizons");
  EXPECT_TRUE(mapped("forecast-registry-BTCUSDT"));
  EXPECT_TRUE(mapped("forecast-registry-explanation"));
  // Counts requests on every path, so the hub and the menu must not have asked for anything on the
  // way.
  ASSERT_EQ(service_->requests().size(), 1u);
  EXPECT_EQ(service_->requests()[0].rawQuery, "timezone=UTC");

  click("forecast-registry-back");
  support::pumpFor(30ms);
  EXPECT_EQ(gtk_widget_get_name(navigator_->currentPage()->gobj()), std::string("systems-menu"));
  click("systems-menu-back");
  support::pumpFor(30ms);
  // Compares pointers: going back must return to the same hub object, not to a new one.
  EXPECT_EQ(navigator_->currentPage(), hub_);
}

TEST_F(ForecastRegistryScreenTest, WhatEachAnswerShows) {
  grant(true);
  // The name labels a failing case through SCOPED_TRACE; shown is also the widget that the loop
  // waits for.
  struct Case {
    const char* name;
    json body;
    int status;
    const char* shown;  // the widget that stands for the answer
    std::string text;
  };
  // In the second case the entries 1, "x" and null are dropped, which leaves no coins. The empty
  // message then wins, although counts still claims 3 horizons. A 500 with nothing loaded earlier
  // gives Unavailable instead.
  const Case cases[] = {
      {"coins", registryAnswer(), 200, "forecast-registry-counts",
       "1 PROMISING · 0 drifting · 1 horizons"},
      {"only entries that are not objects",
       {{"data", {1, "x", nullptr}}, {"counts", {{"horizons", 3}}}},
       200,
       "forecast-registry-empty",
       "No trained models yet."},
      {"no data", json::object(), 200, "forecast-registry-empty", "No trained models yet."},
      {"a failure before any registry",
       {{"error", {{"code", "boom"}}}},
       500,
       "forecast-registry-unavailable",
       "Unavailable"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    serve(c.body, 0ms, c.status);
    // A fresh screen per case matters for the failure, because a registry that had already loaded
    // would stay on show.
    showRegistry();
    ASSERT_TRUE(support::pumpUntil([&] { return mapped(c.shown); }));
    EXPECT_EQ(labelText(c.shown), c.text);
    // The four widgets exclude one another: once the expected one is mapped, the other three must
    // be hidden, progress included.
    for (const char* other : {"forecast-registry-counts", "forecast-registry-empty",
                              "forecast-registry-unavailable", "forecast-registry-progress"})
      if (std::string(other) != c.shown) {
        EXPECT_FALSE(mapped(other)) << other;
      }
  }
}

TEST_F(ForecastRegistryScreenTest, RefreshWaitsForTheLoadAndAFailedOneKeepsTheCoins) {
  grant(true);
  // The delay leaves time to see the progress indicator and the disabled button before the coins
  // arrive.
  serve(registryAnswer(), 500ms);
  showRegistry();
  EXPECT_TRUE(mapped("forecast-registry-progress"));
  EXPECT_FALSE(refreshEnabled()) << "Refresh while the first load runs";
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("forecast-registry-BTCUSDT"); }));
  EXPECT_TRUE(refreshEnabled());

  // A tile opened before the refresh stays open after it.
  auto* tile = GTK_EXPANDER(find("forecast-registry-BTCUSDT:tile"));
  ASSERT_NE(tile, nullptr);
  EXPECT_FALSE(mapped("forecast-registry-horizon-240")) << "a tile starts closed";
  // Expanding maps the horizon row inside, which the later checks use as the sign that the tile is
  // open.
  gtk_expander_set_expanded(tile, TRUE);
  support::pumpFor(30ms);
  EXPECT_TRUE(mapped("forecast-registry-horizon-240"));

  // The failure is delayed too, so the test can look at the screen between the click and the
  // answer.
  serve({{"error", {{"code", "boom"}}}}, 500ms, 500);
  click("forecast-registry-refresh");
  EXPECT_FALSE(refreshEnabled()) << "Refresh while a load runs";
  EXPECT_TRUE(mapped("forecast-registry-BTCUSDT")) << "the coins stay while it loads";
  // A failed refresh changes nothing among the coins, so the button becoming usable again is the
  // signal that the load has ended.
  ASSERT_TRUE(support::pumpUntil([&] { return refreshEnabled(); }, 5s));
  EXPECT_TRUE(mapped("forecast-registry-BTCUSDT")) << "a failed refresh keeps the coins";
  EXPECT_FALSE(mapped("forecast-registry-unavailable"));

  json next = registryAnswer();
  // Changing one count makes the new answer recognisable: the label turns from 0 to 1 drifting
  // once it has been drawn.
  next["counts"]["drift"] = 1;
  serve(next);
  click("forecast-registry-refresh");
  ASSERT_TRUE(support::pumpUntil([&] {
    return labelText("forecast-registry-counts") == "1 PROMISING · 1 drifting · 1 horizons";
  }));
  EXPECT_TRUE(mapped("forecast-registry-horizon-240")) << "the tile closed on a refresh";
  // The tile is looked up again, since the earlier pointer may not refer to the tile now on screen
  // after a refresh.
  gtk_expander_set_expanded(GTK_EXPANDER(find("forecast-registry-BTCUSDT:tile")), FALSE);
  support::pumpFor(30ms);
  EXPECT_FALSE(mapped("forecast-registry-horizon-240")) << "a closed tile still shows its body";
  // The first load, the failed refresh and the successful one make three.
  EXPECT_EQ(asked(), 3u);

  // Pulled down at the top, it loads again; pushed past the bottom, it does not.
  auto* list = find("forecast-registry-list");
  ASSERT_NE(list, nullptr);
  // Emits the scrolled window's signal by hand in place of a drag; the edge passed along is what
  // the handler has to tell apart.
  g_signal_emit_by_name(list, "edge-overshot", GTK_POS_BOTTOM);
  g_signal_emit_by_name(list, "edge-overshot", GTK_POS_TOP);
  ASSERT_TRUE(support::pumpUntil([&] { return asked() == 4u && refreshEnabled(); }));
  // Gives a further request time to show up, so the count of four is known to hold.
  support::pumpFor(100ms);
  EXPECT_EQ(asked(), 4u);
}

TEST_F(ForecastRegistryScreenTest, TheScreenFollowsTheLanguage) {
  grant(true);
  serve(registryAnswer());
  showRegistry();
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("forecast-registry-counts"); }));
  // Switches language on the standing screen, without rebuilding it, so both the title and the
  // counts line have to be redrawn from the answer already held.
  locale_->selectLanguageTag("zh_Hant");
  support::pumpFor(50ms);
  EXPECT_EQ(labelText("forecast-registry-title"), std::string(rt::kTitle.zhHant));
  EXPECT_EQ(labelText("forecast-registry-counts"), "1 個 PROMISING · 0 個漂移 · 1 個週期");
  EXPECT_EQ(asked(), 1u) << "a new language draws again, it does not load again";
}

}  // namespace
