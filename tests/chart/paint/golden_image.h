#pragma once
// Painter pictures on ARGB32 image surfaces compared with stored ones: a per-channel tolerance,
// a cap on the share of differing pixels, and the actual and a diff picture saved on failure.
// VANTYR_UPDATE_GOLDENS=1 writes the stored pictures instead.

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "support/screens/widgets.h"

namespace chart::paint::testing {

struct Image {
  cairo_surface_t* surface = nullptr;
  explicit Image(cairo_surface_t* s) : surface(s) {}
  Image(Image&& o) noexcept : surface(std::exchange(o.surface, nullptr)) {}
  ~Image() {
    if (surface) cairo_surface_destroy(surface);
  }
  int width() const { return cairo_image_surface_get_width(surface); }
  int height() const { return cairo_image_surface_get_height(surface); }
  std::uint32_t at(int x, int y) const {
    const auto* row =
        cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    return reinterpret_cast<const std::uint32_t*>(row)[x];
  }
};

inline constexpr const char* kChartGoldens = "tests/chart/paint/goldens";

// `folder` is relative to the source tree; each painter area keeps its pictures beside its tests.
inline std::filesystem::path goldenPath(const std::string& name,
                                        const char* folder = kChartGoldens) {
  return std::filesystem::path(VANTYR_SOURCE_DIR) / folder / name;
}

// Differing pixels (a channel off by more than the tolerance) are painted red in a picture
// saved for a person; at most `maxShare` of the pixels may differ.
inline void expectMatchesGolden(const Image& image, const std::string& name, int tolerance = 48,
                                double maxShare = 0.004, const char* folder = kChartGoldens) {
  const auto path = goldenPath(name, folder);
  if (std::getenv("VANTYR_UPDATE_GOLDENS")) {
    ASSERT_EQ(cairo_surface_write_to_png(image.surface, path.c_str()), CAIRO_STATUS_SUCCESS);
    return;
  }
  Image golden(cairo_image_surface_create_from_png(path.c_str()));
  ASSERT_EQ(cairo_surface_status(golden.surface), CAIRO_STATUS_SUCCESS)
      << "no stored picture " << path << " (VANTYR_UPDATE_GOLDENS=1 writes it)";
  ASSERT_EQ(golden.width(), image.width()) << name;
  ASSERT_EQ(golden.height(), image.height()) << name;
  Image diff(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width(), image.height()));
  long differing = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const auto a = image.at(x, y);
      const auto b = golden.at(x, y);
      int worst = 0;
      for (int shift : {0, 8, 16, 24})
        worst = std::max(worst, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
      auto* row = cairo_image_surface_get_data(diff.surface) +
                  y * cairo_image_surface_get_stride(diff.surface);
      reinterpret_cast<std::uint32_t*>(row)[x] =
          worst > tolerance ? 0xFFFF0000 : (0xFF000000 | ((a & 0xFEFEFE) >> 1));
      if (worst > tolerance) ++differing;
    }
  }
  const double share = double(differing) / (double(image.width()) * image.height());
  if (share > maxShare) {
    cairo_surface_mark_dirty(diff.surface);
    const auto diffPath = support::screenshotPath("diff-" + name);
    cairo_surface_write_to_png(diff.surface, diffPath.c_str());
    cairo_surface_write_to_png(image.surface, support::screenshotPath("actual-" + name).c_str());
    ADD_FAILURE() << name << ": " << differing << " pixels differ; see " << diffPath;
  }
}

// A blank image `width` x `height` units at `scale` device pixels a unit.
inline Image blankImage(int width, int height, int scale) {
  auto* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * scale, height * scale);
  cairo_surface_set_device_scale(surface, scale, scale);
  return Image(surface);
}

}  // namespace chart::paint::testing
