#pragma once
// The Summary of the Price / OI Insights card: the service's bullish and bearish rankings in
// the shared summary panel, in the service's order; a ranked coin opens its Overview.

#include <memory>

#include <gtkmm.h>

#include "common/ui/shell/app_scope.h"

namespace price_oi {
class PriceOiCard;
}

namespace price_oi::ui {

// Managed; `alive` guards the taps after the card went.
Gtk::Widget* priceOiRankingsView(common::ui::AppScope& scope, Gtk::Widget& styleFrom,
                                 PriceOiCard& card, std::weak_ptr<void> alive);

}  // namespace price_oi::ui
