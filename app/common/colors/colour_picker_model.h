#pragma once
// What the colour picker dialog shows and answers, without its widgets: the fixed swatch list,
// the hex texts and the colour a Save gives back.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/colors/chart_colors.h"

namespace common {

// Ten greys, then six rows of ten hues (alpha FF); built once and never changed.
std::span<const Argb> colourPickerSwatches();
// The swatches with `rgb` (alpha FF) appended when none of them has its low 24 bits.
std::vector<Argb> shownSwatches(Argb rgb);
// clamp(floor(width / 34), 4, 10).
int swatchColumns(int availableWidth);
// The low 24 bits as six upper-case hex digits ("0000FF").
std::string formatHexRgb(Argb colour);
// While typing: the trimmed text with every "#" removed, when six hex digits remain.
std::optional<Argb> typedHexRgb(std::string_view text);
// At Save: the trimmed text is an optional "#" and six hex digits.
bool isValidHexEntry(std::string_view text);
// Opacity 0..1 to the nearest alpha byte (halves up) over the low 24 bits of `rgb`.
Argb pickedArgb(Argb rgb, double opacity);
// Whether a white mark reads better than a black one on this colour.
bool isDarkColour(Argb colour);

}  // namespace common
