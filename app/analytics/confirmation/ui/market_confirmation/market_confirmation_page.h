#pragma once
// MarketConfirmationPage: the full page of one coin (opened from an early-signal alert): a bar
// with the title, Back and Refresh, and the framed card on the coin's candidates. Refresh gives
// the card a new reload value and then stays a progress sign for 400 ms, so two presses within
// that time load once.

#include <chrono>
#include <memory>
#include <string>

#include <gtkmm.h>

#include "analytics/confirmation/ui/market_confirmation/market_confirmation_card.h"
#include "cards/ui/busy_indicator.h"
#include "platform/clock.h"

namespace confirmation::ui {

inline constexpr std::chrono::milliseconds kPageRefreshHold{400};

class MarketConfirmationPage : public Gtk::Box {
 public:
  MarketConfirmationPage(common::ui::AppScope& scope, common::CardLayouts& layouts,
                         platform::PreferenceStore* preferences,
                         cards::LinkedCoinService* linkedCoin, const std::string& symbol);

  void refresh();
  bool refreshing() const { return refreshing_; }
  int generation() const { return generation_; }
  MarketConfirmationCard& card() { return *card_; }

 private:
  void showRefreshing();

  common::ui::AppScope& scope_;
  int generation_ = 0;
  bool refreshing_ = false;
  Gtk::Stack refreshSlot_;
  Gtk::Button refreshButton_;
  cards::ui::BusyIndicator spinner_;
  std::unique_ptr<MarketConfirmationCard> card_;
  platform::Timer hold_;
};

}  // namespace confirmation::ui
