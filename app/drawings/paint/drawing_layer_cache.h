#pragma once
// The drawing layer's own pixels and its own invalidation: the layer is painted into an image
// of its own and painted again only when what its view reads changed (the drawings' revision,
// the mapping, the pending anchors, the selection, the language, the candles' ends); a live
// tick that leaves all that as it was, or a pointer move, costs one blit of the kept pixels.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <cairo.h>

#include "drawings/paint/drawing_layer_painter.h"

namespace drawings::paint {

class DrawingLayerCache {
 public:
  DrawingLayerCache() = default;
  ~DrawingLayerCache();
  DrawingLayerCache(const DrawingLayerCache&) = delete;
  DrawingLayerCache& operator=(const DrawingLayerCache&) = delete;

  // The layer over (0, 0) of `cr`'s user space; `revision` names the drawings' state (the
  // controller's revision; 0 paints every time). `deviceScale` is the target's pixels a unit.
  void paint(cairo_t* cr, const DrawingLayerView& view, DrawingText& text, std::uint64_t revision,
             double deviceScale);
  // The same while drawing `dragged` of the view moves: the drawings under it and those over it
  // are kept in pixels of their own for as long as the rest of the view stays, so a step of
  // the drag paints one drawing between two copies.
  void paintDragging(cairo_t* cr, const DrawingLayerView& view, DrawingText& text,
                     std::uint64_t revision, double deviceScale, std::size_t dragged);
  // How many times the layer was painted into the kept pixels.
  std::size_t renders() const { return renders_; }
  void invalidate() { key_.reset(); }

  struct Key {
    std::uint64_t revision = 0;
    std::size_t candles = 0, volumes = 0;
    double firstTime = 0, lastTime = 0, lastVolume = 0;
    double width = 0, height = 0, priceMin = 0, priceMax = 0, zoomScale = 0, zoomOffsetX = 0;
    double deviceScale = 0, font = 0;
    std::vector<DrawingPoint> pending;
    std::optional<DrawingPoint> hover;
    DrawingTool tool = DrawingTool::Cross;
    Argb colour = 0, profit = 0, loss = 0;
    std::optional<std::string> selected;
    texts::Language language = texts::Language::English;
    friend bool operator==(const Key&, const Key&) = default;
  };
  static Key keyOf(const DrawingLayerView& view, std::uint64_t revision, double deviceScale);

 private:
  // A transparent image of the layer's size (made again when the size changed).
  cairo_surface_t* sized(cairo_surface_t*& surface, int w, int h, double deviceScale);
  void blit(cairo_t* cr, cairo_surface_t* surface, const DrawingViewport& v);

  cairo_surface_t* surface_ = nullptr;
  cairo_surface_t* below_ = nullptr;
  cairo_surface_t* above_ = nullptr;
  std::optional<std::pair<Key, std::string>> dragKey_;
  int pixelWidth_ = 0, pixelHeight_ = 0;
  std::optional<Key> key_;
  std::size_t renders_ = 0;
};

}  // namespace drawings::paint
