#pragma once
// Text on a chart: the pinned font family, tabular digits, the measured size of every (text,
// size, weight) kept, and the laid-out lines of the texts drawn lately kept too, so a repaint of
// the same axis labels shapes nothing again.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include <cairo.h>
#include <pango/pangocairo.h>

#include "chart/viewport/chart_viewport.h"

namespace chart::paint {

struct TextSize {
  double width = 0;
  double height = 0;
};

enum class TextAlign { Start, Centre, End };

class TextPainter {
 public:
  explicit TextPainter(std::string family = "DejaVu Sans");
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  TextSize measure(std::string_view text, double fontSize, int weight = 400);
  // The text's box with its top-left at (x, y), in the current source colour; `maxWidth` > 0
  // cuts it with an ellipsis.
  void draw(cairo_t* cr, std::string_view text, double fontSize, int weight, double x, double y,
            double maxWidth = 0);
  // Centred (or aligned) in a box, vertically centred.
  void drawIn(cairo_t* cr, std::string_view text, double fontSize, int weight, double left,
              double top, double width, double height, TextAlign align = TextAlign::Centre);
  // The measure the model's geometry takes.
  TextWidth widthFunction();

 private:
  void prepare(PangoLayout* layout, std::string_view text, double fontSize, int weight,
               double maxWidth);
  PangoLayout* newLayout();
  // A laid-out text for drawing; the layout follows the context's changes by itself.
  PangoLayout* drawnLayout(std::string_view text, double fontSize, int weight, double maxWidth);

  struct LayoutUnref {
    void operator()(PangoLayout* layout) const { g_object_unref(layout); }
  };
  using LayoutKey = std::tuple<std::string, double, int, double>;

  std::string family_;
  PangoContext* context_ = nullptr;
  PangoLayout* layout_ = nullptr;
  std::map<std::tuple<std::string, double, int>, TextSize, std::less<>> sizes_;
  std::map<LayoutKey, std::unique_ptr<PangoLayout, LayoutUnref>> drawn_;
};

}  // namespace chart::paint
