#pragma once
// The drawing of a forecast metric table: the row labels in a fixed column, the value columns
// beside them in a view that scrolls sideways (mouse or arrow keys) when they do not fit, both
// halves with the same measured row heights, heading rows tinted. The widths follow the width
// the table is given; the sideways position survives a redraw through the card's memory.
// Each half is one painted area (a page of panels holds thousands of cells, too many for a
// widget each) whose cells are accessible children that read their row and value.

#include <optional>
#include <string>
#include <vector>

#include <glibmm/extraclassinit.h>
#include <gtkmm.h>

#include "analytics/forecast/forecast_metric_table.h"
#include "analytics/forecast/ui/forecast_panels.h"

namespace forecast::ui {

class ForecastMetricTableView;

// One half of a table: the label column or the value columns, painted from the view's rows. The
// value half draws the columns from the view's sideways position, takes the focus when they do
// not fit and moves them by key, wheel or its scrollbar.
class ForecastTableHalf : public Glib::ExtraClassInit, public Gtk::Widget {
 public:
  ForecastTableHalf(ForecastMetricTableView& view, bool values);
  ~ForecastTableHalf() override;

  struct Cell {
    std::size_t row = 0;
    std::size_t column = 0;  // 0 in the label half
  };
  bool values() const { return values_; }
  std::size_t cellCount() const;
  Cell cellAt(std::size_t index) const;
  // Where the cell is drawn, in this half's coordinates (values moved by the sideways position).
  Gdk::Rectangle cellBox(std::size_t index) const;
  std::string cellName(std::size_t index) const;
  const std::optional<std::string>& cellKey(std::size_t index) const;
  ForecastCellLook cellLook(std::size_t index) const;
  // Whether some of the cell stands in the part of the window that the views around it show.
  bool cellShowing(std::size_t index);
  // The accessible child of a cell (made on first use).
  AtkObject* cellAccessible(std::size_t index);
  const std::string& accessibleName() const { return accessibleName_; }
  void setAccessibleName(std::string name) { accessibleName_ = std::move(name); }
  // Forgets the cells' layouts after a change of width.
  void dropLayouts();

 protected:
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;
  void on_realize() override;
  void on_unrealize() override;
  void on_map() override;
  void on_unmap() override;
  void on_size_allocate(Gtk::Allocation& allocation) override;
  bool on_button_press_event(GdkEventButton* event) override;
  bool on_scroll_event(GdkEventScroll* event) override;
  bool on_key_press_event(GdkEventKey* event) override;
  bool on_focus_in_event(GdkEventFocus* event) override;
  bool on_focus_out_event(GdkEventFocus* event) override;

 private:
  Glib::RefPtr<Pango::Layout> layoutOf(std::size_t index);
  double offset() const;

  ForecastMetricTableView& view_;
  bool values_;
  std::string accessibleName_;
  GdkWindow* input_ = nullptr;  // the value half's events
  std::vector<Glib::RefPtr<Pango::Layout>> layouts_;
  std::vector<AtkObject*> accessibles_;
};

class ForecastMetricTableView : public Gtk::Box {
 public:
  ForecastMetricTableView(ForecastMetricTable table, const ForecastTheme& theme, double scale,
                          double fontPixels, ForecastViewMemory* memory, double initialWidth);
  ~ForecastMetricTableView() override;

  const std::vector<ForecastMetricRow>& rows() const { return rows_; }
  const std::vector<double>& rowHeights() const { return heights_; }
  const std::vector<double>& rowTops() const { return tops_; }
  const ForecastTableColumns& columns() const { return columns_; }
  const ForecastTheme& theme() const { return theme_; }
  std::size_t columnCount() const { return table_.columnHeaders.size(); }
  const Pango::FontDescription& font() const { return font_; }
  ForecastTableHalf& labelHalf() { return labels_; }
  ForecastTableHalf& valueHalf() { return values_; }
  // The sideways position of the values, shared with their scrollbar.
  const Glib::RefPtr<Gtk::Adjustment>& position() const { return position_; }
  // Made the first time the values do not fit.
  Gtk::Scrollbar* scrollbar() { return scrollbar_; }
  // Lays the table out for `width` now (the allocation does it too).
  void layoutFor(double width);
  // Moves the values by a key (arrows by a column, Home, End); false for other keys.
  bool moveByKey(guint keyval);

 protected:
  void on_size_allocate(Gtk::Allocation& allocation) override;

 private:
  double measure(const std::string& text, int weight, double width);

  ForecastMetricTable table_;
  std::vector<ForecastMetricRow> rows_;
  ForecastTheme theme_;
  double scale_;
  double fontPixels_;
  ForecastViewMemory* memory_;
  ForecastTableColumns columns_;
  double laidOutWidth_ = -1;
  std::vector<double> heights_;
  std::vector<double> tops_;
  Pango::FontDescription font_;
  std::string fontKey_;
  ForecastTableHalf labels_;
  Gtk::Box right_;
  ForecastTableHalf values_;
  Glib::RefPtr<Gtk::Adjustment> position_;
  Gtk::Scrollbar* scrollbar_ = nullptr;
  Glib::RefPtr<Pango::Layout> measuring_;
  sigc::connection relayout_;
  bool restored_ = false;
};

}  // namespace forecast::ui
