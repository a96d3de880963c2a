/*
 * Draws a forecast table as two painted widgets, a fixed column of labels and a strip of values
 * that scrolls sideways, without a widget per cell. The view turns a width into column widths, row
 * heights and row tops; both halves read these shared numbers, which keeps their rows aligned. One
 * adjustment holds the scroll position for the wheel, the keys, the scrollbar and the painting. A
 * changed width is laid out again from an idle callback, after which the cached text layouts are
 * dropped. Accessible objects for the cells are made on request and cut loose when their half is
 * destroyed.
 */
#include "analytics/forecast/ui/forecast_metric_table_view.h"

#include <gtk/gtk-a11y.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "chart/ui/sideways_scroll.h"

namespace forecast::ui {
namespace {

// The colour is packed as alpha, red, green, blue from the top byte down, and its own alpha is
// multiplied by the opacity. 0x80FF0000 with opacity 0.5 gives full red at 128 / 255 * 0.5, about
// 0.25.
void setColour(const Cairo::RefPtr<Cairo::Context>& cr, Argb colour, double opacity) {
  cr->set_source_rgba(((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                      (colour & 0xFF) / 255.0, ((colour >> 24) & 0xFF) / 255.0 * opacity);
}

// Heights of wrapped texts by font, weight, width and text: the panels of a page repeat their
// labels coin after coin and many of their values ("—", "80%").
class MeasuredHeights {
 public:
  // Returns a copy of the height, so a later clearing of the map cannot affect the caller.
  std::optional<double> find(const std::string& key) const {
    const auto it = heights_.find(key);
    return it == heights_.end() ? std::nullopt : std::optional<double>(it->second);
  }
  void keep(std::string key, double height) {
    // Past the limit the whole map is emptied instead of evicting single entries. The cost is only
    // that texts are measured again, since a height can be rebuilt from its key.
    if (heights_.size() > kLimit) heights_.clear();
    heights_.emplace(std::move(key), height);
  }

 private:
  static constexpr std::size_t kLimit = 50'000;
  std::unordered_map<std::string, double> heights_;
};

// One cache serves all tables and lives until the program ends. It has no lock, so it belongs to
// the thread that runs GTK.
MeasuredHeights& measuredHeights() {
  static MeasuredHeights heights;
  return heights;
}

// The accessible children of a painted half: one label per cell, made when a tool asks.

struct HalfAccessible {
  // GObject requires the parent structure as the first member, here and in the three structures
  // below, because the same pointer is cast to the parent type.
  GtkWidgetAccessible parent;
};
struct HalfAccessibleClass {
  GtkWidgetAccessibleClass parent;
};

struct CellAccessible {
  AtkObject parent;
  // Not an owning pointer. It starts as null, since GObject zeroes new instances, and is set in
  // cellAccessible.
  ForecastTableHalf* half;  // null once the half is gone
  std::size_t index;
};
struct CellAccessibleClass {
  AtkObjectClass parent;
};

// Declared ahead because cellOf casts with this type, while the type's own class setup refers to
// functions that use cellOf.
GType cellAccessibleType();
GType halfAccessibleType();

// Goes from the accessible back to the C++ object through data attached to the widget. The result
// is null when the widget is gone or the half's destructor has cleared the entry, so callers have
// to check it.
ForecastTableHalf* halfOf(AtkObject* accessible) {
  GtkWidget* widget = gtk_accessible_get_widget(GTK_ACCESSIBLE(accessible));
  if (!widget) return nullptr;
  return static_cast<ForecastTableHalf*>(g_object_get_data(G_OBJECT(widget), "forecast-half"));
}

// An accessible that has lost its half reports no children rather than failing.
gint halfChildCount(AtkObject* accessible) {
  auto* half = halfOf(accessible);
  return half ? static_cast<gint>(half->cellCount()) : 0;
}

// ATK expects a new reference from this call, which the caller releases. The half keeps its own,
// so the same object is handed out the next time. The range check matters because cellAccessible
// indexes without one.
AtkObject* halfChild(AtkObject* accessible, gint index) {
  auto* half = halfOf(accessible);
  if (!half || index < 0 || static_cast<std::size_t>(index) >= half->cellCount()) return nullptr;
  return ATK_OBJECT(g_object_ref(half->cellAccessible(static_cast<std::size_t>(index))));
}

AtkStateSet* halfStates(AtkObject* accessible) {
  auto* parentClass = ATK_OBJECT_CLASS(g_type_class_peek_parent(G_OBJECT_GET_CLASS(accessible)));
  // The parent class returns a set the caller owns, so a state can be added to it and the set
  // passed on.
  AtkStateSet* states = parentClass->ref_state_set(accessible);
  // The cells come and go with the half; the bridge asks for them rather than keeping them.
  atk_state_set_add_state(states, ATK_STATE_MANAGES_DESCENDANTS);
  return states;
}

// A name set explicitly on the accessible wins; the half's own name is the fallback. In this table
// the constructor of the view names only the values half.
const gchar* halfName(AtkObject* accessible) {
  auto* parentClass = ATK_OBJECT_CLASS(g_type_class_peek_parent(G_OBJECT_GET_CLASS(accessible)));
  if (const gchar* given = parentClass->get_name(accessible)) return given;
  auto* half = halfOf(accessible);
  return half && !half->accessibleName().empty() ? half->accessibleName().c_str() : nullptr;
}

AtkRole halfRole(AtkObject* accessible) {
  auto* half = halfOf(accessible);
  // The values are what the keys scroll; the labels stand beside them.
  return half && half->values() ? ATK_ROLE_SCROLL_PANE : ATK_ROLE_PANEL;
}

// Replaces just these entries of the class; everything else, such as position and focus, stays
// with GTK's widget accessible.
void halfClassInit(gpointer klass, gpointer) {
  auto* atk = ATK_OBJECT_CLASS(klass);
  atk->get_n_children = halfChildCount;
  atk->ref_child = halfChild;
  atk->ref_state_set = halfStates;
  atk->get_name = halfName;
  atk->get_role = halfRole;
}

GType halfAccessibleType() {
  // A type name can be registered only once per process, so the static local keeps the result for
  // later calls.
  static const GType type = g_type_register_static_simple(
      GTK_TYPE_WIDGET_ACCESSIBLE, "VantyrForecastTableHalfAccessible", sizeof(HalfAccessibleClass),
      halfClassInit, sizeof(HalfAccessible), nullptr, GTypeFlags{});
  return type;
}

// The cast is checked against the registered type, and takes a plain pointer so that it works for
// the object and for its component interface alike.
CellAccessible* cellOf(gpointer object) {
  return G_TYPE_CHECK_INSTANCE_CAST(object, cellAccessibleType(), CellAccessible);
}

gint cellIndex(AtkObject* accessible) { return static_cast<gint>(cellOf(accessible)->index); }

// Tools may hold a cell longer than the table lives. Such a cell reports itself as defunct and
// nothing else, because the remaining states would have to be read from the half.
AtkStateSet* cellStates(AtkObject* accessible) {
  AtkStateSet* states = atk_state_set_new();
  auto* cell = cellOf(accessible);
  if (!cell->half) {
    atk_state_set_add_state(states, ATK_STATE_DEFUNCT);
    return states;
  }
  atk_state_set_add_state(states, ATK_STATE_ENABLED);
  atk_state_set_add_state(states, ATK_STATE_SENSITIVE);
  atk_state_set_add_state(states, ATK_STATE_MULTI_LINE);
  if (cell->half->get_visible()) atk_state_set_add_state(states, ATK_STATE_VISIBLE);
  // Visible and showing differ: a cell scrolled out of view belongs to a visible table but is not
  // showing.
  if (cell->half->cellShowing(cell->index)) atk_state_set_add_state(states, ATK_STATE_SHOWING);
  return states;
}

// Exposes the cell's key as an "id" attribute. The list and its strings are newly allocated
// because the caller frees them with the ATK functions; cells without a key, including all labels,
// return an empty set as null.
AtkAttributeSet* cellAttributes(AtkObject* accessible) {
  auto* cell = cellOf(accessible);
  if (!cell->half) return nullptr;
  const auto& key = cell->half->cellKey(cell->index);
  if (!key) return nullptr;
  auto* attribute = g_new(AtkAttribute, 1);
  attribute->name = g_strdup("id");
  attribute->value = g_strdup(key->c_str());
  return g_slist_append(nullptr, attribute);
}

// A cell has no window to ask, so its place is the parent's extents plus its box inside the half.
// The parent answers in the requested coordinate system, which makes the sum right for screen and
// window coordinates. With the parent at 300, 200 and a box at 40, 60, the cell is at 340, 260.
void cellExtents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height,
                 AtkCoordType coords) {
  *x = *y = *width = *height = 0;
  auto* cell = cellOf(component);
  if (!cell->half) return;
  AtkObject* parent = atk_object_get_parent(ATK_OBJECT(component));
  if (!parent || !ATK_IS_COMPONENT(parent)) return;
  gint px = 0;
  gint py = 0;
  gint pw = 0;
  gint ph = 0;
  atk_component_get_extents(ATK_COMPONENT(parent), &px, &py, &pw, &ph, coords);
  const auto box = cell->half->cellBox(cell->index);
  *x = px + box.get_x();
  *y = py + box.get_y();
  *width = box.get_width();
  *height = box.get_height();
}

void cellComponentInit(gpointer iface, gpointer) {
  static_cast<AtkComponentIface*>(iface)->get_extents = cellExtents;
}

void cellClassInit(gpointer klass, gpointer) {
  auto* atk = ATK_OBJECT_CLASS(klass);
  atk->get_index_in_parent = cellIndex;
  atk->ref_state_set = cellStates;
  atk->get_attributes = cellAttributes;
}

// The component interface is added within the same one-time initialiser, so it is in place before
// the first cell is created.
GType cellAccessibleType() {
  static const GType type = [] {
    const GType t = g_type_register_static_simple(
        ATK_TYPE_OBJECT, "VantyrForecastTableCellAccessible", sizeof(CellAccessibleClass),
        cellClassInit, sizeof(CellAccessible), nullptr, GTypeFlags{});
    const GInterfaceInfo component{cellComponentInit, nullptr, nullptr};
    g_type_add_interface_static(t, ATK_TYPE_COMPONENT, &component);
    return t;
  }();
  return type;
}

// Makes GTK create the accessible type above for these widgets. It runs as part of the class setup
// of the half's own GType.
void tableHalfClassInit(void* klass, void*) {
  gtk_widget_class_set_accessible_type(GTK_WIDGET_CLASS(klass), halfAccessibleType());
}

}  // namespace

// The view is still under construction when it creates its halves, so the reference is only stored
// here and must not be read yet.
ForecastTableHalf::ForecastTableHalf(ForecastMetricTableView& view, bool values)
    : Glib::ObjectBase("VantyrForecastTableHalf"),
      Glib::ExtraClassInit(tableHalfClassInit),
      view_(view),
      values_(values) {
  // Drawn into its parent's window: a window of its own per table costs more than the table.
  set_has_window(false);
  g_object_set_data(G_OBJECT(gobj()), "forecast-half", this);
}

// The data entry is cleared first, so halfOf finds nothing from then on. Cells that were handed
// out may survive through references of others: each loses its pointer to the half, announces that
// it is defunct, and then gives up the half's reference.
ForecastTableHalf::~ForecastTableHalf() {
  g_object_set_data(G_OBJECT(gobj()), "forecast-half", nullptr);
  for (auto* accessible : accessibles_) {
    if (!accessible) continue;
    cellOf(accessible)->half = nullptr;
    atk_object_notify_state_change(accessible, ATK_STATE_DEFUNCT, TRUE);
    g_object_unref(accessible);
  }
}

// With 4 rows and 3 columns the values half has 12 cells and the labels half 4.
std::size_t ForecastTableHalf::cellCount() const {
  const auto rows = view_.rows().size();
  return values_ ? rows * view_.columnCount() : rows;
}

// Cells are numbered row by row. With 3 columns, index 7 is row 2, column 1, both counted from
// zero. The minimum of 1 avoids a division by zero for a table without columns.
ForecastTableHalf::Cell ForecastTableHalf::cellAt(std::size_t index) const {
  if (!values_) return {index, 0};
  const auto n = std::max<std::size_t>(1, view_.columnCount());
  return {index / n, index % n};
}

// Coordinates are those of the half, with the scroll offset already taken off, so a box can start
// left of zero.
Gdk::Rectangle ForecastTableHalf::cellBox(std::size_t index) const {
  const auto [row, column] = cellAt(index);
  const auto& tops = view_.rowTops();
  const auto& heights = view_.rowHeights();
  // Before the first layout there are no heights yet, and the box is empty.
  if (row >= heights.size()) return {};
  const auto& columns = view_.columns();
  const double x = values_ ? static_cast<double>(column) * columns.column - offset() : 0;
  const double width = values_ ? columns.column : columns.label;
  const int left = static_cast<int>(std::floor(x));
  const int top = static_cast<int>(std::floor(tops[row]));
  // Both edges are rounded down and subtracted, instead of rounding the width, so that neighbours
  // meet without a gap. With columns of 100.5 and no scrolling, the first spans 0 to 100 and the
  // second 100 to 201, one pixel wider.
  return {left, top, static_cast<int>(std::floor(x + width)) - left,
          static_cast<int>(std::floor(tops[row] + heights[row])) - top};
}

// A cell's spoken label can say more than its text; the text is the fallback. Index must be below
// cellCount, and each row must hold a cell for every column, as neither is checked here.
std::string ForecastTableHalf::cellName(std::size_t index) const {
  const auto [r, c] = cellAt(index);
  const auto& row = view_.rows()[r];
  if (!values_) return row.label;
  const auto& cell = row.cells[c];
  return forecastCellAccessibleLabel(row, cell, r).value_or(cell.text);
}

const std::optional<std::string>& ForecastTableHalf::cellKey(std::size_t index) const {
  // The function returns a reference, so the empty answer for labels needs an object that outlives
  // the call.
  static const std::optional<std::string> kNone;
  if (!values_) return kNone;
  const auto [r, c] = cellAt(index);
  return view_.rows()[r].cells[c].key;
}

// Colour and weight come from one place, so measuring, layout and painting agree on them. Labels
// have no cell and pass null.
ForecastCellLook ForecastTableHalf::cellLook(std::size_t index) const {
  const auto [r, c] = cellAt(index);
  const auto& row = view_.rows()[r];
  const bool heading = forecastRowIsHeading(row, r);
  return forecastCellLook(values_ ? &row.cells[c] : nullptr, heading, view_.theme());
}

double ForecastTableHalf::offset() const { return values_ ? view_.position()->get_value() : 0; }

// An unmapped half shows nothing. The first tests drop cells that are empty or scrolled out
// sideways, before the walk up the ancestors.
bool ForecastTableHalf::cellShowing(std::size_t index) {
  if (!get_mapped()) return false;
  const auto box = cellBox(index);
  if (box.get_width() <= 0 || box.get_height() <= 0) return false;
  if (box.get_x() + box.get_width() <= 0 || box.get_x() >= get_allocated_width()) return false;
  // Shown when some of it stands inside every scrolled view around it.
  for (Gtk::Widget* ancestor = get_parent(); ancestor; ancestor = ancestor->get_parent()) {
    // Only viewports and the outermost ancestor are tested, since these are where content gets cut
    // off; containers in between are skipped.
    if (!dynamic_cast<Gtk::Viewport*>(ancestor) && ancestor->get_parent()) continue;
    int x = 0;
    int y = 0;
    if (!translate_coordinates(*ancestor, box.get_x(), box.get_y(), x, y)) return false;
    if (x + box.get_width() <= 0 || y + box.get_height() <= 0 ||
        x >= ancestor->get_allocated_width() || y >= ancestor->get_allocated_height())
      return false;
  }
  return true;
}

AtkObject* ForecastTableHalf::cellAccessible(std::size_t index) {
  // Slots start as null, so asking for one cell of a large table creates one object.
  if (accessibles_.size() != cellCount()) accessibles_.resize(cellCount(), nullptr);
  auto*& accessible = accessibles_[index];
  if (!accessible) {
    accessible = ATK_OBJECT(g_object_new(cellAccessibleType(), nullptr));
    cellOf(accessible)->half = this;
    cellOf(accessible)->index = index;
    atk_object_set_role(accessible, ATK_ROLE_LABEL);
    atk_object_set_name(accessible, cellName(index).c_str());
    // The half's accessible becomes the parent, which is what cellExtents later asks for its
    // position.
    atk_object_set_parent(accessible, gtk_widget_get_accessible(GTK_WIDGET(gobj())));
  }
  return accessible;
}

// Layouts carry a font and a width, so they are useless after a new layout pass and are made again
// when next painted.
void ForecastTableHalf::dropLayouts() {
  layouts_.clear();
  queue_draw();
}

// Built at the first painting of a cell and then kept, so rows outside the clip cost nothing.
Glib::RefPtr<Pango::Layout> ForecastTableHalf::layoutOf(std::size_t index) {
  if (layouts_.size() != cellCount()) layouts_.resize(cellCount());
  auto& layout = layouts_[index];
  if (layout) return layout;
  const auto [r, c] = cellAt(index);
  const auto& row = view_.rows()[r];
  layout = create_pango_layout(values_ ? row.cells[c].text : row.label);
  Pango::FontDescription font = view_.font();
  // The weight has to match the one used in measure. A bolder text could wrap onto more lines than
  // the row height allows for.
  font.set_weight(static_cast<Pango::Weight>(cellLook(index).weight));
  layout->set_font_description(font);
  layout->set_wrap(Pango::WRAP_WORD_CHAR);
  layout->set_alignment(values_ ? Pango::ALIGN_RIGHT : Pango::ALIGN_LEFT);
  const auto& columns = view_.columns();
  const double width = (values_ ? columns.column : columns.label) - 2 * kForecastCellPaddingX;
  // Pango counts in units of 1/1024 pixel, so 96 pixels become 98304. The lower bound of 1 keeps a
  // column narrower than its padding from giving a negative width, which Pango would take as no
  // wrapping.
  layout->set_width(static_cast<int>(std::max(1.0, width) * PANGO_SCALE));
  return layout;
}

bool ForecastTableHalf::on_draw(const Cairo::RefPtr<Cairo::Context>& cr) {
  const auto& rows = view_.rows();
  const auto& heights = view_.rowHeights();
  const auto& tops = view_.rowTops();
  const auto& theme = view_.theme();
  const double shown = get_allocated_width();
  const double total = tops.empty() ? 0 : tops.back() + heights.back();
  cr->save();
  cr->rectangle(0, 0, shown, get_allocated_height());
  cr->clip();
  const double shift = offset();
  // From here on positions are those of the whole table, not of the visible part.
  cr->translate(-shift, 0);
  const double width =
      std::max(shown + shift,
               values_ ? view_.columns().column * static_cast<double>(view_.columnCount()) : shown);
  double clipLeft = 0;
  double clipTop = 0;
  double clipRight = 0;
  double clipBottom = 0;
  // Read after the translation, so the clip is in table coordinates. Scrolled by 200 with 300
  // pixels shown, it spans 200 to 500: of columns 150 wide, the first ends at 150 and the fifth
  // starts at 600, so both are skipped.
  cr->get_clip_extents(clipLeft, clipTop, clipRight, clipBottom);
  const std::size_t columns = values_ ? view_.columnCount() : 1;
  const double columnWidth = values_ ? view_.columns().column : view_.columns().label;
  for (std::size_t r = 0; r < rows.size() && r < heights.size(); ++r) {
    const double top = tops[r];
    const double bottom = top + heights[r];
    if (bottom < clipTop || top > clipBottom) continue;
    // The tint and the separator are painted before the texts, which would otherwise be covered.
    const double tint = forecastRowTint(r, forecastRowIsHeading(rows[r], r));
    if (tint > 0) {
      setColour(cr, theme.primary, tint);
      cr->rectangle(0, top, width, heights[r]);
      cr->fill();
    }
    // The last row has no line under it.
    if (r + 1 < rows.size()) {
      setColour(cr, theme.outline, 0.5);
      cr->rectangle(0, bottom - 1, width, 1);
      cr->fill();
    }
    for (std::size_t c = 0; c < columns; ++c) {
      const double left = static_cast<double>(c) * columnWidth;
      if (left + columnWidth < clipLeft || left > clipRight) continue;
      // Must number the cells as cellAt does, because the layouts are stored under this index.
      const std::size_t index = r * columns + c;
      auto layout = layoutOf(index);
      int textWidth = 0;
      int textHeight = 0;
      layout->get_pixel_size(textWidth, textHeight);
      setColour(cr, cellLook(index).colour, 1);
      // Only the height is centred here; the horizontal alignment is part of the layout, which
      // spans the column without its padding.
      cr->move_to(left + kForecastCellPaddingX, top + (heights[r] - textHeight) / 2);
      layout->show_in_cairo_context(cr);
    }
  }
  // Undoes the scroll translation and the clip, so the focus ring stays around the visible part.
  cr->restore();
  // The keys move the values: say so where they go.
  if (values_ && has_visible_focus())
    get_style_context()->render_focus(
        cr, 1, 1, std::max(1.0, shown - 2),
        std::max(1.0, std::min<double>(total, get_allocated_height()) - 2));
  return true;
}

void ForecastTableHalf::on_realize() {
  Gtk::Widget::on_realize();
  if (!values_) return;
  const auto allocation = get_allocation();
  GdkWindowAttr attributes{};
  attributes.window_type = GDK_WINDOW_CHILD;
  // An input-only window draws nothing and just receives events. The values need it because the
  // half has no window of its own; the labels take no input and return earlier.
  attributes.wclass = GDK_INPUT_ONLY;
  attributes.x = allocation.get_x();
  attributes.y = allocation.get_y();
  attributes.width = allocation.get_width();
  attributes.height = allocation.get_height();
  attributes.event_mask = static_cast<gint>(get_events()) | GDK_BUTTON_PRESS_MASK |
                          GDK_SCROLL_MASK | GDK_SMOOTH_SCROLL_MASK;
  input_ = gdk_window_new(gtk_widget_get_parent_window(GTK_WIDGET(gobj())), &attributes,
                          GDK_WA_X | GDK_WA_Y);
  // Registration makes GTK deliver the window's events to this widget.
  gtk_widget_register_window(GTK_WIDGET(gobj()), input_);
}

void ForecastTableHalf::on_unrealize() {
  // The window goes before the base class runs, while the widget is still realized. Clearing the
  // pointer turns the later checks for it into no-ops.
  if (input_) {
    gtk_widget_unregister_window(GTK_WIDGET(gobj()), input_);
    gdk_window_destroy(input_);
    input_ = nullptr;
  }
  Gtk::Widget::on_unrealize();
}

void ForecastTableHalf::on_map() {
  Gtk::Widget::on_map();
  // The input window is not part of GTK's own mapping, so it is shown and hidden by hand. Left
  // visible, it would keep catching clicks for a hidden table.
  if (input_) gdk_window_show(input_);
}

void ForecastTableHalf::on_unmap() {
  if (input_) gdk_window_hide(input_);
  Gtk::Widget::on_unmap();
}

void ForecastTableHalf::on_size_allocate(Gtk::Allocation& allocation) {
  Gtk::Widget::on_size_allocate(allocation);
  // The window is a child of the parent's window, so the allocation can be used as its position
  // unchanged.
  if (input_)
    gdk_window_move_resize(input_, allocation.get_x(), allocation.get_y(), allocation.get_width(),
                           allocation.get_height());
  if (values_) {
    auto position = view_.position();
    position->set_page_size(allocation.get_width());
    position->set_page_increment(allocation.get_width());
    // A wider view can leave the old position beyond the end. With 1200 pixels of values and the
    // view growing from 500 to 800, a position of 700 becomes 400. If everything fits, the result
    // is 0.
    position->set_value(std::min(position->get_value(),
                                 std::max(0.0, position->get_upper() - allocation.get_width())));
  }
}

bool ForecastTableHalf::on_button_press_event(GdkEventButton* event) {
  // A click into the values gives them the keys, as a click into any list does.
  if (event->button == 1 && get_can_focus()) grab_focus();
  // The press is not consumed, so widgets further up still receive it.
  return false;
}

// Takes sideways turns only, and only when the values scroll; everything else is left for the page
// around the table. The upper bound is one page short of the end, so the last column stops at the
// right edge.
bool ForecastTableHalf::on_scroll_event(GdkEventScroll* event) {
  if (!view_.columns().scrolls) return false;
  const double dx = chart::ui::sidewaysWheelTurn(*event);
  if (dx == 0) return false;  // upright: the page's
  auto position = view_.position();
  position->set_value(
      std::clamp(position->get_value() + dx * chart::ui::sidewaysWheelStep(get_allocated_width()),
                 position->get_lower(), position->get_upper() - position->get_page_size()));
  return true;
}

// Returning false lets unused keys, such as Tab and the vertical arrows, go on to their normal
// handling.
bool ForecastTableHalf::on_key_press_event(GdkEventKey* event) {
  return values_ && view_.moveByKey(event->keyval);
}

bool ForecastTableHalf::on_focus_in_event(GdkEventFocus*) {
  // The focus ring is part of on_draw, so gaining or losing the focus needs a repaint.
  queue_draw();
  return false;
}

bool ForecastTableHalf::on_focus_out_event(GdkEventFocus*) {
  queue_draw();
  return false;
}

ForecastMetricTableView::ForecastMetricTableView(ForecastMetricTable table,
                                                 const ForecastTheme& theme, double scale,
                                                 double fontPixels, ForecastViewMemory* memory,
                                                 double initialWidth)
    : Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0),
      table_(std::move(table)),
      rows_(forecastTableRows(table_)),
      theme_(theme),
      scale_(scale),
      fontPixels_(fontPixels),
      memory_(memory),
      labels_(*this, false),
      right_(Gtk::ORIENTATION_VERTICAL, 0),
      values_(*this, true),
      position_(Gtk::Adjustment::create(0, 0, 1, 1, 1, 1)) {
  // The names of the parts are derived from the table's key, so they differ between tables as long
  // as the keys do.
  const std::string& key = table_.key;
  set_name("forecast-table:" + key);
  labels_.set_name("forecast-table:" + key + ":metrics");
  values_.set_name("forecast-table:" + key + ":values");
  right_.set_name("forecast-scroll:" + key);
  values_.setAccessibleName(key);
  values_.set_hexpand(true);
  labels_.set_valign(Gtk::ALIGN_START);
  right_.set_valign(Gtk::ALIGN_START);
  right_.pack_start(values_, Gtk::PACK_SHRINK);
  pack_start(labels_, Gtk::PACK_SHRINK);
  pack_start(right_, Gtk::PACK_EXPAND_WIDGET);
  position_->signal_value_changed().connect([this] {
    values_.queue_draw();
    // Positions are written down only once the remembered one has been looked up, so that the
    // first layout cannot overwrite it.
    if (memory_ && restored_) memory_->scrolled[table_.key] = position_->get_value();
  });
  layoutFor(initialWidth);
}

// The idle callback refers to this view, so a pending one must not run after the destruction.
ForecastMetricTableView::~ForecastMetricTableView() { relayout_.disconnect(); }

// Returns the wrapped height in pixels. The key joins font, weight, width and text, everything the
// height depends on here; leaving one out would return the height of another text.
double ForecastMetricTableView::measure(const std::string& text, int weight, double width) {
  const int pangoWidth = static_cast<int>(std::max(1.0, width) * PANGO_SCALE);
  std::string key = fontKey_;
  key += '|';
  key += std::to_string(weight);
  key += '|';
  key += std::to_string(pangoWidth);
  key += '|';
  // The text comes last, so a separator inside it cannot shift the fields before it.
  key += text;
  auto& heights = measuredHeights();
  if (const auto known = heights.find(key)) return *known;
  if (!measuring_) {
    // One layout is reused for all measurements. Its wrap mode must equal that of layoutOf, or the
    // measured height would not fit the painted text.
    measuring_ = create_pango_layout("");
    measuring_->set_wrap(Pango::WRAP_WORD_CHAR);
  }
  Pango::FontDescription font = font_;
  font.set_weight(static_cast<Pango::Weight>(weight));
  measuring_->set_font_description(font);
  measuring_->set_width(pangoWidth);
  measuring_->set_text(text);
  int w = 0;
  int h = 0;
  measuring_->get_pixel_size(w, h);
  heights.keep(std::move(key), h);
  return h;
}

// Computes everything that depends on the width, and does nothing for a width of 1 or less or for
// one within half a pixel of the last. That tolerance also ends the loop in which a new layout
// causes another allocation.
void ForecastMetricTableView::layoutFor(double width) {
  if (width <= 1 || std::abs(width - laidOutWidth_) <= 0.5) return;
  laidOutWidth_ = width;
  font_ = get_style_context()->get_font();
  font_.set_absolute_size(fontPixels_ * PANGO_SCALE);
  font_.set_weight(Pango::WEIGHT_NORMAL);
  // Taken at normal weight, as the actual weight is a separate part of the measuring key.
  fontKey_ = font_.to_string();
  const int n = static_cast<int>(table_.columnHeaders.size());
  columns_ = forecastTableColumns(width, n, scale_);
  heights_.assign(rows_.size(), 0);
  tops_.assign(rows_.size(), 0);
  std::vector<double> cellHeights;
  double top = 0;
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    const auto& row = rows_[r];
    const bool heading = forecastRowIsHeading(row, r);
    const double labelHeight = measure(row.label, forecastCellLook(nullptr, heading, theme_).weight,
                                       columns_.label - 2 * kForecastCellPaddingX);
    cellHeights.clear();
    for (const auto& cell : row.cells)
      cellHeights.push_back(measure(cell.text, forecastCellLook(&cell, heading, theme_).weight,
                                    columns_.column - 2 * kForecastCellPaddingX));
    // One height per row, from the label and all its values, so that label and values stay level
    // in both halves.
    heights_[r] = forecastRowHeight(labelHeight, cellHeights);
    tops_[r] = top;
    // Heights of 30, 44 and 30 give tops of 0, 30 and 74 and a total of 104.
    top += heights_[r];
  }
  const int total = static_cast<int>(std::ceil(top));
  const double valuesWidth = n * columns_.column;
  labels_.set_size_request(static_cast<int>(columns_.label), total);
  // The minimum width is 1, so the values do not force the page to their full width; the box hands
  // them whatever room is left.
  values_.set_size_request(1, total);
  labels_.dropLayouts();
  values_.dropLayouts();
  // The range is the width of all columns: 5 columns of 120 give 600. With 360 pixels visible the
  // furthest position is 240, two steps of one column.
  position_->set_upper(std::max(1.0, valuesWidth));
  position_->set_step_increment(std::max(1.0, columns_.column));
  // Sideways by keyboard: values that scroll take the focus and move by a column; values that
  // fit are no stop of the Tab chain.
  values_.set_can_focus(columns_.scrolls);
  values_.set_margin_bottom(columns_.scrolls ? static_cast<int>(kForecastScrollbarRoom) : 0);
  // Created when first needed and then kept. Later layouts only show or hide it.
  if (columns_.scrolls && !scrollbar_) {
    scrollbar_ = Gtk::make_managed<Gtk::Scrollbar>(position_, Gtk::ORIENTATION_HORIZONTAL);
    const std::string name = "forecast-table:" + table_.key + ":horizontal-scroll";
    scrollbar_->set_name(name);
    scrollbar_->get_accessible()->set_name(name);
    right_.pack_start(*scrollbar_, Gtk::PACK_SHRINK);
  }
  if (scrollbar_) {
    // Without this, a show_all on a surrounding widget would bring the hidden scrollbar back.
    scrollbar_->set_no_show_all(!columns_.scrolls);
    scrollbar_->set_visible(columns_.scrolls);
  }
  // Values that fit must not stay shifted. After the first layout this reset is remembered like
  // any other move.
  if (!columns_.scrolls) position_->set_value(0);
  if (!restored_ && memory_) {
    restored_ = true;
    if (const auto it = memory_->scrolled.find(table_.key); it != memory_->scrolled.end()) {
      auto position = position_;
      const double value = it->second;
      // Delayed, because the visible width is not yet known during construction; the adjustment
      // limits the value to the range it has when this runs.
      Glib::signal_idle().connect_once([position, value] { position->set_value(value); });
    }
  }
  restored_ = true;
}

void ForecastMetricTableView::on_size_allocate(Gtk::Allocation& allocation) {
  Gtk::Box::on_size_allocate(allocation);
  const double width = allocation.get_width();
  // Size requests should not change in the middle of an allocation, so the layout waits for the
  // idle callback. While one is pending no second one is queued.
  if (std::abs(width - laidOutWidth_) > 0.5 && !relayout_.connected())
    relayout_ = Glib::signal_idle().connect([this, width] {
      layoutFor(width);
      // Returning false removes the callback after a single run.
      return false;
    });
}

// Reports whether the key was used. Moves go by one column and are limited at both ends: from 100
// with columns of 120, Left gives -20, which becomes 0.
bool ForecastMetricTableView::moveByKey(guint keyval) {
  if (!columns_.scrolls) return false;
  auto adjustment = position_;
  const double step = std::max(1.0, columns_.column);
  double value = adjustment->get_value();
  switch (keyval) {
    case GDK_KEY_Left:
      value -= step;
      break;
    case GDK_KEY_Right:
      value += step;
      break;
    case GDK_KEY_Home:
      value = adjustment->get_lower();
      break;
    case GDK_KEY_End:
      // Beyond the furthest position on purpose; the clamp below takes off the visible page.
      value = adjustment->get_upper();
      break;
    default:
      return false;
  }
  adjustment->set_value(std::clamp(value, adjustment->get_lower(),
                                   adjustment->get_upper() - adjustment->get_page_size()));
  return true;
}

}  // namespace forecast::ui
