// The Source Agreement card in a real window against the loopback service: its header while a
// load runs and after, coins kept through a refresh, the coin cards' names and cells, a coin's
// name handed to the host, and the framed form of the full-screen page.

#include "analytics/confirmation/ui/source_agreement/source_agreement_card.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/confirmation/source_agreement/source_agreement_load.h"
#include "cards/shared_symbol_selection.h"
#include "dashboard/ui/dashboard_run.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;

// Two entries cover two paths. BTCUSDT has one source with the LONG consensus (trend_states) and
// one against it (scanner_signals), matching its agree and disagree counts of 1 and 1. The second
// entry has a consensus but no symbol, so the card has to draw a coin it cannot name.
json answer() {
  return {
      {"data", json::array({{{"symbol", "BTCUSDT"},
                             {"consensus", "LONG"},
                             {"agree", 1},
                             {"disagree", 1},
                             {"sources", {{"trend_states", "LONG"}, {"scanner_signals", "SHORT"}}}},
                            {{"consensus", "SHORT"}}})},
      {"conflicts", 3}};
}

class SourceAgreementCardTest : public support::ScreenTest {
 protected:
  SourceAgreementCardTest() : ScreenTest({"en"}) {}
  void SetUp() override {
    ScreenTest::SetUp();
    // A skip or fatal failure in the base set-up only returns from that function, so it has to be
    // checked here before the session and the preferences are used.
    if (IsSkipped() || HasFatalFailure()) return;
    session_->update([](core::SessionState::Fields& f) {
      f.token = "tok-1";
      f.email = "ann@vantyr.test";
    });
    run_.attach(*preferences_);
  }
  void TearDown() override {
    // The card is taken out of the window while both still exist, then destroyed before the base
    // class tears down what the card was built on. The null checks matter because GoogleTest runs
    // TearDown even when set-up ended early and show() never ran.
    if (window_ && card_) window_->remove();
    card_.reset();
    ScreenTest::TearDown();
  }
  // Both tests call this before show(), so the route is in place before the card exists. The delay
  // holds the answer back long enough for the loading state to be observed.
  void serve(std::chrono::milliseconds delay = 0ms) {
    auto response = FakeService::Response::json(200, answer().dump());
    response.delay = delay;
    service_->route("GET", confirmation::kSourceAgreementPath, response);
  }
  void show(bool framed) {
    cards::CardHost host;
    host.mode = framed ? cards::CardMode::FullScreen : cards::CardMode::Inline;
    host.onOpenSymbol = [this](const std::string& coin, const std::string&) {
      opened_.push_back(coin);
    };
    // An empty handler is enough: the inline test checks that the full-screen button is shown, not
    // what it opens.
    if (!framed) host.onOpenFullScreen = [](std::any) {};
    host.services = run_.services();
    // The card gets the address of a fixture member. That stays valid because TearDown destroys
    // the card before the fixture's members go.
    host.services.confirmationSymbol = &selection_;
    card_ = std::make_unique<confirmation::ui::SourceAgreementCard>(*scope_, std::move(host));
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(900, 700);
    window_->add(*card_);
    window_->show_all();
  }
  // Waits first for the load to end, then for the coin to be on screen. After a refresh the coin
  // is already showing, so only the first wait tells the new load from the old one, and the caller
  // must have seen the refresh start before calling this.
  bool loaded() {
    return support::pumpUntil([&] { return card_ && !card_->load().state().loading; }, 10s) &&
           support::pumpUntil([&] { return showing("source-coin:BTCUSDT"); }, 5s);
  }

  dashboard::ui::DashboardRun run_;
  cards::SharedSymbolSelection selection_;
  std::vector<std::string> opened_;
  std::unique_ptr<confirmation::ui::SourceAgreementCard> card_;
};

TEST_F(SourceAgreementCardTest, RefreshGivesWayToTheSpinnerAndTheCoinsStay) {
  serve(600ms);
  show(false);
  ASSERT_TRUE(support::pumpUntil([&] { return showing("source-agreement-loading"); }, 5s));
  EXPECT_TRUE(showing("card-loading:multi_source_confirmation"));
  EXPECT_FALSE(showing("card-refresh:multi_source_confirmation"));
  ASSERT_TRUE(loaded());
  EXPECT_TRUE(showing("card-refresh:multi_source_confirmation"));
  EXPECT_TRUE(showing("card-full-screen:multi_source_confirmation"));
  EXPECT_TRUE(showing("source-agreement-header"));

  // The cells: the scanner stands against the consensus; a missing source reads "No data".
  EXPECT_EQ(labelText("source-reading:BTCUSDT:scanner_signals"), "Bearish");
  // The answer names two sources and reversal_states is not among them. The next line still counts
  // out of 4, so the total is not the sum of the agree and disagree counts, which is 2.
  EXPECT_EQ(labelText("source-reading:BTCUSDT:reversal_states"), "No data");
  EXPECT_EQ(labelText("source-agreement-line:BTCUSDT"), "1 of 4 agree");
  EXPECT_EQ(labelText("source-against:BTCUSDT"), "1 against");
  // A coin without a name is shown, but its name opens nothing.
  EXPECT_TRUE(showing("source-coin:"));
  // The name widget must be absent, not just hidden; the plain label checked next takes its place.
  EXPECT_FALSE(find("source-coin-name:"));
  EXPECT_TRUE(showing("source-coin-name-plain"));

  click("card-refresh:multi_source_confirmation");
  ASSERT_TRUE(
      support::pumpUntil([&] { return showing("card-loading:multi_source_confirmation"); }, 5s));
  EXPECT_TRUE(showing("source-coin:BTCUSDT")) << "a refresh keeps the coins on screen";
  EXPECT_TRUE(showing("card-controls-loading")) << "the legend strip shows the refresh";
  ASSERT_TRUE(loaded());

  click("source-coin-name:BTCUSDT");
  ASSERT_TRUE(support::pumpUntil([&] { return !opened_.empty(); }, 5s));
  // Comparing the whole list also proves that one click reports the coin once.
  EXPECT_EQ(opened_, (std::vector<std::string>{"BTCUSDT"}));
}

TEST_F(SourceAgreementCardTest, FramedOnThePageWithoutAHeader) {
  serve();
  show(true);
  ASSERT_TRUE(loaded());
  // These checks use find, so the header and its two buttons must not exist on the framed page at
  // all.
  EXPECT_FALSE(find("source-agreement-header"));
  EXPECT_FALSE(find("card-refresh:multi_source_confirmation"));
  EXPECT_FALSE(find("card-full-screen:multi_source_confirmation"));
  click("source-coin-name:BTCUSDT");
  ASSERT_TRUE(support::pumpUntil([&] { return !opened_.empty(); }, 5s));
}

}  // namespace
