/*
 * Keeps painted drawings in Cairo images and blends those onto the target, painting them again
 * when the key built by keyOf differs from the stored one. paint holds all drawings in one image;
 * paintDragging holds two, for the drawings under and over the dragged one, which it paints afresh
 * at each call. Both end in blit. The two ways have separate images and keys, and a drag that
 * renders its images drops the key of the whole layer.
 */
#include "drawings/paint/drawing_layer_cache.h"

#include <cmath>

#include "drawings/paint/pixel_layer.h"

namespace drawings::paint {

DrawingLayerCache::~DrawingLayerCache() {
  // The object owns all three images, and each is created on first use, so any of them may still
  // be null.
  for (auto* surface : {surface_, below_, above_})
    if (surface) cairo_surface_destroy(surface);
}

// Takes the pointer by reference so that the member itself is replaced. An image that is reused
// keeps its old pixels, and the caller has to clear them.
cairo_surface_t* DrawingLayerCache::sized(cairo_surface_t*& surface, int w, int h,
                                          double deviceScale) {
  if (!surface || cairo_image_surface_get_width(surface) != w ||
      cairo_image_surface_get_height(surface) != h) {
    if (surface) cairo_surface_destroy(surface);
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  }
  // Set on reused images too, because the scale can change while the pixel size does not: 100
  // units at scale 1 and 50 at scale 2 are both 100 pixels.
  cairo_surface_set_device_scale(surface, deviceScale, deviceScale);
  return surface;
}

void DrawingLayerCache::blit(cairo_t* cr, cairo_surface_t* surface, const DrawingViewport& v) {
  // Onto an image, the kept pixels are blended straight in (a drag step blends two full layers).
  if (auto pixels = PixelLayer::onTarget(cr);
      pixels && pixels->blendImage(cr, surface, v.width, v.height))
    return;
  cairo_save(cr);
  cairo_set_source_surface(cr, surface, 0, 0);
  // The image is rounded up to whole pixels and can be wider than the view: 100.3 units at scale 2
  // need 201 pixels, or 100.5 units. The rectangle cuts the copy at the view's edge.
  cairo_rectangle(cr, 0, 0, v.width, v.height);
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawingLayerCache::paintDragging(cairo_t* cr, const DrawingLayerView& view, DrawingText& text,
                                      std::uint64_t revision, double deviceScale,
                                      std::size_t dragged) {
  const auto& v = view.viewport;
  // Written as a negated comparison so that a NaN scale is refused too.
  if (!v.usable() || !(deviceScale > 0) || dragged >= view.drawings.size()) return;
  const int w = static_cast<int>(std::ceil(v.width * deviceScale));
  const int h = static_cast<int>(std::ceil(v.height * deviceScale));
  // The id is part of the key because dragging another drawing splits the list at another place.
  std::pair<Key, std::string> key{keyOf(view, revision, deviceScale), view.drawings[dragged].id};
  // Looking at below_ is enough, as both images are always rendered together at one size.
  const bool resized = !below_ || cairo_image_surface_get_width(below_) != w ||
                       cairo_image_surface_get_height(below_) != h;
  if (revision == 0 || resized || !dragKey_ || !(*dragKey_ == key)) {
    const auto render = [&](cairo_surface_t*& surface, std::span<const DrawingRecord> part) {
      cairo_t* layer = cairo_create(sized(surface, w, h, deviceScale));
      cairo_set_operator(layer, CAIRO_OPERATOR_CLEAR);
      cairo_paint(layer);
      cairo_set_operator(layer, CAIRO_OPERATOR_OVER);
      // The copy differs from the view only in its list of drawings, so each part is painted with
      // the same mapping and colours.
      DrawingLayerView partView = view;
      partView.drawings = part;
      paintDrawingLayer(layer, partView, text);
      cairo_destroy(layer);
      // Cairo needs a flush before an image's pixels are read directly, which blit may do through
      // PixelLayer.
      cairo_surface_flush(surface);
    };
    // With five drawings and dragged = 2, below_ gets 0 and 1 and above_ gets 3 and 4. An end
    // without drawings gives an empty part.
    render(below_, view.drawings.first(dragged));
    render(above_, view.drawings.subspan(dragged + 1));
    dragKey_ = std::move(key);
    key_.reset();  // the whole layer's pixels no longer show it
    renders_ += 2;
  }
  // Under, dragged, over: this order keeps the stacking the full layer has.
  blit(cr, below_, v);
  DrawingLayerView one = view;
  one.drawings = view.drawings.subspan(dragged, 1);
  paintDrawingLayer(cr, one, text);
  blit(cr, above_, v);
}

// What the painter reads from the view has to be reflected here, or old pixels stay on show. The
// drawings themselves are represented by the revision alone, and the candles by their count and
// ends, so building a key does not walk either list.
DrawingLayerCache::Key DrawingLayerCache::keyOf(const DrawingLayerView& view,
                                                std::uint64_t revision, double deviceScale) {
  const auto& v = view.viewport;
  Key k;
  k.revision = revision;
  k.candles = v.candleTimes.size();
  if (!v.candleTimes.empty())
    k.firstTime = v.candleTimes.front(), k.lastTime = v.candleTimes.back();
  k.volumes = view.candleVolumes.size();
  if (!view.candleVolumes.empty()) k.lastVolume = view.candleVolumes.back();
  k.width = v.width, k.height = v.height, k.priceMin = v.priceMin, k.priceMax = v.priceMax;
  k.zoomScale = v.zoomScale, k.zoomOffsetX = v.zoomOffsetX;
  k.deviceScale = deviceScale;
  k.font = view.font(10);
  k.pending = view.pendingPoints;
  k.hover = view.hoverPoint;
  k.tool = view.activeTool;
  k.colour = view.currentColour, k.profit = view.profit, k.loss = view.loss;
  k.selected = view.selectedId;
  k.language = view.language;
  return k;
}

void DrawingLayerCache::paint(cairo_t* cr, const DrawingLayerView& view, DrawingText& text,
                              std::uint64_t revision, double deviceScale) {
  const auto& v = view.viewport;
  if (!v.usable() || !(deviceScale > 0)) return;
  const int w = static_cast<int>(std::ceil(v.width * deviceScale));
  const int h = static_cast<int>(std::ceil(v.height * deviceScale));
  if (!surface_ || w != pixelWidth_ || h != pixelHeight_) {
    if (surface_) cairo_surface_destroy(surface_);
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_surface_set_device_scale(surface_, deviceScale, deviceScale);
    pixelWidth_ = w, pixelHeight_ = h;
    // The new image is blank, so a key that still matched would show an empty layer.
    key_.reset();
  }
  Key key = keyOf(view, revision, deviceScale);
  // NaN prices never equal themselves: such a key paints every time, which is what it needs.
  if (revision == 0 || !key_ || !(*key_ == key)) {
    cairo_t* layer = cairo_create(surface_);
    // Clears the previous painting first; otherwise translucent fills and moved lines would pile
    // up on it.
    cairo_set_operator(layer, CAIRO_OPERATOR_CLEAR);
    cairo_paint(layer);
    cairo_set_operator(layer, CAIRO_OPERATOR_OVER);
    paintDrawingLayer(layer, view, text);
    cairo_destroy(layer);
    cairo_surface_flush(surface_);
    key_ = std::move(key);
    ++renders_;
  }
  blit(cr, surface_, v);
}

}  // namespace drawings::paint
