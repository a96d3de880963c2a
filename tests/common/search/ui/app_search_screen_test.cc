// The in-app search page under Xvfb with the member's coins from the loopback service: typing
// filters the groups, Enter closes the search and opens the best entry, the bell opens a coin's
// alerts, and the empty message and the add row follow the query.

#include "common/search/ui/app_search_screen.h"

#include <gtest/gtest.h>
#include <gtkmm.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/search/app_search_entries.h"
#include "common/states/locale_state.h"
#include "common/states/text_size_state.h"
#include "common/states/theme_mode_state.h"
#include "core/rest/server_base_url.h"
#include "core/server/server_choice.h"
#include "core/server/site_info_state.h"
#include "core/session/session_state.h"
#include "support/fakes/fake_service.h"
#include "support/fakes/test_network.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/screens/screen_test.h"
#include "support/screens/widgets.h"

namespace {

using namespace std::chrono_literals;
using support::FakeService;
using Strings = std::vector<std::string>;

class AppSearch : public support::ScreenTest {
 protected:
  // "zh" has to be among these languages because a later test switches to it.
  AppSearch() : ScreenTest({"en", "zh"}) {}
  void SetUp() override {
    ScreenTest::SetUp();
    // A skip or a fatal failure in the base set-up only returns from that function, so both are
    // checked before its members are used.
    if (IsSkipped() || HasFatalFailure()) return;
    session_->update([](core::SessionState::Fields& f) { f.token = "member-token"; });
    // Routed before any test opens the search, since opening it loads the coins. The three symbols
    // cover a pair to be split, a ready pair, and "ALL", which must not become a coin.
    service_->route("GET", "/user-coins",
                    FakeService::Response::json(
                        200, R"([{"symbol":"btcusdt"},{"symbol":"ETH/USDT"},{"symbol":"ALL"}])"));
  }

  // The dashboard stand-in with the search opened above it.
  void open(bool withChart) {
    auto dashboard = std::make_unique<Gtk::Label>("dashboard");
    dashboard->set_name("home-dashboard");
    // Leaves the dashboard as the only page, so the search opens at depth 2 and closed() can wait
    // for depth 1.
    navigator_->replaceAll(std::move(dashboard));
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(700, 800);
    window_->add(*navigator_);
    // Read at each opening, so a language chosen beforehand reaches the entry texts as well.
    const auto language = common::ui::localizationsOf(*scope_).language();
    auto tell = [this](std::string what) { return [this, what] { chosen_.push_back(what); }; };
    // The loader stays empty here, and the tests expect openAppSearch to fetch the coins from the
    // service itself.
    common::search::AppSearchState::Options options{
        .entries = common::search::settingsSearchEntries(
            language, {tell("settings"), tell("colours"), tell("widgets"), tell("my coins"),
                       tell("alerts page"), tell("profile")}),
        .loadCoins = {},
        .openInMyChart = {},
        .openPriceAlerts = [this](const std::string& s) { chosen_.push_back("alerts " + s); },
        .openMyCoins = tell("my coins"),
        .language = language};
    // Put in front of the settings to keep the order of cards before settings.
    options.entries.insert(
        options.entries.begin(),
        common::search::cardSearchEntry({"price_candlestick", "Price chart", "Price chart",
                                         "Markets", "", tell("card price_candlestick")},
                                        language));
    if (withChart)
      options.openInMyChart = [this](const std::string& s) { chosen_.push_back("chart " + s); };
    common::search::ui::openAppSearch(*scope_, std::move(options));
    window_->show_all();
    screen_ = dynamic_cast<common::search::ui::AppSearchScreen*>(navigator_->currentPage());
    ASSERT_NE(screen_, nullptr);
    // Coin rows depend on the answer, so tests may look for them only after loading has ended.
    ASSERT_TRUE(support::pumpUntil([&] { return !screen_->state().loading(); }));
  }
  // Setting the text emits the entry's changed signal as typing does. The short run of the main
  // loop lets the page rebuild its rows before the caller looks them up.
  void type(const std::string& text) {
    gtk_entry_set_text(GTK_ENTRY(find("app-search-field")), text.c_str());
    support::pumpFor(20ms);
  }
  // After a choice: the search is gone and the dashboard shows again.
  bool closed() {
    return support::pumpUntil([&] { return navigator_->depth() == 1; }, 2s);
  }

  // Not owned. Each open() sets it again, and it is read only while the search is still open.
  common::search::ui::AppSearchScreen* screen_ = nullptr;
  Strings chosen_;
};

TEST_F(AppSearch, TheMembersCoinsThenEnterOpensTheBestEntryAcrossGroups) {
  open(true);
  // Exactly one request: opening the page asks for the coins once and sends nothing else.
  ASSERT_EQ(service_->requestCount(), 1u);
  EXPECT_EQ(service_->requests().front().path, "/user-coins");
  EXPECT_EQ(service_->requests().front().header("Authorization"), "Bearer member-token");
  EXPECT_EQ(screen_->state().coins(), (Strings{"BTC/USDT", "ETH/USDT"}));
  // Row names are a prefix plus the entry id, and coin ids carry their own "coin:" part, hence the
  // two colons. The bell uses its own prefix with the bare symbol.
  for (const char* row : {"app-search-result:coin:BTC/USDT", "app-search-result:price_candlestick",
                          "app-search-result:profiles", "app-search-alerts:ETH/USDT"})
    EXPECT_NE(find(row), nullptr) << row;
  EXPECT_EQ(find("app-search-empty"), nullptr);
  EXPECT_EQ(find("app-search-add-coin"), nullptr);

  // "pr": the chart card's title starts with it, so it wins although coins are listed first.
  type("pr");
  EXPECT_EQ(find("app-search-result:coin:BTC/USDT"), nullptr);
  EXPECT_NE(find("app-search-result:profiles"), nullptr);
  // Activating the entry emits the same signal as pressing Enter in it.
  gtk_widget_activate(find("app-search-field"));
  ASSERT_TRUE(closed());
  EXPECT_EQ(chosen_, Strings{"card price_candlestick"});
}

TEST_F(AppSearch, BellEmptyMessageAndAddRow) {
  open(true);
  gtk_button_clicked(GTK_BUTTON(find("app-search-alerts:ETH/USDT")));
  ASSERT_TRUE(closed());
  EXPECT_EQ(chosen_, Strings{"alerts ETH/USDT"});

  chosen_.clear();
  open(false);
  type("eth");
  gtk_button_clicked(GTK_BUTTON(find("app-search-result:coin:ETH/USDT")));
  ASSERT_TRUE(closed());
  EXPECT_EQ(chosen_, Strings{"alerts ETH/USDT"}) << "without the chart a coin opens its alerts";

  chosen_.clear();
  // Must come before open(), which builds the entries in the language current at that moment.
  locale_->selectLanguageTag("zh");
  open(false);
  type("sol/usdt");
  auto* empty = find("app-search-empty");
  ASSERT_NE(empty, nullptr);
  // The message repeats the query as typed, slash included, not its normalised form.
  EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(empty)), "未找到“sol/usdt”的结果");
  // Neither BTC nor ETH matches and SOL is not held, so the empty message and the add row appear
  // together.
  ASSERT_NE(find("app-search-add-coin"), nullptr);
  EXPECT_TRUE(support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                                     support::screenshotPath("app_search_zh_hans.png")));
  gtk_button_clicked(GTK_BUTTON(find("app-search-add-coin")));
  ASSERT_TRUE(closed());
  EXPECT_EQ(chosen_, Strings{"my coins"});
}

}  // namespace
