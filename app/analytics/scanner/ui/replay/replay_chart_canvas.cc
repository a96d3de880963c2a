/*
 * Draws the series and selection last given to show(), and turns presses, motion and keys into
 * proposed selections. A pick does not alter the canvas: pick_ hands it to the owner, and the
 * picture changes once the owner calls show() with the new state. Pointer and keys both compare
 * with the shown selection first, so motion that lands on the same pick stays silent.
 */
#include "analytics/scanner/ui/replay/replay_chart_canvas.h"

#include <algorithm>

#include "analytics/scanner/replay/replay_geometry.h"
#include "chart/paint/candle_layer.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/shell/layout_context.h"

namespace scanner::ui {
namespace {

using replay::kReplayFrameInset;

constexpr double kFrameRadius = 12;

void setSource(const Cairo::RefPtr<Cairo::Context>& cr, common::Argb colour) {
  paint::setSourceArgb(cr->cobj(), colour);
}

}  // namespace

ReplayChartCanvas::ReplayChartCanvas(std::function<void(const ChartSelection&)> pick)
    : pick_(std::move(pick)),
      colours_(*this, [this](common::ChartColorPreferences*) { queue_draw(); }) {
  set_name("scanner-replay-chart");
  set_can_focus(true);
  // A drawing area gets presses and motion only when its event mask asks for them, and keys only
  // when it can also hold the focus.
  add_events(Gdk::BUTTON_PRESS_MASK | Gdk::POINTER_MOTION_MASK | Gdk::KEY_PRESS_MASK);
  get_accessible()->set_role(Atk::ROLE_IMAGE);
}

ReplayChartCanvas::~ReplayChartCanvas() = default;

// The comparison comes before the move, which empties the argument. Series are compared by
// pointer, so a newly built one redraws even when its values are equal.
void ReplayChartCanvas::show(std::shared_ptr<const paint::ReplayChartSeries> series,
                             std::size_t selected, std::optional<ChartSelection> selection) {
  const bool same = series == series_ && selected == selected_ && selection == selection_;
  series_ = std::move(series);
  selected_ = selected;
  selection_ = selection;
  if (!same) queue_draw();
}

// A frame of 400 by 200 leaves a plot of 376 by 176; a frame 20 wide would give -4 and is held at
// 0.
replay::PlotSize ReplayChartCanvas::plotSize() const {
  return {std::max(0.0, get_allocated_width() - 2 * kReplayFrameInset),
          std::max(0.0, get_allocated_height() - 2 * kReplayFrameInset)};
}

void ReplayChartCanvas::pointAt(double x, double y) {
  if (!series_) return;
  // The pick is worked out from the whole frame's size, since x and y count from the frame's
  // corner and not from the plot's.
  const auto pick = replay::replayPickAt(
      {x, y}, {double(get_allocated_width()), double(get_allocated_height())}, series_->positions);
  if (!pick || pick == selection_) return;
  pick_(*pick);
}

// With toEnd only the sign of the step counts: negative goes to the first observation, otherwise
// to the last. Without it the index is clamped, so stepping left from 0 stays at 0; the signed
// cast keeps 0 - 1 from wrapping round.
void ReplayChartCanvas::step(std::ptrdiff_t by, bool toEnd) {
  if (!series_ || series_->positions.size() < 2) return;
  const auto last = static_cast<std::ptrdiff_t>(series_->positions.size()) - 1;
  std::ptrdiff_t index =
      toEnd ? (by < 0 ? 0 : last)
            : std::clamp(static_cast<std::ptrdiff_t>(selected_) + by, std::ptrdiff_t{0}, last);
  const auto plot = plotSize();
  // The x comes from the observation's share of the plot width, so 0.25 on a plot 376 wide gives
  // 94. The y stays where the pointer last left it, or starts at half height.
  const ChartSelection pick{static_cast<int>(index),
                            series_->positions[static_cast<std::size_t>(index)] * plot.width,
                            selection_ ? selection_->y : plot.height / 2};
  if (pick != selection_) pick_(pick);
}

bool ReplayChartCanvas::on_draw(const Cairo::RefPtr<Cairo::Context>& cr) {
  const double width = get_allocated_width();
  const double height = get_allocated_height();
  // The half pixel puts a 1 px outline on whole pixels instead of smearing it over two.
  chart::paint::roundedRectPath(cr->cobj(), {0.5, 0.5, width - 0.5, height - 0.5}, kFrameRadius);
  setSource(cr, common::ui::namedColourOf(*this, "vantyr_surface_raised", 0xFF1E2329));
  // The path is kept for the stroke that follows.
  cr->fill_preserve();
  setSource(cr, common::ui::namedColourOf(*this, "vantyr_outline", 0xFF3C4449));
  cr->set_line_width(has_focus() ? 2 : 1);
  if (has_focus()) setSource(cr, common::ui::namedColourOf(*this, "vantyr_primary", 0xFF00BCD4));
  cr->stroke();
  const auto plot = plotSize();
  // Without a series or any room for the plot, the frame alone is drawn.
  if (!series_ || plot.width <= 0 || plot.height <= 0) return true;
  paint::ReplayChartStyle style;
  style.colors = common::ui::colorSetOf(*this);
  style.markers = {common::ui::namedColourOf(*this, "vantyr_surface_raised", 0xFF1E2329),
                   common::ui::namedColourOf(*this, "vantyr_error", 0xFFCF6679)};
  style.grid = common::ui::namedColourOf(*this, "vantyr_outline", 0xFF3C4449);
  style.muted = common::ui::namedColourOf(*this, "vantyr_text_muted", 0xFF9AA4A9);
  style.labelFontSize = common::ui::scaledFontSize(*this, 10);
  // The clip keeps the plot inside the rounded corners and the shift makes the painter's origin
  // the plot's corner; both end at the restore.
  cr->save();
  chart::paint::roundedRectPath(cr->cobj(), {0, 0, width, height}, kFrameRadius);
  cr->clip();
  cr->translate(kReplayFrameInset, kReplayFrameInset);
  painter_.paint(cr->cobj(), plot.width, plot.height, *series_, selected_, style);
  cr->restore();
  return true;
}

bool ReplayChartCanvas::on_button_press_event(GdkEventButton* event) {
  // A click takes the focus, so the arrow keys work right after it.
  grab_focus();
  pointAt(event->x, event->y);
  return true;
}

bool ReplayChartCanvas::on_motion_notify_event(GdkEventMotion* event) {
  pointAt(event->x, event->y);
  return true;
}

bool ReplayChartCanvas::on_key_press_event(GdkEventKey* event) {
  // Handled keys return true, which keeps GTK from using the arrows to move the focus to another
  // widget. Other keys go on to the base class.
  switch (event->keyval) {
    case GDK_KEY_Left:
    case GDK_KEY_KP_Left:
      step(-1, false);
      return true;
    case GDK_KEY_Right:
    case GDK_KEY_KP_Right:
      step(1, false);
      return true;
    case GDK_KEY_Home:
      step(-1, true);
      return true;
    case GDK_KEY_End:
      step(1, true);
      return true;
    default:
      return Gtk::DrawingArea::on_key_press_event(event);
  }
}

// The frame's outline shows the focus.
bool ReplayChartCanvas::on_focus_in_event(GdkEventFocus* event) {
  queue_draw();
  return Gtk::DrawingArea::on_focus_in_event(event);
}

bool ReplayChartCanvas::on_focus_out_event(GdkEventFocus* event) {
  queue_draw();
  return Gtk::DrawingArea::on_focus_out_event(event);
}

}  // namespace scanner::ui
