#pragma once
// The bodies of the card's three views: the MACD Profiles chart under its readout, the Market
// Breadth columns with their tooltip, and the Signal Timeline with its readout over it. Each is
// a zoomable chart whose transform, selection and older pages live in MacdChartsState, so a
// rebuild of the card keeps them. A moving pointer repaints only the cursor and the readout:
// the chart's data layer is kept in a surface until the rows, the size or the transform change.
// Main-loop thread only.

#include <memory>
#include <optional>
#include <string>

#include <gtkmm.h>

#include "analytics/macd/chart/breadth_timeline.h"
#include "analytics/macd/chart/macd_charts_state.h"
#include "analytics/macd/chart/macd_readout.h"
#include "analytics/macd/paint/macd_chart_paint.h"
#include "cards/ui/busy_indicator.h"
#include "common/observable.h"
#include "common/texts/app_localizations.h"
#include "common/ui/charts/touchable_line_chart.h"

namespace macd::ui {

struct ChartViewInput {
  MacdChartsState* charts = nullptr;
  std::shared_ptr<const SignalHistoryPayload> payload;
  SignalInsightsOptions options;
  const ::texts::AppLocalizations* l10n = nullptr;
  common::ColorSet colours;
  paint::ChartPalette palette;
  bool compact = false;
};

// The card's palette from the widget's theme and the member's colours.
paint::ChartPalette chartPaletteOf(Gtk::Widget& widget, const common::ColorSet& colours,
                                   bool narrow);

// The data layer in a kept surface, the cursor painted over it on every frame.
class LayerCache {
 public:
  using Paint = std::function<void(cairo_t*)>;
  void draw(const Cairo::RefPtr<Cairo::Context>& cr, Gtk::Widget& widget, double width,
            double height, const std::string& key, const Paint& paint);
  void clear() { key_.clear(); }

 private:
  Cairo::RefPtr<Cairo::Surface> surface_;
  std::string key_;
};

class MacdProfilesView : public Gtk::Box {
 public:
  explicit MacdProfilesView(ChartViewInput input);
  ~MacdProfilesView() override;
  common::ui::TouchableLineChart& chart() { return *chart_; }

 protected:
  void on_size_allocate(Gtk::Allocation& allocation) override;

 private:
  void rebuild();
  void measure(double width);

  ChartViewInput input_;
  MacdChartModel model_;
  std::unique_ptr<MacdReadoutSource> source_;
  Gtk::DrawingArea readout_;
  Gtk::Overlay overlay_;
  common::ui::TouchableLineChart* chart_ = nullptr;
  cards::ui::BusyIndicator spinner_;
  LayerCache cache_;
  int builtFirst_ = 0, builtLast_ = -1;
  common::Subscription dataWatch_, selectionWatch_;
};

class MarketBreadthView : public Gtk::Box {
 public:
  explicit MarketBreadthView(ChartViewInput input);
  common::ui::TouchableLineChart& chart() { return *chart_; }

 private:
  ChartViewInput input_;
  BreadthModel model_;
  common::ui::TouchableLineChart* chart_ = nullptr;
  LayerCache cache_;
};

class SignalTimelineView : public Gtk::Overlay {
 public:
  explicit SignalTimelineView(ChartViewInput input);
  ~SignalTimelineView() override;
  common::ui::TouchableLineChart& chart() { return *chart_; }

 private:
  ChartViewInput input_;
  TrendGradient gradient_;
  common::ui::TouchableLineChart* chart_ = nullptr;
  Gtk::DrawingArea readout_;
  cards::ui::BusyIndicator spinner_;
  LayerCache cache_;
  sigc::connection resize_;
  common::Subscription dataWatch_, selectionWatch_;
};

// The view body of the card's mode, or none when the mode has no chart of its own.
Gtk::Widget* makeChartView(SignalHistoryMode mode, ChartViewInput input);

}  // namespace macd::ui
