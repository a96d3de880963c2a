/*
 * Turns the kline answers of three exchanges into candles in ascending time order. Each reader
 * checks what its exchange wraps around the rows, if anything, then passes the rows to readRows
 * with the number of entries to check and the position of the volume. One bad row fails the whole
 * answer, so a partial list is never returned.
 */
#include "market_data/kline_parsers.h"

#include <algorithm>

#include "market_data/exchange_request.h"
#include "market_data/json_readers.h"

namespace market_data {
namespace {

using platform::Failure;

std::unexpected<Failure> malformed(std::string_view what) {
  return std::unexpected(Failure::plain(std::string(what)));
}

// Row entries: open time, open, high, low, close, then the volume at `volumeIndex`; every entry
// before `checkedCount` must parse.
platform::Result<Candles> readRows(const nlohmann::json& rows, size_t checkedCount,
                                   size_t volumeIndex, std::string_view exchange) {
  if (!rows.is_array()) return malformed(std::string(exchange) + " klines: not a list");
  // Bounds the allocation below by a fixed limit rather than by the answer's length.
  if (rows.size() > kMaxKlineRows) return malformed(std::string(exchange) + " klines: too long");
  Candles candles;
  candles.reserve(rows.size());
  for (const auto& row : rows) {
    if (!row.is_array() || row.size() < checkedCount)
      return malformed(std::string(exchange) + " klines: a row is too short");
    const auto openTime = timestampOf(row[0]);
    if (!openTime) return malformed(std::string(exchange) + " klines: invalid open time");
    // Indexed like the row, with slot 0 unused; seven slots allow a `checkedCount` of at most 7.
    double values[7] = {};
    for (size_t i = 1; i < checkedCount; ++i) {
      const auto value = decimalOf(row[i]);
      if (!value) return malformed(std::string(exchange) + " klines: invalid double");
      values[i] = *value;
    }
    candles.push_back(
        Candle{*openTime, values[1], values[2], values[3], values[4], values[volumeIndex]});
  }
  // Puts rows that come newest first into ascending order. Rows with the same open time keep their
  // order and are not merged.
  std::stable_sort(candles.begin(), candles.end(),
                   [](const Candle& a, const Candle& b) { return a.openTimeMs < b.openTimeMs; });
  return candles;
}

}  // namespace

platform::Result<Candles> parseBinanceKlines(std::string_view body) {
  auto answer = parseExchangeJson(body);
  if (!answer) return std::unexpected(std::move(answer.error()));
  return readBinanceKlines(*answer);
}

platform::Result<Candles> readBinanceKlines(const nlohmann::json& answer) {
  // Entries 1 to 5 must parse, and entry 5 is the volume; longer rows are accepted and the rest is
  // ignored.
  return readRows(answer, 6, 5, "Binance");
}

platform::Result<Candles> readBybitKlines(const nlohmann::json& answer) {
  if (!answer.is_object()) return malformed("Bybit klines: not a map");
  auto code = answer.find("retCode");
  // The code must be a JSON number here: a text "0" is refused.
  if (code == answer.end() || !code->is_number() || *code != 0)
    return malformed("Bybit klines: retCode is not 0");
  auto result = answer.find("result");
  if (result == answer.end() || !result->is_object() || !result->contains("list"))
    return malformed("Bybit klines: no result list");
  return readRows(result->at("list"), 6, 5, "Bybit");
}

platform::Result<Candles> readOkxKlines(const nlohmann::json& answer) {
  if (!answer.is_object()) return malformed("OKX klines: not a map");
  auto code = answer.find("code");
  // The reverse of the Bybit test: the code must be a text, and a number 0 is refused.
  if (code == answer.end() || !code->is_string() || *code != "0")
    return malformed("OKX klines: code is not \"0\"");
  auto data = answer.find("data");
  if (data == answer.end()) return malformed("OKX klines: no data");
  // Entry 5 must parse as well, though only entry 6 becomes the volume.
  return readRows(*data, 7, 6, "OKX");
}

}  // namespace market_data
