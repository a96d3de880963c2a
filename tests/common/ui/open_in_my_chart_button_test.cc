// The "Open in My Chart" button beside a coin: no room for "ALL", none while no dashboard can
// take the coin, back when one registers; its key names the coin and timeframe, its name is
// said in the member's language, and a press hands the coin over.

#include "common/ui/controls/cards/open_in_my_chart_button.h"

#include <gtest/gtest.h>

#include "support/main_loop.h"
#include "support/screens/window_test.h"

namespace {

using namespace std::chrono_literals;

// Follows the button through a bridge that the test owns and hands to the buttons it places. While
// nobody has registered, the button for a coin stays hidden; ready() registers the fixture as the
// receiver, and the button then appears. A press goes through the bridge to that receiver, which
// keeps it in handed_ as symbol and timeframe. Changes on the bridge are followed by a short run
// of the main loop before the button is looked at.
class OpenInMyChartButtonTest : public support::WindowTest {
 protected:
  common::ui::OpenInMyChartButton& place(const std::string& symbol,
                                         std::optional<std::string> timeframe,
                                         texts::Language language = texts::Language::English) {
    auto* button = Gtk::make_managed<common::ui::OpenInMyChartButton>(
        language, symbol, std::move(timeframe), 16, "row-open-in-my-chart", &bridge_);
    box_->pack_start(*button, Gtk::PACK_SHRINK);
    // show_all runs after the button is packed, so a button with nothing to offer has to stay
    // hidden in spite of it.
    box_->show_all();
    support::pumpFor(20ms);
    return *button;
  }
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped()) return;
    window_ = std::make_unique<Gtk::Window>();
    box_ = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL);
    window_->add(*box_);
    window_->show_all();
  }
  void ready() {
    // The address of owner_ serves as the identity of the receiver: the same address is passed to
    // unregister later.
    bridge_.registerReceiver(
        &owner_,
        [this](const std::string& symbol, const std::optional<std::string>& timeframe) {
          handed_ = symbol + "|" + timeframe.value_or("none");
        },
        {});
  }

  common::MyChartBridge bridge_;
  Gtk::Box* box_ = nullptr;
  int owner_ = 0;
  std::string handed_;
};

TEST_F(OpenInMyChartButtonTest, ShowsOnlyForACoinWhileADashboardTakesIt) {
  // The symbol is tidied before use: " btcusdt " becomes BTC/USDT in the key and in what is handed
  // over. The key ends in a bare colon because no timeframe was given.
  auto& coin = place(" btcusdt ", std::nullopt);
  auto& all = place("ALL", "1h");
  EXPECT_EQ(coin.get_name(), "row-open-in-my-chart");
  EXPECT_EQ(coin.button().get_name(), "open-in-my-chart:BTC/USDT:");
  EXPECT_FALSE(showing("open-in-my-chart:BTC/USDT:")) << "no dashboard yet";
  EXPECT_FALSE(coin.get_visible()) << "and no room taken";
  ready();
  support::pumpFor(40ms);
  EXPECT_TRUE(showing("open-in-my-chart:BTC/USDT:"));
  // 16 is the icon size that place() passes; the button must be at least 12 pixels wider than its
  // icon.
  EXPECT_GE(coin.button().get_allocated_width(), 16 + 12);
  EXPECT_FALSE(all.get_visible()) << "ALL is no coin";
  click("open-in-my-chart:BTC/USDT:");
  EXPECT_EQ(handed_, "BTC/USDT|none");
  bridge_.unregister(&owner_);
  support::pumpFor(20ms);
  EXPECT_FALSE(showing("open-in-my-chart:BTC/USDT:")) << "gone with the dashboard";
}

TEST_F(OpenInMyChartButtonTest, KeyAndNameInEveryLanguage) {
  // The receiver is there before the buttons are made, the reverse of the test above, so they must
  // also ask the bridge when they start.
  ready();
  const std::pair<texts::Language, const char*> cases[] = {
      {texts::Language::English, "Open in My Chart"},
      {texts::Language::Malay, "Buka dalam Carta Saya"},
      {texts::Language::SimplifiedChinese, "在我的图表中打开"},
      {texts::Language::TraditionalChinese, "在我的圖表中開啟"}};
  // The key carries no language, so the four buttons in the box share one name. The click below
  // may find any of them, and all hand over the same pair.
  for (auto [language, name] : cases) {
    auto& button = place("ETH/USDT", "1h", language);
    EXPECT_EQ(button.button().get_name(), "open-in-my-chart:ETH/USDT:1h");
    EXPECT_EQ(button.button().get_accessible()->get_name(), name);
    EXPECT_EQ(button.button().get_tooltip_text(), name);
  }
  click("open-in-my-chart:ETH/USDT:1h");
  EXPECT_EQ(handed_, "ETH/USDT|1h");
}

}  // namespace
