// The region row of the settings under Xvfb, over a real ServerConfig whose switches go to two
// loopback regions: hidden with one region, the labels with latencies, the busy state, and the
// outcome messages.

#include "core/ui/server_region_selector.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/rest/server_base_url.h"
#include "core/server/server_choice.h"
#include "support/fakes/fake_service.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"
#include "support/screens/widgets.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using Strings = std::vector<std::string>;

// The screen's scope, with two loopback regions and the first one chosen.
class RegionSelector : public support::ScreenTest {
 protected:
  // Starts one loopback service for each region, lists both addresses as trusted and makes the eu
  // one the current server. A test changes single routes afterwards to make a switch fail.
  void SetUp() override {
    ScreenTest::SetUp();
    // A failed assertion in the base SetUp returns only from that call, so it is checked along
    // with the skip.
    if (IsSkipped() || HasFatalFailure()) return;
    auto eu = FakeService::start({.host = "eu.vantyr.test"});
    auto asia = FakeService::start({.host = "asia.vantyr.test"});
    ASSERT_TRUE(eu && asia);
    eu_ = std::move(*eu);
    asia_ = std::move(*asia);
    // Both regions start out healthy, so a switch fails only where a test replaces a route.
    eu_->route("GET", "/health", FakeService::Response::json(200, R"({"status":"ok"})"));
    asia_->route("GET", "/health", FakeService::Response::json(200, R"({"status":"ok"})"));
    core::setTrustedServerAddresses({eu_->baseUrl(), asia_->baseUrl()});
    ASSERT_TRUE(core::setServerBaseUrl(eu_->baseUrl()));
  }

  // Replaces the registry and the current region but leaves the preference and the latencies as
  // they are, so a test that needs those sets them itself.
  void setRegistry(std::vector<core::ServerRegion> regions) {
    config_->update([&](core::ServerConfig::Fields& f) {
      f.registry = std::move(regions);
      f.currentRegionCode = "eu";
    });
  }
  // `token`: the signed-in session's, else none is signed in.
  core::ui::ServerRegionSelector& show(std::optional<std::string> token = std::nullopt) {
    // The token is stored before the selector is built, and without one the selector gets a null
    // session.
    if (token) session_.update([&](core::SessionState::Fields& f) { f.token = token; });
    window_ = std::make_unique<Gtk::Window>();
    auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
    // The box owns the managed selector and the window owns the box, so selector_ is valid only as
    // long as window_ lives.
    selector_ =
        Gtk::make_managed<core::ui::ServerRegionSelector>(*scope_, token ? &session_ : nullptr);
    box->pack_start(*selector_, Gtk::PACK_SHRINK);
    box->pack_start(*bar_, Gtk::PACK_SHRINK);
    window_->add(*box);
    window_->show_all();
    support::pumpFor(50ms);
    return *selector_;
  }
  Gtk::ComboBoxText& choices() {
    return *Glib::wrap(GTK_COMBO_BOX_TEXT(find("server-region-choices")));
  }

  std::unique_ptr<FakeService> eu_, asia_;
  core::ui::ServerRegionSelector* selector_ = nullptr;
  core::SessionState session_;
};

TEST_F(RegionSelector, HiddenWithOneRegionThenLabelsWithLatenciesAndAFallbackSelection) {
  setRegistry({{"company_home", "api.vantyr.com", {{"en", "api.vantyr.com"}}, "https://a.b"}});
  auto& selector = show();
  auto* hidden = find("server-region-choices");
  EXPECT_TRUE(!hidden || !gtk_widget_is_drawable(hidden)) << "no chooser with one region";
  // GTK reports a height of 1 for a widget that was never given space, so 1 still counts as no
  // row.
  EXPECT_LE(selector.get_allocated_height(), 1) << "no region row";

  config_->update([&](core::ServerConfig::Fields& f) {
    // Asia has neither a Malay name nor a missing latency, Europe the reverse: the labels below
    // show the English name as the fallback and a latency only where one is known.
    f.registry = {{"eu", "Europe", {{"en", "Europe"}, {"ms", "Eropah"}}, eu_->baseUrl()},
                  {"asia", "Asia", {{"en", "Asia"}}, asia_->baseUrl()}};
    f.latencies = {{"asia", 142}};
    f.regionPreference = "gone";
  });
  support::pumpFor(30ms);
  EXPECT_TRUE(gtk_widget_is_drawable(find("server-region-choices")));
  EXPECT_EQ(selector.labels(), (Strings{"Automatic", "Europe", "Asia \u00b7 142ms"}));
  EXPECT_EQ(choices().get_active_id(), "automatic") << "a preference not in the registry";
  // The new labels are expected at once, without pumping the loop.
  locale_->selectLanguageTag("ms");
  EXPECT_EQ(selector.labels(), (Strings{"Automatik", "Eropah", "Asia \u00b7 142ms"}));
  EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(find("server-region-title"))), "Rantau");
  support::pumpFor(50ms);
  EXPECT_TRUE(support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                                     support::screenshotPath("server_region_selector.png")));
}

TEST_F(RegionSelector, AChoiceSwitchesWhileBusyAndTellsTheOutcome) {
  setRegistry({{"eu", "Europe", {{"en", "Europe"}}, eu_->baseUrl()},
               {"asia", "Asia", {{"en", "Asia"}}, asia_->baseUrl()}});
  asia_->route("GET", "/profile", FakeService::Response::json(200, "{}"));
  show(std::string("tok"));
  // The two counts are added up so that a request to either region would show.
  const auto before = eu_->requestCount() + asia_->requestCount();
  choices().set_active_id("automatic");  // the current preference: nothing is sent
  support::pumpFor(30ms);
  EXPECT_EQ(eu_->requestCount() + asia_->requestCount(), before);

  choices().set_active_id("asia");
  // Nothing has been pumped since the choice, so the busy state must be set within the change
  // itself, before an answer can arrive.
  EXPECT_TRUE(config_->fields().busy);
  EXPECT_FALSE(gtk_widget_get_sensitive(find("server-region-choices")));
  EXPECT_TRUE(gtk_widget_get_visible(find("server-region-progress")));
  EXPECT_FALSE(gtk_widget_get_visible(find("server-region-icon")));
  ASSERT_TRUE(support::pumpUntil([&] { return bar_->currentText().has_value(); }));
  EXPECT_EQ(bar_->currentText(), "Server region changed successfully.");
  EXPECT_EQ(core::serverBaseUrl(), asia_->baseUrl());
  EXPECT_EQ(choices().get_active_id(), "asia");
  EXPECT_TRUE(gtk_widget_get_sensitive(find("server-region-choices")));
  // The last request to the new region carries the session's token, so the token was tried there.
  EXPECT_EQ(asia_->requests().back().header("authorization"), "Bearer tok");

  // Clears the old message. Otherwise the wait below would end at once on the text of the previous
  // switch.
  bar_->hideCurrent();
  // The /health route of eu still answers 200, so the refused /profile alone decides this outcome.
  eu_->route("GET", "/profile", FakeService::Response::json(401, "{}"));
  choices().set_active_id("eu");
  ASSERT_TRUE(support::pumpUntil([&] { return bar_->currentText().has_value(); }));
  EXPECT_EQ(bar_->currentText(),
            "Your session could not be validated on that server. Your current server has not "
            "changed.");
  EXPECT_EQ(choices().get_active_id(), "asia") << "the unchanged preference shows again";

  bar_->hideCurrent();
  // The /profile route still answers 401, yet the message expected is the one for an unavailable
  // server: the health answer decides first.
  eu_->route("GET", "/health", FakeService::Response::json(503, "{}"));
  choices().set_active_id("eu");
  ASSERT_TRUE(support::pumpUntil([&] { return bar_->currentText().has_value(); }));
  EXPECT_EQ(bar_->currentText(),
            "The selected server is unavailable. Your current server has not changed.");
}

}  // namespace
