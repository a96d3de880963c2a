/*
 * Turns raw JSON readings into what a screen can show: classes, tones, icons and words. The work
 * runs in two layers: functions taking a JSON reading fetch its members through pulseText and
 * pulseCode, then hand plain values to a twin ending in Codes, Counts or Of, which holds the rule.
 * A caller that already has the extracted fields enters at the second layer, as the summary rows
 * do, so both roads decide alike. No state is kept, but pulseReadings gives pointers into the
 * answer, which must stay alive and unchanged while they are used.
 */
#include "analytics/confirmation/pulse/pulse_readings.h"

#include <algorithm>

#include "analytics/confirmation/pulse/pulse_texts.h"
#include "common/json_fields.h"
#include "common/markets/scanner_timeframes.h"
#include "common/text_utilities.h"

namespace confirmation {
namespace {

using nlohmann::json;
namespace t = texts;

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

std::string word(const ::texts::TextRow& row, ::texts::Language language) {
  return std::string(row.form(language));
}

}  // namespace

std::optional<common::Argb> pulseToneColour(const common::ColorSet& colours, PulseTone tone) {
  using common::ChartColor;
  switch (tone) {
    // Up and Down pass the same two fallback colours; which of them applies is settled by the
    // called function and the colour set, not here.
    case PulseTone::Up:
      return common::upColor(colours, 0xFF4CAF50, 0xFFF44336);
    case PulseTone::Down:
      return common::downColor(colours, 0xFF4CAF50, 0xFFF44336);
    case PulseTone::Neutral:
      return common::resolveTokenColour(colours, ChartColor::Neutral, 0xFF607D8B);
    case PulseTone::NeutralGrey:
      return common::resolveTokenColour(colours, ChartColor::Neutral, 0xFF9E9E9E);
    case PulseTone::Stale:
      return common::resolveTokenColour(colours, ChartColor::Caution, 0xFFFFA000);
    case PulseTone::Incomplete:
      return common::resolveTokenColour(colours, ChartColor::Caution, 0xFFFF8F00);
    case PulseTone::Warning:
      return common::resolveTokenColour(colours, ChartColor::Warning, 0xFFFF9800);
    // Named instead of left to a default, so a compiler that checks enum switches can point out a
    // tone added later without a colour.
    case PulseTone::Muted:
    case PulseTone::Text:
      break;
  }
  return std::nullopt;
}

std::vector<const json*> pulseReadings(const json* answer) {
  std::vector<const json*> readings;
  if (!answer) return readings;
  const json& list = common::memberOrNull(*answer, "combined_heatmap");
  if (!list.is_array()) return readings;
  readings.reserve(std::min(list.size(), kMaxPulseReadings));
  for (const json& entry : list) {
    // The cap counts the objects kept, not the entries seen: skipped entries do not use it up.
    if (readings.size() == kMaxPulseReadings) break;
    if (entry.is_object()) readings.push_back(&entry);
  }
  return readings;
}

std::string pulseText(const json& reading, std::string_view member) {
  const json& value = common::memberOrNull(reading, member);
  if (value.is_null()) return {};
  return common::textOrJson(value);
}

std::string pulseCode(const json& reading, std::string_view member) {
  return common::asciiUpper(pulseText(reading, member));
}

std::string coinOfSymbol(std::string_view symbol) {
  // "BTC/USDT" gives "BTC"; a text that starts with the slash gives an empty coin.
  const auto slash = symbol.find('/');
  return std::string(slash == std::string_view::npos ? symbol : symbol.substr(0, slash));
}

std::string pulseSymbolForCoin(const json* answer, std::string_view coin) {
  // Scans the readings afresh on each call and returns the whole symbol: with "BTC/USDT" in the
  // answer, the coin "BTC" gives "BTC/USDT".
  for (const json* reading : pulseReadings(answer)) {
    const std::string symbol = pulseText(*reading, "symbol");
    if (coinOfSymbol(symbol) == coin) return symbol;
  }
  return std::string(coin);
}

std::vector<std::string> configuredMacdProfiles(const json& list) { return common::textList(list); }

std::vector<std::string> configuredMacdProfilesOf(const json* answer) {
  return answer ? configuredMacdProfiles(common::memberOrNull(*answer, "macd_profiles"))
                : std::vector<std::string>{};
}

std::vector<std::string> pulseTimeframes(const json* answer,
                                         const std::vector<const json*>& readings) {
  std::vector<std::optional<std::string>> all;
  if (answer)
    for (auto& timeframe : configuredMacdProfiles(common::memberOrNull(*answer, "timeframes")))
      all.emplace_back(std::move(timeframe));
  // A timeframe that only a reading names still gets listed. One found in both places goes in
  // twice here, and sortTimeframes reduces it to one.
  for (const json* reading : readings) {
    std::string timeframe = pulseText(*reading, "timeframe");
    if (!timeframe.empty()) all.emplace_back(std::move(timeframe));
  }
  return common::sortTimeframes(all);
}

std::string_view pulseSideCode(PulseSide side) {
  return side == PulseSide::Bullish ? "BULLISH" : "BEARISH";
}

std::optional<PulseSide> uniformMacdDirection(const json& reading, std::size_t configuredProfiles) {
  return uniformMacdCounts(common::asIntOrZero(common::memberOrNull(reading, "bullish_profiles")),
                           common::asIntOrZero(common::memberOrNull(reading, "bearish_profiles")),
                           configuredProfiles);
}

// With 4 configured profiles, counts of 4 and 0 give Bullish, while 3 and 1 give none. Only
// equality counts, so a count above the configured number gives none too.
std::optional<PulseSide> uniformMacdCounts(std::int64_t bullish, std::int64_t bearish,
                                           std::size_t configuredProfiles) {
  // Without this, a reading with no counts would match 0 == 0 and pass as Bullish.
  if (configuredProfiles == 0) return std::nullopt;
  const auto n = static_cast<std::int64_t>(configuredProfiles);
  if (bullish == n) return PulseSide::Bullish;
  if (bearish == n) return PulseSide::Bearish;
  return std::nullopt;
}

std::optional<PulseSide> scannerAlignedDirection(const json& reading) {
  return scannerAlignedCodes(pulseCode(reading, "source_status"), pulseCode(reading, "alignment"));
}

// Compares whole codes, so it is stricter than the alignment filter: an alignment of just "BULL"
// passes the BULLISH filter but gives no side here.
std::optional<PulseSide> scannerAlignedCodes(std::string_view status, std::string_view alignment) {
  if (status != "COMPLETE") return std::nullopt;
  if (alignment == "BULLISH_ALIGNED") return PulseSide::Bullish;
  if (alignment == "BEARISH_ALIGNED") return PulseSide::Bearish;
  return std::nullopt;
}

bool matchesPulseAlignment(const json* reading, std::string_view filter) {
  // Tested before the null check, so a missing reading passes "ALL" and no other filter.
  if (filter == "ALL") return true;
  if (!reading) return false;
  return matchesPulseAlignmentCodes(pulseCode(*reading, "source_status"),
                                    pulseCode(*reading, "alignment"), filter);
}

// The filters may overlap, because they look for parts of the alignment: one that holds both
// "BULL" and "DIVERGENCE" passes BULLISH as well as CONFLICT, although classifyPulseCodes gives it
// a single class.
bool matchesPulseAlignmentCodes(std::string_view status, std::string_view alignment,
                                std::string_view filter) {
  if (filter == "ALL") return true;
  if (status != "COMPLETE") return false;
  if (filter == "BULLISH") return contains(alignment, "BULL");
  if (filter == "BEARISH") return contains(alignment, "BEAR");
  if (filter == "NEUTRAL") return alignment == "NEUTRAL";
  if (filter == "MIXED") return contains(alignment, "MIXED");
  if (filter == "CONFLICT")
    return contains(alignment, "CONFLICT") || contains(alignment, "DIVERGENCE");
  return true;
}

PulseReadingStyle classifyPulseReading(const json* reading, ::texts::Language language) {
  if (!reading)
    return {PulseClass::Missing, PulseTone::Neutral, PulseIcon::Missing,
            word(t::kPulseMissing, language)};
  return classifyPulseCodes(pulseCode(*reading, "source_status"), pulseCode(*reading, "alignment"),
                            pulseCode(*reading, "macd_direction"), language);
}

// The order of the tests is the rule. Status comes first, so a STALE reading aligned
// BULLISH_ALIGNED is Stale, not Bullish. BULL and BEAR come before CONFLICT, DIVERGENCE and MIXED,
// so moving a test changes the class of alignments that hold two of these parts. A status not
// named here, COMPLETE included, is judged by its alignment alone.
PulseReadingStyle classifyPulseCodes(std::string_view status, std::string_view alignment,
                                     std::string_view macdDirection, ::texts::Language language) {
  const auto style = [language](PulseClass kind, PulseTone tone, PulseIcon icon,
                                const ::texts::TextRow& row) {
    return PulseReadingStyle{kind, tone, icon, word(row, language)};
  };
  if (status == "MISSING_SCANNER")
    return style(PulseClass::Missing, PulseTone::Neutral, PulseIcon::Missing, t::kPulseMissing);
  if (status == "STALE")
    return style(PulseClass::Stale, PulseTone::Stale, PulseIcon::Stale, t::kPulseStale);
  if (status == "SCANNER_ONLY" || status == "INCOMPLETE")
    return style(PulseClass::Incomplete, PulseTone::Incomplete, PulseIcon::Incomplete,
                 t::kPulseIncomplete);
  if (contains(alignment, "BULL"))
    return style(PulseClass::Bullish, PulseTone::Up, PulseIcon::Rising, t::kPulseBullish);
  if (contains(alignment, "BEAR"))
    return style(PulseClass::Bearish, PulseTone::Down, PulseIcon::Falling, t::kPulseBearish);
  if (contains(alignment, "CONFLICT") || contains(alignment, "DIVERGENCE"))
    return style(PulseClass::Conflict, PulseTone::Warning, PulseIcon::Conflict, t::kPulseConflict);
  if (contains(alignment, "MIXED")) {
    auto mixed = style(PulseClass::Mixed, PulseTone::Neutral, PulseIcon::Mixed, t::kPulseMixed);
    // Only the label changes; kind, tone and icon stay those of Mixed. A direction other than
    // these two exact codes leaves the plain word.
    if (macdDirection == "BULLISH") mixed.label += " ▲";
    if (macdDirection == "BEARISH") mixed.label += " ▼";
    return mixed;
  }
  return style(PulseClass::Neutral, PulseTone::NeutralGrey, PulseIcon::Neutral, t::kPulseNeutral);
}

std::string pulseDirectionWord(const json& direction, ::texts::Language language) {
  // A text is read in place. Other values go through their JSON form, and null becomes an empty
  // text, which ends as the neutral word.
  if (direction.is_string())
    return std::string(pulseDirectionWordOf(direction.get_ref<const std::string&>(), language));
  return std::string(pulseDirectionWordOf(
      direction.is_null() ? std::string() : common::textOrJson(direction), language));
}

std::string_view pulseDirectionWordOf(std::string_view direction, ::texts::Language language) {
  // Upper-cased for the comparison: ASCII letters only, so byte by byte.
  const auto has = [direction](std::string_view word) {
    if (direction.size() < word.size()) return false;
    for (std::size_t at = 0; at + word.size() <= direction.size(); ++at) {
      // Clearing bit 0x20 turns "b" (0x62) into "B" (0x42), so the searched word must be given in
      // capital letters. Trying every start position lets it match anywhere in the text.
      std::size_t i = 0;
      while (i < word.size() && (direction[at + i] & ~0x20) == word[i]) ++i;
      if (i == word.size()) return true;
    }
    return false;
  };
  if (has("BULL")) return t::kPulseBullish.form(language);
  if (has("BEAR")) return t::kPulseBearish.form(language);
  return t::kPulseNeutral.form(language);
}

std::string shortPulseTimestamp(std::string_view text) {
  // The usual ISO time is ASCII: its characters are its bytes.
  if (text.size() >= 16 && std::all_of(text.begin(), text.begin() + 16,
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return std::string(text.substr(5, 11));
  // Reached when the text has under 16 bytes or a non-ASCII byte among its first 16. The slice
  // ends before character 16, the same 11 characters as the byte road above.
  if (common::codePointCount(text) < 16) return std::string(text);
  return common::codePointSlice(text, 5, 16);
}

// The status must arrive upper-cased: "aligned" would fall through to the neutral word.
std::string pulseTechnicalWord(std::string_view status, ::texts::Language language) {
  if (status == "ALIGNED") return word(t::kPulseTechnicalAligned, language);
  if (status == "CONFLICT") return word(t::kPulseConflict, language);
  if (status == "WATCH") return word(t::kPulseTechnicalWatch, language);
  return word(t::kPulseNeutral, language);
}

}  // namespace confirmation
