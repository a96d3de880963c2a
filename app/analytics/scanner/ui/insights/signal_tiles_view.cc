/*
 * Shows the signals as a grid of timeframes by timestamps, with a fixed timeframe column beside a
 * sideways-scrolling surface. The constructor derives the cells from the load's answer, and the
 * draw, tooltip and key handlers then read the same cells and geometry. held_ pins the scroll
 * offset while the layout settles: showHeld() applies it again after each size change, until a
 * scroll, a press or a key clears it. Scrolling that is not pinned is reported to the load.
 */
#include "analytics/scanner/ui/insights/signal_tiles_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analytics/scanner/insights/signal_insights_texts.h"
#include "analytics/scanner/insights/signal_insights_words.h"
#include "analytics/scanner/ui/insights/older_history_pull.h"
#include "common/json_fields.h"
#include "common/ui/controls/showing_viewport.h"

namespace scanner::ui {
SignalTilesView::SignalTilesView(SignalInsightsLoad& load, const texts::AppLocalizations& texts,
                                 const InsightsPalette& palette)
    : load_(load), texts_(texts), palette_(palette) {
  set_name("scanner-analysis-tiles-vertical-scroll");
  set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  // The cells point at rows inside this answer, so the view keeps its own hold on it even if the
  // load moves on to another.
  answer_ = load_.state().answer;
  const auto& answer = answer_;
  // A reference into the kept answer: the rows are borrowed, never copied.
  static const nlohmann::json kNoAnswer;
  tiles_ = signalTiles(common::memberOrNull(answer ? *answer : kNoAnswer, "data"));
  geometry_ = tilesGeometry(palette_.narrow);
  // Both drawing areas get this height, which keeps the timeframe labels level with their rows of
  // tiles.
  const int height = static_cast<int>(
      std::ceil(geometry_.headerHeight +
                static_cast<double>(tiles_.timeframes.size()) * geometry_.tileHeight));
  timeframes_.set_size_request(static_cast<int>(kTileTimeframeColumn), height);
  timeframes_.signal_draw().connect(sigc::mem_fun(*this, &SignalTilesView::drawTimeframes));
  surface_.set_name("scanner-analysis-tiles");
  surface_.set_can_focus(true);
  surface_.set_has_tooltip(true);
  surface_.set_size_request(
      static_cast<int>(std::ceil(tilesContentWidth(0, tiles_.timestamps.size()))), height);
  surface_.add_events(Gdk::KEY_PRESS_MASK);
  surface_.signal_draw().connect(sigc::mem_fun(*this, &SignalTilesView::drawTiles));
  surface_.signal_query_tooltip().connect(sigc::mem_fun(*this, &SignalTilesView::tooltipAt));
  surface_.signal_key_press_event().connect(sigc::mem_fun(*this, &SignalTilesView::keyPressed),
                                            false);
  // The focus ring is drawn only while the surface has the focus, so gaining or losing it needs a
  // repaint.
  const auto redrawOnFocus = [this](GdkEventFocus*) {
    surface_.queue_draw();
    return false;
  };
  surface_.signal_focus_in_event().connect(redrawOnFocus);
  surface_.signal_focus_out_event().connect(redrawOnFocus);
  surface_.signal_button_press_event().connect(
      [this](GdkEventButton*) {
        // Clicking gives the grid the arrow keys. The press is not consumed, so the pull handlers
        // connected below get it too.
        surface_.grab_focus();
        return false;
      },
      false);
  sideways_.set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_NEVER);
  common::ui::addScrolled(sideways_, surface_);
  sideways_.set_hexpand(true);
  listenForOlderHistoryPull(surface_, load_, [] { return std::string(kTilesPullTarget); });
  scrolled_ = sideways_.get_hadjustment()->signal_value_changed().connect([this] {
    // showHeld() sets the value itself and so lands here again; without this test it would call
    // itself through the signal.
    if (moving_) return;
    // While held, only the layout moves it: back where it is held.
    if (held_) return showHeld();
    load_.onTilesScrolled(sideways_.get_hadjustment()->get_value(), get_mapped());
  });
  // The layout settles the grid's width: hold the offset through it.
  const auto hold = [this] {
    if (held_) showHeld();
  };
  // The upper bound and the page size can change separately, and either one moves the furthest
  // offset that can be reached.
  resized_ = sideways_.get_hadjustment()->property_upper().signal_changed().connect(hold);
  paged_ = sideways_.get_hadjustment()->property_page_size().signal_changed().connect(hold);
  // The member's own hand on the grid ends the pin.
  sideways_.add_events(Gdk::SCROLL_MASK | Gdk::SMOOTH_SCROLL_MASK | Gdk::BUTTON_PRESS_MASK);
  sideways_.signal_scroll_event().connect(
      [this](GdkEventScroll*) {
        held_.reset();
        return false;
      },
      false);
  sideways_.signal_button_press_event().connect(
      [this](GdkEventButton*) {
        held_.reset();
        return false;
      },
      false);
  // A view made anew stands where the last one stood.
  held_ = load_.state().tilesScrollOffset;
  row_.pack_start(timeframes_, Gtk::PACK_SHRINK);
  row_.pack_start(sideways_, Gtk::PACK_EXPAND_WIDGET);
  row_.set_valign(Gtk::ALIGN_START);
  common::ui::addScrolled(*this, row_);
  if (auto accessible = surface_.get_accessible())
    accessible->set_name(std::string(texts_.text(insights_texts::kTileView)));
}

// These handlers use members of the view, so they are cut before the scrolled window is taken down
// and its adjustment changes.
SignalTilesView::~SignalTilesView() {
  scrolled_.disconnect();
  resized_.disconnect();
  paged_.disconnect();
}

void SignalTilesView::unpin() { held_.reset(); }

// Infinity means the end wherever it turns out to be, as showHeld() cuts it to the furthest offset
// at that moment.
void SignalTilesView::scrollToNewest() {
  // Held at the newest end until the member moves the grid: the width may still be settling.
  held_ = std::numeric_limits<double>::infinity();
  showHeld();
}

// Needs held_ to be set. With an upper bound of 2000 and a page of 600, infinity lands at 1400.
// held_ itself is not cut: a held 900 shows at 200 while the upper bound is 800, and goes to 900
// once the grid has grown to 2000.
void SignalTilesView::showHeld() {
  auto adjustment = sideways_.get_hadjustment();
  auto& state = load_.screenState();
  // Marks the move as the view's own for as long as it lasts; the flag is cleared again after the
  // offset reached has been stored.
  state.isAdjustingView = true;
  moving_ = true;
  adjustment->set_value(std::min(*held_, adjustment->get_upper() - adjustment->get_page_size()));
  moving_ = false;
  state.tilesScrollOffset = adjustment->get_value();
  state.isAdjustingView = false;
}

// Paints the tiles and then, with the keyboard focus, a ring around the focused tile.
bool SignalTilesView::drawTiles(const Cairo::RefPtr<Cairo::Context>& cr) {
  paintSignalTiles(cr->cobj(), tiles_, geometry_, palette_);
  if (!surface_.has_focus()) return true;
  auto style = surface_.get_style_context();
  if (focused_) {
    style->render_focus(
        cr, static_cast<double>(focused_->timestamp) * kTileColumnWidth,
        geometry_.headerHeight + static_cast<double>(focused_->timeframe) * geometry_.tileHeight,
        kTileColumnWidth, geometry_.tileHeight);
  } else {
    // Reached by Tab before any tile: the part of the grid in view shows that it has the keys.
    const auto adjustment = sideways_.get_hadjustment();
    style->render_focus(cr, adjustment->get_value() + 1, 1, adjustment->get_page_size() - 2,
                        surface_.get_allocated_height() - 2);
  }
  return true;
}

bool SignalTilesView::drawTimeframes(const Cairo::RefPtr<Cairo::Context>& cr) {
  paintTileTimeframes(cr->cobj(), tiles_, geometry_, palette_);
  return true;
}

// Serves pointer and keyboard tooltips alike: the keyboard asks for the focused tile, the pointer
// for the tile under it. No tile, or a tile without an observation, shows nothing.
bool SignalTilesView::tooltipAt(int x, int y, bool keyboard,
                                const Glib::RefPtr<Gtk::Tooltip>& tooltip) {
  const auto hit = keyboard ? focused_ : tileAt(tiles_, geometry_, x, y);
  if (!hit) return false;
  const auto* row = tiles_.cells[hit->timeframe][hit->timestamp];
  if (!row) return false;
  // The server's words as plain text, never markup.
  tooltip->set_text(tileTooltipText(texts_, *row));
  // Ties the tooltip to this tile's rectangle, so moving to a neighbour asks again.
  Gdk::Rectangle area(static_cast<int>(static_cast<double>(hit->timestamp) * kTileColumnWidth),
                      static_cast<int>(geometry_.headerHeight +
                                       static_cast<double>(hit->timeframe) * geometry_.tileHeight),
                      static_cast<int>(kTileColumnWidth), static_cast<int>(geometry_.tileHeight));
  tooltip->set_tip_area(area);
  return true;
}

// The tile's indexes must lie within the grid. Its text goes to the tooltip and the accessible
// name, so a screen reader can read the tile.
void SignalTilesView::focusTile(TileHit tile) {
  focused_ = tile;
  const auto* row = tiles_.cells[tile.timeframe][tile.timestamp];
  const std::string text = row ? tileTooltipText(texts_, *row) : std::string();
  surface_.set_tooltip_text(text);
  if (auto accessible = surface_.get_accessible()) accessible->set_name(text);
  // Keep the tile in sight.
  auto adjustment = sideways_.get_hadjustment();
  // Scrolls only as far as needed. If columns were 50 wide, with a page of 300 at offset 100, tile
  // 8 would span 400 to 450 and the offset would become 150.
  const double left = static_cast<double>(tile.timestamp) * kTileColumnWidth;
  if (left < adjustment->get_value())
    adjustment->set_value(left);
  else if (left + kTileColumnWidth > adjustment->get_value() + adjustment->get_page_size())
    adjustment->set_value(left + kTileColumnWidth - adjustment->get_page_size());
  surface_.queue_draw();
}

bool SignalTilesView::keyPressed(GdkEventKey* event) {
  // The pin has to go before focusTile() scrolls, or the scroll handler would put the grid back at
  // the held offset.
  held_.reset();
  if (tiles_.timeframes.empty() || tiles_.timestamps.empty()) return false;
  const int rows = static_cast<int>(tiles_.timeframes.size());
  const int columns = static_cast<int>(tiles_.timestamps.size());
  int r = focused_ ? static_cast<int>(focused_->timeframe) : 0;
  // With nothing focused the search starts at the newest column of the first row.
  int c = focused_ ? static_cast<int>(focused_->timestamp) : columns - 1;
  int dr = 0, dc = 0;
  switch (event->keyval) {
    case GDK_KEY_Left:
      dc = -1;
      break;
    case GDK_KEY_Right:
      dc = 1;
      break;
    case GDK_KEY_Up:
      dr = -1;
      break;
    case GDK_KEY_Down:
      dr = 1;
      break;
    default:
      return false;
  }
  // The first arrow key, whichever it is, places the focus instead of moving it.
  if (!focused_) dc = dr = 0;
  // The next tile in that direction with an observation; none: stay.
  for (int step = 0; step < std::max(rows, columns); ++step) {
    // Tiles without an observation are stepped over: from column 2, Left lands on column 0 if
    // column 1 is empty. Running off the edge keeps the focus where it was but still consumes the
    // key.
    r += dr;
    c += dc;
    if (r < 0 || r >= rows || c < 0 || c >= columns) return true;
    if (tiles_.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]) break;
    if (dr == 0 && dc == 0) {
      // The first press: the newest observation of the first timeframe that has one.
      for (r = 0; r < rows; ++r)
        for (c = columns - 1; c >= 0; --c)
          if (tiles_.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]) goto found;
      return true;
    }
  }
found:
  focusTile({static_cast<std::size_t>(r), static_cast<std::size_t>(c)});
  // Moving Left into either of the two oldest columns is reported as a scroll to offset 0, so the
  // keyboard reaches the same handling as scrolling to the start. The first key press has dc 0 and
  // does not count.
  if (dc == -1 && c <= 1) load_.onTilesScrolled(0, true);
  return true;
}

}  // namespace scanner::ui
