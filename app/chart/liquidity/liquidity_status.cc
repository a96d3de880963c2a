#include "chart/liquidity/liquidity_status.h"

#include <cmath>

#include <fmt/format.h>

#include "chart/liquidity/liquidity_texts.h"
#include "common/values/number_formats.h"

namespace chart {
namespace {

namespace lt = liquidity_texts;

bool chinese(texts::Language language) {
  return language == texts::Language::SimplifiedChinese ||
         language == texts::Language::TraditionalChinese;
}

std::string priceText(double price) { return values::formatPrice(nlohmann::json(price)); }

}  // namespace

std::string formatCompactVolume(double v) {
  if (!std::isfinite(v)) return "—";
  const double a = std::fabs(v);
  if (a >= 1'000'000) return fmt::format("{:.1f}M", v / 1'000'000);
  if (a >= 10'000) return fmt::format("{:.1f}K", v / 1'000);
  if (a >= 100) return fmt::format("{:.0f}", v);
  if (a >= 1) return fmt::format("{:.1f}", v);
  if (a == 0) return "0";
  // Two significant digits.
  const int decimals = 1 - static_cast<int>(std::floor(std::log10(a)));
  return fmt::format("{:.{}f}", v, decimals);
}

std::string formatWallLevel(const std::optional<market_data::LiquidityLevel>& level,
                            texts::Language language) {
  if (!level) return "—";
  const std::string distance =
      fmt::format("{}{:.2f}%", level->distancePercent >= 0 ? "+" : "", level->distancePercent);
  const std::string size = formatCompactVolume(level->quantity);
  if (chinese(language)) return priceText(level->price) + "（" + distance + "）" + size;
  return priceText(level->price) + " (" + distance + ") " + size;
}

std::string imbalanceText(double bid, double ask, texts::Language language) {
  if (!(bid + ask > 0)) return "—";
  const long n = std::lround((bid - ask) / (bid + ask) * 100);
  const auto& side = n < 0 ? lt::kImbalanceAsks : lt::kImbalanceBids;
  return fmt::format("+{}{}", n < 0 ? -n : n, side.form(language));
}

std::vector<std::string> liquidityStatusLines(texts::Language language,
                                              const LiquidityStatusInputs& in,
                                              const LiquiditySettings& settings) {
  if (!in.summary) {
    const auto& row =
        in.status == market_data::OrderBookStatus::error ? lt::kUnavailable : lt::kConnecting;
    return {std::string(row.form(language))};
  }
  const auto& s = *in.summary;
  std::vector<std::string> parts;
  for (const auto& band : s.bands) {
    if (band.percentage > settings.range) continue;
    parts.push_back(fmt::format("±{}% {} {} · {} {} ({})", band.percentage,
                                lt::kBids.form(language), formatCompactVolume(band.bidQuantity),
                                lt::kAsks.form(language), formatCompactVolume(band.askQuantity),
                                imbalanceText(band.bidQuantity, band.askQuantity, language)));
  }
  if (s.spread)
    parts.push_back(std::string(lt::kSpread.form(language)) + " " + priceText(*s.spread));
  std::string first;
  for (std::size_t i = 0; i < parts.size(); ++i) first += (i ? "   " : "") + parts[i];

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
    in.summary = summary ? &*summary : nullptr;
    in.pulledWalls = stream->liquidity().markers().size();
  }
  return liquidityStatusLines(language, in, settings);
}

}  // namespace chart
