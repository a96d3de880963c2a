#pragma once
// The Price / OI line chart: a drawing area the view's width, 320 px high, that paints only the
// bars in view at the card's scroll offset, with a scrollbar under it; the info box of the bar
// under the pointer (else the newest) and the older-history spinner float over it without
// taking the pointer. A drag pans the chart and, at the left end, asks for older bars; a
// sideways wheel (or Shift with the wheel) scrolls it. The area takes the focus: Left and Right
// move the picked bar, Home and End go to the oldest and newest. Main-loop thread only.

#include <memory>
#include <optional>

#include <gtkmm.h>

#include "analytics/price_oi/price_oi_card.h"
#include "analytics/price_oi/price_oi_chart.h"
#include "cards/ui/busy_indicator.h"
#include "common/observable.h"
#include "common/ui/shell/app_scope.h"

namespace price_oi::ui {

inline constexpr int kChartAreaHeight = 320;

class PriceOiChartView : public Gtk::Box {
 public:
  PriceOiChartView(common::ui::AppScope& scope, PriceOiCard& card);

 private:
  class Area;
  void refresh();
  void dataChanged();
  void placeScroll();
  void userScrolled();
  void scrollBy(double dx);
  void pick(std::optional<std::size_t> row);
  bool key(GdkEventKey* event);
  PriceOiChartLayout layout() const;
  double offset() const { return adjustment_->get_value(); }

  common::ui::AppScope& scope_;
  PriceOiCard& card_;
  const PriceOiAnalysis* shownAnswer_ = nullptr;
  PriceOiChartData data_;
  Gtk::Overlay overlay_;
  Area* area_ = nullptr;
  Gtk::EventBox infoBox_;
  Gtk::Box infoLines_{Gtk::ORIENTATION_VERTICAL, 0};
  Gtk::Label changes_, action_, cvd_;
  cards::ui::BusyIndicator spinner_{"price-oi-older-loading", 14};
  Glib::RefPtr<Gtk::Adjustment> adjustment_;
  Gtk::Scrollbar scrollbar_;
  bool programmatic_ = false;
  bool keyboardPick_ = false;
  double lastPointerX_ = 0;
  common::Subscription watch_;
};

}  // namespace price_oi::ui
