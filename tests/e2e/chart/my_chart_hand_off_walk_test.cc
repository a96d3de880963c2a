// The dashboard's My Chart card and the hand-off into it as a member meets them, in each of the
// four languages: the card follows the loopback exchange's newest candle, a coin chosen on a coin
// card (Price / OI Insights) goes to My Chart with its "Open in My Chart" button
// (reached with the keyboard), the card opens My Charts full screen and Escape comes back to the
// card.

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "e2e/walk.h"
#include "e2e/watch_list_market.h"

namespace e2e {
namespace {

struct Language {
  const char* tag;
  const char* myChart;        // the section
  const char* coinCard;       // a coin card's section
  const char* overview;       // its view of one coin
  const char* openInMyChart;  // the button's name
  const char* fullScreen;     // the card's "Open full screen"
  const char* searchCoin;     // the coin picker's field
  const char* close;          // the legend's close, before the price
  const char* back;           // the My Charts page's way back
};

const Language kLanguages[] = {
    {"en", "My Chart", "Price / OI Insights", "Overview", "Open in My Chart", "Open full screen",
     "Search coin", "C", "Back"},
    {"ms", "Carta Saya", "Wawasan Harga / OI", "Gambaran", "Buka dalam Carta Saya",
     "Buka skrin penuh", "Cari syiling", "Tt", "Kembali"},
    {"zh", "我的图表", "价格 / 持仓量洞察", "概览", "在我的图表中打开", "全屏打开", "搜索币种",
     "收", "返回"},
    {"zh_Hant", "我的圖表", "價格 / 持倉量洞察", "概覽", "在我的圖表中開啟", "以全螢幕開啟",
     "搜尋幣種", "收", "返回"},
};

// The newest candle the exchange streams in, far from every close the service sent.
constexpr double kLiveClose = 71234.5;

class MyChartHandOffWalk : public Walk, public testing::WithParamInterface<Language> {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    serveChartCandles();
    serveNoStoredPreferences({"price_action.chart_tabs", "price_action.indicator_shortcuts",
                              "dashboard.widget_settings", "price_action.drawings",
                              "price_action.sketches"});
    // The two newest candles of whichever coin is asked: the service's last hour, then the
    // hour after it, closing at the live price.
    const long long last = 1'709'251'200'000LL + 79 * 3'600'000LL;
    const auto row = [](long long open, double close) {
      return fmt::format(R"([{0},"{1}","{2}","{3}","{1}","12",{4},"0",10,"0","0","0"])", open,
                         close, close + 50, close - 50, open + 3'599'999);
    };
    market_->exchange().rest().route(
        "GET", "/fapi/v1/klines",
        FakeService::Response::json(
            200, "[" + row(last, 64000) + "," + row(last + 3'600'000LL, kLiveClose) + "]"));
    // What the watch list beside a wide chart asks for.
    serveWatchListMarket(*market_, {{"BTCUSDT", kLiveClose, 64000}, {"ETHUSDT", 3050, 3100}});
    serveCoinCard();
    // The member has seen the chart's tour.
    run_->storePreference("price_chart_tour_seen", true);
    run_->storePreference("locale_tag", GetParam().tag);
  }

  // The leftmost button of that name: the sidebar's entry.
  void openSection(const std::string& title) {
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, title, 20s)) << user().describeShowing();
    Element entry;
    int left = 1 << 30;
    for (auto& element : user().showing()) {
      if (element.role() != ATSPI_ROLE_PUSH_BUTTON || element.name() != title) continue;
      if (auto box = element.box(); box && box->x < left) left = box->x, entry = element;
    }
    ASSERT_TRUE(entry);
    user().click(entry);
  }

  // The topmost button of that name: the card's header, above the sub-panels' own.
  Element topmost(AtspiRole role, const std::string& name) {
    Element found;
    int top = 1 << 30;
    for (auto& element : user().showing()) {
      if (element.role() != role || element.name() != name) continue;
      if (auto box = element.box(); box && box->y < top) top = box->y, found = element;
    }
    return found;
  }

  // Something showing named `name`, waiting up to `limit`.
  bool seesNamed(const std::string& name, std::chrono::milliseconds limit) {
    for (auto waited = 0ms; waited < limit; waited += 100ms) {
      for (const auto& element : user().showing())
        if (element.name() == name) return true;
      user().settle(100ms);
    }
    return false;
  }

  std::string picture(const std::string& what) const {
    return "my_chart_hand_off_" + what + "_" + GetParam().tag + ".png";
  }

  // What the program asked the exchange, for failure messages.
  std::string exchangeAsked() const {
    std::string out;
    for (const auto& r : market_->exchange().rest().requests())
      out += r.path + "?" + r.rawQuery + "\n";
    return out;
  }
};

TEST_P(MyChartHandOffWalk, TheCardLiveAndTheHandOffToMyChartAndBack) {
  const auto& language = GetParam();
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;

  // The card on the dashboard, its newest candle from the exchange.
  openSection(language.myChart);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.fullScreen, 15s))
      << "no card; showing:\n"
      << user().describeShowing();
  const std::string live = fmt::format("{} {:.2f}", language.close, kLiveClose);
  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, live, 30s))
      << "the card never took the exchange's newest candle; asked the exchange:\n"
      << exchangeAsked() << "showing:\n"
      << user().describeShowing();
  EXPECT_TRUE(seesNamed("BTC/USDT", 5s)) << user().describeShowing();
  seePage(picture("live_card"), ATSPI_ROLE_PUSH_BUTTON, language.fullScreen);

  // A coin card: ETH from the coin picker, then its button, reached with the keyboard.
  openCoinCard(language.coinCard, language.overview);
  if (HasFatalFailure()) return;
  auto chip = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "XRPUSDT", 10s);
  ASSERT_TRUE(chip) << "no coin chip on the card's own coin; showing:\n"
                    << user().describeShowing();
  user().click(chip);
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_TEXT, language.searchCoin, 5s)) << user().describeShowing();
  ASSERT_TRUE(user().waitForFocus(ATSPI_ROLE_TEXT, language.searchCoin, 3s));
  user().type("eth");
  ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "BTCUSDT", 3s)) << user().describeShowing();
  user().press("Return");
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, "ETHUSDT", 5s))
      << user().describeShowing();
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.openInMyChart, 5s))
      << "no button beside the coin; showing:\n"
      << user().describeShowing();
  seePage(picture("coin_card"), ATSPI_ROLE_PUSH_BUTTON, language.openInMyChart);
  auto button = tabTo(ATSPI_ROLE_PUSH_BUTTON, language.openInMyChart, 80);
  ASSERT_TRUE(button) << "Tab never reaches the button; focus on " << user().focused().describe();
  user().press("space");

  // My Chart shows the coin handed over, still live.
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.fullScreen, 15s))
      << "not on My Chart; showing:\n"
      << user().describeShowing();
  EXPECT_TRUE(seesNamed("ETH/USDT", 15s)) << "the card shows another coin; showing:\n"
                                          << user().describeShowing();
  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, live, 30s)) << user().describeShowing();
  bool askedEth = false;
  for (const auto& r : service_->requests())
    if (r.path == "/dashboard/price-candles" && r.query.count("symbol") &&
        r.query.at("symbol") == "ETH/USDT")
      askedEth = true;
  EXPECT_TRUE(askedEth) << "the card never asked for the coin handed over";
  seePage(picture("handed_over"), ATSPI_ROLE_PUSH_BUTTON, language.fullScreen);

  // Full screen is My Charts over the dashboard, on the same coin; Escape comes back.
  auto fullScreen = topmost(ATSPI_ROLE_PUSH_BUTTON, language.fullScreen);
  ASSERT_TRUE(fullScreen);
  user().click(fullScreen);
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.back, 10s))
      << user().describeShowing();
  EXPECT_TRUE(seesNamed("ETH/USDT", 15s)) << user().describeShowing();
  seePage(picture("my_charts"), ATSPI_ROLE_PUSH_BUTTON, language.back);
  user().press("Escape");
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, language.back, 5s))
      << user().describeShowing();
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.fullScreen, 10s))
      << "not back on the card; showing:\n"
      << user().describeShowing();
}

INSTANTIATE_TEST_SUITE_P(FourLanguages, MyChartHandOffWalk, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<Language>& info) {
                           return std::string(info.param.tag);
                         });

}  // namespace
}  // namespace e2e
