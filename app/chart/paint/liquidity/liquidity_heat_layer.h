#pragma once
// The liquidity heat layer behind the candles: the heat image uploaded once per computation
// (a generation number drops conversions that a newer one overtook), mapped to the candles'
// time and the panel's prices in runs of equally spaced columns, and the pulled walls outlined.
// A cached copy scaled to the current zoom is only shifted while the chart pans.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <cairo.h>

#include "chart/liquidity/liquidity_heatmap.h"
#include "chart/liquidity/liquidity_settings.h"
#include "chart/paint/candle_layer.h"
#include "market_data/book/liquidity_grid.h"

namespace market_data {
class OrderBookDepthStream;
}

namespace chart::paint {

// The last candle's index and open time, and the candle interval (0 with fewer than two).
struct HeatmapTimeAnchor {
  int index = 0;
  std::int64_t openTime = 0;
  std::int64_t interval = 0;
  friend bool operator==(const HeatmapTimeAnchor&, const HeatmapTimeAnchor&) = default;
};

// An owned Cairo image surface.
struct HeatSurface {
  explicit HeatSurface(cairo_surface_t* s = nullptr) : surface(s) {}
  HeatSurface(const HeatSurface&) = delete;
  HeatSurface& operator=(const HeatSurface&) = delete;
  ~HeatSurface() {
    if (surface) cairo_surface_destroy(surface);
  }
  cairo_surface_t* surface = nullptr;
};

// The RGBA cells as a Cairo ARGB32 image (both premultiplied), as many rows as the pixels hold.
std::shared_ptr<HeatSurface> uploadHeatImage(const LiquidityHeatmap& heatmap);

struct LiquidityHeatFrame {
  double opacity = 0.6;
  const HeatSurface* image = nullptr;
  const LiquidityHeatmap* heatmap = nullptr;
  std::vector<market_data::PulledLiquidityMarker> pulledWalls;
  HeatmapTimeAnchor anchor;
  double viewLeft = 0, viewRight = 0;  // the base horizontal range in candle-index units
  double priceLow = 0, priceHigh = 0;
  double scale = 1, translationX = 0;  // the transform's largest axis scale and shift

  double xOfTime(std::int64_t t, double width) const;
  double yOfPrice(double v, double height) const;
};

// The rectangles after merging those that overlap or touch within 1 px, until none do.
std::vector<Rect> mergeTouchingRects(std::vector<Rect> rects);
// Three-pixel dashes every six along each edge: top, right, bottom, left.
void drawDashedRect(cairo_t* cr, const Rect& rect);
// The image's column runs and the pulled-wall outlines over a layer of `width` x `height`.
void paintLiquidityHeat(cairo_t* cr, const LiquidityHeatFrame& frame, double width, double height);
// The outlines of the pulled walls (merged) for a layer of `width` x `height`.
std::vector<Rect> pulledWallRects(const LiquidityHeatFrame& frame, double width, double height);

// The heat image scaled to the current zoom, with a layer's width to spare on either side once
// a frame repeats the last one's zoom and prices; panning (a new shift alone) then blits it
// shifted, anything else paints it again.
class HeatBlitCache {
 public:
  void paint(cairo_t* cr, const LiquidityHeatFrame& frame, double width, double height,
             double deviceScale);
  int repaints() const { return repaints_; }

 private:
  struct Key {
    const HeatSurface* image = nullptr;
    double opacity = 0, viewLeft = 0, viewRight = 0, priceLow = 0, priceHigh = 0, scale = 0;
    HeatmapTimeAnchor anchor;
    double width = 0, height = 0, deviceScale = 0;
    friend bool operator==(const Key&, const Key&) = default;
  };
  std::optional<Key> key_;
  double translationX_ = 0;  // of the cached picture
  double margin_ = 0;        // painted beyond the view on either side
  std::unique_ptr<HeatSurface> cache_;
  int repaints_ = 0;
};

// The layer's state: recomputes on a new stream version or a new settings object only, and
// shows a converted image only while its generation is the newest.
class LiquidityHeatLayer {
 public:
  // Runs a step later (the image conversion); none: at once.
  using Post = std::function<void(std::function<void()>)>;
  explicit LiquidityHeatLayer(Post post = nullptr);
  ~LiquidityHeatLayer();

  // The reaction to a stream notification or a new configuration.
  void refresh(const market_data::OrderBookDepthStream& stream,
               const LiquiditySettingsPtr& settings);
  void refresh(std::uint64_t version, const std::vector<const LiquidityGrid*>& grids,
               const LiquiditySettingsPtr& settings);
  void removed();

  const HeatSurface* image() const { return image_.get(); }
  // The shown map's geometry; its pixels are in the image only.
  const LiquidityHeatmap* heatmap() const { return heatmap_.get(); }
  int computations() const { return computations_; }
  std::uint64_t generation() const { return generation_; }
  std::function<void()> onChanged;  // a new image or none shown

 private:
  // Records a new version or settings object; false when neither is new.
  bool recomputes(std::uint64_t version, const LiquiditySettingsPtr& settings);
  void show(std::optional<LiquidityHeatmap> result);

  Post post_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::shared_ptr<HeatSurface> image_;
  std::shared_ptr<const LiquidityHeatmap> heatmap_;
  std::optional<std::uint64_t> lastVersion_;
  LiquiditySettingsPtr lastSettings_;
  std::uint64_t generation_ = 0;
  int computations_ = 0;
};

}  // namespace chart::paint
