/*
 * Turns text into a grid of dark and light modules with libqrencode and paints that grid with
 * Cairo. The view encodes once in its constructor, and each draw repaints from the stored grid.
 */
#include "account/ui/area/qr_code_view.h"

#include <qrencode.h>

#include <memory>
#include <string>

namespace account::ui {

QrModules encodeQrCode(std::string_view text) {
  const std::string owned(text);
  // Version 0 lets the library choose the size. It returns null on failure, which leaves side at 0
  // and the painted square plain white.
  std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
      QRcode_encodeString8bit(owned.c_str(), 0, QR_ECLEVEL_M), QRcode_free);
  QrModules out;
  if (!code) return out;
  out.side = code->width;
  out.dark.resize(static_cast<size_t>(out.side) * out.side);
  // Only the lowest bit of each byte says whether the module is dark; the other bits describe its
  // role.
  for (size_t i = 0; i < out.dark.size(); ++i) out.dark[i] = (code->data[i] & 1) != 0;
  return out;
}

void paintQrCode(cairo_t* cr, const QrModules& modules, int size, int border) {
  cairo_save(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_rectangle(cr, 0, 0, size, size);
  cairo_fill(cr);
  const int inner = size - 2 * border;
  // Whole pixels per module keep the edges sharp. For size 224, border 10 and side 25, inner is
  // 204, a module is 8 pixels and the origin is (224 - 200) / 2 = 12. If a module would be under
  // one pixel, nothing is drawn on the white.
  if (modules.side > 0 && inner >= modules.side) {
    const int module = inner / modules.side;
    const int origin = (size - module * modules.side) / 2;
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (int y = 0; y < modules.side; ++y)
      for (int x = 0; x < modules.side; ++x)
        if (modules.dark[static_cast<size_t>(y) * modules.side + x])
          cairo_rectangle(cr, origin + x * module, origin + y * module, module, module);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

QrCodeView::QrCodeView(std::string_view text, const std::string& accessibleName)
    : modules_(encodeQrCode(text)) {
  set_size_request(kSize, kSize);
  set_halign(Gtk::ALIGN_CENTER);
  if (auto accessible = get_accessible()) accessible->set_name(accessibleName);
}

bool QrCodeView::on_draw(const Cairo::RefPtr<Cairo::Context>& cr) {
  paintQrCode(cr->cobj(), modules_, kSize, kBorder);
  return true;
}

}  // namespace account::ui
