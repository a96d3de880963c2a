// Stand-ins until the controls and the rotation map are built; this file is replaced whole.
#include "analytics/scanner/ui/scanner_intelligence_views.h"

namespace scanner::ui {

IntelligenceViewPtr makeRotationView(ScannerViewContext) {
  return makePlaceholderView("scanner-rotation-view");
}
IntelligenceViewPtr makeIntelligenceToolbar(ScannerViewContext) {
  return makePlaceholderView("scanner-intelligence-toolbar");
}
IntelligenceViewPtr makeIntelligenceStatusLine(ScannerViewContext) {
  return makePlaceholderView("scanner-intelligence-status");
}
IntelligenceViewPtr makeIntelligenceLegendStrip(ScannerViewContext) {
  return makePlaceholderView("scanner-intelligence-legend");
}
IntelligenceViewPtr makeIntelligenceExportCaption(ScannerViewContext) {
  return makePlaceholderView("scanner-intelligence-export-caption");
}

}  // namespace scanner::ui
