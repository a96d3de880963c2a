// Stand-in until the replay view is built; this file is replaced whole.
#include "analytics/scanner/ui/scanner_intelligence_views.h"

namespace scanner::ui {

IntelligenceViewPtr makeReplayView(ScannerViewContext) {
  return makePlaceholderView("scanner-replay-view");
}

}  // namespace scanner::ui
