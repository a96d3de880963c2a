#pragma once
// The informational pieces at the head of the SMC settings: the reading guide (collapsed at
// first) and the backtest banner with its offer of the standard settings.

#include <functional>

#include <gtkmm.h>

#include "analytics/smc/settings/smc_backtest_banner.h"
#include "common/texts/language.h"

namespace smc::ui {

// "How to read", keyed "smc-guide"; its twelve items keyed "smc-guide-item:" and their title.
Gtk::Expander* smcReadingGuide(::texts::Language language);

// The banner, keyed by its case; `useStandard` is the button's action when it is offered.
Gtk::Widget* smcBacktestBannerView(const SmcBacktestBannerModel& model,
                                   std::function<void()> useStandard);

}  // namespace smc::ui
