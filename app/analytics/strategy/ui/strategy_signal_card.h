#pragma once
// One strategy signal in the Strategic Opportunity Insights card: its direction, symbol, chips,
// facts, strength ring and confirmation steps, and, opened, the evidence behind it. A press or
// Enter anywhere but on the symbol and the chart button opens or closes it in place; the
// symbol opens the server's scanner signals for it.

#include <functional>
#include <string>

#include <gtkmm.h>

#include "analytics/strategy/signals/strategy_signals.h"
#include "common/colors/chart_colors.h"
#include "common/texts/app_localizations.h"

namespace strategy::ui {

// The colours of meaning, resolved once per redraw.
struct SignalColours {
  common::Argb bullish = 0, bearish = 0, mixed = 0, confirmed = 0, mega = 0, superSignal = 0,
               upcoming = 0, stretched = 0, primary = 0, secondaryText = 0;
  common::Argb direction(std::string_view direction) const;
  common::Argb category(StrategySignalCategory category) const;
};
SignalColours signalColours(common::Argb primary, common::Argb secondaryText);

class StrategySignalCard : public Gtk::EventBox {
 public:
  struct Config {
    const StrategySignal* signal = nullptr;
    StrategySignalCategory category = StrategySignalCategory::upcoming;
    bool expanded = false;
    bool narrow = false;
    SignalColours colours;
    std::function<void(const std::string& key)> toggle;                // the card's set
    std::function<void(const std::string& displaySymbol)> openSymbol;  // none: no link action
  };
  StrategySignalCard(const texts::AppLocalizations& texts, Config config);

  bool expanded() const { return expanded_; }
  void toggleExpanded();

 private:
  void styleBorder();
  void bringIntoView();
  Gtk::Widget* mainRow();
  Gtk::Widget* pipeline();
  Gtk::Widget* evidence();

  const texts::AppLocalizations& texts_;
  Config config_;
  StrategySignal signal_;
  std::string key_;
  bool expanded_ = false;
  common::Argb colour_ = 0;
  Gtk::Box column_{Gtk::ORIENTATION_VERTICAL, 8};
  Gtk::Revealer revealer_;
  Gtk::Image* arrow_ = nullptr;
};

}  // namespace strategy::ui
