#pragma once
// The colour of every MACD profile line and the marks of the signal events, shared by the
// legend and the chart so that the two always agree.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/colors/chart_colors.h"

namespace macd {

struct Hsv {
  double hue = 0;  // degrees
  double saturation = 0;
  double value = 0;
};

// Opaque, each channel rounded to the nearest of 0..255.
common::Argb argbOfHsv(const Hsv& hsv);

// The colour of the profile at position `i` (from 0) when it is not one of the first four,
// which take the member's profile tokens: the fixed palette up to 7, then generated hues.
Hsv profileHsv(std::size_t i);

class ProfileColorMap {
 public:
  // Names are held and looked up trimmed, so " fast " finds the colour of "fast".
  std::optional<common::Argb> colourOf(std::string_view name) const;
  const std::vector<std::pair<std::string, common::Argb>>& entries() const { return entries_; }

 private:
  friend ProfileColorMap profileColorMap(std::span<const std::string>, const common::ColorSet&);
  std::vector<std::pair<std::string, common::Argb>> entries_;  // in first-seen order
};

// Blank names take no colour and use up no position; a repeated name keeps its first colour.
ProfileColorMap profileColorMap(std::span<const std::string> profiles,
                                const common::ColorSet& colours);

// The one-character mark of an event code (compared trimmed and upper-cased, by containment).
std::string_view eventSymbol(std::string_view code);
common::Argb eventColor(std::string_view code, const common::ColorSet& colours);

}  // namespace macd
