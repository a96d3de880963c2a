// The home dashboard as a member meets it, in each of the four languages: every section opens
// from the sidebar with its titled card, never a blank (the server cards are walked with their data
// in dashboard_data_walk_test.cc), the keyboard moves between sections, the workspace menu switches
// to the personal workspace, a coin chip opens the coin picker and a "How to read" button opens the
// card's guide.

#include <string>
#include <vector>

#include "e2e/walk.h"

namespace e2e {
namespace {

struct Language : HubLanguage {
  const char* overview;  // the coin card's view of one coin
  const char* howToRead;
  const char* close;
  const char* searchCoin;
  std::vector<std::string> sections;  // sidebar order: Home, Signals, Analyze, Internal tools
};

// clang-format off
const Language kLanguages[] = {
    {"en", "Language", "Bahasa Malaysia", "Settings", "Overview",
     "How to read", "Close", "Search coin",
     {"Market Brief", "Market Pulse", "Trend Tracker", "Strategic Opportunity Insights",
      "Scanner Intelligence", "My Chart", "Price / OI Insights", "Market Forecast",
      "Market Confirmation Insights", "Trends Info", "MACD Shadow Books", "BTC Leverage Flush"}},
    {"ms", "Bahasa", "Bahasa Cina Ringkas", "Tetapan", "Gambaran",
     "Cara membaca", "Tutup", "Cari syiling",
     {"Ringkasan Pasaran", "Nadi Pasaran", "Penjejak Aliran", "Pandangan Peluang Strategik",
      "Kecerdasan Pengimbas", "Carta Saya", "Wawasan Harga / OI", "Ramalan Pasaran",
      "Wawasan Pengesahan Pasaran", "Maklumat Trend", "Buku Bayangan MACD",
      "Pembersihan Leveraj BTC"}},
    {"zh", "语言", "繁体中文", "设置", "概览", "如何解读", "关闭", "搜索币种",
     {"市场简报", "市场脉搏", "趋势追踪", "战略机会洞察", "扫描智能分析", "我的图表",
      "价格 / 持仓量洞察", "市场预测", "市场确认洞察", "趋势信息", "MACD 影子账本", "BTC 杠杆出清"}},
    {"zh_Hant", "語言", "英文", "設定", "概覽", "如何解讀", "關閉", "搜尋幣種",
     {"市場簡報", "市場脈搏", "趨勢追蹤", "策略機會洞察", "掃描智能分析", "我的圖表",
      "價格 / 持倉量洞察", "市場預測", "市場確認洞察", "趨勢資訊", "MACD 影子帳本", "BTC 槓桿出清"}},
};
// clang-format on

class HomeWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // An administrator with a company and a personal workspace.
    service_->route("POST", "/login", adminSignedIn());
    // The dashboard's own role check agrees.
    service_->route("GET", "/dashboard-data",
                    FakeService::Response::json(200, R"({"is_admin":true})"));
    service_->route("GET", "/profile",
                    FakeService::Response::json(
                        200, R"({"name":"Ann Lee","email":"ann@acme.test","is_admin":true})"));
    service_->route("GET", "/tenants",
                    FakeService::Response::json(200, json::array({{{"id", 5},
                                                                   {"name", "Acme Desk"},
                                                                   {"tenant_type", "COMPANY"},
                                                                   {"role", "ADMIN"},
                                                                   {"corp_id", "77"}},
                                                                  {{"id", 9},
                                                                   {"name", "Ann Personal"},
                                                                   {"tenant_type", "PERSONAL"},
                                                                   {"role", "OWNER"}}})
                                                         .dump()));
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    service_->route(
        "POST", "/auth/select-company",
        FakeService::Response::json(
            200,
            json{{"access_token", "tok-personal"},
                 {"public_key_expiry", now + 3600},
                 {"tenant", {{"id", 9}, {"name", "Ann Personal"}, {"tenant_type", "PERSONAL"}}}}
                .dump()));
    service_->route("GET", "/users/me/ui-preferences/dashboard.widget_settings",
                    FakeService::Response::json(200, R"({"value":{}})"));
    service_->route("PUT", "/users/me/ui-preferences/dashboard.widget_settings",
                    FakeService::Response::json(200, "{}"));
    serveCoinCard();
  }

  int guides_ = 0;

  std::string askedPaths() const {
    std::string out;
    for (const auto& r : service_->requests()) out += r.method + " " + r.path + ", ";
    return out;
  }

  static FakeService::Response adminSignedIn() {
    auto answer = json::parse(signedIn().body);
    answer["is_admin"] = true;
    answer["role"] = "ADMIN";
    return FakeService::Response::json(200, answer.dump());
  }

  // Opens a section from the sidebar and sees its titled card.
  void openSection(const std::string& title) {
    SCOPED_TRACE(title);
    // Some languages give the header's My Charts the section's name: the sidebar is leftmost.
    auto entry = leftmostButton(title);
    ASSERT_TRUE(entry) << "no sidebar entry; showing:\n" << user().describeShowing();
    user().click(entry);
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, title, 10s)) << "a blank card; showing:\n"
                                                              << user().describeShowing();
  }

  // Goes through the settings hub to the next language and back home.
  void nextLanguage(const Language& from, const Language& to) {
    switchLanguage(from.settings, from.languageRow, from.entry, to.settings, to.sections.front());
  }

  // A coin chip opens the picker; typing narrows it and Enter takes the one match.
  void pickCoin(const Language& language) {
    auto chip = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, "USDT", 10s);
    ASSERT_TRUE(chip) << "no coin chip; showing:\n" << user().describeShowing();
    user().click(chip);
    auto search = user().waitFor(ATSPI_ROLE_TEXT, language.searchCoin, 5s);
    ASSERT_TRUE(search) << "no coin picker; showing:\n" << user().describeShowing();
    EXPECT_TRUE(user().find(ATSPI_ROLE_PUSH_BUTTON, "BTCUSDT")) << user().describeShowing();
    seePage(std::string("home_coin_picker_") + language.tag + ".png", ATSPI_ROLE_TEXT,
            language.searchCoin);
    EXPECT_TRUE(user().waitForFocus(ATSPI_ROLE_TEXT, language.searchCoin, 3s))
        << "more than eight coins: the search has the focus; focus on "
        << user().focused().describe();
    user().type("sol");
    EXPECT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "BTCUSDT", 3s)) << user().describeShowing();
    user().press("Return");
    EXPECT_TRUE(user().waitGone(ATSPI_ROLE_TEXT, language.searchCoin, 3s))
        << "Enter with one match closes the picker";
    EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, "SOLUSDT", 3s))
        << "the chip shows the coin; showing:\n"
        << user().describeShowing();
  }

  // The card's "How to read" opens its guide; Close leaves it.
  void readGuide(const Language& language, const std::string& card) {
    auto help = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.howToRead, 5s);
    ASSERT_TRUE(help) << user().describeShowing();
    user().click(help);
    auto close = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.close, 5s);
    ASSERT_TRUE(close) << "no guide; showing:\n" << user().describeShowing();
    EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, card, 3s)) << user().describeShowing();
    seePage("home_guide_" + std::string(language.tag) + "_" + std::to_string(++guides_) + ".png",
            ATSPI_ROLE_PUSH_BUTTON, language.close);
    user().click(close);
    EXPECT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, language.close, 3s));
  }
};

TEST_F(HomeWalk, EverySectionCoinPickerAndGuideInFourLanguages) {
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  seePage("home_en.png", ATSPI_ROLE_PUSH_BUTTON, "Hi Ann Lee");
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Hide announcements", 1s) ||
              user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Hide announcements", 1s))
      << user().describeShowing();
  for (std::size_t i = 0; i < std::size(kLanguages); ++i) {
    const auto& language = kLanguages[i];
    SCOPED_TRACE(language.tag);
    for (std::size_t s = 0; s < language.sections.size(); ++s) {
      // Every section is a card of its own (My Chart shows the chart; the Brief, the Market
      // Forecast, Market Confirmation and Trends Info are server cards), under its title.
      const auto& title = language.sections[s];
      openSection(title);
      if (HasFatalFailure()) return;
      user().settle(150ms);
      EXPECT_TRUE(user().screenshot(
          screenshotPath("home_" + std::string(language.tag) + "_" + std::to_string(s) + ".png")));
    }
    // A coin card's chip (Price / OI Insights), then Market Pulse's guide.
    openCoinCard(language.sections[6], language.overview);
    if (HasFatalFailure()) return;
    pickCoin(language);
    if (HasFatalFailure()) return;
    openSection(language.sections[1]);
    if (HasFatalFailure()) return;
    readGuide(language, language.sections[1]);
    if (HasFatalFailure()) return;
    if (i + 1 < std::size(kLanguages)) {
      nextLanguage(language, kLanguages[i + 1]);
      if (HasFatalFailure()) return;
    }
  }
}

TEST_F(HomeWalk, TheKeyboardMovesBetweenSectionsAndTheWorkspaceMenuSwitches) {
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Hi Ann Lee", 10s))
      << user().describeShowing();
  // Unfolded, the sidebar shows the pin beside the current section.
  auto unfold = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Expand sidebar navigation");
  ASSERT_TRUE(unfold) << user().describeShowing();
  user().click(unfold);
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Collapse sidebar navigation", 5s));
  // The keyboard: the focus stays on the section just opened; Down and Enter open the next.
  auto pulse = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Market Pulse");
  ASSERT_TRUE(pulse) << user().describeShowing();
  user().click(pulse);
  ASSERT_TRUE(user().waitForFocus(ATSPI_ROLE_PUSH_BUTTON, "Market Pulse", 3s))
      << "focus on " << user().focused().describe();
  // The pin beside the current section may take one step.
  Element focus;
  for (int i = 0; i < 3; ++i) {
    user().press("Down");
    user().settle(100ms);
    focus = user().focused();
    if (focus.name() == "Trend Tracker") break;
  }
  ASSERT_EQ(focus.name(), "Trend Tracker") << user().describeShowing();
  user().press("Return");
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Pin to Home", 3s))
      << user().describeShowing();
  EXPECT_TRUE(user().waitForFocus(ATSPI_ROLE_PUSH_BUTTON, "Trend Tracker", 3s))
      << "focus on " << user().focused().describe();
  // Pinning puts a shortcut on the home page.
  user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, "Pin to Home"));
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Unpin from Home", 3s))
      << user().describeShowing();

  // The workspace menu lists both workspaces; choosing the personal one switches to it.
  auto menu = user().waitFor(ATSPI_ROLE_TOGGLE_BUTTON, "Switch workspace", 10s);
  if (!menu) menu = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Switch workspace", 1s);
  ASSERT_TRUE(menu) << "no workspace menu; asked: " << askedPaths() << "; showing:\n"
                    << user().describeShowing();
  user().click(menu);
  auto personal = user().waitFor(ATSPI_ROLE_MENU_ITEM, "Ann Personal, Personal workspace", 3s);
  ASSERT_TRUE(personal) << user().describeShowing();
  EXPECT_TRUE(user().find(ATSPI_ROLE_MENU_ITEM, "Acme Desk, Company workspace"))
      << user().describeShowing();
  EXPECT_TRUE(user().screenshot(screenshotPath("home_workspace_menu.png")));
  user().activate(personal);
  // The switcher tells which workspace is open.
  bool personalShown = false;
  for (int i = 0; i < 50 && !personalShown; ++i, user().settle(100ms)) {
    auto chip = user().find(ATSPI_ROLE_TOGGLE_BUTTON, "Switch workspace");
    if (!chip) chip = user().find(ATSPI_ROLE_PUSH_BUTTON, "Switch workspace");
    personalShown = chip && chip.description() == "Ann Personal";
  }
  EXPECT_TRUE(personalShown) << user().describeShowing();
  seePage("home_personal.png", ATSPI_ROLE_PUSH_BUTTON, "Market Brief");
  bool switched = false;
  for (const auto& r : service_->requests())
    if (r.method == "POST" && r.path == "/auth/select-company" &&
        json::parse(r.body).value("tenant_id", json()) == json(9))
      switched = true;
  EXPECT_TRUE(switched) << "the switch did not ask the server for workspace 9";
  // A fresh dashboard for the new workspace, which keeps its own pins.
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Market Brief", 3s));
  EXPECT_FALSE(user().find(ATSPI_ROLE_PUSH_BUTTON, "Unpin from Home"));
  // The search opens from the header and Escape leaves it.
  user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, "Search"));
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Back", 3s)) << user().describeShowing();
  EXPECT_TRUE(user().screenshot(screenshotPath("home_search.png")));
  user().press("Escape");
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Market Brief", 3s))
      << user().describeShowing();
}

}  // namespace
}  // namespace e2e
