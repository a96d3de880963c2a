#pragma once
// The three small rows of the Scanner Intelligence body: the data-freshness line (age or the
// failure, the "Last refreshed" chip, a ring while refreshing, Retry after a failure, the
// roll-up bar), the legend strip of the current view, and the export title shown in place of the
// controls while an image is captured. Each is made anew only when what it shows changes (the
// member's colours included).

#include <chrono>
#include <string>

#include <gtkmm.h>

#include "analytics/scanner/ui/scanner_intelligence_views.h"
#include "common/lifetime_token.h"
#include "common/texts/language.h"
#include "common/ui/colours/chart_color_scope.h"

namespace scanner {
struct DataFreshness;
}

namespace scanner::ui {

class IntelligenceStatusLine : public IntelligenceViewWidget {
 public:
  explicit IntelligenceStatusLine(ScannerViewContext context);
  Gtk::Widget& widget() override { return root_; }
  void update() override;

 private:
  void rebuild(const DataFreshness& line, ::texts::Language language);

  ScannerViewContext context_;
  Gtk::Box root_{Gtk::ORIENTATION_VERTICAL, 4};
  std::string shown_;
  common::LifetimeToken lifetime_;
  common::ui::ColorScopeDependency colours_;  // last: it rebuilds at once
};

class IntelligenceLegendStrip : public IntelligenceViewWidget {
 public:
  explicit IntelligenceLegendStrip(ScannerViewContext context);
  Gtk::Widget& widget() override { return root_; }
  void update() override;

 private:
  ScannerViewContext context_;
  Gtk::Box root_{Gtk::ORIENTATION_VERTICAL, 0};
  std::string shown_;
  common::ui::ColorScopeDependency colours_;  // last: it rebuilds at once
};

class IntelligenceExportCaption : public IntelligenceViewWidget {
 public:
  explicit IntelligenceExportCaption(ScannerViewContext context);
  Gtk::Widget& widget() override { return root_; }
  void update() override;

 private:
  ScannerViewContext context_;
  Gtk::Box root_{Gtk::ORIENTATION_VERTICAL, 2};
  std::string shown_;
};

// The local date and time to the second of the last applied answer.
std::string localRefreshText(std::chrono::system_clock::time_point at);

}  // namespace scanner::ui
