/*
 * Builds the lanes once from the answer it keeps, then follows the card's state without rebuilding
 * a row. Pointer motion runs through hover() into the card's selection, and update() reads that
 * selection back to fill and place the popup, so the view holds no selection of its own. Zoom and
 * pan go the same way round: a chart reports its transform to the card, and update() pushes the
 * card's transform to the charts that differ.
 */
#include "analytics/scanner/ui/insights/trend_lanes_view.h"

#include <algorithm>
#include <cmath>

#include "analytics/scanner/insights/signal_insights_rows.h"
#include "analytics/scanner/insights/signal_insights_words.h"
#include "analytics/scanner/ui/insights/older_history_pull.h"
#include "common/json_fields.h"
#include "common/layout_rules.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/showing_viewport.h"

namespace scanner::ui {
namespace {

// Every lane asks for this height and is packed without expanding, so more lanes make the list
// scroll instead of squeezing the charts.
constexpr int kLaneHeight = 132;

}  // namespace

TrendLanesView::TrendLanesView(SignalInsightsLoad& load, const texts::AppLocalizations& texts,
                               const InsightsPalette& palette)
    : load_(load), texts_(texts), palette_(palette) {
  set_name("scanner-analysis-lanes");
  answer_ = load_.state().answer;
  const auto& answer = answer_;
  // A reference into the kept answer: the rows are borrowed, never copied.
  static const nlohmann::json kNoAnswer;
  // Filled before the loop and left alone afterwards: the paint and motion callbacks made in
  // lane() keep pointers to its elements, which a later reassignment would leave dangling. Without
  // an answer the lookup runs on a null JSON value.
  lanes_ = trendLanes(common::memberOrNull(answer ? *answer : kNoAnswer, "data"));
  for (const auto& group : lanes_.groups) {
    auto* title = Gtk::make_managed<Gtk::Label>(std::string(texts_.text(*group.title)));
    title->set_xalign(0);
    title->set_margin_start(38);
    title->set_margin_top(6);
    common::ui::setWidgetCss(*title, "* { font-weight: bold; color: @theme_selected_bg_color; }");
    list_.pack_start(*title, Gtk::PACK_SHRINK);
    for (const auto& one : group.lanes) list_.pack_start(*lane(one), Gtk::PACK_SHRINK);
  }
  scroller_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  common::ui::addScrolled(scroller_, list_);
  add(scroller_);
  // Any scroll of the list puts the popup away.
  scrolled_ = scroller_.get_vadjustment()->signal_value_changed().connect(
      [this] { load_.selectSignalInsightsObservation(std::nullopt, std::nullopt); });
  popupFrame_.set_name("scanner-analysis-observation-popup");
  popupFrame_.get_style_context()->add_class("card");
  popupFrame_.set_halign(Gtk::ALIGN_START);
  popupFrame_.set_valign(Gtk::ALIGN_START);
  popupText_.set_line_wrap(true);
  popupText_.set_xalign(0);
  popupText_.set_use_markup(false);
  popupText_.set_margin_start(8);
  popupText_.set_margin_end(8);
  popupText_.set_margin_top(6);
  popupText_.set_margin_bottom(6);
  common::ui::setWidgetCss(popupText_, "* { font-weight: 600; }");
  popupFrame_.add(popupText_);
  add_overlay(popupFrame_);
  // The popup lies over the charts. If it took the pointer, the chart beneath would get a leave
  // event, and that handler clears the selection the popup is showing.
  set_overlay_pass_through(popupFrame_, true);
  // A show_all() from a parent must not bring up an empty popup; update() alone decides when it is
  // seen.
  popupFrame_.set_no_show_all(true);
}

// Disconnected before the members are destroyed, so that a value change while the scroller goes
// down cannot call back through this.
TrendLanesView::~TrendLanesView() { scrolled_.disconnect(); }

// The row and its children are managed, so the container they are packed into owns them and
// charts_ only borrows. The argument must be an element of lanes_, because its address outlives
// this call in the callbacks.
Gtk::Widget* TrendLanesView::lane(const TrendLane& one) {
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
  row->set_size_request(-1, kLaneHeight);
  auto* label = Gtk::make_managed<Gtk::Label>(one.timeframe);
  label->set_size_request(static_cast<int>(common::scaledDimension(palette_.narrow, 36)), -1);
  label->set_xalign(0);
  common::ui::setWidgetCss(*label, "* { font-weight: bold; }");
  row->pack_start(*label, Gtk::PACK_SHRINK);
  const std::string timeframe = one.timeframe;
  const auto& state = load_.state();
  const auto maxZoom =
      state.laneMaxZoom.contains(timeframe) ? state.laneMaxZoom.at(timeframe) : kDefaultLaneMaxZoom;
  const TrendLane* shown = &one;
  common::ui::TouchableLineChart::Settings settings;
  settings.key = "scanner-analysis-lane:" + timeframe;
  settings.maxZoom = maxZoom;
  settings.paint = [this, shown](const Cairo::RefPtr<Cairo::Context>& cr, double width,
                                 double height, double zoom, double panX) {
    paintTrendLane(cr->cobj(), width, height, *shown, lanes_.times, {zoom, panX}, palette_);
  };
  settings.onTransformChanged = [this, timeframe](const common::Matrix4& transform) {
    load_.onLaneTransformChanged(timeframe, transform);
  };
  // The chart starts from the card's transform for this timeframe, so zoom and pan do not depend
  // on the life of the widget.
  auto* chart = Gtk::make_managed<common::ui::TouchableLineChart>(
      std::move(settings), load_.laneTransformFor(timeframe));
  chart->set_hexpand(true);
  listenForOlderHistoryPull(*chart, load_, [timeframe] { return timeframe; });
  // Connected ahead of the chart's own handler and returning false on both paths, so the chart
  // still receives the motion and can pan.
  chart->signal_motion_notify_event().connect(
      [this, shown, chart](GdkEventMotion* event) {
        if (event->state & GDK_BUTTON1_MASK) return false;  // a pan, not a look
        hover(*shown, *chart, event->x, event->y);
        return false;
      },
      false);
  chart->signal_leave_notify_event().connect([this](GdkEventCrossing*) {
    load_.selectSignalInsightsObservation(std::nullopt, std::nullopt);
    return false;
  });
  if (auto accessible = chart->get_accessible()) accessible->set_name(timeframe);
  charts_[timeframe] = chart;
  row->pack_start(*chart, Gtk::PACK_EXPAND_WIDGET);
  return row;
}

// The hit test works in the chart's coordinates under its current zoom and pan, while the stored
// point is in this overlay's coordinates, where the popup is placed. A miss, or a translation that
// fails, clears the selection.
void TrendLanesView::hover(const TrendLane& one, common::ui::TouchableLineChart& chart, double x,
                           double y) {
  const auto hit = laneHitAt(chart.get_allocated_width(), chart.get_allocated_height(), one,
                             lanes_.times.size(), {chart.zoom(), chart.panX()}, x, y);
  int ox = 0, oy = 0;
  if (!hit ||
      !chart.translate_coordinates(*this, static_cast<int>(x), static_cast<int>(y), ox, oy)) {
    load_.selectSignalInsightsObservation(std::nullopt, std::nullopt);
    return;
  }
  load_.selectSignalInsightsObservation(
      *hit->row, SignalInsightsSelection{one.timeframe, hit->index, static_cast<double>(ox),
                                         static_cast<double>(oy)});
}

// GTK gives a widget a width of 1 before its first real layout, so such charts are passed over; 0
// tells the caller that no chart has been laid out.
double TrendLanesView::plotWidth() const {
  for (const auto& [timeframe, chart] : charts_)
    if (chart->get_allocated_width() > 1) return chart->get_allocated_width();
  return 0;
}

void TrendLanesView::update() {
  auto& state = load_.screenState();
  // The flag is up while the card moves the charts, so a transform reported during setTransform()
  // can be told from a drag. Charts already at their transform are not touched.
  state.isAdjustingView = true;
  for (auto& [timeframe, chart] : charts_)
    if (auto found = state.laneTransforms.find(timeframe);
        found != state.laneTransforms.end() && found->second != chart->transform())
      chart->setTransform(found->second);
  state.isAdjustingView = false;
  if (!state.selectedObservation || !state.selection) {
    popupFrame_.hide();
    return;
  }
  const double area = std::max(1, get_allocated_width());
  // The popup leaves 40 px of the view free within its limits: a view 300 wide gives 260, one 400
  // wide stops at 280 and one 200 wide is held at 210.
  const double width = std::clamp(area - 40, 210.0, 280.0);
  popupText_.set_text(observationText(texts_, *state.selectedObservation));
  popupText_.set_max_width_chars(static_cast<int>(width / 7));
  popupFrame_.set_size_request(static_cast<int>(width), -1);
  int minimum = 0, natural = 0;
  popupFrame_.get_preferred_height_for_width(static_cast<int>(width), minimum, natural);
  const auto place = common::hoverCardPlacement(area, get_allocated_height(), width, natural,
                                                {state.selection->x, state.selection->y});
  // With both alignments at START, the margins serve as the popup's x and y in the overlay.
  popupFrame_.set_margin_start(static_cast<int>(place.x));
  popupFrame_.set_margin_top(static_cast<int>(place.y));
  // The frame is left out of show_all(), so its label has to be shown by itself.
  popupText_.show();
  popupFrame_.show();
}

}  // namespace scanner::ui
