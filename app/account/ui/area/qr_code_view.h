#pragma once
// A QR code drawn with Cairo: square black modules on white with a white quiet border, the
// smallest version that holds the text. It keeps only the encoded modules, never the text (an
// enrolment URI carries a secret).

#include <string_view>
#include <vector>

#include <cairo.h>
#include <gtkmm.h>

namespace account::ui {

// The modules of `text` (true: black), row by row, and the side length; side 0 when the text
// cannot be encoded.
struct QrModules {
  int side = 0;
  std::vector<bool> dark;
};
QrModules encodeQrCode(std::string_view text);

// Paints `modules` into the square (0, 0, size, size): white, then whole-pixel modules centred
// inside `border`.
void paintQrCode(cairo_t* cr, const QrModules& modules, int size, int border);

class QrCodeView : public Gtk::DrawingArea {
 public:
  static constexpr int kSize = 224;
  static constexpr int kBorder = 10;

  QrCodeView(std::string_view text, const std::string& accessibleName);

 protected:
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;

 private:
  QrModules modules_;
};

}  // namespace account::ui
