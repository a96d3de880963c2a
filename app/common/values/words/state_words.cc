/*
 * Turns the server's state codes into labels in the user's language, from the fixed tables first
 * and, for codes that carry a number, from a pattern whose digits are copied behind a translated
 * prefix. The upper-case codes are expected in the form normalizeStateCode gives, because the
 * patterns and direct comparisons heed letter case; translateFactorList takes raw text and
 * normalises each item itself. A code that no row or pattern knows gives none, which leaves the
 * choice of what to show to the caller. The number helpers at the end read or format cells and
 * need no language.
 */
#include "common/values/words/state_words.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "common/values/label_lookup.h"
#include "common/values/loose_number.h"
#include "common/values/number_text.h"
#include "common/values/text_pattern.h"
#include "common/values/value_text.h"
#include "common/values/value_words.h"
#include "common/values/words/state_word_tables.h"

namespace values {
namespace {

using Case = TextPattern::Case;

Label lookup(std::span<const TextRow> table, const AppLocalizations& l10n, std::string_view code) {
  return lookupLabel(table, code, l10n.language());
}

std::string joined(std::string_view prefix, std::string_view captured) {
  std::string out(prefix);
  out += captured;
  return out;
}

}  // namespace

// Trimming comes first, so outer blanks do not become underscores. A run of white space gives one
// underscore, but dashes and slashes are replaced one for one afterwards: "Rebound/Divergence"
// becomes REBOUND_DIVERGENCE, while "a - b" becomes A___B.
std::string normalizeStateCode(std::string_view text) {
  auto code = collapseSpace(upperCase(trimSpace(text)), "_");
  std::replace(code.begin(), code.end(), '-', '_');
  std::replace(code.begin(), code.end(), '/', '_');
  return code;
}

// The type of the raw value is asked before its text. A number other than 0 or 1 drops through to
// the code, and the text "1" gives none, since only the words count there.
Label translateYesNo(const AppLocalizations& l10n, const nlohmann::json& raw,
                     std::string_view code) {
  const auto yes = WordId("yes").form(l10n.language());
  const auto no = WordId("no").form(l10n.language());
  if (raw.is_boolean()) return raw.get<bool>() ? yes : no;
  if (raw.is_number()) {
    const auto number = raw.get<double>();
    if (number == 0) return no;
    if (number == 1) return yes;
  }
  if (code == "TRUE" || code == "YES") return yes;
  if (code == "FALSE" || code == "NO") return no;
  return std::nullopt;
}

Joined translateTimeframeCount(const AppLocalizations& l10n, std::string_view code) {
  if (!code.ends_with("_TIMEFRAME(S)")) return std::nullopt;  // spares most cells the pattern
  // Compiled once, on the first cell that gets this far. The digits are kept as they came:
  // "3_TIMEFRAME(S)" gives "3" and the translated suffix.
  static const auto pattern = TextPattern::fixed(R"(^([0-9]+)_TIMEFRAME\(S\)$)", Case::Sensitive);
  const auto groups = pattern.match(code);
  if (!groups) return std::nullopt;
  return *(*groups)[1] + std::string(WordId("timeframeCountSuffix").form(l10n.language()));
}

Label translateExpansion(const AppLocalizations& l10n, std::string_view code) {
  return lookup(kExpansionLabels, l10n, code);
}

Label translateBreakoutReason(const AppLocalizations& l10n, std::string_view code) {
  return lookup(kBreakoutReasonLabels, l10n, code);
}

Label translateEntryType(const AppLocalizations& l10n, std::string_view code) {
  return lookup(kEntryTypeLabels, l10n, code);
}

Label translateMarketRegime(const AppLocalizations& l10n, std::string_view code) {
  return lookup(kMarketRegimeLabels, l10n, code);
}

// BULL and BEAR count only as the whole code, BULLISH and BEARISH anywhere in it, so BULL_PULLBACK
// is not caught but STRONG_BULLISH is. Bullish is tested first and wins if a code holds both.
Label translateDirectionWord(const AppLocalizations& l10n, std::string_view code) {
  if (code == "BULL" || code.find("BULLISH") != std::string_view::npos) {
    return WordId("bullish").form(l10n.language());
  }
  if (code == "BEAR" || code.find("BEARISH") != std::string_view::npos) {
    return WordId("bearish").form(l10n.language());
  }
  return lookup(kDirectionLabels, l10n, code);
}

Joined translateEvidenceSource(const AppLocalizations& l10n, std::string_view code) {
  if (auto label = lookup(kEvidenceSourceLabels, l10n, code)) return std::string(*label);
  static const auto profile = TextPattern::fixed("^MACD_PROFILE_([0-9]+)$", Case::Sensitive);
  static const auto higher = TextPattern::fixed("^HIGHER_TIMEFRAME_([0-9]+)$", Case::Sensitive);
  if (auto groups = profile.match(code)) {
    return joined(WordId("macdProfilePrefix").form(l10n.language()), *(*groups)[1]);
  }
  if (auto groups = higher.match(code)) {
    return joined(WordId("higherTimeframePrefix").form(l10n.language()), *(*groups)[1]);
  }
  return std::nullopt;
}

Label translateRiskContext(const AppLocalizations& l10n, std::string_view code) {
  return lookup(kRiskContextLabels, l10n, code);
}

Joined translateTdContext(const AppLocalizations& l10n, std::string_view code) {
  if (auto label = lookup(kTdContextLabels, l10n, code)) return std::string(*label);
  // Group 1 is the side and picks the prefix, group 2 the count: SELL_COUNTDOWN_7 gives the sell
  // countdown prefix followed by "7". BUY_13_EXHAUSTION and the like have fixed rows and never get
  // here.
  static const auto countdown =
      TextPattern::fixed("^(BUY|SELL)_COUNTDOWN_([0-9]+)$", Case::Sensitive);
  static const auto setup = TextPattern::fixed("^(BUY|SELL)_SETUP_([0-9]+)$", Case::Sensitive);
  const auto language = l10n.language();
  if (auto groups = countdown.match(code)) {
    const bool buy = *(*groups)[1] == "BUY";
    return joined(
        (buy ? WordId("buyCountdownPrefix") : WordId("sellCountdownPrefix")).form(language),
        *(*groups)[2]);
  }
  if (auto groups = setup.match(code)) {
    const bool buy = *(*groups)[1] == "BUY";
    return joined((buy ? WordId("buySetupPrefix") : WordId("sellSetupPrefix")).form(language),
                  *(*groups)[2]);
  }
  return std::nullopt;
}

Label translateTrendStatus(const AppLocalizations& l10n, std::string_view code) {
  if (auto label = lookup(kTrendStatusLabels, l10n, code)) return label;
  return translateTrendWord(l10n, code);
}

Label translateIntradayTrend(const AppLocalizations& l10n, std::string_view code) {
  return lookup(kIntradayTrendLabels, l10n, code);
}

Label translateTrendWord(const AppLocalizations& l10n, std::string_view code) {
  return lookup(kTrendWordLabels, l10n, code);
}

Label translateMacdSetup(const AppLocalizations& l10n, std::string_view code) {
  return lookup(kMacdSetupLabels, l10n, code);
}

Label translateMacdSource(const AppLocalizations& l10n, std::string_view code) {
  return lookup(kMacdSourceLabels, l10n, code);
}

Label translateMacdAction(const AppLocalizations& l10n, std::string_view code) {
  return lookup(kMacdActionLabels, l10n, code);
}

Joined translateMacdTag(const AppLocalizations& l10n, std::string_view code) {
  constexpr std::string_view kTagPrefix = "MACD_";
  if (!code.starts_with(kTagPrefix)) return std::nullopt;
  const auto rest = code.substr(kTagPrefix.size());
  // A bare MACD_NEUTRAL has no stage, so the loop below would find nothing for it.
  if (rest == "NEUTRAL") return std::string(WordId("neutral").form(l10n.language()));
  for (const auto& stage : kMacdStageLabels) {
    if (!rest.starts_with(stage.key)) continue;
    // The first stage that fits decides; a later one is never tried.
    const auto state = translateMacdStateWord(l10n, rest.substr(stage.key.size()));
    if (!state) return std::nullopt;
    std::string label(stage.form(l10n.language()));
    label += ": ";
    label += *state;
    return label;
  }
  return std::nullopt;
}

Label translateMacdStateWord(const AppLocalizations& l10n, std::string_view code) {
  return lookup(kMacdStateWordLabels, l10n, code);
}

// An unknown factor stays as it came instead of spoiling the list: "momentum, foo" gives
// "Momentum, foo" in English. Separators always come out as a comma and one blank, and an empty
// item between two commas stays empty.
std::string translateFactorList(const AppLocalizations& l10n, std::string_view text) {
  std::string out;
  std::size_t begin = 0;
  while (true) {
    const auto comma = text.find(',', begin);
    const auto item = trimSpace(text.substr(
        begin, comma == std::string_view::npos ? std::string_view::npos : comma - begin));
    // begin is 0 only for the first item; after a comma it is at least 1.
    if (begin > 0) out += ", ";
    const auto label = lookup(kFactorLabels, l10n, normalizeStateCode(item));
    out += label ? *label : item;
    if (comma == std::string_view::npos) break;
    begin = comma + 1;
  }
  return out;
}

Label translateCollapseStatus(const AppLocalizations& l10n, std::string_view code) {
  return lookup(kCollapseStatusLabels, l10n, code);
}

Label translateExitReason(const AppLocalizations& l10n, std::string_view code) {
  return lookup(kExitReasonLabels, l10n, code);
}

Label translateSignalWord(const AppLocalizations& l10n, std::string_view code) {
  return lookup(kSignalWordLabels, l10n, code);
}

Label trendLifecycleLabel(const AppLocalizations& l10n, std::string_view word) {
  return lookup(kTrendLifecycleLabels, l10n, word);
}

Label translateMacdPreset(const AppLocalizations& l10n, std::string_view code) {
  return lookup(kMacdPresetLabels, l10n, code);
}

Label translateMacdRole(const AppLocalizations& l10n, std::string_view code) {
  return lookup(kMacdRoleLabels, l10n, code);
}

// The text needs a decimal point: "1.500" gives "1.5" and "2.00" gives "2", but "100" without one
// would shrink to "1".
std::string trimTrailingZeros(std::string_view text) {
  auto end = text.find_last_not_of('0');
  end = end == std::string_view::npos ? 0 : end + 1;
  if (end > 0 && text[end - 1] == '.') --end;
  return std::string(text.substr(0, end));
}

bool isPercentColumn(std::string_view column) {
  // lowerView may place its lower-cased copy in scratch, which therefore has to live until the
  // ending is tested.
  std::string scratch;
  return lowerView(column, scratch).ends_with("_pct");
}

std::string formatPercentCell(const nlohmann::json& value) {
  const auto number = parseLooseNumber(value);
  if (!number || !std::isfinite(*number)) return "-";
  return fixedText(*number, 2);
}

std::int64_t toIntLoose(const nlohmann::json& value) {
  // Above the signed range an unsigned number is out of range, read as none (0), not negative.
  if (value.is_number_unsigned() &&
      value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
    return 0;
  // The JSON library counts unsigned numbers as integers too, which is why the range test has to
  // come before this line.
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (value.is_number()) {
    const auto number = value.get<double>();
    // Cut towards zero; out of range or not a number reads as 0 rather than overflowing.
    if (!std::isfinite(number) || std::fabs(number) >= 9.2e18) return 0;
    // The bound above lies just under the largest 64-bit value, about 9.22e18, so the cast cannot
    // overflow. 3.9 gives 3 and -3.9 gives -3.
    return static_cast<std::int64_t>(number);
  }
  const auto text = valueText(value);
  auto digits = trimSpace(text);
  // std::from_chars accepts a minus sign but no plus, so a leading plus is taken off first.
  if (digits.starts_with('+')) digits.remove_prefix(1);
  std::int64_t out = 0;
  const auto* end = digits.data() + digits.size();
  const auto [ptr, error] = std::from_chars(digits.data(), end, out);
  // The whole text has to be one integer: "12abc", "3.5", an empty text and an overflow all give
  // 0, which a caller cannot tell from a real 0.
  if (error != std::errc() || ptr != end || digits.empty()) return 0;
  return out;
}

}  // namespace values
