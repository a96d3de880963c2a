/*
 * Reads numbers, times and texts out of loosely typed exchange JSON. parseExchangeJson checks the
 * nesting before it hands the body to the parser; the other readers then take single values, and
 * the number readers share parseDecimal for texts. An unreadable number gives an empty optional,
 * except in jsonToDouble, which gives 0. Apart from the drop counters in noteImpossibleRow,
 * nothing is kept between calls.
 */
#include "market_data/json_readers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <string>

#include <fmt/format.h>

#include "common/debug_log.h"
#include "platform/json_worker.h"

namespace market_data {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string shortestForm(double value) {
  // Room for any double in shortest form, which takes at most 24 characters.
  std::array<char, 32> buffer{};
  auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return error == std::errc() ? std::string(buffer.data(), end) : std::string();
}

// Scans the raw text without building anything. Brackets inside strings do not count, and the
// character after a backslash is skipped so that an escaped quote does not end the string.
// Unbalanced brackets are left for the parser to refuse.
bool nestsTooDeep(std::string_view body) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < body.size(); ++i) {
    const char c = body[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

}  // namespace

bool isPossiblePrice(double price) {
  return std::isfinite(price) && price >= kMinPossiblePrice && price < kMaxPossiblePrice;
}

bool isPossibleQuantity(double quantity) { return std::isfinite(quantity) && quantity >= 0; }

size_t noteImpossibleRow(std::string_view reader) {
  // `std::less<>` lets the lookup take the view, so a string is built only for a reader's first
  // drop.
  static std::map<std::string, size_t, std::less<>> counts;
  auto it = counts.find(reader);
  if (it == counts.end()) it = counts.emplace(std::string(reader), 0).first;
  const size_t count = ++it->second;
  // True only for powers of two: 4 & 3 is 0 and logs, 6 & 5 is 4 and does not.
  if ((count & (count - 1)) == 0)
    common::logDebug(fmt::format(
        "Market data: dropped a row with an impossible value from {} ({} so far)", reader, count));
  return count;
}

platform::Result<nlohmann::json> parseExchangeJson(std::string_view body) {
  if (nestsTooDeep(body))
    return std::unexpected(platform::Failure::plain("The exchange answer nests too deep"));
  auto value = platform::parseJson(body);
  if (!value) return std::unexpected(platform::Failure::plain("The exchange answer is not JSON"));
  return std::move(*value);
}

std::optional<int64_t> wholeNumberOf(const nlohmann::json& value) {
  // timestampOf also accepts texts, so they are turned away first.
  if (!value.is_number()) return std::nullopt;
  return timestampOf(value);
}

std::optional<double> parseDecimal(std::string_view text) {
  text = trimmed(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  // One plus was removed because from_chars takes none; a second one, as in "++5", is refused.
  if (text.empty() || text.starts_with('+')) return std::nullopt;
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end test refuses trailing characters, as in "12abc"; the finite test is needed because
  // from_chars accepts "inf" and "nan".
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value + 0.0;  // "-0" is 0: a quantity of -0 must not be drawn as "-0"
}

std::optional<double> decimalOf(const nlohmann::json& value) {
  if (value.is_number()) {
    const double number = value.get<double>() + 0.0;  // -0 reads 0
    return std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
  }
  if (value.is_string()) return parseDecimal(value.get_ref<const std::string&>());
  return std::nullopt;
}

std::optional<int64_t> timestampOf(const nlohmann::json& value) {
  if (value.is_number_integer()) {
    // Compared as unsigned first: a value above the int64_t range would turn negative if converted
    // before the test.
    if (value.is_number_unsigned()) {
      const auto number = value.get<uint64_t>();
      if (number > static_cast<uint64_t>(kMaxTimestampMs)) return std::nullopt;
      return static_cast<int64_t>(number);
    }
    const auto number = value.get<int64_t>();
    if (number > kMaxTimestampMs || number < -kMaxTimestampMs) return std::nullopt;
    return number;
  }
  if (value.is_string()) {
    std::string_view text = trimmed(value.get_ref<const std::string&>());
    if (text.starts_with('+')) text.remove_prefix(1);
    int64_t whole = 0;
    // A text such as "1.5e3" leaves characters unread here and goes on to decimalOf below, giving
    // 1500.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), whole);
    if (!text.empty() && error == std::errc() && end == text.data() + text.size()) {
      if (whole > kMaxTimestampMs || whole < -kMaxTimestampMs) return std::nullopt;
      return whole;
    }
  }
  const auto number = decimalOf(value);
  // The range is tested before the cast, since converting a double that int64_t cannot hold is
  // undefined.
  if (!number || std::fabs(*number) > static_cast<double>(kMaxTimestampMs)) return std::nullopt;
  return static_cast<int64_t>(std::trunc(*number));
}

std::string jsonText(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return {};
  // to_chars writes 5.0 as "5", where dump would write "5.0".
  if (value.is_number_float()) return shortestForm(value.get<double>());
  return value.dump();
}

// Null, true and unreadable texts all give 0; a caller that must tell them from a real zero needs
// decimalOf.
double jsonToDouble(const nlohmann::json& value) {
  if (value.is_number()) return value.get<double>() + 0.0;  // -0 reads 0
  return parseDecimal(jsonText(value)).value_or(0.0);
}

platform::Result<std::vector<std::string>> toStringList(const nlohmann::json& value) {
  if (value.is_null()) return std::vector<std::string>{};
  if (!value.is_array())
    return std::unexpected(
        platform::Failure::plain("Expected a list, got " + std::string(value.type_name())));
  std::vector<std::string> texts;
  texts.reserve(value.size());
  for (const auto& item : value) {
    // Null items become empty texts and are dropped, so the result can be shorter than the list.
    auto text = jsonText(item);
    if (!text.empty()) texts.push_back(std::move(text));
  }
  return texts;
}

}  // namespace market_data
