/*
 * Fills a tree view with one page of rows as ready-made texts and reports clicks, long presses and
 * header taps through the handlers. show() turns the page into texts, sizes the columns from them,
 * builds a fresh list store and attaches it; the lookups and pointer events then read that store.
 * Columns are identified by key, mapped from the view's column object, and rows by their position
 * in the page. Sorting isn't done here: a header tap only passes its key on, and the arrow
 * reflects what the next page says.
 */
#include "analytics/trend/ui/tables/table_grid.h"

#include <algorithm>

#include "analytics/strategy/premium_trade_mark.h"
#include "analytics/trend/tables/table_page.h"
#include "common/ui/colours/widget_colours.h"
#include "common/values/column_labels.h"
#include "dashboard/workspaces/trends_info.h"

namespace trend::ui::tables {
namespace {

constexpr common::Argb kAccent = 0xFF00BCD4u;

// Drops the alpha byte, so 0xFF00BCD4 gives "#00BCD4". The buffer holds exactly that: the hash,
// six digits and the terminating zero.
std::string hexColour(common::Argb argb) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(argb & 0xFFFFFFu));
  return text;
}

// The mark's symbolic icon at its size, coloured: a renderer takes no style of its own.
Glib::RefPtr<Gdk::Pixbuf> markIcon(const strategy::PremiumTradeMark& mark) {
  const auto info = Gtk::IconTheme::get_default()->lookup_icon(mark.icon, mark.pixelSize,
                                                               Gtk::ICON_LOOKUP_FORCE_SIZE);
  if (!info) return {};
  Gdk::RGBA colour;
  // GDK wants 16 bits a channel; multiplying by 257 maps 0 to 0 and 255 to 65535, so the full
  // range is kept.
  colour.set_rgba_u(static_cast<gushort>(((mark.colour >> 16) & 0xFF) * 257),
                    static_cast<gushort>(((mark.colour >> 8) & 0xFF) * 257),
                    static_cast<gushort>((mark.colour & 0xFF) * 257));
  bool symbolic = false;
  try {
    return info.load_symbolic(colour, Gdk::RGBA(), Gdk::RGBA(), Gdk::RGBA(), symbolic);
  } catch (const Glib::Error&) {
    return {};
  }
}

}  // namespace

// The store's layout and its data. The text columns are added first, so a name's position in
// `columns` is also its store column number, which cellText() relies on. With five names the texts
// are 0 to 4, background 5, tinted 6, premium 7 and mark 8. Anything new belongs after the texts.
struct TableGrid::Model {
  Gtk::TreeModel::ColumnRecord record;
  std::vector<std::unique_ptr<Gtk::TreeModelColumn<Glib::ustring>>> cells;
  Gtk::TreeModelColumn<Glib::ustring> background;
  Gtk::TreeModelColumn<bool> tinted;
  Gtk::TreeModelColumn<bool> premium;
  Gtk::TreeModelColumn<Glib::RefPtr<Gdk::Pixbuf>> mark;
  std::vector<std::string> columns;
  Glib::RefPtr<Gtk::ListStore> store;

  explicit Model(const std::vector<std::string>& names) : columns(names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      cells.push_back(std::make_unique<Gtk::TreeModelColumn<Glib::ustring>>());
      record.add(*cells.back());
    }
    record.add(background);
    record.add(tinted);
    record.add(premium);
    record.add(mark);
    // The store takes its column types from the record here, so every add() has to come before
    // this.
    store = Gtk::ListStore::create(record);
  }
  int indexOf(const std::string& column) const {
    for (std::size_t i = 0; i < columns.size(); ++i)
      if (columns[i] == column) return static_cast<int>(i);
    return -1;
  }
};

TableGrid::TableGrid(Handlers handlers) : handlers_(std::move(handlers)) {
  set_name("trends-table");
  set_headers_visible(true);
  set_headers_clickable(true);
  set_enable_search(false);
  // onRelease() already reports a single left click; with this on, the same click would reach the
  // activate handler a second time.
  set_activate_on_single_click(false);
  set_grid_lines(Gtk::TREE_VIEW_GRID_LINES_HORIZONTAL);
  // Without this the view never emits the tooltip query that onTooltip() answers.
  set_has_tooltip(true);
  // Every column is sized from its texts, so only the rows on screen are measured.
  set_fixed_height_mode(true);
  add_events(Gdk::BUTTON_RELEASE_MASK);
  signal_button_release_event().connect(sigc::mem_fun(*this, &TableGrid::onRelease), false);
  signal_query_tooltip().connect(sigc::mem_fun(*this, &TableGrid::onTooltip));
  signal_row_activated().connect([this](const Gtk::TreePath& path, Gtk::TreeViewColumn* column) {
    const auto key = keys_.find(column);
    if (path.empty() || key == keys_.end() || !handlers_.activate) return;
    handlers_.activate(static_cast<std::size_t>(path[0]), key->second);
  });
  // The member keeps the gesture alive; if the last reference went, long presses would no longer
  // be recognised.
  longPress_ = Gtk::GestureLongPress::create(*this);
  longPress_->signal_pressed().connect([this](double x, double y) {
    std::size_t row = 0;
    std::string column;
    if (!cellAt(x, y, row, column) || !handlers_.hold) return;
    // Tells onRelease() to swallow the release that ends this press, which would otherwise also
    // activate the cell.
    held_ = true;
    handlers_.hold(row, column);
  });
}

// Defined here because destroying the model needs the full Model type.
TableGrid::~TableGrid() = default;

// Replaces everything shown with the given page, whose columns, rows and colours must be non-null.
// The header is rebuilt only when the columns, table or sorting differ; rows and widths are
// renewed each time, so a width the user dragged lasts until the next call.
void TableGrid::show(const texts::AppLocalizations& l10n, const Page& page) {
  const auto& columns = *page.columns;
  const bool trades = page.table == "strategy_trades";
  trades_ = trades;
  premiumText_.clear();
  // The cells' texts first: the columns are sized from them rather than by measuring each cell.
  std::vector<std::size_t> widths(columns.size(), 0);
  std::vector<std::string> labels;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    labels.push_back(values::columnLabel(l10n, columns[i]));
    // The sorted heading gets two more letters of room for its arrow: a ten-letter label counts as
    // 13 when sorted and 11 otherwise.
    widths[i] = trend::tables::textColumns(labels.back()) + (columns[i] == page.sortBy ? 3 : 1);
  }
  std::vector<std::string> texts;
  texts.reserve(columns.size() * page.rows->size());
  for (const auto& row : *page.rows) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
      // Stays null when the row isn't an object or lacks the key. A text is pushed even then, so
      // the list keeps one entry per cell, row by row, which the filling loop below counts on.
      const nlohmann::json* value = nullptr;
      if (row.is_object())
        if (auto at = row.find(columns[i]); at != row.end()) value = &*at;
      texts.push_back(trend::tables::tableCellTextCut(l10n, page.table, columns[i], value));
      widths[i] = std::max(widths[i], trend::tables::textColumns(texts.back()));
    }
  }
  // Identifies the header's look: strategy_trades sorted by id ascending gives "strategy_trades",
  // a line break, then "id+". Flipping the direction changes the last character and so forces new
  // headings.
  const std::string shape = page.table + "\n" + page.sortBy + (page.ascending ? "+" : "-");
  const bool sameColumns = model_ && model_->columns == columns && shape_ == shape;
  // Detached while columns and store change, so the view doesn't react to each appended row; the
  // finished store is attached at the end.
  unset_model();
  if (!sameColumns) {
    remove_all_columns();
    // The keys are looked up by column pointer, and those columns have just been removed.
    keys_.clear();
  }
  // Kept view columns still work with the new store: their attributes refer to store column
  // numbers, and the same names give the same numbers.
  model_ = std::make_unique<Model>(columns);
  shape_ = shape;
  for (std::size_t i = 0; i < columns.size() && !sameColumns; ++i) {
    const auto& key = columns[i];
    auto* column = Gtk::make_managed<Gtk::TreeViewColumn>();
    const auto& label = labels[i];
    auto* heading = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 2);
    auto* text = Gtk::make_managed<Gtk::Label>();
    const bool sorted = key == page.sortBy;
    // The label goes into markup, where a bare "&" or "<" would break parsing.
    const auto escaped = Glib::Markup::escape_text(label);
    text->set_markup(sorted ? "<b><span foreground='" + common::ui::markupColour(kAccent) + "'>" +
                                  escaped + "</span></b>"
                            : "<b>" + escaped + "</b>");
    heading->pack_start(*text, Gtk::PACK_SHRINK);
    if (sorted) {
      auto* arrow = Gtk::make_managed<Gtk::Image>();
      arrow->set_from_icon_name(page.ascending ? "pan-up-symbolic" : "pan-down-symbolic",
                                Gtk::ICON_SIZE_MENU);
      arrow->set_pixel_size(16);
      common::ui::setWidgetCss(*arrow, "* { color: " + common::ui::cssColour(kAccent) + "; }");
      heading->pack_start(*arrow, Gtk::PACK_SHRINK);
    }
    heading->show_all();
    column->set_widget(*heading);
    column->set_clickable(true);
    column->set_resizable(true);
    // Fixed-height mode accepts only columns with fixed sizing, so this must be set before the
    // column is appended.
    column->set_sizing(Gtk::TREE_VIEW_COLUMN_FIXED);
    column->signal_clicked().connect([this, key] {
      if (handlers_.sort) handlers_.sort(key);
    });
    auto* cell = Gtk::make_managed<Gtk::CellRendererText>();
    cell->property_xpad() = 8;
    cell->property_ypad() = 6;
    cell->property_ellipsize() = Pango::ELLIPSIZE_END;
    if (key == "symbol") {
      cell->property_foreground() = hexColour(kAccent);
      cell->property_underline() = Pango::UNDERLINE_SINGLE;
    }
    if (trades && key == "id") {
      auto* star = Gtk::make_managed<Gtk::CellRendererPixbuf>();
      // Neither renderer expands, so the star follows directly after the id instead of being
      // pushed to the column's far edge.
      column->pack_start(*cell, false);
      column->pack_start(*star, false);
      column->add_attribute(star->property_visible(), model_->premium);
      column->add_attribute(star->property_pixbuf(), model_->mark);
      column->add_attribute(star->property_cell_background(), model_->background);
      column->add_attribute(star->property_cell_background_set(), model_->tinted);
    } else {
      column->pack_start(*cell, true);
    }
    column->add_attribute(cell->property_text(), *model_->cells[i]);
    column->add_attribute(cell->property_cell_background(), model_->background);
    // The flag decides whether the colour applies; rows without a tint keep the theme's
    // background.
    column->add_attribute(cell->property_cell_background_set(), model_->tinted);
    append_column(*column);
    keys_[column] = key;
    if (auto* button = column->get_button()) button->get_accessible()->set_name(label);
  }
  // About 9 pixels a Latin letter and the cell's padding; a long text ends in an ellipsis.
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const double cap = columns[i] == "details" ? 800 : 360;
    const double extra = trades && columns[i] == "id" ? 56 : 32;
    // Thirteen letters give 13 * 9 + 32 = 149 pixels, one letter gives 41 and is raised to 56, and
    // fifty give 482, cut to 360 except in "details". The id column of trades adds 56 instead of
    // 32 to fit the star.
    if (auto* column = get_column(static_cast<int>(i)))
      column->set_fixed_width(static_cast<int>(std::clamp(widths[i] * 9.0 + extra, 56.0, cap)));
  }
  std::size_t at = 0;
  for (const auto& row : *page.rows) {
    auto item = *model_->store->append();
    // Consumes the texts in the order they were collected; both loops must visit rows and columns
    // alike.
    for (std::size_t i = 0; i < columns.size(); ++i)
      item.set_value(*model_->cells[i], Glib::ustring(std::move(texts[at++])));
    if (trades && row.is_object()) {
      if (auto tint = dashboard::openTradeRowTint(row, page.dark, *page.colors)) {
        item.set_value(model_->background, Glib::ustring(hexColour(*tint)));
        item.set_value(model_->tinted, true);
      }
      if (auto mark = strategy::premiumTradeMark(row, l10n, *page.colors)) {
        item.set_value(model_->premium, true);
        item.set_value(model_->mark, markIcon(*mark));
        premiumText_ = mark->text;
      }
    }
  }
  set_model(model_->store);
}

std::size_t TableGrid::rowCount() const { return model_ ? model_->store->children().size() : 0; }

// Returns the text as stored for display, not the row's raw value, and an empty string for an
// unknown column or a row out of range.
std::string TableGrid::cellText(std::size_t row, const std::string& column) const {
  if (!model_ || row >= rowCount()) return {};
  const int at = model_->indexOf(column);
  if (at < 0) return {};
  Glib::ustring text;
  model_->store->children()[row]->get_value(at, text);
  return text;
}

std::string TableGrid::rowBackground(std::size_t row) const {
  if (!model_ || row >= rowCount()) return {};
  const auto item = model_->store->children()[row];
  if (!item->get_value(model_->tinted)) return {};
  return item->get_value(model_->background);
}

// Expects coordinates of the bin window, the area below the headers. Returns false, leaving row
// and column untouched, where there is no cell.
bool TableGrid::cellAt(double x, double y, std::size_t& row, std::string& column) {
  Gtk::TreeModel::Path path;
  Gtk::TreeViewColumn* at = nullptr;
  int cx = 0;
  int cy = 0;
  if (!get_path_at_pos(static_cast<int>(x), static_cast<int>(y), path, at, cx, cy)) return false;
  const auto key = keys_.find(at);
  if (path.empty() || key == keys_.end()) return false;
  row = static_cast<std::size_t>(path[0]);
  column = key->second;
  return true;
}

bool TableGrid::onRelease(GdkEventButton* event) {
  if (held_) {
    held_ = false;
    return true;
  }
  // Releases on other windows of the view, such as the header buttons, carry coordinates that
  // don't match the rows.
  if (event->window != get_bin_window()->gobj()) return false;
  std::size_t row = 0;
  std::string column;
  if (!cellAt(event->x, event->y, row, column)) return false;
  if (event->button == 3) {
    if (handlers_.hold) handlers_.hold(row, column);
    return true;
  }
  if (event->button == 1 && handlers_.activate) {
    // After the release: a handler may replace this table.
    Glib::signal_idle().connect_once(sigc::track_obj(
        [this, row, column] {
          if (handlers_.activate) handlers_.activate(row, column);
        },
        *this));
  }
  // The view's own release handling still runs after a left click.
  return false;
}

bool TableGrid::onTooltip(int x, int y, bool keyboard, const Glib::RefPtr<Gtk::Tooltip>& tooltip) {
  if (keyboard) return false;
  int bx = 0;
  int by = 0;
  // The query arrives in widget coordinates, which include the headers; unconverted, the lookup
  // would land on a lower row.
  convert_widget_to_bin_window_coords(x, y, bx, by);
  std::size_t row = 0;
  std::string column;
  if (!cellAt(bx, by, row, column)) return false;
  if (column == "details") {
    tooltip->set_text(cellText(row, column));
    return true;
  }
  // A premium trade's star says what it is.
  if (trades_ && column == "id" && model_ && row < rowCount() &&
      model_->store->children()[row]->get_value(model_->premium)) {
    tooltip->set_text(premiumText_);
    return true;
  }
  return false;
}

}  // namespace trend::ui::tables
