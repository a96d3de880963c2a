#pragma once
// Connects the smart-money setups to the price chart: the overlay's load, its layer over the
// candles and the badge that opens the SMC settings.

namespace core::ui {
class AppPlugs;
}

namespace smc::ui {

void plugSmc(core::ui::AppPlugs& plugs);

}  // namespace smc::ui
