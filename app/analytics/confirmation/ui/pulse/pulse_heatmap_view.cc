/*
 * Turns the card's heat-map model into the plain data the canvas paints, with texts, icon names
 * and colours resolved and each tap bound as a closure. pulseCanvasModel chooses between the
 * all-coins and single-coin forms, and both pass their tiles through canvasTile. Nothing is kept
 * between calls.
 */
#include "analytics/confirmation/ui/pulse/pulse_heatmap_view.h"

namespace confirmation::ui {
namespace {

PulseCanvasTile canvasTile(const PulseTile& tile, const common::ColorSet& colours,
                           std::function<void()> tap) {
  PulseCanvasTile out;
  out.timeframe = tile.timeframe;
  // The arrow goes last, after one space, the form in which the canvas colours it: "Buy" with "▲"
  // gives "Buy ▲".
  out.label = tile.label.text + (tile.label.arrow ? " " + *tile.label.arrow : "");
  out.icon = pulseIconName(tile.style.icon);
  out.colour = pulseToneArgb(colours, tile.style.tone);
  if (tile.score) out.score = std::to_string(*tile.score);
  out.tooltip = tile.tooltip;
  out.hasReading = tile.hasReading;
  out.tap = std::move(tap);
  return out;
}

}  // namespace

const char* pulseIconName(PulseIcon icon) {
  switch (icon) {
    case PulseIcon::Missing:
      return "network-offline-symbolic";
    case PulseIcon::Stale:
      return "document-open-recent-symbolic";
    case PulseIcon::Incomplete:
      return "content-loading-symbolic";
    case PulseIcon::Rising:
      return "go-up-symbolic";
    case PulseIcon::Falling:
      return "go-down-symbolic";
    case PulseIcon::Conflict:
      return "dialog-warning-symbolic";
    case PulseIcon::Mixed:
      return "media-playlist-shuffle-symbolic";
    case PulseIcon::Neutral:
      return "list-remove-symbolic";
  }
  // Reached only by a value outside the enumerators; it gets the Neutral icon.
  return "list-remove-symbolic";
}

common::Argb pulseToneArgb(const common::ColorSet& colours, PulseTone tone, common::Argb muted) {
  return pulseToneColour(colours, tone).value_or(muted);
}

PulseCanvasModel pulseCanvasModel(const PulseHeatmapModel& model, const PulseCanvasLook& look,
                                  const PulseHeatmapTaps& taps) {
  PulseCanvasModel canvas;
  canvas.keyPrefix = "market-pulse-";
  canvas.chartButtonName = look.chartButtonName;
  // Up and Down bring their own fallbacks, so a tone without a colour does not turn the default
  // grey.
  canvas.up = pulseToneArgb(look.colours, PulseTone::Up, 0xFF4CAF50);
  canvas.down = pulseToneArgb(look.colours, PulseTone::Down, 0xFFF44336);
  canvas.tileWidth = look.tileWidth;
  canvas.tileHeight = look.tileHeight;
  canvas.titleSize = look.titleSize;
  canvas.tileTextSize = look.tileTextSize;
  if (model.coin == "ALL") {
    canvas.grid = look.grid;
    canvas.coins.reserve(model.cards.size());
    for (const auto& card : model.cards) {
      PulseCanvasCoin shown;
      shown.title = card.coin;
      std::function<void()> select;
      // The callback and coin are captured by value, so the closure does not depend on `taps` or
      // `model` living on. Without selectCoin, `select` stays empty and the title and tiles get no
      // tap.
      if (taps.selectCoin) select = [pick = taps.selectCoin, coin = card.coin] { pick(coin); };
      // Copied, not moved, because the tiles below still need it.
      shown.tapTitle = select;
      if (taps.openInMyChart)
        shown.openInMyChart = [open = taps.openInMyChart, symbol = card.symbol] { open(symbol); };
      shown.tiles.reserve(card.tiles.size());
      for (const auto& tile : card.tiles)
        shown.tiles.push_back(canvasTile(tile, look.colours, select));
      canvas.coins.push_back(std::move(shown));
    }
    return canvas;
  }
  PulseCanvasCoin shown;
  for (const auto& tile : model.tiles) {
    std::function<void()> tap;
    if (tile.hasReading && taps.openReading)
      tap = [open = taps.openReading, symbol = tile.symbol, timeframe = tile.timeframe] {
        open(symbol, timeframe);
      };
    shown.tiles.push_back(canvasTile(tile, look.colours, std::move(tap)));
  }
  // Added even when there are no tiles, so this form has exactly one coin, with an empty title.
  canvas.coins.push_back(std::move(shown));
  return canvas;
}

}  // namespace confirmation::ui
