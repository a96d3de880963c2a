/*
 * Turns a JSON value into text, trims it, and matches an upper-cased copy against a few direction
 * words to pick the text row in the asked language.
 */
#include "analytics/macd/direction_words.h"

#include "common/text_utilities.h"
#include "common/texts/text_row.h"

namespace macd {
namespace {

using ::texts::TextRow;

// clang-format off
constexpr TextRow kLong{"direction_long", "Long", "Beli", "做多", "做多"};
constexpr TextRow kShort{"direction_short", "Short", "Jual", "做空", "做空"};
constexpr TextRow kBullish{"direction_bullish", "Bullish", "Menaik", "看涨", "看漲"};
constexpr TextRow kBearish{"direction_bearish", "Bearish", "Menurun", "看跌", "看跌"};
constexpr TextRow kNeutral{"direction_neutral", "Neutral", "Neutral", "中性", "中性"};
// clang-format on

}  // namespace

std::string localizeDirection(const nlohmann::json& value, ::texts::Language language,
                              std::optional<std::string_view> fallback) {
  std::string text;
  // Numbers, booleans and objects are matched by their JSON text, so 5 comes back as "5"; null
  // leaves the text empty and takes the fallback path.
  if (value.is_string())
    text = value.get<std::string>();
  else if (!value.is_null())
    text = value.dump();
  text = common::trimText(text);
  if (text.empty()) return std::string(fallback ? *fallback : kNeutral.form(language));
  const std::string upper = common::asciiUpper(text);
  if (upper == "LONG") return std::string(kLong.form(language));
  if (upper == "SHORT") return std::string(kShort.form(language));
  // BULL must be the whole text, while BULLISH may stand anywhere in it: "strongly bullish" is
  // translated, but "bull run" is returned as it came.
  if (upper == "BULL" || upper.find("BULLISH") != std::string::npos)
    return std::string(kBullish.form(language));
  if (upper == "BEAR" || upper.find("BEARISH") != std::string::npos)
    return std::string(kBearish.form(language));
  if (upper == "NEUTRAL") return std::string(kNeutral.form(language));
  return text;
}

}  // namespace macd
