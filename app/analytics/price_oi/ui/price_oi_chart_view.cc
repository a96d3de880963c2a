/*
 * Draws the chart and turns pointer, wheel, keyboard and scrollbar input into calls on the card,
 * which holds the selection, the scroll offset and the loading state. Panning goes through
 * scrollBy() to adjustment_, whose change signal runs userScrolled() and so reaches the card. The
 * other way round, the card's chart notice runs refresh(), which rebuilds data_ when the answer is
 * another one and lets placeScroll() write the card's offset into the adjustment. programmatic_
 * keeps that write from coming back as a user's scroll.
 */
#include "analytics/price_oi/ui/price_oi_chart_view.h"

#include <algorithm>
#include <cstdio>

#include "analytics/price_oi/paint/price_oi_chart_paint.h"
#include "analytics/price_oi/price_oi_card_texts.h"
#include "chart/model/change_format.h"
#include "common/ui/colours/chart_color_scope.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/shell/layout_context.h"

namespace price_oi::ui {
namespace {

constexpr double kWheelStep = 40;  // px a wheel notch

// Drops the alpha byte, as the result must have six digits: 0xFF102030 gives "#102030".
std::string hex(common::Argb colour) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "#%06X", static_cast<unsigned>(colour & 0xFFFFFF));
  return buffer;
}

// The text is escaped because set_markup() parses it; a bare "<" or "&" in it would break the
// markup.
std::string coloured(const std::string& text, common::Argb colour) {
  return "<span weight=\"600\" foreground=\"" + hex(colour) + "\">" +
         Glib::Markup::escape_text(text) + "</span>";
}

// Asks for the source device, the physical one, since the event's own device may be the merged
// pointer that stands for several. An event without one counts as a mouse.
chart::PointerKind kindOf(GdkEvent* event) {
  GdkDevice* device = gdk_event_get_source_device(event);
  if (!device) return chart::PointerKind::Mouse;
  switch (gdk_device_get_source(device)) {
    case GDK_SOURCE_MOUSE:
      return chart::PointerKind::Mouse;
    case GDK_SOURCE_TOUCHSCREEN:
      return chart::PointerKind::Touch;
    case GDK_SOURCE_PEN:
      return chart::PointerKind::Stylus;
    case GDK_SOURCE_ERASER:
      return chart::PointerKind::InvertedStylus;
    case GDK_SOURCE_TOUCHPAD:
      return chart::PointerKind::Trackpad;
    default:
      return chart::PointerKind::Unknown;
  }
}

int buttonsOf(guint state) { return (state & GDK_BUTTON1_MASK) ? chart::kPrimaryButton : 0; }

constexpr int kMousePointer = 0;

}  // namespace

class PriceOiChartView::Area : public Gtk::DrawingArea {
 public:
  explicit Area(PriceOiChartView& view) : view_(view) {
    set_name("price-oi-chart-area");
    set_can_focus(true);
    set_size_request(-1, kChartAreaHeight);
    set_hexpand(true);
    add_events(Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK | Gdk::POINTER_MOTION_MASK |
               Gdk::SCROLL_MASK | Gdk::SMOOTH_SCROLL_MASK | Gdk::LEAVE_NOTIFY_MASK |
               Gdk::KEY_PRESS_MASK | Gdk::FOCUS_CHANGE_MASK);
  }

 protected:
  // Picture and colours are made anew at each draw, so a change of theme, size, offset or
  // selection needs no more than a queued draw to show.
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override {
    const double width = get_allocated_width();
    auto& card = view_.card_;
    const auto layout = view_.layout();
    const auto picture =
        paint::buildPriceOiChartPicture(view_.data_, layout, view_.offset(), card.chart().selected);
    paint::PriceOiChartPalette palette;
    const auto colours = common::ui::colorSetOf(*this);
    palette.priceLine =
        common::resolveTokenColour(colours, common::ChartColor::PriceLine, kPriceLineCyan);
    palette.oiLine =
        common::resolveTokenColour(colours, common::ChartColor::OpenInterestLine, kOiLineAmber);
    palette.foreground = common::ui::argbOf(get_style_context()->get_color(Gtk::STATE_FLAG_NORMAL));
    palette.surface = common::ui::namedColourOf(*this, "theme_base_color", palette.surface);
    palette.outline = common::ui::namedColourOf(*this, "borders", palette.outline);
    palette.secondary = chart::dimmedThemeColor(palette.foreground);
    paint::paintPriceOiChart(cr->cobj(), picture, palette);
    if (has_focus())
      get_style_context()->render_focus(cr, 1, 1, width - 2, get_allocated_height() - 2);
    return true;
  }
  void on_size_allocate(Gtk::Allocation& allocation) override {
    Gtk::DrawingArea::on_size_allocate(allocation);
    // A new width changes the largest offset, so the scroll position has to be fitted again.
    view_.placeScroll();
  }
  bool on_button_press_event(GdkEventButton* event) override {
    grab_focus();
    // GTK sends a double click's extra event on top of the plain presses; letting it through would
    // report one press to the card twice.
    if (event->type != GDK_BUTTON_PRESS) return true;
    view_.lastPointerX_ = event->x;
    view_.card_.chartPointerDown(kMousePointer, kindOf(reinterpret_cast<GdkEvent*>(event)),
                                 event->button == 1 ? chart::kPrimaryButton : 0);
    return true;
  }
  bool on_motion_notify_event(GdkEventMotion* event) override {
    const auto kind = kindOf(reinterpret_cast<GdkEvent*>(event));
    const int buttons = buttonsOf(event->state);
    // The content follows the pointer: moving 10 px to the right gives dx = 10 and lowers the
    // offset by 10, towards the older bars. The scroll comes before the card's call and the pick,
    // so both work with the new offset.
    const double dx = event->x - view_.lastPointerX_;
    view_.lastPointerX_ = event->x;
    if (buttons) view_.scrollBy(-dx);
    view_.card_.chartPointerMove(kMousePointer, kind, buttons, dx, view_.offset());
    // The pointer takes the selection over from the keyboard, so that leaving the area clears it
    // again.
    view_.keyboardPick_ = false;
    view_.pick(view_.layout().rowAt(event->x, view_.offset()));
    return true;
  }
  bool on_button_release_event(GdkEventButton*) override {
    view_.card_.chartPointerUp(kMousePointer);
    return true;
  }
  // A bar picked by keyboard stays picked when the pointer goes; on_focus_out_event() drops that
  // one instead.
  bool on_leave_notify_event(GdkEventCrossing* event) override {
    // A grab's own crossings are no leaving.
    if (event->mode == GDK_CROSSING_NORMAL && !view_.keyboardPick_) view_.pick(std::nullopt);
    return false;
  }
  bool on_scroll_event(GdkEventScroll* event) override {
    const bool shift = (event->state & GDK_SHIFT_MASK) != 0;
    double dx = 0;
    switch (event->direction) {
      case GDK_SCROLL_SMOOTH:
        // Shift turns an upright smooth scroll sideways, but a device that already reports a
        // sideways delta keeps it.
        dx = shift && event->delta_x == 0 ? event->delta_y : event->delta_x;
        break;
      case GDK_SCROLL_LEFT:
        dx = -1;
        break;
      case GDK_SCROLL_RIGHT:
        dx = 1;
        break;
      case GDK_SCROLL_UP:
        dx = shift ? -1 : 0;
        break;
      case GDK_SCROLL_DOWN:
        dx = shift ? 1 : 0;
        break;
    }
    // An upright wheel without Shift scrolls the page around the card.
    if (dx == 0) return false;
    // Deltas count in notches: one gives 40 px, a smooth delta of 0.5 gives 20 px.
    view_.scrollBy(dx * kWheelStep);
    return true;
  }
  bool on_key_press_event(GdkEventKey* event) override {
    return view_.key(event) || Gtk::DrawingArea::on_key_press_event(event);
  }
  bool on_focus_out_event(GdkEventFocus* event) override {
    // Clears a keyboard pick alone; one made by the pointer lasts until the pointer leaves.
    if (view_.keyboardPick_) {
      view_.keyboardPick_ = false;
      view_.pick(std::nullopt);
    }
    queue_draw();
    return Gtk::DrawingArea::on_focus_out_event(event);
  }
  bool on_focus_in_event(GdkEventFocus* event) override {
    queue_draw();
    return Gtk::DrawingArea::on_focus_in_event(event);
  }

 private:
  PriceOiChartView& view_;
};

// scrollbar_ is built from adjustment_, so adjustment_ must stay declared before it in the class.
PriceOiChartView::PriceOiChartView(common::ui::AppScope& scope, PriceOiCard& card)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 2),
      scope_(scope),
      card_(card),
      adjustment_(Gtk::Adjustment::create(0, 0, 1, kBarPitch, 100, 1)),
      scrollbar_(adjustment_, Gtk::ORIENTATION_HORIZONTAL) {
  set_name("price-oi-chart");
  area_ = Gtk::make_managed<Area>(*this);
  area_->get_accessible()->set_name(
      std::string(common::ui::localizationsOf(scope_).text(texts::kChartView)));
  overlay_.add(*area_);

  for (auto* line : {&changes_, &action_, &cvd_}) {
    line->set_xalign(0);
    line->set_line_wrap(true);
    line->set_lines(2);
    line->set_ellipsize(Pango::ELLIPSIZE_END);
    line->set_max_width_chars(60);
    infoLines_.pack_start(*line, Gtk::PACK_SHRINK);
  }
  infoBox_.set_name("price-oi-chart-info");
  infoBox_.add(infoLines_);
  infoBox_.set_halign(Gtk::ALIGN_START);
  infoBox_.set_valign(Gtk::ALIGN_START);
  // Starts right of the left axis, so that the box does not cover its labels.
  infoBox_.set_margin_start(static_cast<int>(kChartPadLeft + kLeftAxisReserve + 4));
  infoBox_.set_margin_top(static_cast<int>(kChartPadTop + 2));
  common::ui::setWidgetCss(infoBox_,
                           "* { background-color: alpha(@theme_bg_color, 0.72); padding: 2px 6px "
                           "4px 6px; font-size: 10px; border-radius: 4px; }");
  overlay_.add_overlay(infoBox_);
  // Without pass-through the box would take the motion events over the bars beneath it, and those
  // bars could not be picked.
  overlay_.set_overlay_pass_through(infoBox_, true);
  spinner_.set_halign(Gtk::ALIGN_END);
  spinner_.set_valign(Gtk::ALIGN_START);
  spinner_.set_margin_end(static_cast<int>(kChartPadRight + 4));
  spinner_.set_margin_top(static_cast<int>(kChartPadTop + 2));
  overlay_.add_overlay(spinner_);
  overlay_.set_overlay_pass_through(spinner_, true);
  pack_start(overlay_, Gtk::PACK_SHRINK);

  scrollbar_.set_name("price-oi-chart-scroll");
  scrollbar_.get_accessible()->set_name(
      std::string(common::ui::localizationsOf(scope_).text(texts::kChartView)));
  // Fires for the changes made in placeScroll() too; userScrolled() sorts them out.
  adjustment_->signal_value_changed().connect([this] { userScrolled(); });
  pack_start(scrollbar_, Gtk::PACK_SHRINK);

  // watch_ is the last member and so is destroyed first, before the widgets that refresh()
  // touches.
  watch_ = card_.observeChart([this] { refresh(); });
  // Must come before refresh(), as show_all() would bring back the info box that refresh() hides
  // when there is no bar.
  show_all();
  refresh();
}

// Computed on each call from the present data and width, so no caller holds a stale one. The width
// is at least 1 even before the area is allocated.
PriceOiChartLayout PriceOiChartView::layout() const {
  const double width = std::max(1, area_->get_allocated_width());
  return PriceOiChartLayout(data_, width, kChartAreaHeight);
}

// Without an answer the chart is built from an empty row list, which leaves it with no bars. The
// scroll is placed last because its range depends on the new data_.
void PriceOiChartView::dataChanged() {
  const auto* answer = card_.answer();
  shownAnswer_ = answer;
  static const std::vector<nlohmann::json> kNone;
  data_ = buildPriceOiChartData(answer ? answer->rows : kNone, common::ui::colorSetOf(*this));
  placeScroll();
}

void PriceOiChartView::placeScroll() {
  // Not laid out yet: an offset fitted to this width would overwrite the card's stored one.
  // on_size_allocate() calls again with the real width.
  if (area_->get_allocated_width() <= 1) return;
  const auto at = layout();
  programmatic_ = true;
  // With a largest offset of 600, a stored offset of 750 becomes 600 and one of 200 stays;
  // sticking to the newest bar gives 600 whatever is stored.
  const double value = card_.chart().stickToNewest
                           ? at.maxOffset()
                           : std::clamp(card_.chart().offset, 0.0, at.maxOffset());
  // The page size is the view's width, so a view of 400 px pages by 360 and keeps a tenth in
  // sight.
  adjustment_->configure(value, 0, at.contentWidth(), kBarPitch, at.viewWidth() * 0.9,
                         at.viewWidth());
  card_.setChartOffset(value);
  programmatic_ = false;
  scrollbar_.set_visible(at.maxOffset() > 0);
  area_->queue_draw();
}

void PriceOiChartView::userScrolled() {
  if (programmatic_) return;
  card_.chartScrolled(offset(), layout().maxOffset());
  area_->queue_draw();
}

void PriceOiChartView::scrollBy(double dx) {
  const double max = layout().maxOffset();
  // From offset 30, a dx of -50 stops at 0.
  const double next = std::clamp(offset() + dx, 0.0, max);
  // At an end nothing scrolls: there only the drag's own rule asks for older bars.
  if (next != offset()) adjustment_->set_value(next);
}

// The selection lives in the card, not here; the info box and the highlight follow when the card's
// notice runs refresh().
void PriceOiChartView::pick(std::optional<std::size_t> row) { card_.selectChartPoint(row); }

bool PriceOiChartView::key(GdkEventKey* event) {
  // Leaves Ctrl and Alt combinations to the window's shortcuts.
  if (event->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK)) return false;
  // Must precede the next line, where an unsigned 0 - 1 would wrap round to a huge index.
  if (data_.count == 0) return false;
  const std::size_t last = data_.count - 1;
  // With nothing picked the walk starts at the bar the info box shows, the newest: of 5 bars, the
  // first Left goes from 4 to 3.
  const std::size_t from = infoRow(data_.count, card_.chart().selected).value_or(last);
  std::size_t to = from;
  switch (event->keyval) {
    case GDK_KEY_Left:
    case GDK_KEY_KP_Left:
      to = from == 0 ? 0 : from - 1;
      break;
    case GDK_KEY_Right:
    case GDK_KEY_KP_Right:
      to = std::min(last, from + 1);
      break;
    case GDK_KEY_Home:
      to = 0;
      break;
    case GDK_KEY_End:
      to = last;
      break;
    default:
      return false;
  }
  // Set before the pick, so that a pointer leaving the area does not undo it.
  keyboardPick_ = true;
  pick(to);
  const double next = layout().offsetShowing(to, offset());
  // Setting a new value reports to the card through userScrolled(). An unchanged value emits no
  // signal, hence the direct call at the oldest bar.
  if (next != offset())
    adjustment_->set_value(next);
  else if (to == 0)
    card_.chartScrolled(offset(), layout().maxOffset());  // the keyboard's way to ask again
  return true;
}

void PriceOiChartView::refresh() {
  // Has to run first, so that the layout and the info box speak of the same rows.
  if (card_.answer() != shownAnswer_) dataChanged();
  const auto& l10n = common::ui::localizationsOf(scope_);
  const auto* answer = card_.answer();
  const auto row = answer ? infoRow(answer->rows.size(), card_.chart().selected) : std::nullopt;
  infoBox_.set_visible(row.has_value());
  if (row) {
    const auto lines =
        chartPointInfoLines(answer->rows[*row], l10n.language(), common::ui::colorSetOf(*this));
    changes_.set_text(lines.changes);
    action_.set_markup(coloured(lines.action, lines.actionColour));
    // Label and word are escaped apart, since the colour span goes round the word alone.
    cvd_.set_markup(Glib::Markup::escape_text(lines.cvdLabel) +
                    coloured(lines.cvdWord, lines.cvdColour));
  }
  spinner_.setBusy(card_.chart().loadingOlder);
  area_->queue_draw();
}

}  // namespace price_oi::ui
