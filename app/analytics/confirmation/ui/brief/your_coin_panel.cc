#include "analytics/confirmation/ui/brief/your_coin_panel.h"

namespace confirmation::ui {

YourCoinPanel::YourCoinPanel(texts::Language language, YourCoinHost host)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 8),
      language_(language),
      host_(std::move(host)),
      levels_(host_.candles) {
  set_name("market-brief-your-coin");
}

YourCoinPanel::~YourCoinPanel() { rebuildPending_.disconnect(); }

void YourCoinPanel::update(const YourCoinInputs&) {}

void YourCoinPanel::rebuild() {}

void YourCoinPanel::changeBriefCoin(const std::string&) {}

}  // namespace confirmation::ui
