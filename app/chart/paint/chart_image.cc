/*
 * Creates the Cairo image a chart is exported onto and turns a drawn one into PNG bytes in memory.
 * exportSurface allocates the pixels and lays the background; once drawn on, the surface is given
 * up to encodePngOnWorker, which runs encodePng on a worker and passes the result back. Encoding
 * goes row by row: each is converted from Cairo's premultiplied pixels to straight RGBA in one
 * reused buffer, and libpng's output callback appends to a byte vector. Cairo and libpng failures
 * come back as values.
 */
#include "chart/paint/chart_image.h"

#include <png.h>

#include <cmath>
#include <cstddef>

#include "chart/export/chart_export.h"
#include "platform/json_worker.h"

namespace chart::paint {

std::optional<SurfacePtr> exportSurface(int width, int height, double ratio,
                                        std::optional<common::Argb> background) {
  SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, exportImageSide(width, ratio),
                                                exportImageSide(height, ratio)),
                     cairo_surface_destroy);
  // Cairo reports failure through an error surface rather than a null pointer, so the status is
  // what tells; the early return still releases it.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
  cairo_surface_set_device_scale(surface.get(), ratio, ratio);
  if (background) {
    cairo_t* cr = cairo_create(surface.get());
    const auto c = *background;
    // The colour's alpha byte is not read: 0x80FF0000 gives an opaque red.
    cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                         (c & 0xFF) / 255.0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
  }
  return surface;
}

namespace {

// libpng's write callback; the io pointer is the vector encodePng registered with
// png_set_write_fn.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// Cairo's premultiplied native-endian ARGB to straight RGBA, one row.
void straightRgba(const std::uint32_t* source, int width, png_bytep row) {
  for (int x = 0; x < width; ++x) {
    const std::uint32_t v = source[x];
    const unsigned a = v >> 24;
    png_bytep out = row + 4 * x;
    if (a == 0xFF) {
      out[0] = static_cast<png_byte>(v >> 16), out[1] = static_cast<png_byte>(v >> 8);
      out[2] = static_cast<png_byte>(v), out[3] = 0xFF;
    } else if (a == 0) {
      // Taken apart from the general case, which would divide by zero.
      out[0] = out[1] = out[2] = out[3] = 0;
    } else {
      // Undoes the premultiplication, with a / 2 added to round to nearest: a stored 64 at alpha
      // 128 gives (16320 + 64) / 128 = 128. A channel no larger than its alpha cannot exceed 255.
      out[0] = static_cast<png_byte>((((v >> 16) & 0xFF) * 255 + a / 2) / a);
      out[1] = static_cast<png_byte>((((v >> 8) & 0xFF) * 255 + a / 2) / a);
      out[2] = static_cast<png_byte>(((v & 0xFF) * 255 + a / 2) / a);
      out[3] = static_cast<png_byte>(a);
    }
  }
}

// libpng reports errors by longjmp: this frame holds nothing with a destructor.
bool writeRows(png_structp png, png_infop info, const unsigned char* data, int width, int height,
               int stride, png_bytep row) {
  // The first pass returns zero and goes on; a libpng error in a later call lands here again with
  // a non-zero value. The row buffer belongs to encodePng, whose frame outlives the jump.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // A chart is mostly flat colour: light compression with the Sub filter is about five times
  // faster than the library's defaults for some two times the bytes.
  png_set_compression_level(png, 3);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_write_info(png, info);
  // Rows are found by the stride, and the offset is widened before the multiplication so a large
  // image does not overflow an int.
  for (int y = 0; y < height; ++y) {
    straightRgba(
        reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride),
        width, row);
    png_write_row(png, row);
  }
  png_write_end(png, info);
  return true;
}

}  // namespace

platform::Result<std::vector<std::uint8_t>> encodePng(cairo_surface_t* surface) {
  // Pending drawing must reach the pixels before they are read directly.
  cairo_surface_flush(surface);
  if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32)
    return std::unexpected(platform::Failure::plain("not an ARGB image"));
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  if (!data || width <= 0 || height <= 0)
    return std::unexpected(platform::Failure::plain("an empty image"));
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // Covers both failed creations: info stays null when png is null, and the destroy call accepts a
  // null png.
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return std::unexpected(platform::Failure::plain("the PNG encoder could not start"));
  }
  std::vector<std::uint8_t> bytes;
  std::vector<png_byte> row(static_cast<std::size_t>(width) * 4);
  png_set_write_fn(png, &bytes, appendBytes, nullptr);
  const bool written = writeRows(png, info, data, width, height,
                                 cairo_image_surface_get_stride(surface), row.data());
  // Released before the outcome is looked at, so success and failure both free the encoder.
  png_destroy_write_struct(&png, &info);
  if (!written) return std::unexpected(platform::Failure::plain("the PNG encoder failed"));
  return bytes;
}

void encodePngOnWorker(SurfacePtr surface,
                       std::function<void(platform::Result<std::vector<std::uint8_t>>)> done) {
  auto outcome = std::make_shared<std::optional<platform::Result<std::vector<std::uint8_t>>>>();
  // The surface travels with the work and is released on the worker: 33 MB at 4K.
  auto owned = std::make_shared<SurfacePtr>(std::move(surface));
  platform::detail::runOnWorker(
      [outcome, owned] {
        // Filled on success and failure alike, which is what lets the main-thread step dereference
        // it unchecked.
        outcome->emplace(encodePng(owned->get()));
        owned->reset();
      },
      [outcome, done = std::move(done)] {
        // Main thread.
        if (done) done(std::move(**outcome));
      });
}

}  // namespace chart::paint
