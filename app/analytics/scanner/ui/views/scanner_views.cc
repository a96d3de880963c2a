// Stand-ins until the views are built; this file is replaced whole.
#include "analytics/scanner/ui/scanner_intelligence_views.h"

namespace scanner::ui {

IntelligenceViewPtr makeLeadersView(ScannerViewContext) {
  return makePlaceholderView("scanner-leaders-view");
}
IntelligenceViewPtr makeConfluenceView(ScannerViewContext) {
  return makePlaceholderView("scanner-confluence-view");
}
IntelligenceViewPtr makeOutcomesView(ScannerViewContext) {
  return makePlaceholderView("scanner-outcomes-view");
}
IntelligenceViewPtr makeFunnelView(ScannerViewContext) {
  return makePlaceholderView("scanner-funnel-view");
}

}  // namespace scanner::ui
