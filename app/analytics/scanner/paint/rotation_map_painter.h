#pragma once
// The Rotation Map painted on one Cairo surface: the fixed column of coin labels at the left and,
// scrolled sideways behind it, the header row of upright time labels and the grid of tiles. Only
// the slots inside the painted area are drawn; the label texts are laid out once per model and
// kept in a cache. The same painter serves the widget and the benchmark.

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

#include <cairo.h>

#include "analytics/scanner/rotation/rotation_map_model.h"
#include "common/colors/chart_colors.h"

namespace scanner::paint {

// Lengths of a narrow layout; wide layouts multiply them all by 14/11 so the label column, the
// header row and the cells stay aligned.
struct RotationMapGeometry {
  double slotWidth = 22;
  double slotHeight = 28;
  double headerHeight = 26;
  double labelWidth = 92;
  double textSize = 9;  // pixels of the small labels

  static RotationMapGeometry forLayout(bool narrow);
  double gridWidth(std::size_t columns) const { return slotWidth * static_cast<double>(columns); }
  double height(std::size_t rows) const {
    return headerHeight + slotHeight * static_cast<double>(rows);
  }
  // The furthest the grid scrolls for a view of `viewWidth`.
  double maxScroll(std::size_t columns, double viewWidth) const;
};

struct RotationMapColours {
  common::Argb bullish = 0xFF22C55E;
  common::Argb bearish = 0xFFEF4444;
  common::Argb neutral = 0xFF94A3B8;
  common::Argb caution = 0xFFFFC107;
  common::Argb text = 0xFF1F2937;
  common::Argb focus = 0xFF2196F3;
  // From the user's colour choice and overrides.
  static RotationMapColours of(const common::ColorSet& set, common::Argb text, common::Argb focus);
};

struct PaintArea {
  double x = 0, y = 0, width = 0, height = 0;
};

// A slot by (row, column).
using RotationSlot = std::pair<std::size_t, std::size_t>;

// The laid-out label texts of one model (made when first painted).
class RotationLabelCache {
 public:
  RotationLabelCache();
  ~RotationLabelCache();
  RotationLabelCache(const RotationLabelCache&) = delete;
  RotationLabelCache& operator=(const RotationLabelCache&) = delete;
  void clear();

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

// The slot under a point of the surface (scrolled by `scrollX`); none off the grid.
std::optional<RotationSlot> rotationSlotAt(const RotationMapModel& model,
                                           const RotationMapGeometry& geometry, double scrollX,
                                           double x, double y);

// Paints `area` of the surface with the grid scrolled sideways by `scrollX`; `focus` gets a ring.
void paintRotationMap(cairo_t* cr, const RotationMapModel& model,
                      const RotationMapGeometry& geometry, const RotationMapColours& colours,
                      double scrollX, const PaintArea& area, RotationLabelCache& labels,
                      std::optional<RotationSlot> focus = std::nullopt);

}  // namespace scanner::paint
