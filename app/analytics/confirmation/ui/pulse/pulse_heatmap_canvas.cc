/*
 * Turns a list of coins and their tiles into boxes for a given width, then paints them, takes
 * pointer and keyboard input on them and exposes them to assistive technology, all on one drawing
 * area. The layout yields a flat item list, and the index into that list is what hit tests, focus,
 * tooltips, cached texts and accessible children share. setModel replaces the model and drops what
 * was keyed by the old items; relayout rebuilds the boxes when the width changes. Input ends in
 * activateItem, which runs the callback the model carries.
 */
#include "analytics/confirmation/ui/pulse/pulse_heatmap_canvas.h"

#include <gtk/gtk-a11y.h>

#include <algorithm>
#include <cmath>

#include "cards/card_grid.h"
#include "chart/paint/candle_layer.h"
#include "chart/paint/chart_style.h"
#include "common/ui/colours/widget_colours.h"

namespace confirmation::ui {
namespace {

constexpr double kPadLeft = 12, kPadTop = 6, kPadRight = 12, kPadBottom = 12;
constexpr double kGridGap = cards::kGridGap;
constexpr double kDivider = 17;
constexpr double kTileGap = 6;
constexpr double kTitleGap = 4;
constexpr double kFramePad = 8;  // inside a grid card's outline
constexpr double kChartButton = 26;
constexpr double kCorner = 8;

// Points become pixels at 96 dpi, times 1.4 for the line, and the row is never lower than the
// chart button. A title of 12 points gives 22.4 and so takes 26; one of 18 points takes 33.6.
double titleRowHeight(const PulseCanvasModel& model) {
  return std::max(kChartButton, model.titleSize * 96.0 / 72.0 * 1.4);
}

void setSource(const Cairo::RefPtr<Cairo::Context>& cr, common::Argb colour, double opacity) {
  chart::paint::setColour(cr->cobj(), colour, opacity);
}

// On the pixel grid's half lines, so the 1-px outline stays sharp.
void roundedBox(const Cairo::RefPtr<Cairo::Context>& cr, const PulseRect& r, double radius) {
  chart::paint::roundedRectPath(
      cr->cobj(), {r.x + 0.5, r.y + 0.5, r.x + r.width - 0.5, r.y + r.height - 0.5}, radius);
}

// Asks the widget's own style first, so a theme that defines the name decides the colour; the
// fallback covers themes that do not.
common::Argb styleColour(Gtk::Widget& widget, const char* name, common::Argb fallback) {
  Gdk::RGBA rgba;
  if (widget.get_style_context()->lookup_color(name, rgba)) return common::ui::argbOf(rgba);
  return fallback;
}

}  // namespace

// Depends on nothing but the model and the width, so the height request and the real layout agree
// for the same width. Items are emitted coin by coin as title, chart button, tiles; that order
// does not depend on the width, so an item's index survives a resize.
PulseCanvasLayout layoutPulseCanvas(const PulseCanvasModel& model, double width) {
  PulseCanvasLayout out;
  const int columns =
      model.grid ? cards::gridColumns(common::CardLayout::Grid, width, kPadLeft + kPadRight) : 1;
  out.columns = columns;
  const double inner = std::max(0.0, width - kPadLeft - kPadRight);
  // The gaps between columns come off before the division: at width 824 the inner width is 800,
  // and two columns get (800 - gap) / 2 each. The clamps keep a very narrow canvas from producing
  // negative widths.
  const double cellWidth =
      columns > 1 ? std::max(0.0, (inner - kGridGap * (columns - 1)) / columns) : inner;
  const double pad = columns > 1 ? kFramePad : 0;
  double y = kPadTop;
  double rowBottom = y;
  for (std::size_t c = 0; c < model.coins.size(); ++c) {
    const auto& coin = model.coins[c];
    const int column = static_cast<int>(c % static_cast<std::size_t>(columns));
    // In a grid y moves only when a new row begins, so the cards of one row share their top. In
    // the single column each coin after the first starts a divider's height below the last one.
    if (columns > 1 && column == 0 && c > 0) y = rowBottom + kGridGap;
    if (columns == 1 && c > 0) y = rowBottom + kDivider;
    const double x0 = kPadLeft + column * (cellWidth + kGridGap);
    double cy = y + pad;
    const double cx = x0 + pad;
    const double cw = std::max(0.0, cellWidth - 2 * pad);
    if (!coin.title.empty()) {
      const double h = titleRowHeight(model);
      // The title takes what the button leaves.
      const double titleWidth = std::max(0.0, cw - (coin.openInMyChart ? kChartButton + 4 : 0));
      // With a button the title gives up 30 px, 26 for the button and 4 for the gap. In a 300 px
      // cell the title is 270 wide and the button runs from 274 to 300, flush with the right edge.
      out.items.push_back({PulseCanvasItem::Kind::Title, c, 0, {cx, cy, titleWidth, h}});
      if (coin.openInMyChart)
        out.items.push_back(
            {PulseCanvasItem::Kind::ChartButton,
             c,
             0,
             {cx + titleWidth + 4, cy + (h - kChartButton) / 2, kChartButton, kChartButton}});
      cy += h + kTitleGap;
    }
    double tx = cx;
    // Bottom of the lowest thing placed so far. It starts under the title, so a coin without tiles
    // still gets a card that encloses its title row.
    double runBottom = cy;
    for (std::size_t t = 0; t < coin.tiles.size(); ++t) {
      // Wraps when the next tile would pass the right edge; the half pixel absorbs rounding. Three
      // tiles of 100 px with two gaps of 6 need 312, so a single column 336 px wide (312 inside
      // the padding) holds three in a row and one of 330 px holds two. Testing tx > cx keeps the
      // first tile in place even when it is wider than the cell, which would otherwise leave an
      // empty row.
      if (tx > cx && tx + model.tileWidth > cx + cw + 0.5) {
        tx = cx;
        cy = runBottom + kTileGap;
      }
      out.items.push_back(
          {PulseCanvasItem::Kind::Tile, c, t, {tx, cy, model.tileWidth, model.tileHeight}});
      runBottom = cy + model.tileHeight;
      tx += model.tileWidth + kTileGap;
    }
    const double bottom = runBottom + pad;
    out.cards.push_back({x0, y, cellWidth, bottom - y});
    // The first column restarts the value and later columns can only raise it, so the next grid
    // row begins below the tallest card of this one.
    rowBottom = columns > 1 && column > 0 ? std::max(rowBottom, bottom) : bottom;
  }
  // Without coins only the two paddings remain, 6 + 12 = 18 px.
  out.height = (model.coins.empty() ? kPadTop : rowBottom) + kPadBottom;
  return out;
}

// Returns indices in ascending order, which is also the painting order. The scan visits every
// item, because neighbouring cards in a grid row overlap vertically and the list is therefore not
// sorted by y.
std::vector<std::size_t> pulseItemsIn(const PulseCanvasLayout& layout, const PulseRect& area) {
  std::vector<std::size_t> out;
  // Items go down the surface card by card; a grid row's cards share their top.
  for (std::size_t i = 0; i < layout.items.size(); ++i)
    if (layout.items[i].box.meets(area)) out.push_back(i);
  return out;
}

// ---- The accessibility objects ----------------------------------------------------------------

}  // namespace confirmation::ui

extern "C" {

struct PulseItemAtk {
  AtkObject parent;
  confirmation::ui::PulseHeatmapCanvas* canvas;  // null once the canvas is gone
  std::size_t item;
  gchar* name;
};
struct PulseItemAtkClass {
  AtkObjectClass parent;
};

// Declared ahead because the type macro below refers to both functions.
static void pulse_item_component_init(AtkComponentIface* iface);
static void pulse_item_action_init(AtkActionIface* iface);

G_DEFINE_TYPE_WITH_CODE(PulseItemAtk, pulse_item_atk, ATK_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_COMPONENT, pulse_item_component_init)
                            G_IMPLEMENT_INTERFACE(ATK_TYPE_ACTION, pulse_item_action_init))

static PulseItemAtk* pulseItem(gpointer object) {
  return G_TYPE_CHECK_INSTANCE_CAST(object, pulse_item_atk_get_type(), PulseItemAtk);
}

// Frees only what this type adds, then chains up so that the ATK base can release its own fields.
static void pulse_item_atk_finalize(GObject* object) {
  g_free(pulseItem(object)->name);
  G_OBJECT_CLASS(pulse_item_atk_parent_class)->finalize(object);
}

// ATK does not free the returned string, so the object keeps it. It stays valid until the next
// call for the same item, which builds the name anew from the current model.
static const gchar* pulse_item_get_name(AtkObject* object) {
  auto* self = pulseItem(object);
  if (!self->canvas) return "";
  g_free(self->name);
  self->name = g_strdup(self->canvas->itemName(self->item).c_str());
  return self->name;
}

static gint pulse_item_get_index(AtkObject* object) {
  return static_cast<gint>(pulseItem(object)->item);
}

// A client may still hold this object after the canvas has let it go; the defunct state tells it
// that the item no longer exists. Otherwise the caller receives a new set that it owns.
static AtkStateSet* pulse_item_ref_state_set(AtkObject* object) {
  auto* self = pulseItem(object);
  AtkStateSet* set = atk_state_set_new();
  if (!self->canvas) {
    atk_state_set_add_state(set, ATK_STATE_DEFUNCT);
    return set;
  }
  atk_state_set_add_state(set, ATK_STATE_ENABLED);
  atk_state_set_add_state(set, ATK_STATE_SENSITIVE);
  atk_state_set_add_state(set, ATK_STATE_FOCUSABLE);
  if (self->canvas->itemShowing(self->item)) {
    atk_state_set_add_state(set, ATK_STATE_VISIBLE);
    atk_state_set_add_state(set, ATK_STATE_SHOWING);
  }
  if (self->canvas->has_focus() && self->canvas->focusedItem() == self->item)
    atk_state_set_add_state(set, ATK_STATE_FOCUSED);
  return set;
}

static void pulse_item_atk_class_init(PulseItemAtkClass* klass) {
  G_OBJECT_CLASS(klass)->finalize = pulse_item_atk_finalize;
  auto* atk = ATK_OBJECT_CLASS(klass);
  atk->get_name = pulse_item_get_name;
  atk->get_index_in_parent = pulse_item_get_index;
  atk->ref_state_set = pulse_item_ref_state_set;
}

static void pulse_item_atk_init(PulseItemAtk* self) {
  self->canvas = nullptr;
  self->item = 0;
  self->name = nullptr;
}

// The extents stay zero when the canvas is gone, the index is past the layout or the widget has no
// window yet. Item boxes are relative to the canvas, so the offset added is the window's origin
// for screen coordinates and the canvas's position in its toplevel otherwise.
static void pulse_item_get_extents(AtkComponent* component, gint* x, gint* y, gint* width,
                                   gint* height, AtkCoordType type) {
  *x = *y = *width = *height = 0;
  auto* self = pulseItem(component);
  if (!self->canvas || self->item >= self->canvas->layout().items.size()) return;
  const auto& box = self->canvas->layout().items[self->item].box;
  auto window = self->canvas->get_window();
  if (!window) return;
  int ox = 0, oy = 0;
  if (type == ATK_XY_SCREEN) {
    window->get_origin(ox, oy);
  } else if (auto* top = self->canvas->get_toplevel();
             top && static_cast<Gtk::Widget*>(top) != self->canvas) {
    self->canvas->translate_coordinates(*top, 0, 0, ox, oy);
  }
  *x = ox + static_cast<gint>(box.x);
  *y = oy + static_cast<gint>(box.y);
  *width = static_cast<gint>(box.width);
  *height = static_cast<gint>(box.height);
}

static gboolean pulse_item_grab_focus(AtkComponent* component) {
  auto* self = pulseItem(component);
  if (!self->canvas) return FALSE;
  self->canvas->focusItem(self->item);
  return TRUE;
}

static void pulse_item_component_init(AtkComponentIface* iface) {
  iface->get_extents = pulse_item_get_extents;
  iface->grab_focus = pulse_item_grab_focus;
}

// An item offers an action only while the model gives it a callback, so a plain tile is not
// announced as clickable.
static gint pulse_item_n_actions(AtkAction* action) {
  auto* self = pulseItem(action);
  return self->canvas && self->canvas->itemActs(self->item) ? 1 : 0;
}

static gboolean pulse_item_do_action(AtkAction* action, gint index) {
  auto* self = pulseItem(action);
  if (index != 0 || !self->canvas || !self->canvas->itemActs(self->item)) return FALSE;
  // Later, on the main loop: the tap may end the canvas.
  auto* canvas = self->canvas;
  const auto item = self->item;
  // track_obj ties the idle call to the canvas: if the widget is destroyed first, the call is
  // dropped. activateItem tests the index again when it runs, as the layout may have changed in
  // between.
  Glib::signal_idle().connect_once(
      sigc::track_obj([canvas, item] { canvas->activateItem(item); }, *canvas));
  return TRUE;
}

static const gchar* pulse_item_action_name(AtkAction*, gint index) {
  return index == 0 ? "click" : nullptr;
}

static void pulse_item_action_init(AtkActionIface* iface) {
  iface->get_n_actions = pulse_item_n_actions;
  iface->do_action = pulse_item_do_action;
  iface->get_name = pulse_item_action_name;
}

// The accessible object of the canvas itself. It stores no pointer of its own; canvasOf goes
// through the widget each time, so it sees the null that the destructor leaves there.
struct PulseCanvasAtk {
  GtkWidgetAccessible parent;
};
struct PulseCanvasAtkClass {
  GtkWidgetAccessibleClass parent;
};

G_DEFINE_TYPE(PulseCanvasAtk, pulse_canvas_atk, GTK_TYPE_WIDGET_ACCESSIBLE)

static confirmation::ui::PulseHeatmapCanvas* canvasOf(AtkObject* object) {
  GtkWidget* widget = gtk_accessible_get_widget(GTK_ACCESSIBLE(object));
  if (!widget) return nullptr;
  return static_cast<confirmation::ui::PulseHeatmapCanvas*>(
      g_object_get_data(G_OBJECT(widget), "pulse-heatmap-canvas"));
}

// The children are the layout's items, one to one, so a child index and an item index are the same
// number.
static gint pulse_canvas_n_children(AtkObject* object) {
  auto* canvas = canvasOf(object);
  return canvas ? static_cast<gint>(canvas->layout().items.size()) : 0;
}

// Declared here for class_init and defined below Accessible, once the C++ side is in place.
static AtkObject* pulse_canvas_ref_child(AtkObject* object, gint index);

static AtkStateSet* pulse_canvas_ref_state_set(AtkObject* object) {
  AtkStateSet* set = ATK_OBJECT_CLASS(pulse_canvas_atk_parent_class)->ref_state_set(object);
  // The items change with every answer: clients ask for them rather than keep them.
  atk_state_set_add_state(set, ATK_STATE_MANAGES_DESCENDANTS);
  return set;
}

static void pulse_canvas_atk_class_init(PulseCanvasAtkClass* klass) {
  auto* atk = ATK_OBJECT_CLASS(klass);
  atk->get_n_children = pulse_canvas_n_children;
  atk->ref_child = pulse_canvas_ref_child;
  atk->ref_state_set = pulse_canvas_ref_state_set;
}

static void pulse_canvas_atk_init(PulseCanvasAtk*) {}

}  // extern "C"

namespace confirmation::ui {

// The items' objects, made when a client first asks for them and let go with the model.
struct PulseHeatmapCanvas::Accessible {
  std::vector<PulseItemAtk*> children;

  void clear() {
    for (auto* child : children)
      if (child) {
        // Cut the link before dropping the reference: a client may hold another one, and the
        // object then lives on and must answer as defunct instead of reaching into the canvas.
        child->canvas = nullptr;
        g_object_unref(child);
      }
    children.clear();
  }
  ~Accessible() { clear(); }
};

}  // namespace confirmation::ui

extern "C" {
// ATK hands the caller a reference of its own, which accessibleChild adds. An index outside the
// current layout gives null.
static AtkObject* pulse_canvas_ref_child(AtkObject* object, gint index) {
  auto* canvas = canvasOf(object);
  if (!canvas || index < 0 || static_cast<std::size_t>(index) >= canvas->layout().items.size())
    return nullptr;
  return canvas->accessibleChild(object, static_cast<std::size_t>(index));
}
}

namespace confirmation::ui {

// The name passed to ObjectBase registers a GType of its own for this widget. The accessible type
// set below is stored in the class, so without a separate type it would apply to other drawing
// areas too.
PulseHeatmapCanvas::PulseHeatmapCanvas()
    : Glib::ObjectBase("VantyrPulseHeatmapCanvas"), accessible_(std::make_unique<Accessible>()) {
  // Lets the C callbacks get from the GtkWidget back to this C++ object; canvasOf reads it under
  // the same key.
  g_object_set_data(G_OBJECT(gobj()), "pulse-heatmap-canvas", this);
  gtk_widget_class_set_accessible_type(GTK_WIDGET_GET_CLASS(gobj()), pulse_canvas_atk_get_type());
  set_can_focus(true);
  set_has_tooltip(true);
  add_events(Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK | Gdk::KEY_PRESS_MASK |
             Gdk::POINTER_MOTION_MASK);
  tooltipLabel_.set_line_wrap(true);
  tooltipLabel_.set_max_width_chars(48);
  tooltipLabel_.set_xalign(0);
  tooltipLabel_.show();
  signal_query_tooltip().connect(sigc::mem_fun(*this, &PulseHeatmapCanvas::queryTooltip), false);
}

PulseHeatmapCanvas::~PulseHeatmapCanvas() {
  // The accessibility objects may outlive the widget: they stop asking it from here on.
  if (auto* object = gobj()) g_object_set_data(G_OBJECT(object), "pulse-heatmap-canvas", nullptr);
  accessible_->clear();
}

// Creates the object on first request and caches it. The result carries an extra reference that
// the caller must release, as focusItem does, while the cache keeps its own. Role and description
// are fixed at creation, so they hold only for the current model; setModel clears the cache for
// that reason.
AtkObject* PulseHeatmapCanvas::accessibleChild(AtkObject* parent, std::size_t item) {
  auto& children = accessible_->children;
  if (children.size() < layout_.items.size()) children.resize(layout_.items.size(), nullptr);
  if (!children[item]) {
    auto* child = static_cast<PulseItemAtk*>(g_object_new(pulse_item_atk_get_type(), nullptr));
    child->canvas = this;
    child->item = item;
    const auto& entry = layout_.items[item];
    atk_object_set_role(ATK_OBJECT(child), itemActs(item) ? ATK_ROLE_PUSH_BUTTON
                                           : entry.kind == PulseCanvasItem::Kind::Title
                                               ? ATK_ROLE_LABEL
                                               : ATK_ROLE_LABEL);
    atk_object_set_parent(ATK_OBJECT(child), parent);
    const char* what = entry.kind == PulseCanvasItem::Kind::Title         ? "title"
                       : entry.kind == PulseCanvasItem::Kind::ChartButton ? "open-in-my-chart"
                                                                          : "tile";
    const std::string description = model_.keyPrefix + what;
    atk_object_set_description(ATK_OBJECT(child), description.c_str());
    children[item] = child;
  }
  return ATK_OBJECT(g_object_ref(children[item]));
}

// Focus, a pending press, cached texts and accessible objects all refer to items by index and
// would point at different content under a new model, so they are dropped together. The width of
// -1 makes the next relayout run even when the real width is unchanged. An allocated width of 1 is
// what GTK reports before the first allocation; the layout then waits for on_size_allocate.
void PulseHeatmapCanvas::setModel(PulseCanvasModel model) {
  model_ = std::move(model);
  accessible_->clear();
  tileTexts_.clear();
  focus_.reset();
  pressed_.reset();
  laidOutWidth_ = -1;
  const int width = get_allocated_width();
  if (width > 1) relayout(width);
  queue_resize();
  queue_draw();
}

// Called from allocation, drawing and setModel, and returns at once for a width already laid out.
// The cached texts go because they were fitted to the old layout; the accessible objects can stay
// while the item count is the same, since their indices still match.
void PulseHeatmapCanvas::relayout(double width) {
  if (width == laidOutWidth_) return;
  const auto before = layout_.items.size();
  layout_ = layoutPulseCanvas(model_, width);
  laidOutWidth_ = width;
  tileTexts_.clear();
  if (layout_.items.size() != before) accessible_->clear();
  if (focus_ && *focus_ >= layout_.items.size()) focus_.reset();
}

// The text a screen reader speaks. A tile uses its tooltip, and the chart button adds the coin's
// title because several coins may show the same button.
std::string PulseHeatmapCanvas::itemName(std::size_t item) const {
  if (item >= layout_.items.size()) return {};
  const auto& entry = layout_.items[item];
  const auto& coin = model_.coins[entry.coin];
  switch (entry.kind) {
    case PulseCanvasItem::Kind::Title:
      return coin.title;
    case PulseCanvasItem::Kind::ChartButton:
      return model_.chartButtonName + " " + coin.title;
    case PulseCanvasItem::Kind::Tile:
      return coin.tiles[entry.tile].tooltip;
  }
  return {};
}

// Whether the item has a callback. This decides its accessible role and action count, and guards
// activateItem against calling an empty function.
bool PulseHeatmapCanvas::itemActs(std::size_t item) const {
  if (item >= layout_.items.size()) return false;
  const auto& entry = layout_.items[item];
  const auto& coin = model_.coins[entry.coin];
  switch (entry.kind) {
    case PulseCanvasItem::Kind::Title:
      return static_cast<bool>(coin.tapTitle);
    case PulseCanvasItem::Kind::ChartButton:
      return static_cast<bool>(coin.openInMyChart);
    case PulseCanvasItem::Kind::Tile:
      return static_cast<bool>(coin.tiles[entry.tile].tap);
  }
  return false;
}

bool PulseHeatmapCanvas::activateItem(std::size_t item) {
  if (!itemActs(item)) return false;
  const auto& entry = layout_.items[item];
  const auto& coin = model_.coins[entry.coin];
  // A copy: the action may give the canvas a new model or end it.
  std::function<void()> action = entry.kind == PulseCanvasItem::Kind::Title ? coin.tapTitle
                                 : entry.kind == PulseCanvasItem::Kind::ChartButton
                                     ? coin.openInMyChart
                                     : coin.tiles[entry.tile].tap;
  // Nothing of the canvas may be touched after this call, neither members nor the references
  // above; callers only pass the result on.
  action();
  return true;
}

// Only the vertical scroll position counts, and partly visible is enough. Scrolled to 100 with a
// page of 400, a box from 480 to 530 is showing and one that starts at 500 is not.
bool PulseHeatmapCanvas::itemShowing(std::size_t item) const {
  if (item >= layout_.items.size() || !get_mapped()) return false;
  const auto& box = layout_.items[item].box;
  // Inside the scrolled area that holds the canvas, where there is one.
  auto* viewport = dynamic_cast<const Gtk::Viewport*>(get_parent());
  if (!viewport) return true;
  auto adjustment = const_cast<Gtk::Viewport*>(viewport)->get_vadjustment();
  if (!adjustment) return true;
  const double top = adjustment->get_value();
  const double bottom = top + adjustment->get_page_size();
  return box.y + box.height > top && box.y < bottom;
}

// The one place that moves focus and tells assistive technology about it. The accessible calls are
// skipped when the item is the same as before, though scrolling and redrawing still happen.
void PulseHeatmapCanvas::focusItem(std::size_t item) {
  if (item >= layout_.items.size()) return;
  // Taking the keyboard focus can run on_focus_in_event, which calls back into this method with
  // the earlier item or item 0. The previous focus is therefore read only after this line.
  if (!has_focus()) grab_focus();
  const auto before = focus_;
  focus_ = item;
  scrollTo(layout_.items[item].box);
  queue_draw();
  if (before == focus_) return;
  // A screen reader hears the new item.
  if (auto* parent = gtk_widget_get_accessible(GTK_WIDGET(gobj()))) {
    if (before && *before < accessible_->children.size() && accessible_->children[*before])
      atk_object_notify_state_change(ATK_OBJECT(accessible_->children[*before]), ATK_STATE_FOCUSED,
                                     FALSE);
    AtkObject* child = accessibleChild(parent, item);
    atk_object_notify_state_change(child, ATK_STATE_FOCUSED, TRUE);
    g_signal_emit_by_name(parent, "active-descendant-changed", child);
    g_object_unref(child);
  }
}

// Moves the view just far enough to show the box plus a 6 px margin. With top 100 and page 400, a
// box from 480 to 530 ends below 500, so the new value is 530 + 6 - 400 = 136. A box already in
// view leaves the position alone.
void PulseHeatmapCanvas::scrollTo(const PulseRect& box) {
  auto* viewport = dynamic_cast<Gtk::Viewport*>(get_parent());
  if (!viewport) return;
  auto adjustment = viewport->get_vadjustment();
  if (!adjustment) return;
  const double top = adjustment->get_value();
  const double page = adjustment->get_page_size();
  if (box.y < top)
    adjustment->set_value(std::max(0.0, box.y - kTileGap));
  else if (box.y + box.height > top + page)
    adjustment->set_value(box.y + box.height + kTileGap - page);
}

std::optional<std::size_t> PulseHeatmapCanvas::itemAt(double x, double y) const {
  for (std::size_t i = 0; i < layout_.items.size(); ++i)
    if (layout_.items[i].box.contains(x, y)) return i;
  return std::nullopt;
}

// The first arrow key without a focused item goes to item 0. Left and right step through the item
// order, across rows and cards, and stop at both ends.
void PulseHeatmapCanvas::moveFocus(int dx, int dy) {
  if (layout_.items.empty()) return;
  if (!focus_) {
    focusItem(0);
    return;
  }
  if (dy == 0) {
    // Signed, so that stepping left from item 0 gives -1 and fails the range test instead of
    // wrapping round.
    const auto next = static_cast<long>(*focus_) + dx;
    if (next >= 0 && next < static_cast<long>(layout_.items.size()))
      focusItem(static_cast<std::size_t>(next));
    return;
  }
  // Up and down: the nearest item above or below, by its centre.
  const auto& from = layout_.items[*focus_].box;
  const double fx = from.x + from.width / 2, fy = from.y + from.height / 2;
  std::optional<std::size_t> best;
  double bestScore = 0;
  for (std::size_t i = 0; i < layout_.items.size(); ++i) {
    const auto& box = layout_.items[i].box;
    const double cy = box.y + box.height / 2;
    // Centres within 1 px count as the same row. A title and its chart button share a centre line,
    // so up and down do not move between them.
    if ((dy > 0 && cy <= fy + 1) || (dy < 0 && cy >= fy - 1)) continue;
    // Vertical distance weighs four times as much as horizontal, which favours the adjacent row.
    // An item 56 px below and 106 px aside scores 330 and beats one straight below at 112 px,
    // which scores 448.
    const double score = std::abs(cy - fy) * 4 + std::abs(box.x + box.width / 2 - fx);
    if (!best || score < bestScore) {
      best = i;
      bestScore = score;
    }
  }
  if (best) focusItem(*best);
}

void PulseHeatmapCanvas::on_size_allocate(Gtk::Allocation& allocation) {
  Gtk::DrawingArea::on_size_allocate(allocation);
  relayout(allocation.get_width());
}

Gtk::SizeRequestMode PulseHeatmapCanvas::get_request_mode_vfunc() const {
  return Gtk::SIZE_REQUEST_HEIGHT_FOR_WIDTH;
}

void PulseHeatmapCanvas::get_preferred_width_vfunc(int& minimum, int& natural) const {
  minimum = static_cast<int>(model_.tileWidth + kPadLeft + kPadRight);
  natural = minimum;
}

// Measures without storing anything, since GTK may ask about widths it never allocates. For the
// width already laid out the stored height is reused.
void PulseHeatmapCanvas::get_preferred_height_for_width_vfunc(int width, int& minimum,
                                                              int& natural) const {
  if (width == laidOutWidth_) {
    minimum = natural = static_cast<int>(std::ceil(layout_.height));
    return;
  }
  minimum = natural = static_cast<int>(std::ceil(layoutPulseCanvas(model_, width).height));
}

// Only remembers the item under the pointer. A press on empty space returns false, so a parent can
// still handle it.
bool PulseHeatmapCanvas::on_button_press_event(GdkEventButton* event) {
  if (event->button != 1) return false;
  pressed_ = itemAt(event->x, event->y);
  return pressed_.has_value();
}

// Acts only when press and release hit the same item, so dragging off cancels. A new model
// arriving in between clears the press, and the release then does nothing. Focus and redraw come
// before activateItem because the action may end the canvas.
bool PulseHeatmapCanvas::on_button_release_event(GdkEventButton* event) {
  if (event->button != 1) return false;
  const auto pressed = pressed_;
  pressed_.reset();
  const auto at = itemAt(event->x, event->y);
  if (!pressed || pressed != at) return false;
  focus_ = *at;
  queue_draw();
  return activateItem(*at);
}

// The navigation keys are consumed even at the ends of the list. Enter and space count as handled
// only when the focused item has an action; otherwise they pass on, as do other keys through the
// base class.
bool PulseHeatmapCanvas::on_key_press_event(GdkEventKey* event) {
  switch (event->keyval) {
    case GDK_KEY_Left:
      moveFocus(-1, 0);
      return true;
    case GDK_KEY_Right:
      moveFocus(1, 0);
      return true;
    case GDK_KEY_Up:
      moveFocus(0, -1);
      return true;
    case GDK_KEY_Down:
      moveFocus(0, 1);
      return true;
    case GDK_KEY_Home:
      if (!layout_.items.empty()) focusItem(0);
      return true;
    case GDK_KEY_End:
      if (!layout_.items.empty()) focusItem(layout_.items.size() - 1);
      return true;
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
    case GDK_KEY_space:
      if (focus_) return activateItem(*focus_);
      return false;
    default:
      return Gtk::DrawingArea::on_key_press_event(event);
  }
}

// Returning focus goes back to the item that had it, or to the first one. With no items focusItem
// returns without effect.
bool PulseHeatmapCanvas::on_focus_in_event(GdkEventFocus* event) {
  Gtk::DrawingArea::on_focus_in_event(event);
  focusItem(focus_.value_or(0));
  return false;
}

bool PulseHeatmapCanvas::on_focus_out_event(GdkEventFocus* event) {
  queue_draw();
  return Gtk::DrawingArea::on_focus_out_event(event);
}

bool PulseHeatmapCanvas::queryTooltip(int x, int y, bool keyboard,
                                      const Glib::RefPtr<Gtk::Tooltip>& tip) {
  // A keyboard request has no meaningful pointer position, so it uses the focused item. Titles
  // have no tooltip and fall through to the empty text below.
  std::optional<std::size_t> item = keyboard ? focus_ : itemAt(x, y);
  if (!item || *item >= layout_.items.size()) return false;
  const auto& entry = layout_.items[*item];
  std::string text;
  if (entry.kind == PulseCanvasItem::Kind::Tile)
    text = model_.coins[entry.coin].tiles[entry.tile].tooltip;
  else if (entry.kind == PulseCanvasItem::Kind::ChartButton)
    text = model_.chartButtonName;
  if (text.empty()) return false;
  tooltipLabel_.set_text(text);
  tip->set_custom(tooltipLabel_);
  const auto& box = entry.box;
  // The tip belongs to this box alone: GTK asks again once the pointer leaves it, so a
  // neighbouring tile gets its own text.
  tip->set_tip_area(Gdk::Rectangle(static_cast<int>(box.x), static_cast<int>(box.y),
                                   static_cast<int>(box.width), static_cast<int>(box.height)));
  return true;
}

// The colour is part of the key because the pixbuf is recoloured on loading. A failed lookup is
// cached as null too, so a missing icon is not searched for on every repaint; callers test the
// result before painting.
Glib::RefPtr<Gdk::Pixbuf> PulseHeatmapCanvas::icon(const std::string& name, common::Argb colour,
                                                   int size) {
  const std::string key = name + ":" + std::to_string(colour) + ":" + std::to_string(size);
  for (const auto& [k, pixbuf] : icons_)
    if (k == key) return pixbuf;
  Glib::RefPtr<Gdk::Pixbuf> pixbuf;
  auto theme = Gtk::IconTheme::get_default();
  if (auto info = theme->lookup_icon(name, size, Gtk::ICON_LOOKUP_FORCE_SIZE)) {
    bool symbolic = false;
    try {
      pixbuf = info.load_symbolic(common::ui::rgbaOf(colour), Gdk::RGBA(), Gdk::RGBA(), Gdk::RGBA(),
                                  symbolic);
    } catch (const Glib::Error&) {
      pixbuf.reset();  // an icon the theme cannot load is left out
    }
  }
  icons_.emplace_back(key, pixbuf);
  return pixbuf;
}

// A width of 0 leaves the text at its natural size. Otherwise it is cut with an ellipsis, and the
// negative height is Pango's way of limiting by lines rather than by units.
Glib::RefPtr<Pango::Layout> PulseHeatmapCanvas::text(const std::string& text, double points,
                                                     int weight, double width, int lines) {
  auto layout = create_pango_layout(text);
  Pango::FontDescription font = get_style_context()->get_font();
  font.set_size(static_cast<int>(points * PANGO_SCALE));
  font.set_weight(static_cast<Pango::Weight>(weight));
  layout->set_font_description(font);
  if (width > 0) {
    layout->set_width(static_cast<int>(width * PANGO_SCALE));
    layout->set_ellipsize(Pango::ELLIPSIZE_END);
    layout->set_height(-lines);
    if (lines > 1) layout->set_wrap(Pango::WRAP_WORD_CHAR);
  }
  return layout;
}

// Built on the first paint of a tile and kept until setModel or relayout clears the slots. The
// slot is filled by the item index, so tiles never painted cost no text layout.
const PulseHeatmapCanvas::TileTexts& PulseHeatmapCanvas::tileTexts(std::size_t item,
                                                                   const PulseCanvasTile& tile,
                                                                   double width) {
  if (tileTexts_.size() < layout_.items.size()) tileTexts_.resize(layout_.items.size());
  auto& slot = tileTexts_[item];
  if (slot) return *slot;
  slot = std::make_unique<TileTexts>();
  auto measured = [](Glib::RefPtr<Pango::Layout> layout) {
    int w = 0, h = 0;
    if (layout) layout->get_pixel_size(w, h);
    return MeasuredText{std::move(layout), w, h};
  };
  slot->timeframe = measured(text(tile.timeframe, model_.tileTextSize, 400, width - 8, 1));
  std::string label = tile.label;
  // Each mark is four bytes in UTF-8, a space and a three-byte triangle, and mark + 1 skips the
  // space. The arrow is split off so that it survives when the name is shortened; a label that is
  // nothing but the mark stays whole.
  for (const char* mark : {" \u25B2", " \u25BC"})
    if (label.size() > 4 && label.ends_with(mark)) {
      slot->arrow = std::string(mark + 1);
      label.resize(label.size() - 4);
    }
  if (tile.score) slot->score = measured(text(*tile.score, model_.tileTextSize, 700, 0, 1));
  if (slot->arrow) slot->mark = measured(text(" " + *slot->arrow, model_.tileTextSize, 700, 0, 1));
  // What the name may use after 4 px on each side, the 14 px icon with its 4 px gap, the score
  // with its gap and the arrow. For a 120 px tile with a 20 px score and a 12 px arrow that is 120
  // - 8 - 14 - 4 - 24 - 12 = 58. Score and arrow must be measured first.
  const double room =
      width - 8 - 14 - 4 - (tile.score ? slot->score.width + 4 : 0) - slot->mark.width;
  slot->name = measured(text(label, model_.tileTextSize, 700, std::max(10.0, room), 2));
  return *slot;
}

void PulseHeatmapCanvas::paint(const Cairo::RefPtr<Cairo::Context>& cr, const PulseRect& area) {
  const auto textColour = common::ui::argbOf(get_style_context()->get_color());
  const auto outline = styleColour(*this, "vantyr_outline", 0xFF8A8A8A);
  // Cards and dividers first, the items on top.
  for (std::size_t c = 0; c < layout_.cards.size(); ++c) {
    const auto& card = layout_.cards[c];
    if (layout_.columns > 1) {
      if (!card.meets(area)) continue;
      roundedBox(cr, card, 10);
      setSource(cr, outline, 0.6);
      cr->set_line_width(1);
      cr->stroke();
    } else if (c > 0) {
      // The middle of the 17 px gap, set on a half pixel so the 1 px line stays sharp. For a card
      // at y = 103 the gap runs from 86 and the line sits at 94.5.
      const double y = std::floor(card.y - kDivider / 2) + 0.5;
      if (y < area.y - 1 || y > area.y + area.height + 1) continue;
      cr->move_to(card.x, y);
      cr->line_to(card.x + card.width, y);
      setSource(cr, outline, 0.35);
      cr->set_line_width(1);
      cr->stroke();
    }
  }
  for (std::size_t i : pulseItemsIn(layout_, area)) {
    const auto& entry = layout_.items[i];
    const auto& coin = model_.coins[entry.coin];
    const auto& box = entry.box;
    if (entry.kind == PulseCanvasItem::Kind::Title) {
      auto title = text(coin.title, model_.titleSize, 800, box.width, 1);
      int w = 0, h = 0;
      title->get_pixel_size(w, h);
      setSource(cr, textColour, 1);
      cr->move_to(box.x, box.y + (box.height - h) / 2);
      title->show_in_cairo_context(cr);
    } else if (entry.kind == PulseCanvasItem::Kind::ChartButton) {
      const auto primary = styleColour(*this, "vantyr_primary", 0xFF2196F3);
      if (auto pixbuf = icon("x-office-presentation-symbolic", primary, 14)) {
        Gdk::Cairo::set_source_pixbuf(cr, pixbuf, box.x + (box.width - 14) / 2,
                                      box.y + (box.height - 14) / 2);
        cr->paint();
      }
    } else {
      const auto& tile = coin.tiles[entry.tile];
      roundedBox(cr, box, kCorner);
      // Tiles without a reading get a fainter fill and outline. fill_preserve keeps the path for
      // the stroke that follows.
      setSource(cr, tile.colour, tile.hasReading ? 0.16 : 0.06);
      cr->fill_preserve();
      setSource(cr, tile.colour, tile.hasReading ? 0.62 : 0.28);
      cr->set_line_width(1);
      cr->stroke();
      // The timeframe; below it the icon, the label and, for complete readings, the score. The
      // texts are laid out once per model and width: a repaint only draws them.
      const auto& t = tileTexts(i, tile, box.width);
      const auto& [timeframe, tw, th] = t.timeframe;
      const auto& [name, lw, lh] = t.name;
      const auto& [mark, mw, mh] = t.mark;
      const auto& [score, sw, sh] = t.score;
      const auto& arrow = t.arrow;
      // The row is as high as its tallest part, at least the icon. The timeframe and the row are
      // then centred as one block: heights of 14 and 16 with the 2 px gap make 32, which leaves 6
      // px above in a 44 px tile.
      const double rowHeight = std::max({14.0, static_cast<double>(lh), static_cast<double>(sh)});
      const double top = box.y + (box.height - (th + 2 + rowHeight)) / 2;
      setSource(cr, textColour, 1);
      cr->move_to(box.x + (box.width - tw) / 2, top);
      timeframe->show_in_cairo_context(cr);
      const double rowWidth = 14 + 4 + lw + mw + (score ? 4 + sw : 0);
      double x = box.x + std::max(4.0, (box.width - rowWidth) / 2);
      const double rowTop = top + th + 2;
      if (auto pixbuf = icon(tile.icon, tile.colour, 14)) {
        Gdk::Cairo::set_source_pixbuf(cr, pixbuf, x, rowTop + (rowHeight - 14) / 2);
        cr->paint();
      }
      // The icon's 14 px and its gap are passed even when no icon loaded, which matches the width
      // counted in rowWidth.
      x += 18;
      setSource(cr, tile.colour, 1);
      cr->move_to(x, rowTop + (rowHeight - lh) / 2);
      name->show_in_cairo_context(cr);
      x += lw;
      // tileTexts makes the mark only when it has split off an arrow, so the arrow can be
      // dereferenced here.
      if (mark) {
        setSource(cr, *arrow == "\u25B2" ? model_.up : model_.down, 0.75);
        cr->move_to(x, rowTop + (rowHeight - mh) / 2);
        mark->show_in_cairo_context(cr);
        x += mw;
      }
      if (score) {
        setSource(cr, tile.colour, 1);
        cr->move_to(x + 4, rowTop + (rowHeight - sh) / 2);
        score->show_in_cairo_context(cr);
      }
    }
    // Drawn only while the canvas has the keyboard focus; focus_ itself is kept when focus leaves,
    // so the ring returns to the same item.
    if (focus_ == i && has_focus()) {
      PulseRect ring{box.x - 2, box.y - 2, box.width + 4, box.height + 4};
      roundedBox(cr, ring, kCorner + 2);
      setSource(cr, styleColour(*this, "vantyr_primary", 0xFF2196F3), 1);
      cr->set_line_width(2);
      cr->stroke();
    }
  }
}

// The relayout costs nothing when the width is unchanged. The clip extents limit painting to the
// exposed part, so scrolling does not repaint the whole map.
bool PulseHeatmapCanvas::on_draw(const Cairo::RefPtr<Cairo::Context>& cr) {
  relayout(get_allocated_width());
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  cr->get_clip_extents(x1, y1, x2, y2);
  paint(cr, {x1, y1, x2 - x1, y2 - y1});
  return true;
}

}  // namespace confirmation::ui
