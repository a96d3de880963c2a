#include "analytics/macd/shadow_book_labels.h"

#include <array>
#include <utility>
#include <vector>

#include "analytics/macd/shadow_book_texts.h"
#include "common/json_fields.h"
#include "common/texts/placeholder_format.h"

namespace macd {
namespace {

namespace mt = macd::texts;
using ::texts::Language;

std::vector<std::string_view> splitAt(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const auto end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::string textOf(const nlohmann::json& book, const char* key) {
  const auto& value = common::memberOrNull(book, key);
  return value.is_null() ? std::string() : common::textOrJson(value);
}

std::string withNumber(const ::texts::TextRow& row, std::string_view number, Language language) {
  const ::texts::TextParam params[] = {{"n", number}};
  return ::texts::fillPlaceholders(row.form(language), params);
}

bool contains(const std::vector<std::string_view>& parts, std::string_view part) {
  for (const auto p : parts)
    if (p == part) return true;
  return false;
}

// The whole name of a book of a strategy family; none for a preset book.
const ::texts::TextRow* familyLabel(const std::vector<std::string_view>& parts) {
  const auto family = parts.front();
  if (family == "smc_bos_ob") {
    if (parts.size() > 1 && parts[1] == "4h") return &mt::kFamilySmcBos4h;
    return contains(parts, "s5") ? &mt::kFamilySmcBosS5 : &mt::kFamilySmcBos;
  }
  if (family == "smc_market") {
    if (contains(parts, "min0.5r")) return &mt::kFamilySmcMarketMin;
    return contains(parts, "tight2r") ? &mt::kFamilySmcMarketTight : &mt::kFamilySmcMarket;
  }
  static constexpr std::array<std::pair<std::string_view, const ::texts::TextRow*>, 6> kRows{{
      {"smc_stock", &mt::kFamilySmcStock},
      {"wvf_stoch", &mt::kFamilyWvfStoch},
      {"market_architect", &mt::kFamilyMarketArchitect},
      {"daily_breakout", &mt::kFamilyDailyBreakout},
      {"macd_trail", &mt::kFamilyMacdTrail},
      {"swing_reclaim", &mt::kFamilySwingReclaim},
  }};
  for (const auto& [name, row] : kRows)
    if (name == family) return row;
  return nullptr;
}

std::string optionLabel(std::string_view part, Language language) {
  static constexpr std::array<std::pair<std::string_view, const ::texts::TextRow*>, 7> kExact{{
      {"no_neutral_guard", &mt::kOptionNoNeutralGuard},
      {"no_direction_check", &mt::kOptionNoDirectionCheck},
      {"short", &mt::kOptionShortOnly},
      {"trail", &mt::kOptionTrailLive},
      {"btc_dir", &mt::kOptionBtcDirection},
      {"beardiv30m", &mt::kOptionBearDivergence},
      {"ctx", &mt::kOptionTrendSplit},
  }};
  for (const auto& [name, row] : kExact)
    if (name == part) return std::string(row->form(language));
  if (part.starts_with("short_vol"))
    return std::string(mt::kOptionShortOnly.form(language)) + ", " +
           withNumber(mt::kOptionVolume, part.substr(9), language);
  if (part.starts_with("pullback"))
    return withNumber(mt::kOptionPullback, part.substr(8), language);
  if (part.starts_with("trail") && part.ends_with("atr"))
    return withNumber(mt::kOptionTrailAtr, part.substr(5, part.size() - 8), language);
  if (part.starts_with("trail") && part.ends_with("r"))
    return withNumber(mt::kOptionTrailR, part.substr(5, part.size() - 6), language);
  if (part.starts_with("btc_er")) return withNumber(mt::kOptionBtcTrend, part.substr(6), language);
  return std::string(part);
}

}  // namespace

std::string shadowPresetLabel(std::string_view preset, std::string_view fallback,
                              Language language) {
  static constexpr std::array<std::pair<std::string_view, const ::texts::TextRow*>, 5> kRows{{
      {"balanced_intraday", &mt::kPresetBalancedIntraday},
      {"time_to_market", &mt::kPresetTimeToMarket},
      {"volatility_controlled", &mt::kPresetVolatilityControlled},
      {"aggressive", &mt::kPresetAggressive},
      {"system_baseline", &mt::kPresetSystemBaseline},
  }};
  for (const auto& [name, row] : kRows)
    if (name == preset) return std::string(row->form(language));
  return std::string(fallback);
}

std::string shadowTriggerLabel(std::string_view trigger, Language language) {
  if (trigger == "cross") return std::string(mt::kTriggerCross.form(language));
  if (trigger == "slope_turn") return std::string(mt::kTriggerSlopeTurn.form(language));
  return std::string(trigger);
}

std::string_view shadowScannerLabel(bool relaxed, Language language) {
  return (relaxed ? mt::kScannerRelaxed : mt::kScannerStrict).form(language);
}

std::string shadowBookLabel(const nlohmann::json& book, Language language) {
  const std::string key = textOf(book, "book_key");
  const auto parts = splitAt(key, ':');
  if (parts.size() < 2) {
    if (common::memberOrNull(book, "book_label").is_null()) return key;
    return textOf(book, "book_label");
  }
  if (const auto* family = familyLabel(parts)) return std::string(family->form(language));
  std::string fallback(parts.front());
  if (!common::memberOrNull(book, "book_label").is_null()) {
    const std::string label = textOf(book, "book_label");
    fallback = label.substr(0, label.find(" · "));
  }
  std::string name = shadowPresetLabel(parts[0], fallback, language) + " · " +
                     shadowTriggerLabel(parts[1], language) + " · " +
                     std::string(shadowScannerLabel(contains(parts, "relaxed"), language));
  for (std::size_t i = 2; i < parts.size(); ++i) {
    if (parts[i] == "relaxed") continue;
    name += " · " + optionLabel(parts[i], language);
  }
  return name;
}

}  // namespace macd
