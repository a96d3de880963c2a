/*
 * Turns the kline answers of the three exchanges into one kind of candle list. Binance text goes
 * through a quick scanner first; when that gives up, the body is parsed as JSON and read by the
 * row reader that Bybit and OKX answers also use once their envelopes are checked. Both ways end
 * in the same settling step, so row filtering, order and duplicates are treated alike whichever
 * way an answer was read. Nothing is kept between calls.
 */
#include "market_data/rest/kline_parsers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "market_data/json_readers.h"
#include "market_data/rest/exchange_request.h"

namespace market_data {
namespace {

using platform::Failure;

std::unexpected<Failure> malformed(std::string_view what) {
  return std::unexpected(Failure::plain(std::string(what)));
}

// Judges each value by itself; how high, low, open and close relate to each other is not compared.
bool isPossibleCandle(const Candle& c) {
  return isPossiblePrice(c.open) && isPossiblePrice(c.high) && isPossiblePrice(c.low) &&
         isPossiblePrice(c.close) && isPossibleQuantity(c.volume);
}

// Rows with an impossible value dropped (and counted), then ascending by open time with one row
// per open time: of rows sharing one, the later in the answer wins.
Candles settled(Candles candles, std::string_view exchange) {
  const auto impossible = std::remove_if(candles.begin(), candles.end(),
                                         [](const Candle& c) { return !isPossibleCandle(c); });
  // What lies past the new end has unspecified values after the removal, so the tail is only
  // counted, one note per dropped row, and never read.
  for (auto it = impossible; it != candles.end(); ++it)
    noteImpossibleRow(std::string(exchange) + " klines");
  candles.erase(impossible, candles.end());
  const auto byTime = [](const Candle& a, const Candle& b) { return a.openTimeMs < b.openTimeMs; };
  // The check spares a sort for answers that already ascend. The sort has to be stable: rows
  // sharing an open time must keep their answer order for the later one to win below.
  if (!std::is_sorted(candles.begin(), candles.end(), byTime))
    std::stable_sort(candles.begin(), candles.end(), byTime);
  Candles unique;
  unique.reserve(candles.size());
  for (const auto& c : candles) {
    // Equal times are neighbours by now, so comparing with the last kept row is enough: times
    // 1000, 2000, 2000 leave two candles, the second taken from the third row.
    if (!unique.empty() && unique.back().openTimeMs == c.openTimeMs)
      unique.back() = c;
    else
      unique.push_back(c);
  }
  return unique;
}

// Row entries: open time, open, high, low, close, then the volume at `volumeIndex`; every entry
// before `checkedCount` must parse.
platform::Result<Candles> readRows(const nlohmann::json& rows, size_t checkedCount,
                                   size_t volumeIndex, std::string_view exchange) {
  if (!rows.is_array()) return malformed(std::string(exchange) + " klines: not a list");
  // Tested before the reserve, so the length of an answer cannot ask for more memory than the row
  // limit allows.
  if (rows.size() > kMaxKlineRows) return malformed(std::string(exchange) + " klines: too long");
  Candles candles;
  candles.reserve(rows.size());
  for (const auto& row : rows) {
    // This check covers every index used below. Callers must keep volumeIndex below checkedCount
    // and checkedCount within 6 to 7, the slots of the values array.
    if (!row.is_array() || row.size() < checkedCount)
      return malformed(std::string(exchange) + " klines: a row is too short");
    const auto openTime = timestampOf(row[0]);
    if (!openTime) return malformed(std::string(exchange) + " klines: invalid open time");
    double values[7] = {};
    // With a count of 7 and the volume at 6, entry 5 must still parse although no candle takes it.
    for (size_t i = 1; i < checkedCount; ++i) {
      const auto value = decimalOf(row[i]);
      if (!value) return malformed(std::string(exchange) + " klines: invalid double");
      values[i] = *value;
    }
    candles.push_back(
        Candle{*openTime, values[1], values[2], values[3], values[4], values[volumeIndex]});
  }
  return settled(std::move(candles), exchange);
}

// The usual answer read straight from the text: rows of plain numbers and texts without escapes.
// Anything else (or anything that does not read) is left to the full JSON reader, which also
// gives the failures, so both ways agree on every answer.
class KlineScanner {
 public:
  // Keeps pointers into the body, and tokens are views of it, so the text must outlive the scan.
  explicit KlineScanner(std::string_view body) : p_(body.data()), end_(body.data() + body.size()) {}

  std::optional<Candles> scan() {
    Candles candles;
    if (!take('[')) return std::nullopt;
    // An empty list is a finished scan with no candles, not a reason to fall back; text after the
    // closing bracket is one.
    if (take(']')) return atEnd() ? std::optional(std::move(candles)) : std::nullopt;
    // A guess of about 100 characters a row, used only to reserve: 150,000 characters make room
    // for 1501 rows.
    candles.reserve(static_cast<size_t>(end_ - p_) / 100 + 1);
    do {
      // A row past the limit ends the scan; the JSON reader then gives the "too long" failure.
      if (candles.size() >= kMaxKlineRows || !take('[')) return std::nullopt;
      Candle candle;
      double values[6] = {};
      size_t index = 0;
      do {
        std::string_view token;
        bool quoted = false;
        if (!value(token, quoted)) return std::nullopt;
        if (index == 0) {
          if (!openTime(token, candle.openTimeMs)) return std::nullopt;
        } else if (index < 6) {
          auto number = quoted ? parseDecimal(token) : plainNumber(token);
          if (!number) return std::nullopt;
          values[index] = *number;
        }
        ++index;
      } while (take(','));
      if (!take(']') || index < 6) return std::nullopt;
      candle.open = values[1];
      candle.high = values[2];
      candle.low = values[3];
      candle.close = values[4];
      candle.volume = values[5];
      candles.push_back(candle);
    } while (take(','));
    if (!take(']') || !atEnd()) return std::nullopt;
    return candles;
  }

 private:
  void skipBlanks() {
    while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }
  bool take(char c) {
    skipBlanks();
    if (p_ == end_ || *p_ != c) return false;
    ++p_;
    return true;
  }
  bool atEnd() {
    skipBlanks();
    return p_ == end_;
  }
  // Gives the next entry as a view without its quotes. A backslash or control character ends the
  // scan, since such text would need decoding. An unquoted token must begin with a digit or a
  // minus, so null, true or a nested list also goes to the JSON reader.
  bool value(std::string_view& token, bool& quoted) {
    skipBlanks();
    if (p_ == end_) return false;
    quoted = *p_ == '"';
    if (quoted) {
      const char* start = ++p_;
      while (p_ < end_ && *p_ != '"') {
        if (*p_ == '\\' || static_cast<unsigned char>(*p_) < 0x20) return false;
        ++p_;
      }
      if (p_ == end_) return false;
      token = std::string_view(start, static_cast<size_t>(p_ - start));
      ++p_;
      return true;
    }
    const char* start = p_;
    while (p_ < end_ && ((*p_ >= '0' && *p_ <= '9') || *p_ == '-' || *p_ == '+' || *p_ == '.' ||
                         *p_ == 'e' || *p_ == 'E'))
      ++p_;
    token = std::string_view(start, static_cast<size_t>(p_ - start));
    return !token.empty() && (token[0] == '-' || (token[0] >= '0' && token[0] <= '9'));
  }
  static std::optional<double> plainNumber(std::string_view token) {
    double number = 0;
    auto [last, error] = std::from_chars(token.data(), token.data() + token.size(), number);
    // The conversion stops at the first character that does not fit, so the whole token must be
    // used up: "1.5-2" stops after 1.5 and is refused.
    if (error != std::errc() || last != token.data() + token.size() || !std::isfinite(number))
      return std::nullopt;
    return number + 0.0;  // -0 reads 0
  }
  // Takes whole numbers only; a form such as "1.7e12" stops at the point and is left to the JSON
  // reader.
  static bool openTime(std::string_view token, int64_t& out) {
    auto [last, error] = std::from_chars(token.data(), token.data() + token.size(), out);
    return error == std::errc() && last == token.data() + token.size() && out <= kMaxTimestampMs &&
           out >= -kMaxTimestampMs;
  }

  // The next unread character; it only moves forward, so a scan that gave up cannot be resumed.
  const char* p_;
  const char* end_;
};

}  // namespace

platform::Result<Candles> parseBinanceKlines(std::string_view body) {
  if (auto candles = KlineScanner(body).scan()) return settled(std::move(*candles), "Binance");
  auto answer = parseExchangeJson(body);
  if (!answer) return std::unexpected(std::move(answer.error()));
  return readBinanceKlines(*answer);
}

platform::Result<Candles> readBinanceKlines(const nlohmann::json& answer) {
  return readRows(answer, 6, 5, "Binance");
}

platform::Result<Candles> readBybitKlines(const nlohmann::json& answer) {
  if (!answer.is_object()) return malformed("Bybit klines: not a map");
  auto code = answer.find("retCode");
  // The type is tested first, so a retCode sent as the text "0" is refused.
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
  if (code == answer.end() || !code->is_string() || *code != "0")
    return malformed("OKX klines: code is not \"0\"");
  auto data = answer.find("data");
  if (data == answer.end()) return malformed("OKX klines: no data");
  // Seven entries are checked because the volume is taken from index 6, not 5.
  return readRows(*data, 7, 6, "OKX");
}

}  // namespace market_data
