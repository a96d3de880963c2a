#pragma once
// Adds Scanner Intelligence to the card catalogue, for the dashboard's scanner workspace and its
// full-screen page; `saveFile` asks the member where its export goes.

#include "analytics/scanner/ui/card/scanner_intelligence_card_widget.h"
#include "cards/ui/card_catalogue.h"

namespace core::ui {
class AppPlugs;
}

namespace scanner::ui {

void addScannerIntelligenceCard(cards::ui::CardCatalogue& catalogue, ScannerSaveFile saveFile);
// The platform's save dialog.
ScannerSaveFile scannerSaveFile(core::ui::AppPlugs& plugs);

}  // namespace scanner::ui
