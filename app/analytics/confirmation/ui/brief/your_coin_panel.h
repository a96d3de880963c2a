#pragma once
// "Your coin": one coin of the brief's readings (the linked coin when it has one), how the six
// source cards read it, its price, nearest tested zones or swings, the member's active price
// alerts on it and chips of a few other coins. The card keeps one panel and calls update() at
// each build, so the panel's own choice and its levels (asked for once per coin and timeframe)
// last as long as the card. Without readings it takes no room. Element key
// "market-brief-your-coin".

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "analytics/confirmation/brief/your_coin.h"
#include "common/lifetime_token.h"
#include "common/texts/language.h"

namespace cards {
class LinkedCoinService;
}  // namespace cards

namespace confirmation::ui {

// What the panel asks of its host, fixed for the panel's life.
struct YourCoinHost {
  BriefOpenCard openCard;  // a segment: its card key and the coin
  // The dashboard's 300 candles of a coin and timeframe (MarketBriefLoad::loadBriefCandles).
  BriefCandleSource candles;
  // The price-alert monitor's last polled price of a coin, or none.
  std::function<std::optional<double>(const std::string& symbol)> lastPrice;
  // Holds one reference on the coin among the monitor's polled symbols until dropped.
  std::function<std::shared_ptr<void>(const std::string& symbol)> watchPrice;
  // Linking, the linked coin, the recent coins, and where a picked coin goes; none: the panel's
  // own choice only.
  cards::LinkedCoinService* linkedCoin = nullptr;
};

// What the card hands over at each build.
struct YourCoinInputs {
  std::span<const CoinReading> readings;
  std::string timeframe;                         // "15m", "1h" or "4h"
  std::span<const BriefPriceAlert> priceAlerts;  // the monitor's, in its order
};

class YourCoinPanel : public Gtk::Box {
 public:
  YourCoinPanel(texts::Language language, YourCoinHost host);
  ~YourCoinPanel() override;

  void update(const YourCoinInputs& inputs);
  // The coin shown, or none without readings.
  const std::optional<std::string>& chosenCoin() const { return chosen_; }

 private:
  void rebuild();
  void replaceContent();
  void scheduleRebuild();
  // Holds the price watch of the coin shown while the panel is on screen.
  void followWatch();
  void pickLater(const std::string& symbol);
  void changeBriefCoin(std::string symbol);

  texts::Language language_;
  YourCoinHost host_;
  std::vector<CoinReading> readings_;
  std::string timeframe_;
  std::vector<BriefPriceAlert> alerts_;
  std::optional<std::string> ownChoice_;
  std::optional<std::string> chosen_;
  BriefLevelsCache levels_;
  std::shared_ptr<void> watch_;
  std::string watched_;
  sigc::connection rebuildPending_;
  common::LifetimeToken lifetime_;
};

}  // namespace confirmation::ui
