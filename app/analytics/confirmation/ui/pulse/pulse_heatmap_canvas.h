#pragma once
// The Market Pulse heat map drawn on one surface: a card per coin (its title, an Open in My
// Chart button and its tiles wrapped in runs) in the list or grid layout of the card, or one
// coin's tiles alone. A heat map holds thousands of tiles, which as widgets cost far more than a
// frame; here they are painted, and each title, button and tile is still an object of the
// accessibility tree (a button with its tooltip text as name) that the keyboard reaches with the
// arrow keys and Return. Tooltips follow the pointer by position. Only what is exposed is painted.
// Main-loop thread only.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "common/colors/chart_colors.h"

namespace confirmation::ui {

// What one tile shows; the texts are made by the card from its reading.
struct PulseCanvasTile {
  std::string timeframe;
  std::string label;  // may end in " ▲" or " ▼", drawn in the up or down colour
  std::string icon;   // a symbolic icon name
  common::Argb colour = 0xFF607D8B;
  std::optional<std::string> score;  // only for complete readings
  std::string tooltip;               // also its accessible name
  bool hasReading = false;
  std::function<void()> tap;  // none: the tile does nothing
};

struct PulseCanvasCoin {
  std::string title;  // empty: no title row (the single-coin form)
  std::function<void()> tapTitle;
  std::function<void()> openInMyChart;  // none: no button
  std::vector<PulseCanvasTile> tiles;
};

struct PulseCanvasModel {
  std::vector<PulseCanvasCoin> coins;
  bool grid = false;      // the card's grid layout: framed coin cards side by side
  std::string keyPrefix;  // accessible descriptions: prefix + item
  std::string chartButtonName = "Open in My Chart";
  common::Argb up = 0xFF4CAF50;
  common::Argb down = 0xFFF44336;
  double tileWidth = 108;
  double tileHeight = 54;
  double titleSize = 11;  // points
  double tileTextSize = 10;
};

struct PulseRect {
  double x = 0, y = 0, width = 0, height = 0;
  bool contains(double px, double py) const {
    return px >= x && py >= y && px < x + width && py < y + height;
  }
  bool meets(const PulseRect& other) const {
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
           other.y < y + height;
  }
};

// One thing a person can reach: a coin's title, its chart button or a tile.
struct PulseCanvasItem {
  enum class Kind { Title, ChartButton, Tile };
  Kind kind = Kind::Tile;
  std::size_t coin = 0;
  std::size_t tile = 0;  // for tiles
  PulseRect box;
};

struct PulseCanvasLayout {
  int columns = 1;
  std::vector<PulseRect> cards;        // one per coin
  std::vector<PulseCanvasItem> items;  // in reading order
  double height = 0;
};

// Padding 12 left, 6 top, 12 right, 12 bottom; in the grid as many columns as the dashboard's
// card grid fits, cards 8 apart; in the list a 17-high divider between coins; tiles and their runs
// 6 apart; the title row 4 above the tiles.
PulseCanvasLayout layoutPulseCanvas(const PulseCanvasModel& model, double width);

// The items (their indexes in `layout.items`) whose box meets `area`.
std::vector<std::size_t> pulseItemsIn(const PulseCanvasLayout& layout, const PulseRect& area);

class PulseHeatmapCanvas : public Gtk::DrawingArea {
 public:
  PulseHeatmapCanvas();
  ~PulseHeatmapCanvas() override;

  void setModel(PulseCanvasModel model);
  const PulseCanvasModel& model() const { return model_; }
  const PulseCanvasLayout& layout() const { return layout_; }
  // Lays out for `width` at once (the widget does it on every allocation).
  void relayout(double width);
  std::optional<std::size_t> focusedItem() const { return focus_; }

  // For the accessibility objects of the items.
  std::string itemName(std::size_t item) const;
  bool itemActs(std::size_t item) const;
  bool activateItem(std::size_t item);
  void focusItem(std::size_t item);
  bool itemShowing(std::size_t item) const;
  // The object of an item (a new reference), made on first asking.
  AtkObject* accessibleChild(AtkObject* parent, std::size_t item);

  // Paints `area` of the surface (the draw handler and the benchmark).
  void paint(const Cairo::RefPtr<Cairo::Context>& cr, const PulseRect& area);

 protected:
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;
  void on_size_allocate(Gtk::Allocation& allocation) override;
  Gtk::SizeRequestMode get_request_mode_vfunc() const override;
  void get_preferred_width_vfunc(int& minimum, int& natural) const override;
  void get_preferred_height_for_width_vfunc(int width, int& minimum, int& natural) const override;
  bool on_button_press_event(GdkEventButton* event) override;
  bool on_button_release_event(GdkEventButton* event) override;
  bool on_key_press_event(GdkEventKey* event) override;
  bool on_focus_in_event(GdkEventFocus* event) override;
  bool on_focus_out_event(GdkEventFocus* event) override;

 private:
  struct Accessible;
  struct MeasuredText {
    Glib::RefPtr<Pango::Layout> layout;
    int width = 0, height = 0;
  };
  struct TileTexts {
    MeasuredText timeframe, name, mark, score;
    std::optional<std::string> arrow;
  };
  const TileTexts& tileTexts(std::size_t item, const PulseCanvasTile& tile, double width);
  std::optional<std::size_t> itemAt(double x, double y) const;
  bool queryTooltip(int x, int y, bool keyboard, const Glib::RefPtr<Gtk::Tooltip>& tip);
  void moveFocus(int dx, int dy);
  void scrollTo(const PulseRect& box);
  Glib::RefPtr<Gdk::Pixbuf> icon(const std::string& name, common::Argb colour, int size);
  Glib::RefPtr<Pango::Layout> text(const std::string& text, double points, int weight, double width,
                                   int lines);

  PulseCanvasModel model_;
  PulseCanvasLayout layout_;
  double laidOutWidth_ = -1;
  std::optional<std::size_t> focus_;
  std::optional<std::size_t> pressed_;
  std::vector<std::pair<std::string, Glib::RefPtr<Gdk::Pixbuf>>> icons_;
  std::vector<std::unique_ptr<TileTexts>> tileTexts_;  // by item, made when first painted
  Gtk::Label tooltipLabel_;
  std::unique_ptr<Accessible> accessible_;
};

}  // namespace confirmation::ui
