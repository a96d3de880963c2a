// The exported image's pixels: the surface's size by pixel ratio with the background laid
// under the drawing, and the PNG made on a worker that reads back as the same picture.

#include "chart/paint/chart_image.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

#include "support/main_loop.h"

namespace {

using chart::paint::SurfacePtr;

// The pixel at (x, y) as 0xAARRGGBB.
std::uint32_t pixel(cairo_surface_t* surface, int x, int y) {
  // Cairo may hold back drawing, so the surface is flushed before its memory is read directly.
  cairo_surface_flush(surface);
  // The stride is in bytes and may be larger than four times the width, so rows are stepped by it
  // and not by the width.
  const auto* row =
      cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
  std::uint32_t value;
  // Copying the four bytes reads the pixel as one native-endian word, which is how Cairo stores
  // ARGB32, without casting the byte pointer to a wider type.
  std::memcpy(&value, row + 4 * x, 4);
  return value;
}

// Cairo pulls the PNG out of the vector through a callback. A failed decode still gives a surface,
// one in an error state, so callers check its status before reading pixels.
SurfacePtr decoded(const std::vector<std::uint8_t>& bytes) {
  struct Reader {
    const std::vector<std::uint8_t>* bytes;
    std::size_t at = 0;
  } reader{&bytes};
  return SurfacePtr(cairo_image_surface_create_from_png_stream(
                        [](void* closure, unsigned char* data, unsigned int length) {
                          auto* r = static_cast<Reader*>(closure);
                          // Refusing a read past the end keeps the copy inside the vector and
                          // turns a truncated PNG into an error status.
                          if (r->at + length > r->bytes->size()) return CAIRO_STATUS_READ_ERROR;
                          std::memcpy(data, r->bytes->data() + r->at, length);
                          r->at += length;
                          return CAIRO_STATUS_SUCCESS;
                        },
                        &reader),
                    cairo_surface_destroy);
}

TEST(ChartImage, SizeFollowsTheRatioAndTheBackgroundFillsWhatIsLeftTransparent) {
  for (double ratio : {1.0, 2.0, 3.0, 1.5}) {
    auto surface = chart::paint::exportSurface(300, 200, ratio, 0xFF102030);
    ASSERT_TRUE(surface);
    EXPECT_EQ(cairo_image_surface_get_width(surface->get()), static_cast<int>(300 * ratio));
    EXPECT_EQ(cairo_image_surface_get_height(surface->get()), static_cast<int>(200 * ratio));
    // Drawing stays in logical units: a half-transparent square over the left half.
    cairo_t* cr = cairo_create(surface->get());
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_rectangle(cr, 0, 0, 150, 200);
    cairo_fill(cr);
    cairo_destroy(cr);
    // Logical x = 299 lies in the half the square leaves alone. At ratio 1.5 it becomes 448.5, cut
    // to 448, still inside the 450 pixel width.
    const int right = static_cast<int>(299 * ratio);
    EXPECT_EQ(pixel(surface->get(), right, 0), 0xFF102030u) << ratio;
    // Half-transparent white over a blue of 0x30 (48) gives about 151, so the blue channel must
    // rise while alpha stays full.
    const auto blended = pixel(surface->get(), 0, 0);
    EXPECT_EQ(blended >> 24, 0xFFu) << "opaque where the drawing is half transparent";
    EXPECT_GT(blended & 0xFF, 0x30u);
  }
  auto clear = chart::paint::exportSurface(10, 10, 2, std::nullopt);
  ASSERT_TRUE(clear);
  EXPECT_EQ(pixel(clear->get(), 5, 5), 0u) << "no background: transparent";
}

TEST(ChartImage, EncodesOnAWorkerAndReadsBack) {
  auto surface = chart::paint::exportSurface(64, 48, 2, 0xFF000000);
  ASSERT_TRUE(surface);
  cairo_t* cr = cairo_create(surface->get());
  cairo_set_source_rgb(cr, 0, 1, 0);
  cairo_rectangle(cr, 10, 10, 20, 20);
  cairo_fill(cr);
  cairo_destroy(cr);
  // At ratio 2 the square covers device pixels 20 to 59 on both axes, so (40, 40) is inside it and
  // (100, 80), read later, is background. It is read now because the surface is moved away below.
  const auto green = pixel(surface->get(), 40, 40);

  // The outer optional tells whether the callback has run, the inner result whether the encoding
  // worked, hence the double dereference further down.
  std::optional<platform::Result<std::vector<std::uint8_t>>> encoded;
  chart::paint::encodePngOnWorker(std::move(*surface),
                                  [&](auto bytes) { encoded = std::move(bytes); });
  EXPECT_FALSE(encoded) << "never inside the call";
  ASSERT_TRUE(support::pumpUntil([&] { return encoded.has_value(); }));
  ASSERT_TRUE(*encoded) << encoded->error().message;
  const auto& bytes = **encoded;
  ASSERT_GT(bytes.size(), 8u);
  EXPECT_EQ(std::memcmp(bytes.data(), "\x89PNG\r\n\x1a\n", 8), 0);
  auto back = decoded(bytes);
  ASSERT_EQ(cairo_surface_status(back.get()), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(back.get()), 128);
  EXPECT_EQ(cairo_image_surface_get_height(back.get()), 96);
  EXPECT_EQ(pixel(back.get(), 40, 40), green);
  EXPECT_EQ(pixel(back.get(), 100, 80), 0xFF000000u);
}

}  // namespace
