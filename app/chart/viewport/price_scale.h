#pragma once
// The vertical mapping of one pane: its price range (automatic, or held by a gesture so the
// scale does not jump), its height, price <-> y, and the label values of its axis, kept until
// the range, the height or the font change.

#include <optional>
#include <vector>

#include "chart/model/chunked_min_max.h"

namespace chart {

struct PriceRange {
  double min = 0;
  double max = 0;
  friend bool operator==(const PriceRange&, const PriceRange&) = default;
};

// The automatic range of a window: the candles' low and high, widened by the overlay lines
// (`lines`, empty when none) by at most a quarter of the candle span (at least 0.1 % of the
// high), then a margin of 8 % (|max| x 1 % for a flat window, 1 at 0). None without candles.
std::optional<PriceRange> automaticPriceRange(const Extremes& candles, const Extremes& lines);

class PriceScale {
 public:
  void setAutomatic(std::optional<PriceRange> range);
  // Each held end that is set replaces the automatic one.
  void setHeld(std::optional<double> min, std::optional<double> max);
  void setHeight(double height);

  std::optional<PriceRange> range() const;
  double height() const { return height_; }
  // Pixels from the top for a price, and back; the range must be present and not flat.
  double yOf(double price) const;
  double priceAt(double y) const;

  struct Ticks {
    double interval = 0;
    std::vector<double> values;  // the minimum, the round steps between, the maximum
  };
  // About one label per 3.5 font heights, at 1, 2, 2.5 or 5 times a power of ten; labels that
  // crowd the ends are left out. Empty without a range.
  const Ticks& ticks(double fontSize) const;

 private:
  std::optional<PriceRange> automatic_;
  std::optional<double> heldMin_;
  std::optional<double> heldMax_;
  double height_ = 0;
  struct TickKey {
    double min = 0, max = 0, height = 0, fontSize = 0;
    friend bool operator==(const TickKey&, const TickKey&) = default;
  };
  mutable std::optional<TickKey> tickKey_;
  mutable Ticks ticks_;
};

}  // namespace chart
