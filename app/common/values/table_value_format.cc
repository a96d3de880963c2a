/*
 * Turns one raw JSON cell into the text a user reads, trying narrow rules before broad ones.
 * formatTableValue asks stateColumnLabel first, which walks kStateColumnRules for the table and
 * column and lets applyRule run each match. If that gives no label, the null and blank cases
 * follow, then the families of column names, and last the caller's display text. formatNumberCell
 * is a separate entry for numeric text and uses no translations. Names and texts travel as views
 * into local strings, so those locals must live until the result is built.
 */
#include "common/values/table_value_format.h"

#include <algorithm>
#include <charconv>

#include "common/values/number_formats.h"
#include "common/values/text_pattern.h"
#include "common/values/value_text.h"
#include "common/values/value_words.h"
#include "common/values/words/reason_sentences.h"
#include "common/values/words/state_column_rules.h"
#include "common/values/words/state_words.h"
#include "common/values/words/status_words.h"

namespace values {
namespace {

using texts::AppLocalizations;

// clang-format off
constexpr std::string_view kIndicatorTagColumns[] = {
    "ema", "ema_tag", "obv_tag", "rsi_tag", "macd", "macd_tag", "macd_state", "kdj_tag", "bbi_tag"};

// "alignment" is also handled near the end of formatTableValue: a code that is no direction word
// falls through to the timeframe count there.
constexpr std::string_view kDirectionColumns[] = {
    "direction", "trend", "alignment", "primary_direction", "signal_direction", "watch_direction",
    "intraday_direction", "setup_direction", "early_warning_direction", "macd_agreement",
    "price_oi_direction"};

// Besides every column named "is_*", "*_enabled" or "*_confirmed".
constexpr std::string_view kYesNoColumns[] = {
    "active", "atr_high", "atr_low", "atr_rising", "confirmed", "cvd_confirmed",
    "db_macd_confirmed", "enabled", "exit_signal", "fresh", "histogram_expanding", "is_active",
    "is_admin", "is_enabled", "is_vip", "obv_confirming", "obv_new_high", "pullback_hold_above",
    "pullback_hold_below", "pullback_reject", "pullback_test_recover", "trend_changed",
    "vwap_above", "watch"};

// Besides every column whose name holds "price" or "pnl".
constexpr std::string_view kPriceColumns[] = {
    "sl", "tp", "tp2", "tp3", "trailing_sl", "avg_win", "avg_loss"};
// clang-format on

template <std::size_t N>
bool isOneOf(std::string_view name, const std::string_view (&names)[N]) {
  // The comparison is exact and case-sensitive, so "TP2" is found only after the caller has
  // lower-cased it.
  return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

std::string word(const AppLocalizations& l10n, WordId id) {
  return std::string(id.form(l10n.language()));
}

// None stays none here. Inside applyRule that none gets wrapped once more and then means "no
// label, stop looking".
std::optional<std::string> owned(std::optional<std::string_view> label) {
  if (!label) return std::nullopt;
  return std::string(*label);
}

// One state rule on the cell; the outer none means "go on with the later rules".
std::optional<std::optional<std::string>> applyRule(const AppLocalizations& l10n, StateRule rule,
                                                    std::string_view text, std::string_view code) {
  // Returning an optional string fills the outer optional even when the string is none, so an
  // unknown code ends the search without a label. Only a bare std::nullopt leaves the outer one
  // empty and lets later rules try.
  switch (rule) {
    case StateRule::HtfAlignment:
      return translateHtfAlignment(l10n, text);
    case StateRule::SignalWord:
      return owned(translateSignalWord(l10n, code));
    case StateRule::ExitReason:
      return owned(translateExitReason(l10n, code));
    case StateRule::CollapseStatus:
      return owned(translateCollapseStatus(l10n, code));
    case StateRule::CollapseAction:
      // The whole sentence must match, but runs of white space and letter case do not count:
      // "Block  Long, protect ..." still finds it.
      if (lowerCase(collapseSpace(text, " ")) ==
          "block long, protect open long, allow guarded short only") {
        return word(l10n, "collapseAction");
      }
      return std::nullopt;
    case StateRule::CollapseReason:
      return translateCollapseReason(l10n, text);
    case StateRule::ReversalType:
      // Both spellings get the same label; any other code leaves the cell to later rules.
      if (code == "REVERSAL" || code == "REVERAL") return word(l10n, "reversal");
      return std::nullopt;
    case StateRule::FactorList:
      return translateFactorList(l10n, text);
    case StateRule::MacdPreset:
      return owned(translateMacdPreset(l10n, code));
    case StateRule::MacdTag:
      return translateMacdTag(l10n, code);
    case StateRule::MacdAction:
      return owned(translateMacdAction(l10n, code));
    case StateRule::MacdDirection:
      if (code == "LONG") return word(l10n, "long");
      if (code == "SHORT") return word(l10n, "short");
      if (code == "NULL") return word(l10n, "notSet");
      // The typed empty optional is deliberate: it closes the search, where std::nullopt would
      // keep it open.
      return std::optional<std::string>();
    case StateRule::MacdReason:
      if (code == "NULL") return word(l10n, "notSet");
      return translateMacdReason(l10n, text);
    case StateRule::MacdSource:
      return owned(translateMacdSource(l10n, code));
    case StateRule::MacdSetup:
      return owned(translateMacdSetup(l10n, code));
    case StateRule::MacdRole:
      return owned(translateMacdRole(l10n, code));
    case StateRule::TrendWord:
      return owned(translateTrendWord(l10n, code));
    case StateRule::IntradayTrend:
      return owned(translateIntradayTrend(l10n, code));
    case StateRule::TrendReason:
      return translateTrendReason(l10n, text);
    case StateRule::MacdAlignment:
      return translateMacdAlignmentReason(l10n, text);
    case StateRule::TrendStatus:
      return owned(translateTrendStatus(l10n, code));
    case StateRule::IntradayStatus:
      // WAIT is answered before the intraday trend words are asked; every other code goes to them.
      if (code == "WAIT") return word(l10n, "wait");
      return owned(translateIntradayTrend(l10n, code));
    case StateRule::AlignmentOrSignal:
      // The first result is tested before it is returned. Returned untested, its none would be
      // wrapped as an answer and the signal words would not be tried.
      if (auto label = translateMacdAlignmentReason(l10n, text)) return label;
      return owned(translateSignalWord(l10n, code));
    case StateRule::TdContext:
      return translateTdContext(l10n, code);
    case StateRule::RiskContext:
      return owned(translateRiskContext(l10n, code));
    case StateRule::EvidenceSource:
      return translateEvidenceSource(l10n, code);
  }
  // Every case above returns, so only a value outside the enumerators gets here. Leaving out a
  // default case lets the compiler warn about an unhandled rule.
  return std::nullopt;
}

// The rules with the names already trimmed and lower-cased and the text trimmed.
std::optional<std::string> stateColumnLabel(const AppLocalizations& l10n, std::string_view table,
                                            std::string_view column, bool isNone,
                                            std::string_view text) {
  if (table.empty()) return std::nullopt;
  // This has to come before the test for empty text below, which would otherwise return none for a
  // blank setup, direction or reason.
  if (table == "macd_states" &&
      (column == "setup" || column == "direction" || column == "reason") &&
      (isNone || text.empty())) {
    return word(l10n, "notSet");
  }
  if (text.empty()) return std::nullopt;
  std::optional<std::string> code;
  // Several rules may name the same table and column. They run in list order, and the first one
  // that fills the outer optional decides.
  for (const auto& rule : kStateColumnRules) {
    if (rule.table != table || rule.column != column) continue;
    // The code is worked out at the first matching rule and kept for the rest, so a cell without
    // rules does not pay for it.
    if (!code) code = normalizeStateCode(text);
    // The inner value may be none; it is returned all the same, and formatTableValue then goes on
    // with the rules by column name.
    if (auto answer = applyRule(l10n, rule.rule, text, *code)) return *answer;
  }
  return std::nullopt;
}

// Expects a lower-cased name. "price" and "pnl" count anywhere in it ("entry_price"), while the
// short names must match whole, so "tp_hit" is no price.
bool isPriceLikeName(std::string_view name) {
  return name.find("price") != std::string_view::npos ||
         name.find("pnl") != std::string_view::npos || isOneOf(name, kPriceColumns);
}

}  // namespace

bool isYesNoColumn(std::string_view column) {
  return isOneOf(column, kYesNoColumns) || column.starts_with("is_") ||
         column.ends_with("_enabled") || column.ends_with("_confirmed");
}
bool isDirectionColumn(std::string_view column) { return isOneOf(column, kDirectionColumns); }
bool isIndicatorTagColumn(std::string_view column) { return isOneOf(column, kIndicatorTagColumns); }

const TextPattern& decimalTextPattern() {
  // Built at the first call and kept for the run, so one matcher slot serves every caller.
  // "-12.50" matches; "12", ".5" and "1e5" do not.
  static const auto pattern =
      TextPattern::fixed(R"(^-?[0-9]+\.[0-9]+$)", TextPattern::Case::Sensitive);
  return pattern;
}

bool isPriceLikeColumn(std::string_view column) {
  std::string scratch;
  return isPriceLikeName(lowerView(column, scratch));
}

std::string formatNumberCell(std::string_view column, const nlohmann::json& raw) {
  // Compared before lower-casing, so only the exact name "leverage" takes this branch.
  if (column == "leverage") {
    const auto text = valueText(raw);
    // Without a point, find gives npos and substr keeps the whole text. The fraction is cut, not
    // rounded: "20.9" reads "20x".
    const auto whole = std::string_view(text).substr(0, text.find('.'));
    long long times = 1;
    const auto [end, error] = std::from_chars(whole.data(), whole.data() + whole.size(), times);
    // The digits must be used up to the end; "10a", an empty text or a number too large for long
    // long all fall back to "1x".
    if (error != std::errc() || end != whole.data() + whole.size() || whole.empty()) times = 1;
    return std::to_string(times) + "x";
  }
  std::string scratch;
  const auto name = lowerView(column, scratch);
  if (isPriceLikeName(name)) {
    auto amount = formatAmount(raw);
    if (amount != "-") return amount;
    // A text that is no number is the server's own word: shown as it came, never hidden.
    auto text = valueText(raw);
    // A null or blank cell keeps the "-"; any other text is returned untrimmed.
    return trimSpace(text).empty() ? amount : text;
  }
  // The price rule wins over this one: "pnl_pct" holds "pnl" and has already been answered as an
  // amount.
  if (name.ends_with("_pct")) return formatPercentCell(raw);
  auto text = valueText(raw);
  // Only digits, "-" and "." can make a plain decimal; anything else skips the pattern.
  const bool candidate = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '.';
  });
  // The character test also lets "1-2" through; the pattern turns it down and it is shown
  // unchanged.
  if (candidate && decimalTextPattern().matches(text)) return trimTrailingZeros(text);
  return text;
}

std::optional<std::string> translateStateColumn(const AppLocalizations& l10n,
                                                std::optional<std::string_view> table,
                                                std::string_view column,
                                                const nlohmann::json& raw) {
  const auto text = valueText(raw);
  // Two scratch strings are needed because both views can be in use at once, each pointing into
  // its own.
  std::string tableScratch, columnScratch;
  return stateColumnLabel(l10n, lowerTrimmedView(table.value_or(""), tableScratch),
                          lowerTrimmedView(column, columnScratch), raw.is_null(), trimSpace(text));
}

std::string formatTableValue(const AppLocalizations& l10n, std::string_view columnKey,
                             const nlohmann::json& raw, const TableCellOptions& options) {
  // text, and display when the caller gave none, point into rawText, so it must stay a named local
  // until the last return.
  const auto rawText = valueText(raw);
  const auto text = trimSpace(rawText);
  const auto display = options.displayText.value_or(text);
  std::string columnScratch, tableScratch;
  const auto column = lowerTrimmedView(columnKey, columnScratch);

  if (options.tableName) {
    const auto table = lowerTrimmedView(*options.tableName, tableScratch);
    if (auto label = stateColumnLabel(l10n, table, column, raw.is_null(), text)) {
      return *std::move(label);
    }
  }
  // A JSON null reads as not set even when the caller passed a display text.
  if (raw.is_null()) return word(l10n, "notSet");
  // A blank value has no code to look up, so it goes straight to the display text.
  if (text.empty()) return std::string(display);
  const auto code = columnCode(text);

  if (column == "preset_key" || column == "preset_name") {
    if (auto label = translateMacdPreset(l10n, code)) return std::string(*label);
  }
  // Unlike the families below, this one returns in every case, so a tag column does not reach the
  // later rules.
  if (isOneOf(column, kIndicatorTagColumns)) return translateIndicatorTagText(l10n, text, display);
  if (isOneOf(column, kDirectionColumns)) {
    if (auto label = translateDirectionWord(l10n, code)) return std::string(*label);
  }
  if (column == "market_regime" || column == "regime") {
    if (auto label = translateMarketRegime(l10n, code)) return std::string(*label);
  }
  if (column == "margin_mode") {
    if (code == "ISOLATED") return word(l10n, "isolatedMargin");
    // "NULL" here is the server's text "null"; a real JSON null has already returned above.
    if (code == "CROSS" || code == "NULL") return word(l10n, "crossMargin");
  }
  if (column == "entry_type") {
    if (auto label = translateEntryType(l10n, code)) return std::string(*label);
  }
  if (column == "status" || column.ends_with("_status")) {
    auto status = translateStatusText(l10n, text);
    // translateStatusText returns a plain text, so an unchanged text is the sign of an unknown
    // status, and the later rules still get their turn.
    if (status != text) return status;
  }
  if (column == "breakout_reason") {
    if (auto label = translateBreakoutReason(l10n, code)) return std::string(*label);
  }
  if (column == "expansion") {
    if (auto label = translateExpansion(l10n, code)) return std::string(*label);
  }
  if (column == "alignment") {
    if (auto label = translateTimeframeCount(l10n, code)) return *std::move(label);
  }
  if (isYesNoColumn(column)) {
    if (auto label = translateYesNo(l10n, raw, code)) return std::string(*label);
  }
  return std::string(display);
}

}  // namespace values
