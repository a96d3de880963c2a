/*
 * Checks that a candle answer belongs to the wanted coin, gathers its usable candles into three
 * parallel series and runs the shared indicator functions over them. The last usable close then
 * decides which swings are kept.
 */
#include "analytics/confirmation/brief/coin_levels.h"

#include <vector>

#include "indicators/swing_points.h"

namespace confirmation {

std::optional<CoinLevels> parseCoinLevels(const nlohmann::json& answer, std::string_view coin) {
  if (!answer.is_object()) return std::nullopt;
  const auto symbol = answer.find("symbol");
  if (symbol == answer.end() || !symbol->is_string() ||
      symbol->get_ref<const std::string&>() != coin)
    return std::nullopt;
  const auto data = answer.find("data");
  if (data == answer.end() || !data->is_array()) return std::nullopt;

  // Only the newest candles are read; the zones scan the last 300 anyway.
  const std::size_t from =
      data->size() > kCoinLevelsCandleLimit ? data->size() - kCoinLevelsCandleLimit : 0;
  std::vector<double> highs, lows, closes;
  highs.reserve(data->size() - from);
  lows.reserve(data->size() - from);
  closes.reserve(data->size() - from);
  // With 1200 candles this starts at index 200; with 1000 or fewer it starts at 0.
  for (std::size_t i = from; i < data->size(); ++i) {
    const auto& candle = (*data)[i];
    if (!candle.is_object()) continue;
    const auto high = candle.find("high");
    const auto low = candle.find("low");
    const auto close = candle.find("close");
    // A candle lacking any of the three numbers is dropped whole, which keeps the series aligned
    // by index.
    if (high == candle.end() || low == candle.end() || close == candle.end() ||
        !high->is_number() || !low->is_number() || !close->is_number())
      continue;
    highs.push_back(high->get<double>());
    lows.push_back(low->get<double>());
    closes.push_back(close->get<double>());
  }
  if (closes.empty()) return std::nullopt;

  CoinLevels levels;
  // Relies on the candles running oldest to newest.
  levels.lastClose = closes.back();
  for (const auto& zone : indicators::supportResistanceZones(highs, lows, closes)) {
    if (zone.rank != 1) continue;
    auto& slot = zone.resistance ? levels.r1 : levels.s1;
    // The first rank 1 zone on each side wins; later ones do not replace it.
    if (!slot) slot = zone;
  }
  const auto swings = indicators::latestSwingPoints(highs, lows);
  // With a last close of 100, a swing high of 100 is left out and 101 is kept; lows mirror this.
  if (swings.high && swings.high->price > levels.lastClose) levels.swingHigh = swings.high->price;
  if (swings.low && swings.low->price < levels.lastClose) levels.swingLow = swings.low->price;
  return levels;
}

}  // namespace confirmation
