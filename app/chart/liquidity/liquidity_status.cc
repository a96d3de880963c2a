/*
 * Builds the overlay's status text from a stream's summary and the settings. The overload taking a
 * stream gathers the inputs and passes them to the one that does the wording, which can therefore
 * run without a stream. With no summary the result is a single line for the connection state; with
 * one it is two lines, depth totals and spread first, then the biggest walls and, if enabled, the
 * pulled count.
 */
#include "chart/liquidity/liquidity_status.h"

#include <cmath>

#include <fmt/format.h>

#include "chart/liquidity/liquidity_texts.h"
#include "common/values/number_formats.h"
#include "common/values/number_text.h"

namespace chart {
namespace {

namespace lt = liquidity_texts;

bool chinese(texts::Language language) {
  return language == texts::Language::SimplifiedChinese ||
         language == texts::Language::TraditionalChinese;
}

std::string priceText(double price) { return values::formatPrice(nlohmann::json(price)); }

}  // namespace

// The unit is chosen by magnitude, so negative amounts follow the same steps. 2,500,000 becomes
// 2.5M and 12,300 becomes 12.3K, while 1,500 stays in full because K starts at 10,000.
std::string formatCompactVolume(double v) {
  if (!std::isfinite(v)) return "—";
  const double a = std::fabs(v);
  if (a >= 1'000'000) return values::fixedText(v / 1'000'000, 1) + "M";
  if (a >= 10'000) return values::fixedText(v / 1'000, 1) + "K";
  if (a >= 100) return values::fixedText(v, 0);
  if (a >= 1) return values::fixedText(v, 1);
  // Zero has to leave here, since its logarithm below would be minus infinity.
  if (a == 0) return "0";
  // Two significant digits.
  const int decimals = 1 - static_cast<int>(std::floor(std::log10(a)));
  return values::fixedText(v, decimals);
}

std::string formatWallLevel(const std::optional<market_data::LiquidityLevel>& level,
                            texts::Language language) {
  if (!level) return "—";
  const std::string distance =
      values::signedFixedText(level->distancePercent, 2, values::ZeroSign::Plus) + "%";
  const std::string size = formatCompactVolume(level->quantity);
  if (chinese(language)) return priceText(level->price) + "（" + distance + "）" + size;
  return priceText(level->price) + " (" + distance + ") " + size;
}

std::string imbalanceText(double bid, double ask, texts::Language language) {
  // Written as a negated comparison so that NaN, as well as an empty book, gives the dash and the
  // division is never by zero.
  if (!(bid + ask > 0)) return "—";
  const long n = std::lround((bid - ask) / (bid + ask) * 100);
  // The side's label carries the direction and the number is shown without its sign: bids 30 and
  // asks 10 give +50 for bids, the reverse gives +50 for asks. A rounded zero is labelled as bids.
  const auto& side = n < 0 ? lt::kImbalanceAsks : lt::kImbalanceBids;
  return fmt::format("+{}{}", n < 0 ? -n : n, side.form(language));
}

std::vector<std::string> liquidityStatusLines(texts::Language language,
                                              const LiquidityStatusInputs& in,
                                              const LiquiditySettings& settings) {
  if (!in.summary) {
    // Every status other than error reads as connecting while there is no summary.
    const auto& row =
        in.status == market_data::OrderBookStatus::error ? lt::kUnavailable : lt::kConnecting;
    return {std::string(row.form(language))};
  }
  const auto& s = *in.summary;
  std::vector<std::string> parts;
  for (const auto& band : s.bands) {
    // Bands wider than the chosen range are left out; one exactly at the range is kept.
    if (band.percentage > settings.range) continue;
    parts.push_back(fmt::format("±{}% {} {} · {} {} ({})", band.percentage,
                                lt::kBids.form(language), formatCompactVolume(band.bidQuantity),
                                lt::kAsks.form(language), formatCompactVolume(band.askQuantity),
                                imbalanceText(band.bidQuantity, band.askQuantity, language)));
  }
  if (s.spread)
    parts.push_back(std::string(lt::kSpread.form(language)) + " " + priceText(*s.spread));
  // Stays empty when no band fits and there is no spread, but is still returned, so a summary
  // always gives two lines.
  std::string first;
  for (std::size_t i = 0; i < parts.size(); ++i) first += (i ? "   " : "") + parts[i];

  // Takes the first level as the biggest, so the text depends on the order in which the summary
  // lists its levels. An empty side gives no level and shows as a dash.
  const auto biggest = [](const std::vector<market_data::LiquidityLevel>& levels) {
    return levels.empty() ? std::nullopt : std::optional(levels.front());
  };
  std::string second = std::string(lt::kBiggestWalls.form(language)) +
                       formatWallLevel(biggest(s.bidLevels), language) +
                       std::string(lt::kAskWall.form(language)) +
                       formatWallLevel(biggest(s.askLevels), language);
  if (settings.pulled)
    second += "   " + std::string(lt::kPulledWalls.form(language)) + std::to_string(in.pulledWalls);
  return {first, second};
}

std::vector<std::string> liquidityStatusLines(texts::Language language,
                                              const market_data::OrderBookDepthStream* stream,
                                              const LiquiditySettings& settings) {
  LiquidityStatusInputs in;
  if (stream) {
    in.status = stream->status();
    const auto& summary = stream->liquidity().summary();
    // A summary that is not there yet becomes a null pointer, which the other overload answers
    // with its single line.
    in.summary = summary ? &*summary : nullptr;
    in.pulledWalls = stream->liquidity().markers().size();
  }
  return liquidityStatusLines(language, in, settings);
}

}  // namespace chart
