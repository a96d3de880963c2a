#pragma once
// The decisions of the chart image export, without widgets or pixels: the brand, the suggested
// file name, the caption, the pixel ratio and the image size. The names are built from server
// and exchange texts, so every part is cleaned before it reaches a file name.

#include <cstddef>
#include <string>
#include <string_view>

#include "common/texts/language.h"

namespace chart {

inline constexpr std::string_view kChartFileFallbackBrand = "Chart";
// Longest kept parts of a file name, so the whole stays far below the 255 bytes a name may have.
inline constexpr std::size_t kFileBrandLimit = 64;
inline constexpr std::size_t kFileSymbolLimit = 40;
inline constexpr std::size_t kFileTimeframeLimit = 12;

// `text` with every character other than A-Z, a-z, 0-9, '.', '_' and '-' removed, leading dots
// dropped (no hidden file, no "..") and cut to `limit` characters.
std::string fileNamePart(std::string_view text, std::size_t limit);
// The brand part of file names, from the application's display name; "Chart" when nothing of
// it is left.
std::string chartFileBrand(std::string_view displayName);

// A local date and time as the file name shows it.
struct LocalStamp {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0;
};
// brand-SYMBOL-timeframe-yyyyMMdd-HHmm.png; the symbol loses its "/", every part is cleaned
// (fileNamePart), and the name ends in exactly one ".png".
std::string chartExportFileName(std::string_view brand, std::string_view symbol,
                                std::string_view timeframe, const LocalStamp& stamp);

// "symbol timeframe on company site", trimmed at both ends.
std::string chartShareCaption(std::string_view symbol, std::string_view timeframe,
                              std::string_view companyName, std::string_view siteUrl,
                              texts::Language language);

// What Share says once the picture is written: where, in the member's language.
std::string chartSavedMessage(std::string_view path, texts::Language language);

// The device pixel ratio clamped to [1, 3] (1 for a ratio that is not a number).
double exportPixelRatio(double deviceRatio);
// The image's side for a laid-out side and a ratio: rounded up, at least 1.
int exportImageSide(double logicalSide, double ratio);

}  // namespace chart
