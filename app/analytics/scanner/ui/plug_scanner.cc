/*
 * Puts the three scanner cards into the catalogue that plugScanner() takes from the app's plugs.
 * The save file is moved into the intelligence card, the only one of them that takes it.
 */
#include "analytics/scanner/ui/plug_scanner.h"

#include "analytics/scanner/ui/card/plug_scanner_intelligence.h"
#include "analytics/scanner/ui/insights/plug_signal_insights.h"
#include "analytics/scanner/ui/signals/plug_scanner_signals.h"
#include "core/ui/app_plugs.h"

namespace scanner::ui {

void addScannerCards(cards::ui::CardCatalogue& catalogue, ScannerSaveFile saveFile) {
  addScannerIntelligenceCard(catalogue, std::move(saveFile));
  addScannerSignalsCard(catalogue);
  addSignalInsightsCard(catalogue);
}

void plugScanner(core::ui::AppPlugs& plugs) {
  addScannerCards(plugs.offer<cards::ui::CardCatalogue>(), scannerSaveFile(plugs));
}

}  // namespace scanner::ui
