// The factories of the Scanner Intelligence frame's rows above the view and of the Rotation Map.
#include "analytics/scanner/ui/controls/intelligence_frame_rows.h"
#include "analytics/scanner/ui/controls/intelligence_toolbar.h"
#include "analytics/scanner/ui/controls/rotation_map_view.h"

namespace scanner::ui {

IntelligenceViewPtr makeRotationView(ScannerViewContext context) {
  return std::make_unique<RotationMapView>(context);
}
IntelligenceViewPtr makeIntelligenceToolbar(ScannerViewContext context) {
  return std::make_unique<IntelligenceToolbar>(context);
}
IntelligenceViewPtr makeIntelligenceStatusLine(ScannerViewContext context) {
  return std::make_unique<IntelligenceStatusLine>(context);
}
IntelligenceViewPtr makeIntelligenceLegendStrip(ScannerViewContext context) {
  return std::make_unique<IntelligenceLegendStrip>(context);
}
IntelligenceViewPtr makeIntelligenceExportCaption(ScannerViewContext context) {
  return std::make_unique<IntelligenceExportCaption>(context);
}

}  // namespace scanner::ui
