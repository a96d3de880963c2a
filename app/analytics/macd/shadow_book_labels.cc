/*
 * Names a shadow book in the member's language by one of three routes: from its key with the
 * options in key order, from the separate rule fields of a book object, or from a trade's key with
 * the rules in a fixed order. Each route first looks for a strategy family, whose name is one
 * fixed text; otherwise it joins preset, trigger, scanner and options with " · ". The field route
 * and the trade route end in the same two append functions, which keeps their rule order alike.
 * Words or key parts without a row of their own are shown as written or through a fallback.
 */
#include "analytics/macd/shadow_book_labels.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include "analytics/macd/shadow_book_texts.h"
#include "common/json_fields.h"
#include "common/texts/placeholder_format.h"

namespace macd {
namespace {

namespace mt = macd::texts;
using ::texts::Language;

// The parts are views into `text`, so callers keep the key in a local string for as long as they
// use them. The result holds at least one part: "" gives one empty part and "a::b" gives "a", ""
// and "b".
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

// A book's texts are read as a label shows them: every name here is built from them.
std::string textOf(const nlohmann::json& book, const char* key) {
  // A null member gives an empty text, so a caller that must tell a missing label from an empty
  // one tests the member itself first.
  const auto& value = common::memberOrNull(book, key);
  return value.is_null() ? std::string() : common::displayText(common::textOrJson(value));
}

// Puts the number into the row's {n}: kOptionPullback with "0.5" reads "Pullback 0.5 ATR" in
// English.
std::string withNumber(const ::texts::TextRow& row, std::string_view number, Language language) {
  const ::texts::TextParam params[] = {{"n", number}};
  return ::texts::fillPlaceholders(row.form(language), params);
}

// Compares whole parts, so "short_vol2" does not count as "short".
bool contains(const std::vector<std::string_view>& parts, std::string_view part) {
  for (const auto p : parts)
    if (p == part) return true;
  return false;
}

// The whole name of a book of a strategy family; none for a preset book.
const ::texts::TextRow* familyLabel(const std::vector<std::string_view>& parts) {
  // Needs at least one part; splitAt and the one-element list in shadowBookDescription both give
  // that.
  const auto family = parts.front();
  if (family == "smc_bos_ob") {
    // "4h" counts only as the second part, "s5" anywhere. The 4h test comes first and wins when a
    // key has both.
    if (parts.size() > 1 && parts[1] == "4h") return &mt::kFamilySmcBos4h;
    return contains(parts, "s5") ? &mt::kFamilySmcBosS5 : &mt::kFamilySmcBos;
  }
  if (family == "smc_market") {
    if (contains(parts, "min0.5r")) return &mt::kFamilySmcMarketMin;
    return contains(parts, "tight2r") ? &mt::kFamilySmcMarketTight : &mt::kFamilySmcMarket;
  }
  // These families are told by the first part alone; whatever follows it in the key leaves the
  // name unchanged.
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
  // Null tells the caller to build the name from preset, trigger and options.
  return nullptr;
}

// Names one option of a key. Its number is cut out as text and not parsed, so "pullback0.50" keeps
// its last zero here, while shadowTradeBookLabel shows 0.5.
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
  // The 9 is the length of "short_vol": "short_vol1.5" gives "SHORT only, volume > 1.5×".
  if (part.starts_with("short_vol"))
    return std::string(mt::kOptionShortOnly.form(language)) + ", " +
           withNumber(mt::kOptionVolume, part.substr(9), language);
  if (part.starts_with("pullback"))
    return withNumber(mt::kOptionPullback, part.substr(8), language);
  // "atr" also ends with "r", so it must be tested before the next case. The 8 is "trail" plus
  // "atr": "trail2atr" has 9 characters and leaves one, "2".
  if (part.starts_with("trail") && part.ends_with("atr"))
    return withNumber(mt::kOptionTrailAtr, part.substr(5, part.size() - 8), language);
  // The 6 is "trail" plus "r": "trail1.5r" has 9 characters and leaves three, "1.5".
  if (part.starts_with("trail") && part.ends_with("r"))
    return withNumber(mt::kOptionTrailR, part.substr(5, part.size() - 6), language);
  if (part.starts_with("btc_er")) return withNumber(mt::kOptionBtcTrend, part.substr(6), language);
  // An option without a name stays visible as the key has it.
  return std::string(part);
}

// Also the mark at which presetFallback cuts a ready label, so a change here moves that cut too.
constexpr std::string_view kJoin = " · ";

// Counts only a JSON true; a 1 or the text "true" reads as not set.
bool flagSet(const nlohmann::json& object, const char* key) {
  const auto& value = common::memberOrNull(object, key);
  return value.is_boolean() && value.get<bool>();
}

// None means the rule is absent and goes unnamed. A stored 0 is still a given rule and is shown.
std::optional<double> numberOf(const nlohmann::json& object, const char* key) {
  const auto& value = common::memberOrNull(object, key);
  if (value.is_null()) return std::nullopt;
  return common::asDoubleOrZero(value);
}

// The whole text as a decimal number; none when any of it is not.
std::optional<double> parseDecimal(std::string_view text) {
  double value = 0;
  const auto* end = text.data() + text.size();
  // from_chars stops at the first character it cannot use, so "2x" is caught by ptr != end. It
  // also reads "inf" and "nan", which the finite test turns away.
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Makes 2.0 into "2" and 1.5 into "1.5". The 1e15 bound keeps the cast to long long in range;
// larger values take the to_chars way, which may write an exponent.
std::string ruleNumber(double value) {
  char buffer[64];
  if (std::abs(value) < 1e15 && value == std::trunc(value))
    return std::to_string(static_cast<long long>(value));
  const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, ptr) : std::string();
}

// The first part from the third on that begins with `prefix`.
std::optional<std::string_view> laterPart(const std::vector<std::string_view>& parts,
                                          std::string_view prefix) {
  // Parts 0 and 1 are the preset and the trigger; starting at 2 keeps their names from being taken
  // for options.
  for (std::size_t i = 2; i < parts.size(); ++i)
    if (parts[i].starts_with(prefix)) return parts[i];
  return std::nullopt;
}

// The rest after the prefix must be a number as a whole: "btc_er0.3" gives 0.3, a bare "btc_er"
// gives none. Only the first part with the prefix is tried.
std::optional<double> laterNumber(const std::vector<std::string_view>& parts,
                                  std::string_view prefix) {
  const auto part = laterPart(parts, prefix);
  return part ? parseDecimal(part->substr(prefix.size())) : std::nullopt;
}

// Takes the preset's name from the ready label, up to the first separator: "Alpha · Cross" gives
// "Alpha". Without a separator find returns npos and the whole label stays; without a label the
// key's first part is used.
std::string presetFallback(const nlohmann::json& object, std::string_view first) {
  if (common::memberOrNull(object, "book_label").is_null()) return std::string(first);
  const std::string label = textOf(object, "book_label");
  return label.substr(0, label.find(kJoin));
}

}  // namespace

std::string formatRuleNumber(const nlohmann::json& value) {
  return ruleNumber(common::asDoubleOrZero(value));
}

std::string shortOnlyLabel(std::optional<double> ratio, Language language) {
  std::string label(mt::kOptionShortOnly.form(language));
  if (ratio) label += ", " + withNumber(mt::kOptionVolume, ruleNumber(*ratio), language);
  return label;
}

void appendEntryRuleLabels(std::string& label, bool skipDirection, std::optional<double> pullback,
                           std::optional<double> lateness, Language language) {
  // The brackets are needed: += groups from the right, and without them the text would be added to
  // kJoin, a constant. Each rule brings its own separator in front, so `label` must already hold
  // the name's beginning.
  if (skipDirection) (label += kJoin) += mt::kOptionNoDirectionCheck.form(language);
  if (pullback)
    (label += kJoin) += withNumber(mt::kOptionPullback, ruleNumber(*pullback), language);
  if (lateness)
    (label += kJoin) += withNumber(mt::kOptionLateness, ruleNumber(*lateness), language);
}

void appendExitRuleLabels(std::string& label, const ExitRules& rules, Language language) {
  const std::string_view trailing = rules.trailing;
  // As in optionLabel, "atr" is tested before "r". The number is passed on as text, so "1.50r"
  // keeps its zero, unlike the numbers below that go through ruleNumber.
  if (trailing == "live") {
    (label += kJoin) += mt::kOptionTrailLive.form(language);
  } else if (trailing.ends_with("atr")) {
    (label += kJoin) +=
        withNumber(mt::kOptionTrailAtr, trailing.substr(0, trailing.size() - 3), language);
  } else if (trailing.ends_with("r")) {
    (label += kJoin) +=
        withNumber(mt::kOptionTrailR, trailing.substr(0, trailing.size() - 1), language);
  }
  if (rules.minMarketEr)
    (label += kJoin) += withNumber(mt::kOptionBtcTrend, ruleNumber(*rules.minMarketEr), language);
  if (rules.btcDirection) (label += kJoin) += mt::kOptionBtcDirection.form(language);
  if (rules.bearDivergence) (label += kJoin) += mt::kOptionBearDivergence.form(language);
  if (rules.trendSplit) (label += kJoin) += mt::kOptionTrendSplit.form(language);
  if (rules.dayStop)
    (label += kJoin) += withNumber(mt::kOptionDayStop, ruleNumber(*rules.dayStop), language);
}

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

// There is no third answer: whatever is not relaxed, a missing scanner mode included, is named
// strict.
std::string_view shadowScannerLabel(bool relaxed, Language language) {
  return (relaxed ? mt::kScannerRelaxed : mt::kScannerStrict).form(language);
}

// For example "aggressive:cross:relaxed:pullback0.5" gives "Aggressive · Cross · Relaxed Scanner ·
// Pullback 0.5 ATR".
std::string shadowBookLabel(const nlohmann::json& book, Language language) {
  const std::string key = textOf(book, "book_key");
  const auto parts = splitAt(key, ':');
  // A key without a colon has no trigger to name, so the ready label or the key itself is shown,
  // even when the key is a family's name.
  if (parts.size() < 2) {
    if (common::memberOrNull(book, "book_label").is_null()) return key;
    return textOf(book, "book_label");
  }
  if (const auto* family = familyLabel(parts)) return std::string(family->form(language));
  const std::string fallback = presetFallback(book, parts.front());
  std::string name = shadowPresetLabel(parts[0], fallback, language) + " · " +
                     shadowTriggerLabel(parts[1], language) + " · " +
                     std::string(shadowScannerLabel(contains(parts, "relaxed"), language));
  for (std::size_t i = 2; i < parts.size(); ++i) {
    // Already told by the scanner's name above.
    if (parts[i] == "relaxed") continue;
    name += " · " + optionLabel(parts[i], language);
  }
  return name;
}

std::string shadowBookDescription(const nlohmann::json& book, Language language) {
  const std::string preset = textOf(book, "preset_key");
  // The variants of these two families, such as "4h" or "tight2r", stand in the key and not in
  // preset_key, so the name is made from the key.
  if (preset == "smc_bos_ob" || preset == "smc_market") return shadowBookLabel(book, language);
  if (const auto* family = familyLabel({preset})) return std::string(family->form(language));
  const auto& name = common::memberOrNull(book, "preset_name");
  std::string label =
      shadowPresetLabel(preset, name.is_null() ? preset : textOf(book, "preset_name"), language);
  (label += kJoin) += shadowTriggerLabel(textOf(book, "trigger"), language);
  (label += kJoin) += shadowScannerLabel(textOf(book, "scanner_mode") == "not_opposed", language);
  if (flagSet(book, "skips_neutral_guard"))
    (label += kJoin) += mt::kOptionNoNeutralGuard.form(language);
  // Only the exact text "SHORT" adds this part; without it min_volume_ratio is not shown.
  if (textOf(book, "direction_filter") == "SHORT")
    (label += kJoin) += shortOnlyLabel(numberOf(book, "min_volume_ratio"), language);
  appendEntryRuleLabels(label, flagSet(book, "skips_live_direction"),
                        numberOf(book, "pullback_atr"), numberOf(book, "max_lateness_atr"),
                        language);
  appendExitRuleLabels(label,
                       ExitRules{.trailing = textOf(book, "trailing"),
                                 .minMarketEr = numberOf(book, "min_market_er"),
                                 .btcDirection = flagSet(book, "market_direction"),
                                 .bearDivergence = flagSet(book, "bear_divergence"),
                                 .trendSplit = flagSet(book, "trend_split"),
                                 .dayStop = numberOf(book, "day_stop_r")},
                       language);
  return label;
}

std::string shadowTradeBookLabel(const nlohmann::json& trade, Language language) {
  const std::string key = textOf(trade, "book_key");
  const auto parts = splitAt(key, ':');
  // Stricter than shadowBookLabel: a key with an empty preset or trigger, such as ":cross", also
  // falls back to the ready label.
  if (parts.size() < 2 || parts[0].empty() || parts[1].empty()) {
    if (common::memberOrNull(trade, "book_label").is_null()) return key;
    return textOf(trade, "book_label");
  }
  if (parts[0] == "smc_bos_ob" || parts[0] == "smc_market") return shadowBookLabel(trade, language);
  if (const auto* family = familyLabel(parts)) return std::string(family->form(language));
  std::string label = shadowPresetLabel(parts[0], presetFallback(trade, parts[0]), language);
  (label += kJoin) += shadowTriggerLabel(parts[1], language);
  (label += kJoin) += shadowScannerLabel(contains(parts, "relaxed"), language);
  if (contains(parts, "no_neutral_guard"))
    (label += kJoin) += mt::kOptionNoNeutralGuard.form(language);
  // The prefix finds both "short" and "short_vol1.5". A ratio that is not a number leaves the
  // plain "SHORT only".
  if (const auto part = laterPart(parts, "short")) {
    std::optional<double> ratio;
    if (part->starts_with("short_vol")) ratio = parseDecimal(part->substr(9));
    (label += kJoin) += shortOnlyLabel(ratio, language);
  }
  appendEntryRuleLabels(label, contains(parts, "no_direction_check"),
                        laterNumber(parts, "pullback"), laterNumber(parts, "maxlate"), language);
  ExitRules exit;
  // Brings the key's option into the form ExitRules takes: "trail" becomes "live", "trail2atr"
  // becomes "2atr".
  if (const auto part = laterPart(parts, "trail"))
    exit.trailing = *part == "trail" ? std::string("live") : std::string(part->substr(5));
  exit.minMarketEr = laterNumber(parts, "btc_er");
  exit.btcDirection = contains(parts, "btc_dir");
  exit.bearDivergence = contains(parts, "beardiv30m");
  exit.trendSplit = contains(parts, "ctx");
  exit.dayStop = laterNumber(parts, "daystop");
  appendExitRuleLabels(label, exit, language);
  return label;
}

}  // namespace macd
