// A summary row that asks for Open in My Chart shows it beside its title, for the title's coin
// and the row's timeframe, in both layouts and in the member's language; a row that does not ask
// shows none.

#include <gtest/gtest.h>

#include <string>

#include "common/my_chart/my_chart_bridge.h"
#include "common/ui/controls/cards/bull_bear_summary_panel.h"
#include "support/main_loop.h"
#include "support/screens/window_test.h"

namespace {

using namespace std::chrono_literals;

// Puts a single summary row card into a window of a chosen width and looks for its chart button by
// widget name. For the length of each test the fixture keeps a receiver registered with the
// process-wide chart bridge, with the address of its own member as the key, and removes it by that
// same key afterwards. Every case gets a new window and card, so nothing carries over from one
// width or language to the next.
class SummaryOpenInChartTest : public support::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // A skip in the base SetUp() only returns from that function, so it is asked for again here
    // before anything is registered.
    if (IsSkipped()) return;
    common::MyChartBridge::instance().registerReceiver(
        &owner_, [](const std::string&, const std::optional<std::string>&) {}, {});
  }
  void TearDown() override {
    // The window goes first, and its managed card with it, while the receiver is still registered.
    window_.reset();
    common::MyChartBridge::instance().unregister(&owner_);
    WindowTest::TearDown();
  }
  void show(common::ui::SummarySideRow row, int width, texts::Language language) {
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(width, 300);
    auto* card =
        Gtk::make_managed<common::ui::SummaryRowCard>(std::move(row), 1, 0xFF4CAF50, language);
    window_->add(*card);
    window_->show_all();
    support::pumpFor(120ms);
  }
  int owner_ = 0;
};

TEST_F(SummaryOpenInChartTest, TheRowsButtonFollowsItsFlag) {
  const struct {
    const char* name;
    bool flag;
    int width;
    texts::Language language;
  } cases[] = {{"narrow", true, 400, texts::Language::English},
               {"wide", true, 900, texts::Language::English},
               {"in Malay", true, 400, texts::Language::Malay},
               {"not asked", false, 900, texts::Language::English}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    common::ui::SummarySideRow row;
    row.title = "ethusdt";
    row.subtitle = "15m";
    row.timeframe = "15m";
    row.showOpenInChart = c.flag;
    show(row, c.width, c.language);
    // The name carries the coin as a pair, so the title "ethusdt" is looked up as ETH/USDT,
    // followed by the row's timeframe.
    auto* button = find("open-in-my-chart:ETH/USDT:15m");
    EXPECT_EQ(button != nullptr, c.flag);
    if (!button) continue;
    EXPECT_TRUE(showing("open-in-my-chart:ETH/USDT:15m"));
    // GTK hands back a newly allocated string or null, hence the copy and the g_free(); null is
    // compared as an empty text.
    gchar* tip = gtk_widget_get_tooltip_text(button);
    const std::string said = tip ? tip : "";
    g_free(tip);
    EXPECT_EQ(said,
              c.language == texts::Language::Malay ? "Buka dalam Carta Saya" : "Open in My Chart");
  }
}

}  // namespace
