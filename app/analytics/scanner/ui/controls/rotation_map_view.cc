/*
 * Draws a grid of coins against time columns on one canvas and feeds it from the scanner card's
 * state. update() filters the leaderboard rows, builds a model and hands it to the canvas, which
 * clamps its sideways scroll, resizes and repaints. Painting, hit testing, tooltips and keyboard
 * moves share the same model, geometry and horizontal adjustment, so a slot is a (row, column)
 * pair that has meaning for the current model alone. A click or Return on a filled slot goes
 * through onTap to an idle callback, which asks the card to open the replay.
 */
#include "analytics/scanner/ui/controls/rotation_map_view.h"

#include <algorithm>
#include <cmath>

#include "analytics/scanner/intelligence/intelligence_rows.h"
#include "analytics/scanner/rotation/intelligence_controls_model.h"
#include "analytics/scanner/rotation/scanner_controls_texts.h"
#include "common/json_fields.h"
#include "common/ui/colours/chart_color_scope.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/shell/layout_context.h"

namespace scanner::ui {
namespace {

// Looks a named colour up in the widget's theme; the fallback keeps the map painted when the style
// sheet defines no such name.
common::Argb styleColour(Gtk::Widget& widget, const char* name, common::Argb fallback) {
  Gdk::RGBA rgba;
  if (widget.get_style_context()->lookup_color(name, rgba)) return common::ui::argbOf(rgba);
  return fallback;
}

}  // namespace

RotationMapCanvas::RotationMapCanvas() : Glib::ObjectBase("VantyrRotationMapCanvas") {
  set_name("scanner-rotation-map");
  set_can_focus(true);
  set_has_tooltip(true);
  // A drawing area gets no button, motion or scroll events unless it asks for them. Smooth
  // scrolling has its own mask and arrives as deltas instead of directions.
  add_events(Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK | Gdk::KEY_PRESS_MASK |
             Gdk::POINTER_MOTION_MASK | Gdk::SCROLL_MASK | Gdk::SMOOTH_SCROLL_MASK);
  tooltipLabel_.set_xalign(0);
  // GTK shows a custom tooltip widget only if the widget itself is visible, so the label is shown
  // once here and then reused by queryTooltip().
  tooltipLabel_.show();
  signal_query_tooltip().connect(sigc::mem_fun(*this, &RotationMapCanvas::queryTooltip), false);
  horizontal_->signal_value_changed().connect([this] { queue_draw(); });
}

// Swaps in a new model, which must not be null. Focus is kept by index and not by coin: slot (2,
// 5) stays (2, 5) even if another coin now sits in row 2, and it is dropped when either index
// falls outside the new grid.
void RotationMapCanvas::setModel(std::shared_ptr<const RotationMapModel> model,
                                 ::texts::Language language) {
  model_ = std::move(model);
  language_ = language;
  // Cached labels belong to the former rows and language, so they go before the next paint.
  labels_.clear();
  if (focus_ && (focus_->first >= model_->rows.size() || focus_->second >= model_->columns.size()))
    focus_.reset();
  // A press begun on the former model must not pair with a release on this one and open another
  // coin.
  pressed_.reset();
  get_accessible()->set_name(std::string(texts::kViewRotation.form(language_)));
  syncScroll();
  queue_resize();
  queue_draw();
}

// Fits the adjustment to the columns and to the width left beside the labels. With 1000 of grid
// and a view of 300, the value may run from 0 to 700, so an old value of 850 becomes 700. Needed
// after each change of model, width or scale.
void RotationMapCanvas::syncScroll() {
  const double view = std::max(0.0, get_allocated_width() - geometry_.labelWidth);
  const double upper = geometry_.gridWidth(model_->columns.size());
  const double value = std::clamp(horizontal_->get_value(), 0.0, std::max(0.0, upper - view));
  horizontal_->configure(value, 0, upper, geometry_.slotWidth, std::max(1.0, view * 0.9), view);
}

void RotationMapCanvas::on_size_allocate(Gtk::Allocation& allocation) {
  Gtk::DrawingArea::on_size_allocate(allocation);
  // The layout can turn narrow or wide with any allocation, so the geometry is picked again here.
  // A change of slot width also changes the wanted size, hence the new resize request below.
  const auto geometry = paint::RotationMapGeometry::forLayout(common::ui::isNarrowLayout(*this));
  if (geometry.slotWidth != geometry_.slotWidth) {
    // Keep the same column at the left edge across the switch of scale.
    const double column = horizontal_->get_value() / geometry_.slotWidth;
    geometry_ = geometry;
    labels_.clear();
    horizontal_->set_value(column * geometry_.slotWidth);
    queue_resize();
  }
  syncScroll();
}

void RotationMapCanvas::get_preferred_width_vfunc(int& minimum, int& natural) const {
  // One column beside the labels is enough as a minimum, because the canvas scrolls its columns
  // itself. The natural width has room for them all.
  minimum = static_cast<int>(geometry_.labelWidth + geometry_.slotWidth);
  natural = std::max(minimum, static_cast<int>(geometry_.labelWidth +
                                               geometry_.gridWidth(model_->columns.size())));
}

void RotationMapCanvas::get_preferred_height_vfunc(int& minimum, int& natural) const {
  // Rounded up so that the last row does not lose a fraction of a pixel.
  minimum = natural = static_cast<int>(std::ceil(geometry_.height(model_->rows.size())));
}

bool RotationMapCanvas::on_draw(const Cairo::RefPtr<Cairo::Context>& cr) {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // The clip extents limit the painting to the exposed area; they are passed on as x, y, width and
  // height.
  cr->get_clip_extents(x1, y1, x2, y2);
  const auto colours = paint::RotationMapColours::of(
      common::ui::colorSetOf(*this), common::ui::argbOf(get_style_context()->get_color()),
      styleColour(*this, "vantyr_primary", 0xFF2196F3));
  // The focused slot is handed over only while the widget has keyboard focus, which is why gaining
  // and losing focus both queue a redraw.
  paint::paintRotationMap(cr->cobj(), *model_, geometry_, colours, horizontal_->get_value(),
                          {x1, y1, x2 - x1, y2 - y1}, labels_, has_focus() ? focus_ : std::nullopt);
  return true;
}

// Reports whether a tap was delivered. An empty slot or an unset onTap gives false, and the event
// handlers return that result, so GTK can pass the event on.
bool RotationMapCanvas::activateSlot(paint::RotationSlot slot) {
  if (!model_->cellAt(slot.first, slot.second) || !onTap) return false;
  onTap(model_->rows[slot.first]);
  return true;
}

void RotationMapCanvas::focusSlot(paint::RotationSlot slot) {
  if (slot.first >= model_->rows.size() || slot.second >= model_->columns.size()) return;
  // Grabbing focus can run on_focus_in_event(), which picks a default slot when there is none. The
  // requested slot is therefore stored afterwards, so that it wins.
  if (!has_focus()) grab_focus();
  focus_ = slot;
  // The slot in view sideways.
  const double x = geometry_.slotWidth * static_cast<double>(slot.second);
  // Scrolls by the least amount that shows the whole column. With slots 40 wide, a view of 200 and
  // value 0, column 6 spans 240 to 280, so the value becomes 80.
  const double view = horizontal_->get_page_size();
  if (x < horizontal_->get_value())
    horizontal_->set_value(x);
  else if (x + geometry_.slotWidth > horizontal_->get_value() + view)
    horizontal_->set_value(x + geometry_.slotWidth - view);
  // And up and down, inside the scrolled window that holds the surface.
  if (auto* viewport = dynamic_cast<Gtk::Viewport*>(get_parent())) {
    auto vertical = viewport->get_vadjustment();
    const double y =
        geometry_.headerHeight + geometry_.slotHeight * static_cast<double>(slot.first);
    // Scrolling up leaves a header's height above the row, so row 0 brings the view back to 0 with
    // the header in sight. Scrolling down stops as soon as the row's lower edge shows.
    if (y < vertical->get_value() + geometry_.headerHeight)
      vertical->set_value(std::max(0.0, y - geometry_.headerHeight));
    else if (y + geometry_.slotHeight > vertical->get_value() + vertical->get_page_size())
      vertical->set_value(y + geometry_.slotHeight - vertical->get_page_size());
  }
  announce();
  queue_draw();
}

// Gives assistive technology the focused tile's text. An empty slot still gets its coin and
// column, and without a focused slot the name falls back to the view's title.
void RotationMapCanvas::announce() {
  std::string name(texts::kViewRotation.form(language_));
  if (focus_) {
    if (const auto* cell = model_->cellAt(focus_->first, focus_->second))
      name = rotationCellText(*cell, model_->rows[focus_->first], model_->columns[focus_->second],
                              language_);
    else
      name =
          common::displayText(model_->rows[focus_->first]) + "  " + model_->columns[focus_->second];
  }
  get_accessible()->set_name(name);
}

void RotationMapCanvas::moveFocus(long dRow, long dColumn) {
  if (model_->rows.empty() || model_->columns.empty()) return;
  // The first stop is the newest column of the first row.
  auto slot = focus_.value_or(paint::RotationSlot{0, model_->columns.size() - 1});
  // The first move only lands on the starting slot and ignores the step. Later moves are clamped
  // at the edges without wrapping: in a grid of 24 columns, Right on column 23 stays on 23. The
  // sums use signed numbers because a step of -1 from index 0 would wrap in an unsigned one.
  if (focus_) {
    const long row = std::clamp<long>(static_cast<long>(slot.first) + dRow, 0,
                                      static_cast<long>(model_->rows.size()) - 1);
    const long column = std::clamp<long>(static_cast<long>(slot.second) + dColumn, 0,
                                         static_cast<long>(model_->columns.size()) - 1);
    slot = {static_cast<std::size_t>(row), static_cast<std::size_t>(column)};
  }
  focusSlot(slot);
}

bool RotationMapCanvas::on_key_press_event(GdkEventKey* event) {
  switch (event->keyval) {
    case GDK_KEY_Left:
      moveFocus(0, -1);
      return true;
    case GDK_KEY_Right:
      moveFocus(0, 1);
      return true;
    case GDK_KEY_Up:
      moveFocus(-1, 0);
      return true;
    case GDK_KEY_Down:
      moveFocus(1, 0);
      return true;
    case GDK_KEY_Home:
      if (focus_) focusSlot({focus_->first, 0});
      return true;
    case GDK_KEY_End:
      if (focus_ && !model_->columns.empty())
        focusSlot({focus_->first, model_->columns.size() - 1});
      return true;
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
    case GDK_KEY_space:
      // With no focused slot, or an empty one, the key is reported as unhandled and can travel on.
      return focus_ && activateSlot(*focus_);
    default:
      return Gtk::DrawingArea::on_key_press_event(event);
  }
}

// A click is split in two: the press only remembers its slot, and the release acts if it lands on
// that same slot. Moving off the tile before letting go cancels the tap.
bool RotationMapCanvas::on_button_press_event(GdkEventButton* event) {
  if (event->button != 1) return false;
  pressed_ =
      paint::rotationSlotAt(*model_, geometry_, horizontal_->get_value(), event->x, event->y);
  return pressed_.has_value();
}

bool RotationMapCanvas::on_button_release_event(GdkEventButton* event) {
  if (event->button != 1) return false;
  const auto pressed = pressed_;
  // Cleared before any test, so that each press serves one release at most.
  pressed_.reset();
  const auto at =
      paint::rotationSlotAt(*model_, geometry_, horizontal_->get_value(), event->x, event->y);
  // Once past this test, at holds a value too, since an empty one would differ from the filled
  // pressed; reading *at below relies on that.
  if (!pressed || pressed != at) return false;
  focus_ = *at;
  queue_draw();
  return activateSlot(*at);
}

bool RotationMapCanvas::on_scroll_event(GdkEventScroll* event) {
  double dx = 0;
  if (event->direction == GDK_SCROLL_LEFT) dx = -1;
  if (event->direction == GDK_SCROLL_RIGHT) dx = 1;
  if (event->direction == GDK_SCROLL_SMOOTH) dx = event->delta_x;
  // Shift turns the wheel sideways; a plain wheel scrolls the page up and down.
  if (dx == 0 && (event->state & GDK_SHIFT_MASK)) {
    if (event->direction == GDK_SCROLL_UP) dx = -1;
    if (event->direction == GDK_SCROLL_DOWN) dx = 1;
    if (event->direction == GDK_SCROLL_SMOOTH) dx = event->delta_y;
  }
  if (dx == 0) return false;
  // The greatest value the adjustment can take. One step of dx moves three columns: with slots 40
  // wide a wheel click moves 120, and a smooth delta of 0.5 moves 60.
  const double upper = horizontal_->get_upper() - horizontal_->get_page_size();
  horizontal_->set_value(std::clamp(horizontal_->get_value() + dx * geometry_.slotWidth * 3, 0.0,
                                    std::max(0.0, upper)));
  return true;
}

bool RotationMapCanvas::on_focus_in_event(GdkEventFocus* event) {
  Gtk::DrawingArea::on_focus_in_event(event);
  // Entering by keyboard with no slot chosen starts at the newest column of the first row.
  if (!focus_) moveFocus(0, 0);
  announce();
  queue_draw();
  return false;
}

bool RotationMapCanvas::on_focus_out_event(GdkEventFocus* event) {
  queue_draw();
  return Gtk::DrawingArea::on_focus_out_event(event);
}

bool RotationMapCanvas::queryTooltip(int x, int y, bool keyboard,
                                     const Glib::RefPtr<Gtk::Tooltip>& tip) {
  // A tooltip asked for by keyboard has no useful pointer position, so it describes the focused
  // slot instead.
  const auto slot =
      keyboard ? focus_ : paint::rotationSlotAt(*model_, geometry_, horizontal_->get_value(), x, y);
  if (!slot) return false;
  const auto* cell = model_->cellAt(slot->first, slot->second);
  if (!cell) return false;
  // Plain text: the server's words never reach markup.
  tooltipLabel_.set_text(
      rotationCellText(*cell, model_->rows[slot->first], model_->columns[slot->second], language_));
  tip->set_custom(tooltipLabel_);
  const double left = geometry_.labelWidth - horizontal_->get_value() +
                      geometry_.slotWidth * static_cast<double>(slot->second);
  const double top =
      geometry_.headerHeight + geometry_.slotHeight * static_cast<double>(slot->first);
  // The tip area is the tile in widget coordinates, less the sideways scroll. GTK asks again once
  // the pointer leaves it, so neighbouring tiles get their own text.
  tip->set_tip_area(Gdk::Rectangle(static_cast<int>(left), static_cast<int>(top),
                                   static_cast<int>(geometry_.slotWidth),
                                   static_cast<int>(geometry_.slotHeight)));
  return true;
}

// ---- The view ---------------------------------------------------------------------------------

RotationMapView::RotationMapView(ScannerViewContext context)
    : context_(context), scrollbar_(canvas_.horizontal(), Gtk::ORIENTATION_HORIZONTAL) {
  // The scroll bar is built from the canvas's adjustment in the initialiser list, so canvas_ must
  // stay declared before scrollbar_ in the class.
  root_.set_name("scanner-rotation-view");
  empty_.set_name("scanner-rotation-empty");
  empty_.set_text(std::string(texts::kNoRecentData.form(context_.texts.language())));
  empty_.set_halign(Gtk::ALIGN_CENTER);
  empty_.set_valign(Gtk::ALIGN_CENTER);
  empty_.get_style_context()->add_class("dim-label");
  // Sideways scrolling is off here because the canvas handles it; this window only moves the whole
  // map up and down.
  vertical_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  vertical_.set_propagate_natural_height(true);
  common::ui::addScrolled(vertical_, canvas_);
  scrollbar_.set_name("scanner-rotation-scroll");
  map_.pack_start(vertical_, Gtk::PACK_EXPAND_WIDGET);
  map_.pack_start(scrollbar_, Gtk::PACK_SHRINK);
  root_.add(empty_, "empty");
  root_.add(map_, "map");
  canvas_.onTap = [this](const std::string& symbol) {
    // The replay load rebuilds the card's body: on the next idle turn.
    Glib::signal_idle().connect_once([this, symbol, alive = lifetime_.watch()] {
      // The view may be destroyed before the idle turn comes, so the token is checked first. The
      // symbol was copied into the callback because the model row it came from may be replaced by
      // then.
      if (!alive.expired()) context_.card.openReplayForCoin(symbol);
    });
  };
  auto adjustment = canvas_.horizontal();
  // The bar only while there is something to scroll to.
  adjustment->signal_changed().connect([this, adjustment] {
    // Half a pixel of slack keeps rounding from showing a bar with nowhere to go.
    scrollbar_.set_visible(adjustment->get_upper() > adjustment->get_page_size() + 0.5);
  });
  // Gives the card a reader and a jump to the newest end. The reader returns the distance from the
  // right edge: with upper 1000, page 300 and value 640 it is 60, and 0 means fully right. Before
  // the first layout gives a page size there is no answer.
  context_.card.setRotationScroll(
      {[adjustment]() -> std::optional<double> {
         if (adjustment->get_page_size() <= 0) return std::nullopt;
         return adjustment->get_upper() - adjustment->get_page_size() - adjustment->get_value();
       },
       [adjustment] {
         adjustment->set_value(
             std::max(0.0, adjustment->get_upper() - adjustment->get_page_size()));
       }});
  // Must come before update(): a Gtk::Stack switches only to a child that is itself visible.
  root_.show_all();
  // From here on a show_all() from outside cannot bring back a bar that the handler above has
  // hidden.
  scrollbar_.set_no_show_all(true);
  update();
}

// The card holds callbacks into this view's adjustment, so they are withdrawn when the view goes.
RotationMapView::~RotationMapView() { context_.card.setRotationScroll({}); }

// Cheap to call on every state change, since it returns early while the signature matches the last
// one shown. The answer counts by its address, so new data must come as a new object. A setting
// that affects the rows has to be part of the signature, or changing it would leave the old map in
// place.
void RotationMapView::update() {
  const auto& state = context_.card.state();
  // The rows follow the answer and the leaderboard's filters; nothing else rebuilds the map.
  const std::string signature =
      std::to_string(reinterpret_cast<std::uintptr_t>(state.answer.get())) + "|" +
      state.rotationSymbolFilter + "|" + state.direction + "|" + state.event + "|" +
      std::to_string(state.minimumConfidence) + "|" + state.leaderSort + "|" +
      std::to_string(state.leaderLimit) + "|" +
      std::to_string(static_cast<int>(context_.texts.language()));
  if (signature == shown_) return;
  // shown_ starts empty while a signature always contains separators, so the first call builds the
  // map.
  shown_ = signature;
  std::vector<std::string> rows;
  for (const auto* row : leaderRows(state)) {
    auto symbol = common::memberText(*row, "symbol").value_or("");
    if (state.rotationSymbolFilter == kAllSymbols || symbol == state.rotationSymbolFilter)
      rows.push_back(std::move(symbol));
  }
  auto model = std::make_shared<RotationMapModel>(
      buildRotationMap(answerMember(state, "rotation"), rows, state.answer));
  // The page is chosen before the model is moved away in the next call.
  root_.set_visible_child(model->noCells ? "empty" : "map");
  canvas_.setModel(std::move(model), context_.texts.language());
}

}  // namespace scanner::ui
