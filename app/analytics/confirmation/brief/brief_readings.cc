/*
 * Turns the coin-status answer into readings and ranks them by side. parseCoinReadings() walks the
 * answer's data, coinReadingFrom() reads each coin through the raw sourceSideOf(), and the
 * counting and ranking then work on those readings without the JSON. A key's position in
 * kBriefSourceKeys is the shared index into a reading's sides and into the name table. Wrongly
 * shaped JSON yields empty results or defaults.
 */
#include "analytics/confirmation/brief/brief_readings.h"

#include <algorithm>
#include <cstdint>

#include "analytics/confirmation/brief/brief_texts.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"

namespace confirmation {
namespace {

namespace bt = brief_texts;

// A symbol longer than this is no coin any card can show; it is cut, never dropped.
constexpr std::size_t kSymbolLimit = 64;

struct SourceNames {
  const texts::TextRow* label;
  const texts::TextRow* shortLabel;
};
// Row k names key k of kBriefSourceKeys, so the two lists must change together. The size follows
// the keys, and a key without a row here would leave null pointers for the label functions to
// follow.
constexpr std::array<SourceNames, kBriefSourceKeys.size()> kSourceNames = {{
    {&bt::kSourceConfirmation, &bt::kShortConfirmation},
    {&bt::kSourcePulse, &bt::kShortPulse},
    {&bt::kSourceTrend, &bt::kShortTrend},
    {&bt::kSourcePriceOi, &bt::kShortPriceOi},
    {&bt::kSourceBreakout, &bt::kShortBreakout},
    {&bt::kSourceAgreement, &bt::kShortAgreement},
}};

std::optional<std::size_t> sourceIndex(std::string_view key) {
  const auto it = std::find(kBriefSourceKeys.begin(), kBriefSourceKeys.end(), key);
  if (it == kBriefSourceKeys.end()) return std::nullopt;
  return static_cast<std::size_t>(it - kBriefSourceKeys.begin());
}

std::optional<BriefSide> sideOfValue(const nlohmann::json& value) {
  // Only the exact words count: "long", "BULLISH" or " LONG" are no side.
  if (!value.is_string()) return std::nullopt;
  const auto& text = value.get_ref<const std::string&>();
  if (text == "LONG") return BriefSide::Long;
  if (text == "SHORT") return BriefSide::Short;
  return std::nullopt;
}

}  // namespace

std::optional<BriefSide> sourceSideOf(const nlohmann::json& reading, std::string_view key) {
  if (!reading.is_object()) return std::nullopt;
  const auto sides = reading.find("sides");
  if (sides == reading.end() || !sides->is_object()) return std::nullopt;
  const auto value = sides->find(key);
  if (value == sides->end()) return std::nullopt;
  return sideOfValue(*value);
}

std::optional<BriefSide> sourceSideOf(const CoinReading& reading, std::string_view key) {
  const auto index = sourceIndex(key);
  return index ? reading.sides[*index] : std::nullopt;
}

CoinReading coinReadingFrom(const nlohmann::json& element) {
  CoinReading reading;
  // Anything but an object gives a blank reading, with no symbol and no sides; rankBriefSide()
  // later skips readings without a symbol.
  if (!element.is_object()) return reading;
  if (auto symbol = common::memberText(element, "symbol"))
    reading.symbol = common::cutToCodePoints(common::displayText(*symbol), kSymbolLimit);
  for (std::size_t k = 0; k < kBriefSourceKeys.size(); ++k)
    reading.sides[k] = sourceSideOf(element, kBriefSourceKeys[k]);
  return reading;
}

std::vector<CoinReading> parseCoinReadings(const std::optional<nlohmann::json>& coinStatus) {
  std::vector<CoinReading> readings;
  if (!coinStatus || !coinStatus->is_object()) return readings;
  const auto data = coinStatus->find("data");
  if (data == coinStatus->end() || !data->is_array()) return readings;
  readings.reserve(std::min(data->size(), kBriefReadingLimit));
  for (const auto& element : *data) {
    // Skipped elements do not count towards the limit, so it is reached by real readings only.
    if (!element.is_object()) continue;
    readings.push_back(coinReadingFrom(element));
    if (readings.size() == kBriefReadingLimit) break;
  }
  return readings;
}

int briefSummaryTopLimit(const std::optional<nlohmann::json>& coinStatus) {
  if (!coinStatus || !coinStatus->is_object()) return kBriefDefaultTopLimit;
  // Cut to the reading limit while still 64 bits wide, so the narrowing cannot overflow: 5000
  // becomes 2000, and 0 becomes the default.
  const auto limit = common::asIntOrZero(common::memberOrNull(*coinStatus, "summary_top_limit"));
  if (limit < 1) return kBriefDefaultTopLimit;
  return static_cast<int>(std::min<std::int64_t>(limit, kBriefReadingLimit));
}

BriefSideCounts countBriefSides(const CoinReading& reading) {
  BriefSideCounts counts;
  // A source without a side equals neither value and counts for neither, so the two counts may add
  // up to less than six.
  for (const auto& side : reading.sides) {
    if (side == BriefSide::Long) ++counts.longs;
    if (side == BriefSide::Short) ++counts.shorts;
  }
  return counts;
}

std::vector<SideAgreement> rankBriefSide(std::span<const CoinReading> readings, BriefSide side,
                                         int topLimit) {
  std::vector<SideAgreement> kept;
  for (const auto& reading : readings) {
    if (reading.symbol.empty()) continue;
    const auto counts = countBriefSides(reading);
    const int agree = side == BriefSide::Long ? counts.longs : counts.shorts;
    const int against = side == BriefSide::Long ? counts.shorts : counts.longs;
    // 3 for and 2 against is kept; 1 against 0 is too few, and 3 against 3 is no majority. A
    // reading can therefore rank on one side at most.
    if (agree < 2 || agree <= against) continue;
    kept.push_back({reading.symbol, agree, against, reading});
  }
  // 4 for and 1 against comes before 4 and 2, which comes before 3 and 0. Readings equal in all
  // three keep the order of the answer.
  std::ranges::stable_sort(kept, [](const SideAgreement& a, const SideAgreement& b) {
    if (a.agree != b.agree) return a.agree > b.agree;
    if (a.against != b.against) return a.against < b.against;
    return a.symbol < b.symbol;
  });
  // A negative limit leaves the list whole, and 0 empties it.
  if (topLimit >= 0 && kept.size() > static_cast<std::size_t>(topLimit))
    kept.resize(static_cast<std::size_t>(topLimit));
  return kept;
}

std::string_view briefSourceLabel(texts::Language language, std::string_view key) {
  const auto index = sourceIndex(key);
  // An unknown key is returned as the caller's own view, so the result lives only as long as the
  // text behind it.
  return index ? kSourceNames[*index].label->form(language) : key;
}

std::string_view briefSourceShortLabel(texts::Language language, std::string_view key) {
  const auto index = sourceIndex(key);
  return index ? kSourceNames[*index].shortLabel->form(language) : key;
}

}  // namespace confirmation
