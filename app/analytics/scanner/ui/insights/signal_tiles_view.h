#pragma once
// The tiles of Scanner Signal Insights: the timeframe labels in a fixed column and the tiles on
// one painted surface that scrolls sideways (the card's tiles offset), a tooltip per tile found
// by position, and the keyboard: the surface takes the focus, the arrow keys walk the tiles with
// an observation and the walked tile's reading is the surface's tooltip and accessible name.
// The pointer's presses, moves and releases reach the card's pull past the oldest end.

#include <functional>
#include <memory>
#include <optional>

#include <gtkmm.h>

#include "analytics/scanner/insights/signal_insights_load.h"
#include "analytics/scanner/insights/signal_insights_paint.h"
#include "common/texts/app_localizations.h"

namespace scanner::ui {

class SignalTilesView : public Gtk::ScrolledWindow {
 public:
  SignalTilesView(SignalInsightsLoad& load, const texts::AppLocalizations& texts,
                  const InsightsPalette& palette);
  ~SignalTilesView() override;

  // Shows the newest columns (after a load and a view switch); the card's listeners ignore it.
  void scrollToNewest();
  // The member moves the grid from now on (a drag or the scroll bar through the test's hand).
  void unpin();
  const SignalTiles& tiles() const { return tiles_; }
  std::optional<TileHit> focusedTile() const { return focused_; }
  Gtk::DrawingArea& surface() { return surface_; }

 private:
  bool drawTiles(const Cairo::RefPtr<Cairo::Context>& cr);
  bool drawTimeframes(const Cairo::RefPtr<Cairo::Context>& cr);
  bool tooltipAt(int x, int y, bool keyboard, const Glib::RefPtr<Gtk::Tooltip>& tooltip);
  bool keyPressed(GdkEventKey* event);
  void focusTile(TileHit tile);
  void showHeld();

  SignalInsightsLoad& load_;
  const texts::AppLocalizations& texts_;
  InsightsPalette palette_;
  // The answer the view was built from: its rows stay alive while the view draws them.
  std::shared_ptr<const nlohmann::json> answer_;
  SignalTiles tiles_;
  TilesGeometry geometry_;
  std::optional<TileHit> focused_;
  Gtk::Box row_{Gtk::ORIENTATION_HORIZONTAL, 0};
  Gtk::DrawingArea timeframes_;
  Gtk::ScrolledWindow sideways_;
  Gtk::DrawingArea surface_;
  std::optional<double> held_;  // the offset kept until the member moves the grid
  bool moving_ = false;
  sigc::connection scrolled_;
  sigc::connection resized_;
  sigc::connection paged_;
};

}  // namespace scanner::ui
