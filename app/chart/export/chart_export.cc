/*
 * Builds the texts and sizes of a chart image export from plain values. File names pass every text
 * part through fileNamePart, and image sizes are bounded at both ends before they become integers.
 */
#include "chart/export/chart_export.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "chart/export/export_texts.h"
#include "common/text_utilities.h"
#include "common/texts/placeholder_format.h"

namespace chart {
namespace {

bool allowedInFileName(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '_' || c == '-';
}

}  // namespace

std::string fileNamePart(std::string_view text, std::size_t limit) {
  std::string out;
  for (char c : text) {
    if (!allowedInFileName(c)) continue;  // a byte of a multi-byte letter is never allowed
    // Tests what has been kept so far, so a dot behind removed characters goes too: "/..a.b"
    // becomes "a.b".
    if (out.empty() && c == '.') continue;
    if (out.size() == limit) break;
    out += c;
  }
  return out;
}

std::string chartFileBrand(std::string_view displayName) {
  auto brand = fileNamePart(displayName, kFileBrandLimit);
  return brand.empty() ? std::string(kChartFileFallbackBrand) : brand;
}

std::string chartExportFileName(std::string_view brand, std::string_view symbol,
                                std::string_view timeframe, const LocalStamp& stamp) {
  // Cleaning a brand that chartFileBrand already cleaned changes nothing, so callers may pass
  // either form.
  auto cleanBrand = fileNamePart(brand, kFileBrandLimit);
  if (cleanBrand.empty()) cleanBrand = kChartFileFallbackBrand;
  // Zero padding gives the stamp a fixed width: "Chart", "BTC/USDT", "4h" and a default stamp give
  // "Chart-BTCUSDT-4h-19700101-0000.png".
  return fmt::format("{}-{}-{}-{:04}{:02}{:02}-{:02}{:02}.png", cleanBrand,
                     fileNamePart(symbol, kFileSymbolLimit),
                     fileNamePart(timeframe, kFileTimeframeLimit), stamp.year, stamp.month,
                     stamp.day, stamp.hour, stamp.minute);
}

std::string chartShareCaption(std::string_view symbol, std::string_view timeframe,
                              std::string_view companyName, std::string_view siteUrl,
                              texts::Language language) {
  const auto on = export_texts::kCaptionOn.form(language);
  // The trim removes the space left at the end when the site is empty.
  return common::trimText(fmt::format("{} {}{}{} {}", symbol, timeframe, on, companyName, siteUrl));
}

std::string chartSavedMessage(std::string_view path, texts::Language language) {
  const texts::TextParam params[] = {{"path", path}};
  return texts::fillPlaceholders(export_texts::kSavedTo.form(language), params);
}

double exportPixelRatio(double deviceRatio) {
  // Needed before the clamp, which would pass NaN through; infinity also gives 1.
  if (!std::isfinite(deviceRatio)) return 1;
  return std::clamp(deviceRatio, 1.0, 3.0);
}

int exportImageSide(double logicalSide, double ratio) {
  const double side = std::ceil(std::max(0.0, logicalSide) * ratio);
  // The cap comes before the cast, because converting a double beyond int's range is undefined. A
  // side of 100.2 at ratio 1.5 is 150.3 and gives 151; a zero or negative side gives 1.
  return std::max(1, static_cast<int>(std::min(side, 32767.0)));
}

}  // namespace chart
