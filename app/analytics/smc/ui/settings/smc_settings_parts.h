#pragma once
// The pieces of the SMC settings that the company's SMC setup shares: the reading guide
// (collapsed at first), the backtest banner with its offer of the standard settings, and the
// titled switch row.

#include <functional>
#include <string>

#include <gtkmm.h>

#include "analytics/smc/settings/smc_backtest_banner.h"
#include "common/texts/language.h"

namespace smc::ui {

// "How to read", keyed "smc-guide"; its twelve items keyed "smc-guide-item:" and their title.
Gtk::Expander* smcReadingGuide(::texts::Language language);

// The banner, keyed by its case; `useStandard` is the button's action when it is offered.
Gtk::Widget* smcBacktestBannerView(const SmcBacktestBannerModel& model,
                                   std::function<void()> useStandard);

// A wrapping text line at the start (managed), at most 50 characters wide; a bold heading with
// the margins above and below it.
Gtk::Label* smcTextLine(const std::string& text);
Gtk::Label* smcHeading(const std::string& text, int above = 0, int below = 0);

// A titled switch row (managed); the switch is named `key`, read by its title and, when not
// `enabled`, shown but not changeable.
Gtk::Widget* smcSwitchRow(const std::string& key, const std::string& title,
                          const std::string& subtitle, bool on, std::function<void(bool)> changed,
                          bool enabled = true);

}  // namespace smc::ui
