// The BTC Leverage Flush card in a real window against the loopback service, as the catalogue
// makes it: the progress that stays without a token, the banner, the rows and the chips of an
// answer, and Refresh.

#include "analytics/price_oi/ui/leverage_flush_card.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "cards/ui/card_catalogue.h"
#include "common/places/time_zone_names.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;

constexpr char kPath[] = "/dashboard/leverage-flush";

class LeverageFlushCardTest : public support::ScreenTest {
 protected:
  // Builds the card through the catalogue by its key, so its registration is tested along with its
  // widget. Routes and sign-in have to be in place before this call, because the card may ask as
  // soon as it is shown.
  void show() {
    cards::ui::CardCatalogue catalogue;
    price_oi::ui::addLeverageFlushCard(catalogue);
    made_ = catalogue.make("leverage_flush", *scope_, cards::CardHost{});
    ASSERT_TRUE(made_.widget);
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(1000, 800);
    window_->add(*made_.widget);
    window_->show_all();
    support::pumpFor(60ms);
  }
  std::size_t asked() const { return service_->requestCount(); }

  cards::ui::MadeCard made_;
};

TEST_F(LeverageFlushCardTest, WithoutATokenTheCardKeepsItsProgressAndAsksNothing) {
  show();
  // Moves the test's clock on without real waiting, so that a request started by the passing of
  // time would be counted as well.
  clock_->advance(3min);
  support::pumpFor(200ms);
  EXPECT_EQ(asked(), 0u);
  EXPECT_TRUE(mapped("card-loading")) << "the progress stays";
}

TEST_F(LeverageFlushCardTest, AnAnswerShowsItsBannerRowsAndChipsAndRefreshAsksAgain) {
  signInMemberInUtc();
  // Rates are fractions, not percentages: -0.0001 times 100 gives the "-0.0100%" expected below.
  // The answer holds marks for the crowd but no crowd figures.
  const json answer = {{"status", "FLUSHED"},
                       {"marks_met", 3},
                       {"marks", {{"crowd", true}, {"leverage", true}, {"funding", true}}},
                       {"funding",
                        {{"latest", -0.0001},
                         {"settlements",
                          {{{"time_ms", 1710403200000}, {"rate", -0.0001}},
                           {{"time_ms", 1710374400000}, {"rate", 0.0002}}}}}}};
  service_->route("GET", kPath, FakeService::Response::json(200, answer.dump()));
  show();
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("leverage-flush-status"); }, 5s));
  EXPECT_EQ(labelText("leverage-flush-status"), "Flushed · 3 of 3 signs");
  EXPECT_EQ(labelText("leverage-flush-row-funding-1"), "-0.0100%");
  // A mark that is met doesn't fill its row; without figures the row stays in place and shows "-".
  EXPECT_EQ(labelText("leverage-flush-row-crowd-1"), "-");
  // Each settlement's widget is keyed by its time_ms, so both are found whatever their order on
  // screen.
  EXPECT_TRUE(mapped("leverage-flush-settlement-1710403200000"));
  EXPECT_TRUE(mapped("leverage-flush-settlement-1710374400000"));
  // Unlike a row without figures, this part is left out altogether when the answer has nothing for
  // it.
  EXPECT_EQ(find("leverage-flush-next"), nullptr);
  // Comparing with the count taken just before the click keeps the check free of how many requests
  // the opening made.
  const auto before = asked();
  click("card-refresh:leverage_flush");
  ASSERT_TRUE(support::pumpUntil([&] { return asked() == before + 1; }, 5s));
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("card-refresh:leverage_flush"); }, 5s));
  EXPECT_EQ(service_->requests().back().header("Authorization"), "Bearer member-token");
}

}  // namespace
