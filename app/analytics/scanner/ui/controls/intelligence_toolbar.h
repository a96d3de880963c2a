#pragma once
// The Scanner Intelligence controls area: the view tabs and, except in the Breakout Lifecycle
// view, the "Filter and sort" panel (coin, timeframe, Open in My Chart, window and, in the
// Rotation Map and Summary views, the filters sheet). The controls keep no state of their own:
// they are made anew from the card's state when what they show changes, and every choice goes
// to the card's controller on the next idle turn (it may rebuild the controls).

#include <string>

#include <gtkmm.h>

#include "analytics/scanner/ui/scanner_intelligence_views.h"
#include "common/lifetime_token.h"

namespace scanner::ui {

class IntelligenceToolbar : public IntelligenceViewWidget {
 public:
  explicit IntelligenceToolbar(ScannerViewContext context);
  Gtk::Widget& widget() override { return root_; }
  void update() override;
  // Opens the scanner filters sheet in the window's modal host.
  void openScannerFilters();

 private:
  std::string signature() const;
  void rebuild();
  Gtk::Widget* buildTabs();
  Gtk::Widget* buildPanel();
  // Runs `action` on the next idle turn while the toolbar stands.
  void later(std::function<void()> action);

  ScannerViewContext context_;
  Gtk::Box root_{Gtk::ORIENTATION_VERTICAL, 8};
  std::string shown_;
  common::LifetimeToken lifetime_;
};

}  // namespace scanner::ui
