// The company SMC setup page and trade book card in a real window against the loopback service:
// the page without the platform's switch, the form as loaded (a held value outside its range shown
// as itself, Telegram locked until its group is ready), edits that a save sends; the card's cases
// (switched off, failed, the book), its segment counts, the total after a filter, and paging.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <atomic>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "account/ui/area/leave_company_ui.h"
#include "analytics/smc/company/company_smc_texts.h"
#include "analytics/smc/ui/company/company_smc_setup_screen.h"
#include "analytics/smc/ui/company/company_smc_trade_book.h"
#include "company/ui/hub/company_hub_screen.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"
#include "support/screens/widgets.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;

constexpr char kSetupPath[] = "/company/smc-setup";
constexpr char kTradesPath[] = "/company/smc-trades";

// Three values conflict with the rest on purpose: sweep_lookback 40 lies outside [3, 20], telegram
// is on while telegram_ready is false, and a group's name contains markup.
json setupDocument() {
  return {
      {"platform_enabled", true},
      {"enabled", true},
      {"timeframe", "15m"},
      {"ema_timeframe", "1h"},
      {"ema_period", 200},
      {"swing_bars", 4},
      {"sweep_lookback", 40},
      {"min_stop_pct", 0.5},
      {"target_r", 2.0},
      {"require_sweep", true},
      {"require_zone", true},
      {"ema_filter", true},
      {"events", {"SETUP"}},
      {"audience_all", false},
      {"audience_group_ids", {1}},
      {"telegram", true},
      {"telegram_ready", false},
      {"member_groups", {{{"id", 1}, {"name", "<b>Gold</b>"}}, {{"id", 2}, {"name", "Silver"}}}},
      {"choices",
       {{"timeframes", {"15m", "30m", "1h", "4h"}},
        {"ema_timeframes", {"15m", "30m", "1h", "4h"}},
        {"ema_period_choices", {50, 200}},
        {"ranges",
         {{"swing_bars", {2, 8}},
          {"sweep_lookback", {3, 20}},
          {"min_stop_pct", {0.3, 1.0}},
          {"target_r", {1.0, 3.0}}}}}}};
}

// Odd positions are short ETHUSDT trades and even ones long BTCUSDT trades, so a search for one
// symbol finds a known share of each list: 30 of 60, but 1 of 3.
json tradeRows(int count, const std::string& status, int from) {
  json rows = json::array();
  for (int i = 0; i < count; ++i)
    rows.push_back({{"id", from + i},
                    {"symbol", i % 2 ? "ETHUSDT" : "BTCUSDT"},
                    {"timeframe", "15m"},
                    {"direction", i % 2 ? "SHORT" : "LONG"},
                    {"status", status},
                    {"limit_price", 100},
                    {"r_multiple", 0}});
  return rows;
}

class CompanySmcScreens : public support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // A skip or fatal failure in the base ends its own SetUp and not this one, so the session is
    // left alone in that case.
    if (IsSkipped() || HasFatalFailure()) return;
    session_->update([](core::SessionState::Fields& f) {
      f.token = "owner-token";
      f.timeZone = "UTC";
      f.tenantType = "COMPANY";
      f.tenantRole = "OWNER";
    });
  }
  // The window is closed while the services that its widgets use are still there.
  void TearDown() override {
    window_.reset();
    ScreenTest::TearDown();
  }
  // Adding a widget that is not managed only gives it a parent, so content_ keeps the ownership.
  // On a second call the old window is deleted before the old content, which is then no longer on
  // show.
  void show(std::unique_ptr<Gtk::Widget> content) {
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(1400, 900);
    content_ = std::move(content);
    window_->add(*content_);
    window_->show_all();
  }
  // The route is set before the screen exists because the screen starts its read by itself; no
  // test asks for the load.
  void openSetup(const json& document) {
    service_->route("GET", kSetupPath, FakeService::Response::json(200, document.dump()));
    show(std::make_unique<smc::ui::CompanySmcSetupScreen>(*scope_));
  }
  // The card does not get its data from showing alone: the load is started on the state here. The
  // state is shared with the card and returned, so a test can load again later.
  std::shared_ptr<dashboard::CompanySmcTradeBookState> openBook(const json& answer) {
    service_->route("GET", kTradesPath, FakeService::Response::json(200, answer.dump()));
    auto book = std::make_shared<dashboard::CompanySmcTradeBookState>(
        dashboard::DashboardRequests(core::SessionApi(*session_)));
    show(std::make_unique<smc::ui::CompanySmcTradeBook>(*scope_, book));
    book->loadCompanySmcTrades();
    return book;
  }
  std::string comboText(const std::string& name) const {
    auto* combo = find(name);
    // A missing or different widget gives a text with its name in it, so the comparison fails
    // readably instead of passing a wrong pointer to GTK.
    if (!combo || !GTK_IS_COMBO_BOX_TEXT(combo)) return "<none: " + name + ">";
    // GTK returns a fresh copy here, or null when no entry is active, so the text is copied and
    // then freed.
    gchar* text = gtk_combo_box_text_get_active_text(GTK_COMBO_BOX_TEXT(combo));
    std::string out = text ? text : "";
    g_free(text);
    return out;
  }
  std::string buttonLabel(const std::string& name) const {
    auto* w = find(name);
    if (!w || !GTK_IS_BUTTON(w)) return "<none: " + name + ">";
    // This text belongs to the button and must not be freed, unlike the one from the combo box.
    const char* label = gtk_button_get_label(GTK_BUTTON(w));
    return label ? label : "";
  }

  std::unique_ptr<Gtk::Widget> content_;
};

TEST_F(CompanySmcScreens, WithoutThePlatformsSwitchOnlyTheNoteShows) {
  json document = setupDocument();
  // The text "true" is not the boolean true, so the page treats the platform as switched off.
  document["platform_enabled"] = "true";
  openSetup(document);
  ASSERT_TRUE(support::pumpUntil([&] { return showing("company_smc_unavailable"); }, 5s));
  EXPECT_FALSE(find("company_smc_form"));
  EXPECT_FALSE(find("company_smc_save"));
}

TEST_F(CompanySmcScreens, TheFormShowsWhatTheCopyHoldsAndASaveSendsTheEdits) {
  openSetup(setupDocument());
  ASSERT_TRUE(support::pumpUntil([&] { return showing("company_smc_form"); }, 5s));
  EXPECT_EQ(comboText("company_smc_sweep_lookback"), "40") << "a held value outside the range";
  EXPECT_EQ(comboText("company_smc_swing_bars"), "4");
  EXPECT_EQ(comboText("company_smc_min_stop_pct"), "0.5%");
  EXPECT_EQ(comboText("company_smc_target_r"), "2.0R");
  EXPECT_EQ(comboText("company_smc_ema_period"), "EMA 200");
  EXPECT_EQ(buttonLabel("company_smc_group_1"), "<b>Gold</b>") << "server texts stay plain";
  EXPECT_FALSE(gtk_widget_get_sensitive(find("company_smc_telegram"))) << "Telegram not ready";
  // The copy holds telegram as true, yet the switch shows off while the group is not ready. What
  // is shown and what is held differ here, and the save below sends the held value.
  EXPECT_FALSE(gtk_switch_get_active(GTK_SWITCH(find("company_smc_telegram"))));
  EXPECT_TRUE(find("company_smc_defaults")) << "sweep 40 is not standard";

  // Widgets are looked up by name for each step and not kept, because an edit can take widgets out
  // of the form, as the group buttons show below.
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(find("company_smc_event_TP")), true);
  ASSERT_TRUE(support::pumpUntil([&] { return find("company_smc_event_TP") != nullptr; }, 5s));
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(find("company_smc_audience_all")), true);
  ASSERT_TRUE(support::pumpUntil([&] { return !find("company_smc_group_1"); }, 5s))
      << "All members hides the groups";
  // The answer is the unedited document, so the edits are checked in the request that was sent and
  // not in what came back.
  service_->route("PUT", kSetupPath, FakeService::Response::json(200, setupDocument().dump()));
  click("company_smc_save");
  ASSERT_TRUE(support::pumpUntil([&] { return bar_->currentText().has_value(); }, 5s));
  EXPECT_EQ(bar_->currentText(), "SMC setup saved");
  json sent;
  for (const auto& r : service_->requests())
    if (r.method == "PUT") sent = json::parse(r.body);
  EXPECT_EQ(sent["events"], json({"SETUP", "TP"}));
  EXPECT_EQ(sent["audience_all"], true);
  EXPECT_EQ(sent["audience_group_ids"], json({1})) << "kept while the groups are hidden";
  EXPECT_EQ(sent["telegram"], true) << "sent unchanged while Telegram is not ready";
  EXPECT_EQ(sent["sweep_lookback"], 40);
}

TEST_F(CompanySmcScreens, TheStandardRuleOffersNoButtonAndAChangeShowsIt) {
  json document = setupDocument();
  // 7 lies within the range and completes the standard rule, so the button that restores the
  // defaults has nothing to do and is absent.
  document["sweep_lookback"] = 7;
  openSetup(document);
  ASSERT_TRUE(support::pumpUntil([&] { return showing("company_smc_form"); }, 5s));
  EXPECT_FALSE(find("company_smc_defaults"));
  EXPECT_NE(labelText("company_smc_banner_body").find("Not yet proven"), std::string::npos);
  // Entry 0 of the range [2, 8] is 2 and not the standard 4. With no profile for 15m in the
  // choices, the banner changes to the text for untested settings, and the button appears.
  gtk_combo_box_set_active(GTK_COMBO_BOX(find("company_smc_swing_bars")), 0);
  ASSERT_TRUE(support::pumpUntil([&] { return find("company_smc_defaults") != nullptr; }, 5s));
  EXPECT_EQ(labelText("company_smc_banner_body"),
            "These settings have no backtest result. Your members see them as Not tested.");
  click("company_smc_defaults");
  ASSERT_TRUE(support::pumpUntil([&] { return !find("company_smc_defaults"); }, 5s));
}

TEST_F(CompanySmcScreens, TheTradeBookSwitchedOffShowsOnlyItsText) {
  // Rows are sent along although the book is off, which shows that the switch decides and not the
  // presence of trades.
  openBook({{"enabled", false}, {"open", tradeRows(3, "OPEN", 0)}});
  ASSERT_TRUE(support::pumpUntil([&] { return showing("company-smc-trades-off"); }, 5s));
  EXPECT_FALSE(mapped("company-smc-trades-table"));
  EXPECT_FALSE(mapped("company-smc-trades-summary"));
}

TEST_F(CompanySmcScreens, TheTradeBookCountsItsListsFiltersAndPages) {
  json closed = tradeRows(60, "TP", 100);
  // The first page takes the 3 open and 2 waiting trades and the closed ones from 100 to 144; the
  // other 15, from 145 to 159, go to page two. That is why trade 150 marks the second page, where
  // the next arrow is disabled.
  const auto book = openBook({{"enabled", true},
                              {"summary", {{"closed", 60}, {"win_rate_pct", 50}}},
                              {"open", tradeRows(3, "OPEN", 0)},
                              {"waiting", tradeRows(2, "PENDING", 10)},
                              {"closed", closed}});
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("company-smc-trades-table"); }, 5s));
  const std::pair<const char*, const char*> segments[] = {
      {"company-smc-trades-filter-all", "All (65)"},
      {"company-smc-trades-filter-open", "Open (3)"},
      {"company-smc-trades-filter-waiting", "Waiting orders (2)"},
      {"company-smc-trades-filter-closed", "Closed (60)"}};
  for (const auto& [name, label] : segments)
    EXPECT_STREQ(atk_object_get_name(gtk_widget_get_accessible(find(name))), label);
  EXPECT_EQ(labelText("company-smc-trades-summary"),
            "60 closed · 50% won · — total · — per trade, before trading costs");
  EXPECT_TRUE(find("company-smc-trade:0"));
  EXPECT_TRUE(gtk_widget_get_sensitive(find("company-smc-trades-next")));
  EXPECT_FALSE(gtk_widget_get_sensitive(find("company-smc-trades-prev")));
  click("company-smc-trades-next");
  ASSERT_TRUE(support::pumpUntil([&] { return find("company-smc-trade:150") != nullptr; }, 5s));
  EXPECT_FALSE(gtk_widget_get_sensitive(find("company-smc-trades-next")));

  // Typing from page two has to lead back to page one. The search matches 1 open, 1 waiting and 30
  // closed trades, which makes the total of 32.
  gtk_entry_set_text(GTK_ENTRY(find("company-smc-search")), "ethusdt");
  ASSERT_TRUE(
      support::pumpUntil([&] { return labelText("company-smc-trades-page") == "Page 1"; }, 5s));
  // Reads the first child of the pager if it is a label. The loop body runs at most once and
  // serves as a null check, so a missing pager gives an empty text and the wait goes on.
  const auto total = [&] {
    std::string text;
    for (auto* w = find("company-smc-trades-pagination"); w;) {
      auto children = gtk_container_get_children(GTK_CONTAINER(w));
      if (children && GTK_IS_LABEL(children->data))
        text = gtk_label_get_text(GTK_LABEL(children->data));
      // Frees the list alone; the child widgets still belong to the container.
      g_list_free(children);
      break;
    }
    return text;
  };
  EXPECT_EQ(total(), "Total: 32") << "the rows after the search, not the segment's";

  // A failed reload shows the error; the next good one shows the book again.
  service_->route("GET", kTradesPath, FakeService::Response::apiError(500, "down"));
  book->loadCompanySmcTrades();
  ASSERT_TRUE(support::pumpUntil([&] { return showing("company-smc-trades-error"); }, 5s));
  EXPECT_FALSE(mapped("company-smc-trades-table"));
  service_->route("GET", kTradesPath,
                  FakeService::Response::json(
                      200, json({{"enabled", true}, {"closed", tradeRows(4, "SL", 0)}}).dump()));
  book->loadCompanySmcTrades();
  // Of the four new rows those at positions 1 and 3 are ETHUSDT, so a total of 2 proves both the
  // new data and the kept search.
  ASSERT_TRUE(support::pumpUntil([&] { return total() == "Total: 2"; }, 5s))
      << "the book again, the search still applied";
  EXPECT_TRUE(mapped("company-smc-trades-table"));
  // Gives the window time to draw before it is captured. The picture is not compared with
  // anything; the test checks that it could be written.
  support::pumpFor(200ms);
  const auto path = support::screenshotPath("company_smc_trade_book.png");
  EXPECT_TRUE(support::saveWidgetPng(GTK_WIDGET(window_->gobj()), path));
}

// The pager's arrows are named and hinted in the member's language, not by their icons.
TEST_F(CompanySmcScreens, ThePagersArrowsSpeakTheMembersLanguage) {
  locale_->selectLanguageTag("ms");
  // Sixty rows make two pages, so the pager has somewhere to go.
  openBook({{"enabled", true}, {"closed", tradeRows(60, "TP", 100)}});
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("company-smc-trades-table"); }, 5s));
  const std::pair<const char*, const char*> arrows[] = {
      {"company-smc-trades-prev", "Halaman sebelumnya"},
      {"company-smc-trades-next", "Halaman seterusnya"}};
  for (const auto& [name, malay] : arrows) {
    EXPECT_STREQ(atk_object_get_name(gtk_widget_get_accessible(find(name))), malay) << name;
    // The tooltip comes back as a copy that the caller frees. The check before g_free is an
    // EXPECT, which does not leave the loop early on a mismatch.
    gchar* tooltip = gtk_widget_get_tooltip_text(find(name));
    EXPECT_STREQ(tooltip, malay) << name;
    g_free(tooltip);
  }
}

TEST_F(CompanySmcScreens, TheHubOffersTheSetupToOwnersAndAdminsWhileThePlatformHasItOn) {
  // The hub reaches the SMC setup through these three functions: one builds the page, one gives
  // the tile its texts, and one answers whether the tile may be offered.
  auto screens = std::make_shared<account::ui::CompanyHubScreens>();
  screens->smcSetup = [](common::ui::AppScope& scope) -> std::unique_ptr<Gtk::Widget> {
    return std::make_unique<smc::ui::CompanySmcSetupScreen>(scope);
  };
  screens->smcTile = [](texts::Language language) {
    return std::pair<std::string, std::string>(smc::company_texts::kTitle.form(language),
                                               smc::company_texts::kHubSubtitle.form(language));
  };
  screens->smcAvailable = [](const core::SessionApi& api, std::function<void(bool)> done) {
    // The callback is moved into the answer's handler because the answer comes after this function
    // has returned. A failed read is passed on as false, so the hub hides the tile in the same way
    // as for a platform that has it off.
    return smc::fetchCompanySmcSetup(
        api, [done = std::move(done)](platform::Result<smc::CompanySmcSetup> answer) {
          done(answer && answer->platformEnabled());
        });
  };
  json off = setupDocument();
  off["platform_enabled"] = false;
  // `asked` is the number of setup reads the hub should make. It is 0 for a member and for the
  // personal workspace, although the service would answer that the setup is on: role and workspace
  // are checked before any request. " admin " shows that case and spaces in the role are ignored.
  const struct {
    const char* name;
    const char* tenantType;
    const char* role;
    FakeService::Response answer;
    bool shown;
    std::size_t asked;
  } cases[] = {
      {"an owner", "COMPANY", "OWNER", FakeService::Response::json(200, setupDocument().dump()),
       true, 1},
      {"an admin, any case", "COMPANY", " admin ",
       FakeService::Response::json(200, setupDocument().dump()), true, 1},
      {"a member", "COMPANY", "MEMBER", FakeService::Response::json(200, setupDocument().dump()),
       false, 0},
      {"switched off", "COMPANY", "OWNER", FakeService::Response::json(200, off.dump()), false, 1},
      {"a failed read", "COMPANY", "OWNER", FakeService::Response::apiError(500, "down"), false, 1},
      {"the personal workspace", "PERSONAL", "OWNER",
       FakeService::Response::json(200, setupDocument().dump()), false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The session changes before the hub is built, and each case gets a new hub, so no tile is
    // carried over from the case before.
    session_->update([&](core::SessionState::Fields& f) {
      f.tenantType = c.tenantType;
      f.tenantRole = c.role;
    });
    service_->route("GET", kSetupPath, c.answer);
    // The owner's hub reads its set-up status too: only the SMC reads are counted.
    const auto smcReads = [&] {
      std::size_t n = 0;
      for (const auto& r : service_->requests()) n += r.path == kSetupPath;
      return n;
    };
    // The service keeps its requests across the cases, so each case counts from where the previous
    // one ended.
    const auto before = smcReads();
    show(std::make_unique<company::ui::CompanyHubScreen>(
        *scope_, account::ui::LeaveCompanyServices{}, screens));
    if (c.asked) {
      ASSERT_TRUE(support::pumpUntil([&] { return smcReads() >= before + c.asked; }, 10s));
    }
    // Lets the answer reach the tile, and gives an unwanted read time to appear in the cases that
    // expect none.
    support::pumpFor(150ms);
    // The wait above accepts more reads than expected; the equality here catches a second one.
    EXPECT_EQ(smcReads() - before, c.asked);
    EXPECT_EQ(showing("companies_smc_setup"), c.shown);
    // The leave entry depends on the workspace alone, so it shows for a member and after a failed
    // read too.
    EXPECT_EQ(showing("companies_leave"), std::string(c.tenantType) == "COMPANY");
  }
}

TEST_F(CompanySmcScreens, AStaleFailureNeverHidesANewerBook) {
  // The first load fails late, the second answers at once: only the newest load decides.
  auto count = std::make_shared<std::atomic<int>>(0);
  const auto good = json({{"enabled", true}, {"closed", tradeRows(3, "TP", 0)}}).dump();
  service_->route("GET", kTradesPath, [count, good](const FakeService::Request&) {
    // The old value is compared, so request one gets the failure after 300ms and each later one
    // the good answer at once.
    if ((*count)++ == 0) {
      auto late = FakeService::Response::apiError(500, "down");
      late.delay = 300ms;
      return late;
    }
    return FakeService::Response::json(200, good);
  });
  auto book = std::make_shared<dashboard::CompanySmcTradeBookState>(
      dashboard::DashboardRequests(core::SessionApi(*session_)));
  show(std::make_unique<smc::ui::CompanySmcTradeBook>(*scope_, book));
  book->loadCompanySmcTrades();
  // The second load waits until the first request has reached the service. Otherwise the two could
  // arrive in the other order, and the newer load would get the late failure.
  ASSERT_TRUE(service_->waitForRequests(1));
  book->loadCompanySmcTrades();
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("company-smc-trades-table"); }, 5s));
  // 500ms is longer than the delay of 300ms, so the old failure has had its chance to replace the
  // table before the checks.
  support::pumpFor(500ms);
  EXPECT_FALSE(showing("company-smc-trades-error"));
  EXPECT_TRUE(mapped("company-smc-trade:2"));
}

}  // namespace
