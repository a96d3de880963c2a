#pragma once
// The small candlestick button beside a coin that shows the coin (and the row's timeframe, when
// it has one) in the home dashboard's My Chart section. It takes no room for "ALL" or an empty
// symbol, nor while no dashboard that can show My Chart is registered with the bridge, and
// comes back when one registers.

#include <optional>
#include <string>

#include <gtkmm.h>

#include "common/my_chart/my_chart_bridge.h"
#include "common/texts/language.h"

namespace common::ui {

class OpenInMyChartButton : public Gtk::Box {
 public:
  // `key` names the whole element; the inner button is named
  // "open-in-my-chart:<coin>:<timeframe>". `bridge` none: the run's.
  OpenInMyChartButton(texts::Language language, const std::string& symbol,
                      std::optional<std::string> timeframe = std::nullopt, double iconSize = 16,
                      std::optional<std::string> key = std::nullopt,
                      MyChartBridge* bridge = nullptr);

  // The coin the button hands over; empty: no button.
  const std::string& chartSymbol() const { return chartSymbol_; }
  Gtk::Button& button() { return button_; }

 private:
  void follow();

  MyChartBridge& bridge_;
  std::string chartSymbol_;
  std::optional<std::string> timeframe_;
  double iconSize_;
  Gtk::Button button_;
  Gtk::Image icon_;
  Subscription ready_;
};

}  // namespace common::ui
