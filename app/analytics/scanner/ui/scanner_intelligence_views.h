#pragma once
// What the Scanner Intelligence card's frame and its views are built with, and the one factory
// of each. A view reads the card's state when built and on each update(), which the card frame
// calls after every change of the state while the view is shown; it changes the state only
// through the card's operations.

#include <memory>

#include <gtkmm/widget.h>

#include "analytics/scanner/intelligence/scanner_intelligence_card.h"
#include "cards/card_host.h"
#include "common/app_localizations.h"
#include "common/ui/shell/app_scope.h"

namespace scanner::ui {

struct ScannerViewContext {
  ScannerIntelligenceCard& card;
  const texts::AppLocalizations& texts;
  // The root's services: modals (sheets), navigator (pages), message bar, clock.
  common::ui::AppScope& scope;
  // The host's shared pieces (card layouts, linked coin); none in a test that needs none.
  cards::CardServices services{};
};

class IntelligenceViewWidget {
 public:
  virtual ~IntelligenceViewWidget();
  virtual Gtk::Widget& widget() = 0;
  // The state changed; called only while the widget is shown.
  virtual void update() = 0;
};

using IntelligenceViewPtr = std::unique_ptr<IntelligenceViewWidget>;

// A titled stand-in, for the parts not built yet.
IntelligenceViewPtr makePlaceholderView(const char* name);

// ui/views/: the Summary (leaders), Scanner Confluence, Outcomes and Opportunity Funnel.
IntelligenceViewPtr makeLeadersView(ScannerViewContext context);
IntelligenceViewPtr makeConfluenceView(ScannerViewContext context);
IntelligenceViewPtr makeOutcomesView(ScannerViewContext context);
IntelligenceViewPtr makeFunnelView(ScannerViewContext context);
// ui/replay/: Signal Replay.
IntelligenceViewPtr makeReplayView(ScannerViewContext context);
// ui/controls/: the Rotation Map and the frame's rows above the view.
IntelligenceViewPtr makeRotationView(ScannerViewContext context);
IntelligenceViewPtr makeIntelligenceToolbar(ScannerViewContext context);
IntelligenceViewPtr makeIntelligenceStatusLine(ScannerViewContext context);
IntelligenceViewPtr makeIntelligenceLegendStrip(ScannerViewContext context);
IntelligenceViewPtr makeIntelligenceExportCaption(ScannerViewContext context);

}  // namespace scanner::ui
