#pragma once
// The drawing layer's text: the pinned font family with tabular digits and fixed font options,
// laid-out texts kept by their look so a repaint of the same labels shapes nothing again.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <cairo.h>
#include <pango/pangocairo.h>

namespace drawings::paint {

class PixelLayer;

struct TextLook {
  double fontSize = 11;
  int weight = 400;
  double maxWidth = 0;    // > 0: the lines are at most this wide
  bool wrap = false;      // wrap at the width (else one line cut with "…")
  int maxLines = 0;       // > 0 with wrap: later lines are left out, without an ellipsis
  double lineHeight = 0;  // > 0: the line height as a factor of the font size
  friend auto operator<=>(const TextLook&, const TextLook&) = default;
};

struct TextBox {
  double width = 0;
  double height = 0;
};

class DrawingText {
 public:
  explicit DrawingText(std::string family = "DejaVu Sans");
  ~DrawingText();
  DrawingText(const DrawingText&) = delete;
  DrawingText& operator=(const DrawingText&) = delete;

  TextBox measure(std::string_view text, const TextLook& look);
  // The text with its top-left at (x, y), in the current source colour. With `pixels`, a text
  // drawn twice at the same place on the pixel grid is kept as its glyphs' coverage there and
  // blended from it after: the same pixels, without shaping and rasterising it each time.
  void draw(cairo_t* cr, std::string_view text, const TextLook& look, double x, double y,
            PixelLayer* pixels = nullptr);
  // The placements whose coverage is kept, over all texts (for the tests).
  std::size_t keptPlacements() const;

 private:
  // Where on the pixel grid a text starts: the fraction of a pixel and the scale.
  struct Placement {
    double fx = -1, fy = -1, scale = 0;
    friend bool operator==(const Placement&, const Placement&) = default;
  };
  struct Coverage {
    Placement at;
    int left = 0, top = 0, width = 0, height = 0, stride = 0;  // from the start's pixel
    int layers = 1;                                            // blended one after another
    std::vector<std::uint8_t> values;  // the layers' coverage, one after another
  };
  struct Laid {
    PangoLayout* layout = nullptr;
    TextBox box;
    std::vector<Placement> seen;  // the last placements drawn without coverage kept
    bool overlapping = false;     // glyphs cover pixels of one another: drawn by Cairo
    std::vector<Coverage> kept;
  };
  Laid& laid(std::string_view text, const TextLook& look);
  PangoLayout* newLayout(std::string_view text, const TextLook& look);
  bool drawKept(cairo_t* cr, Laid& l, double x, double y, PixelLayer& pixels);
  static std::vector<std::uint8_t> blendedInWhite(const Coverage& c);

  std::string family_;
  PangoContext* context_ = nullptr;
  // What the context was last updated for.
  struct Target {
    cairo_surface_t* surface = nullptr;
    unsigned long options = 0;  // the target's font options, hashed
    double xx = 0, xy = 0, yx = 0, yy = 0;
    friend bool operator==(const Target&, const Target&) = default;
  };
  Target target_;
  // Looked up by a view of the text: a label drawn again makes no copy of it.
  struct KeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return std::forward_as_tuple(std::string_view(a.first), a.second) <
             std::forward_as_tuple(std::string_view(b.first), b.second);
    }
  };
  std::map<std::pair<std::string, TextLook>, Laid, KeyLess> cache_;
  std::size_t keptBytes_ = 0;  // of all texts' kept coverage, bounded
};

}  // namespace drawings::paint
