#include "analytics/scanner/ui/plug_scanner.h"

#include "analytics/scanner/ui/signals/plug_scanner_signals.h"

namespace scanner::ui {

void plugScanner(core::ui::AppPlugs& plugs) { plugScannerSignals(plugs); }

}  // namespace scanner::ui
