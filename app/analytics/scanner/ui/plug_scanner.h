#pragma once
// Connects the market scanner's cards (Scanner Intelligence with its views and breakout feed,
// Scanner Signals, Scanner Signal Insights) to the home dashboard through the card catalogue.

#include "analytics/scanner/ui/card/scanner_intelligence_card_widget.h"
#include "cards/ui/card_catalogue.h"

namespace core::ui {
class AppPlugs;
}

namespace scanner::ui {

void addScannerCards(cards::ui::CardCatalogue& catalogue, ScannerSaveFile saveFile);
void plugScanner(core::ui::AppPlugs& plugs);

}  // namespace scanner::ui
