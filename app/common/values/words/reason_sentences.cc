/*
 * Rebuilds the server's English reason sentences in the app language. Each translate function
 * trims the text, recognises it as a fixed sentence or by an anchored pattern, and joins
 * translated words with the captured names and numbers, which are copied unchanged. A text that
 * does not fit completely gives nullopt, never a half-translated sentence. The patterns are
 * function-local statics, built on the first call that reaches them and reused afterwards.
 */
#include "common/values/words/reason_sentences.h"

#include <vector>

#include "common/texts/placeholder_format.h"
#include "common/values/label_lookup.h"
#include "common/values/text_pattern.h"
#include "common/values/value_text.h"
#include "common/values/value_words.h"
#include "common/values/words/reason_sentence_tables.h"

namespace values {
namespace {

using Case = TextPattern::Case;
using texts::Language;

// The items of a comma-separated list, each trimmed.
std::vector<std::string_view> listItems(std::string_view text) {
  // The items are views into `text`, so its owner must outlive them; the callers keep the match
  // result alive during their loops. An empty text gives one empty item, and "a,,b" gives three.
  std::vector<std::string_view> items;
  std::size_t begin = 0;
  while (true) {
    const auto comma = text.find(',', begin);
    items.push_back(trimSpace(text.substr(
        begin, comma == std::string_view::npos ? std::string_view::npos : comma - begin)));
    if (comma == std::string_view::npos) return items;
    // After a trailing comma `begin` equals the text length, which substr still accepts; the
    // result is a last, empty item that the callers' item patterns reject.
    begin = comma + 1;
  }
}

// Anything but LONG counts as short, so callers must pass only a capture of (LONG|SHORT). The
// upper-casing is needed because those patterns ignore case.
std::string_view directionWord(Language language, const std::string& captured) {
  return (upperCase(captured) == "LONG" ? WordId("long") : WordId("short")).form(language);
}

}  // namespace

// Tries the fixed sentences first, then the history sentence with its list. In Malay,
// "Insufficient pro-grade trend history: 4h candles 120/200, 1d candles 50/200" becomes "Sejarah
// trend gred profesional tidak mencukupi: 4h lilin 120/200, 1d lilin 50/200".
std::optional<std::string> translateTrendReason(const AppLocalizations& l10n,
                                                std::string_view text) {
  text = trimSpace(text);
  const auto language = l10n.language();
  if (auto label = lookupLabel(kTrendReasonSentences, lowerCase(text), language)) {
    return std::string(*label);
  }
  static const auto history =
      TextPattern::fixed(R"(^Insufficient pro-grade trend history:\s*(.+)$)", Case::Insensitive);
  static const auto item =
      TextPattern::fixed(R"(^(\S+)\s+candles\s+([0-9]+/[0-9]+)$)", Case::Insensitive);
  const auto groups = history.match(text);
  if (!groups) return std::nullopt;
  std::string out(WordId("trendHistoryPrefix").form(language));
  // Prefix and joiner bring their own colon and blanks, so nothing is added around them below.
  const auto joiner = WordId("candlesJoiner").form(language);
  bool first = true;
  for (auto entry : listItems(*(*groups)[1])) {
    const auto parts = item.match(entry);
    // One item of another shape drops everything built so far.
    if (!parts) return std::nullopt;
    if (!first) out += ", ";
    first = false;
    out += *(*parts)[1];
    out += joiner;
    out += *(*parts)[2];
  }
  return out;
}

std::optional<std::string> translateMacdAlignmentReason(const AppLocalizations& l10n,
                                                        std::string_view text) {
  text = trimSpace(text);
  static const auto preset = TextPattern::fixed(
      R"(^Preset MACD\s+(LONG|SHORT);\s*confirmations=([0-9]+);\s*bull=(-?[0-9]+(?:\.[0-9]+)?)\s+bear=(-?[0-9]+(?:\.[0-9]+)?)$)",
      Case::Insensitive);
  static const auto noPreset = TextPattern::fixed(
      R"(^No preset MACD alignment:\s*bull=(-?[0-9]+(?:\.[0-9]+)?)\s+bear=(-?[0-9]+(?:\.[0-9]+)?)$)",
      Case::Insensitive);
  static const auto named = TextPattern::fixed(
      R"(^([^\s]+)\s+([^\s]+)\s+(LONG|SHORT);\s*confirmations=([0-9]+);\s*bull=(-?[0-9]+(?:\.[0-9]+)?)\s+bear=(-?[0-9]+(?:\.[0-9]+)?)$)",
      Case::Insensitive);
  static const auto noFast = TextPattern::fixed(
      R"(^No fast MACD alignment:\s*([^\s]+)\s+([^\s]+)=(LONG|SHORT);\s*bull=(-?[0-9]+(?:\.[0-9]+)?)\s+bear=(-?[0-9]+(?:\.[0-9]+)?)$)",
      Case::Insensitive);
  const auto language = l10n.language();
  const auto bull = WordId("bullish").form(language);
  const auto bear = WordId("bearish").form(language);
  const auto confirmations = WordId("confirmations").form(language);
  // "Bullish=<bull> Bearish=<bear>", the tail every form shares.
  const auto scores = [&](const std::string& b, const std::string& s) {
    return std::string(bull) + "=" + b + " " + std::string(bear) + "=" + s;
  };
  // Must come before `named`, which also fits "Preset MACD LONG; ..." by taking "Preset" and
  // "MACD" as its two free words and would copy them untranslated. No capture in the four patterns
  // is optional, so after a match each can be dereferenced unchecked.
  if (const auto g = preset.match(text)) {
    const auto& v = *g;
    return std::string(WordId("presetMacd").form(language)) + " " +
           std::string(directionWord(language, *v[1])) + "; " + std::string(confirmations) + "=" +
           *v[2] + "; " + scores(*v[3], *v[4]);
  }
  if (const auto g = noPreset.match(text)) {
    const auto& v = *g;
    return std::string(WordId("noPresetMacdAlignment").form(language)) + ": " +
           scores(*v[1], *v[2]);
  }
  if (const auto g = named.match(text)) {
    const auto& v = *g;
    return *v[1] + " " + *v[2] + " " + std::string(directionWord(language, *v[3])) + "; " +
           std::string(confirmations) + "=" + *v[4] + "; " + scores(*v[5], *v[6]);
  }
  if (const auto g = noFast.match(text)) {
    const auto& v = *g;
    return std::string(WordId("noFastMacdAlignment").form(language)) + ": " + *v[1] + " " + *v[2] +
           "=" + std::string(directionWord(language, *v[3])) + "; " + scores(*v[4], *v[5]);
  }
  return std::nullopt;
}

// Whole sentences only, with no pattern to fall back on: the stored text "NULL" has no row and
// gives nullopt.
std::optional<std::string> translateMacdReason(const AppLocalizations& l10n,
                                               std::string_view text) {
  const auto label = lookupLabel(kMacdReasonSentences, lowerCase(trimSpace(text)), l10n.language());
  if (!label) return std::nullopt;
  return std::string(*label);
}

// Two shapes, told apart by the sign between the percentages: "<" for recovery, ">=" for a drop.
// No text fits both, so their order does not matter. The percent signs are inside the captures and
// need no adding.
std::optional<std::string> translateCollapseReason(const AppLocalizations& l10n,
                                                   std::string_view text) {
  text = trimSpace(text);
  static const auto recovery = TextPattern::fixed(
      R"(^(\S+)\s+(\S+)\s+drop=(-?[0-9]+(?:\.[0-9]+)?%)<(-?[0-9]+(?:\.[0-9]+)?%);\s*breadth=([0-9]+)/([0-9]+)\s+\((-?[0-9]+(?:\.[0-9]+)?%)\);\s*monitoring recovery(?:;\s*holding until (\S+) is back above ([0-9]+(?:\.[0-9]+)?))?$)",
      Case::Insensitive);
  static const auto drop = TextPattern::fixed(
      R"(^(\S+)\s+(\S+)\s+drop=(-?[0-9]+(?:\.[0-9]+)?%)>=(-?[0-9]+(?:\.[0-9]+)?%);\s*(fast breadth|breadth)=([0-9]+)/([0-9]+)\s+\((-?[0-9]+(?:\.[0-9]+)?%)\)(;\s*alert-only fast watch| below activation threshold)?$)",
      Case::Insensitive);
  const auto language = l10n.language();
  const auto dropWord = std::string(WordId("drop").form(language));
  if (const auto g = recovery.match(text)) {
    const auto& v = *g;
    auto out = *v[1] + " " + *v[2] + " " + dropWord + "=" + *v[3] + "<" + *v[4] + "; " +
               std::string(WordId("breadth").form(language)) + "=" + *v[5] + "/" + *v[6] + " (" +
               *v[7] + "); " + std::string(WordId("monitoringRecovery").form(language));
    // Groups 8 and 9 sit in the same optional ending, so they are set together or not at all. The
    // placeholders let each language put symbol and level where its grammar wants them.
    if (v[8] && v[9]) {
      out += "; ";
      const texts::TextParam params[] = {{"symbol", *v[8]}, {"level", *v[9]}};
      out += texts::fillPlaceholders(WordId("holdingUntil").form(language), params);
    }
    return out;
  }
  if (const auto g = drop.match(text)) {
    const auto& v = *g;
    const bool fast = lowerCase(*v[5]) == "fast breadth";
    auto out = *v[1] + " " + *v[2] + " " + dropWord + "=" + *v[3] + ">=" + *v[4] + "; " +
               std::string((fast ? WordId("fastBreadth") : WordId("breadth")).form(language)) +
               "=" + *v[6] + "/" + *v[7] + " (" + *v[8] + ")";
    if (v[9]) {
      // The captured tail includes its own leading "; " or blank, in whatever spacing and case the
      // text had. Hence the search for a part of it, and the separator written afresh.
      const auto tail = lowerCase(*v[9]);
      if (tail.find("alert-only") != std::string::npos) {
        out += "; ";
        out += WordId("alertOnlyFastWatch").form(language);
      } else if (tail.find("below activation") != std::string::npos) {
        out += " ";
        out += WordId("belowActivationThreshold").form(language);
      }
    }
    return out;
  }
  return std::nullopt;
}

// In Malay, "HTF alignment: 4h bullish ✓, 1d bullish ✓" becomes "Penjajaran HTF: 4h Menaik ✓, 1d
// Menaik ✓". As with the trend history, a single unfit item refuses the whole text.
std::optional<std::string> translateHtfAlignment(const AppLocalizations& l10n,
                                                 std::string_view text) {
  text = trimSpace(text);
  static const auto list = TextPattern::fixed(R"(^HTF alignment:\s*(.+)$)", Case::Insensitive);
  static const auto item =
      TextPattern::fixed("^(\\S+)\\s+(bullish|bearish)\\s*(\u2713)?$", Case::Insensitive);
  const auto groups = list.match(text);
  if (!groups) return std::nullopt;
  const auto language = l10n.language();
  std::string out(WordId("htfAlignment").form(language));
  out += ": ";
  bool first = true;
  for (auto entry : listItems(*(*groups)[1])) {
    const auto parts = item.match(entry);
    if (!parts) return std::nullopt;
    if (!first) out += ", ";
    first = false;
    const auto& v = *parts;
    out += *v[1];
    out += " ";
    out += (lowerCase(*v[2]) == "bullish" ? WordId("bullish") : WordId("bearish")).form(language);
    // The mark is optional, and an item without one stays without.
    if (v[3]) {
      out += " ";
      out += *v[3];
    }
  }
  return out;
}

// Removes "first second " from the front, ignoring case: "MACD Profile  Fast " with "macd" and
// "profile" gives "Fast ". A text without that prefix comes back unchanged, as does "MACD Profile"
// alone, because the blank after the second word is part of the prefix.
std::string stripLeadingWords(std::string_view text, std::string_view first,
                              std::string_view second) {
  std::string prefix(first);
  prefix += " ";
  prefix += second;
  prefix += " ";
  if (text.size() < prefix.size() ||
      lowerCase(text.substr(0, prefix.size())) != lowerCase(prefix)) {
    return std::string(text);
  }
  std::string_view rest = text.substr(prefix.size());
  const auto trimmed = trimSpace(rest);
  // Only the leading white space goes; the end of the text stays as it was.
  return std::string(rest.substr(static_cast<std::size_t>(trimmed.data() - rest.data())));
}

}  // namespace values
