#include "analytics/scanner/ui/plug_scanner.h"

#include "analytics/scanner/ui/card/plug_scanner_intelligence.h"
#include "analytics/scanner/ui/insights/plug_signal_insights.h"
#include "analytics/scanner/ui/signals/plug_scanner_signals.h"

namespace scanner::ui {

void plugScanner(core::ui::AppPlugs& plugs) {
  plugScannerIntelligence(plugs);
  plugScannerSignals(plugs);
  plugSignalInsights(plugs);
}

}  // namespace scanner::ui
