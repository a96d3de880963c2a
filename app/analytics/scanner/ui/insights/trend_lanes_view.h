#pragma once
// The Trend lanes of Scanner Signal Insights: the lanes' groups in a scrolled list, one zoomable
// chart per timeframe on the shared time axis, and over them the popup of the observation under
// the pointer (plain text, placed beside the pointer, letting the pointer through). Each chart
// keeps its zoom and pan in the card state, and feeds the pull past the oldest end.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "analytics/scanner/insights/signal_insights_layout.h"
#include "analytics/scanner/insights/signal_insights_load.h"
#include "analytics/scanner/insights/signal_insights_paint.h"
#include "common/texts/app_localizations.h"
#include "common/ui/charts/touchable_line_chart.h"

namespace scanner::ui {

class TrendLanesView : public Gtk::Overlay {
 public:
  TrendLanesView(SignalInsightsLoad& load, const texts::AppLocalizations& texts,
                 const InsightsPalette& palette);
  ~TrendLanesView() override;

  // The state moved without new rows: the popup, and the lanes the card itself moved.
  void update();
  // The width of a lane's chart, for the fit after a load.
  double plotWidth() const;
  const std::map<std::string, common::ui::TouchableLineChart*>& charts() const { return charts_; }
  Gtk::Label& popup() { return popupText_; }

 private:
  Gtk::Widget* lane(const TrendLane& lane);
  void hover(const TrendLane& lane, common::ui::TouchableLineChart& chart, double x, double y);

  SignalInsightsLoad& load_;
  const texts::AppLocalizations& texts_;
  InsightsPalette palette_;
  // The answer the view was built from: its rows stay alive while the view draws them.
  std::shared_ptr<const nlohmann::json> answer_;
  TrendLanes lanes_;
  Gtk::ScrolledWindow scroller_;
  Gtk::Box list_{Gtk::ORIENTATION_VERTICAL, 4};
  Gtk::Frame popupFrame_;
  Gtk::Label popupText_;
  std::map<std::string, common::ui::TouchableLineChart*> charts_;
  sigc::connection scrolled_;
};

}  // namespace scanner::ui
