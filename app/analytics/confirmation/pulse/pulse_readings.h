#pragma once
// Market Pulse's reading vocabulary: how one reading of the answer (one coin and timeframe) is
// read, classified and worded. The answer is the plain JSON object the server sends; every
// reader here is lenient (a missing or mistyped member reads as empty, 0 or none) and none
// throws. The colours are named, not resolved, so the model stays free of any theme.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/colors/chart_colors.h"
#include "common/texts/language.h"

namespace confirmation {

inline constexpr int kPulseWindowMinutes = 120;
// Readings past this many in `combined_heatmap` are ignored.
inline constexpr std::size_t kMaxPulseReadings = 10000;

// Where a reading's colour comes from: the member's rising or falling colour, a palette token
// with its given colour, or (Muted, Text) the theme's text colours.
enum class PulseTone {
  Up,
  Down,
  Neutral,      // token neutral, #607D8B
  NeutralGrey,  // token neutral, #9E9E9E
  Stale,        // token caution, #FFA000
  Incomplete,   // token caution, #FF8F00
  Warning,      // token warning, #FF9800
  Muted,
  Text,
};

// The palette colour of a tone; none for Muted and Text, which the theme gives.
std::optional<common::Argb> pulseToneColour(const common::ColorSet& colours, PulseTone tone);

enum class PulseIcon { Missing, Stale, Incomplete, Rising, Falling, Conflict, Mixed, Neutral };

enum class PulseClass { Missing, Stale, Incomplete, Bullish, Bearish, Conflict, Mixed, Neutral };

// The look of one reading (classifyPulseReading).
struct PulseReadingStyle {
  PulseClass kind = PulseClass::Missing;
  PulseTone tone = PulseTone::Neutral;
  PulseIcon icon = PulseIcon::Missing;
  std::string label;  // in the member's language; a Mixed label may end in " ▲" or " ▼"
  bool operator==(const PulseReadingStyle&) const = default;
};

// The readings of an answer: the objects of `combined_heatmap` in answer order, at most
// kMaxPulseReadings (entries that are not objects skipped); empty for no answer.
std::vector<const nlohmann::json*> pulseReadings(const nlohmann::json* answer);

// A member as text: a text as it stands, null or absent as "", anything else in JSON form.
std::string pulseText(const nlohmann::json& reading, std::string_view member);
// The same, upper-cased (ASCII: the vocabularies are ASCII).
std::string pulseCode(const nlohmann::json& reading, std::string_view member);

// The part before the first "/", else the whole text (BTCUSDT stays BTCUSDT).
std::string coinOfSymbol(std::string_view symbol);
// The first reading's `symbol` whose coin is `coin`, else the coin itself.
std::string pulseSymbolForCoin(const nlohmann::json* answer, std::string_view coin);
// A list's entries as texts, empty texts dropped, in order; empty for any other value.
std::vector<std::string> configuredMacdProfiles(const nlohmann::json& list);
// The answer's `macd_profiles`.
std::vector<std::string> configuredMacdProfilesOf(const nlohmann::json* answer);
// The answer's `timeframes` with the readings' non-empty ones, distinct, in timeframe order.
std::vector<std::string> pulseTimeframes(const nlohmann::json* answer,
                                         const std::vector<const nlohmann::json*>& readings);

enum class PulseSide { Bullish, Bearish };
std::string_view pulseSideCode(PulseSide side);  // "BULLISH" / "BEARISH"

// Every configured profile on one side (`bullish_profiles` or `bearish_profiles` equal to the
// number of configured profiles, at least 1); `source_status` is not consulted.
std::optional<PulseSide> uniformMacdDirection(const nlohmann::json& reading,
                                              std::size_t configuredProfiles);
std::optional<PulseSide> uniformMacdCounts(std::int64_t bullish, std::int64_t bearish,
                                           std::size_t configuredProfiles);
// A complete reading aligned BULLISH_ALIGNED or BEARISH_ALIGNED.
std::optional<PulseSide> scannerAlignedDirection(const nlohmann::json& reading);
// The same on the upper-cased `source_status` and `alignment`.
std::optional<PulseSide> scannerAlignedCodes(std::string_view status, std::string_view alignment);
// The alignment filter ("ALL", "BULLISH", ...; other values pass complete readings). None tests
// as an empty object.
bool matchesPulseAlignment(const nlohmann::json* reading, std::string_view filter);
// The first case of the classification that applies; none is a missing reading.
PulseReadingStyle classifyPulseReading(const nlohmann::json* reading, texts::Language language);
// The same two on the reading's upper-cased `source_status`, `alignment` and `macd_direction`.
bool matchesPulseAlignmentCodes(std::string_view status, std::string_view alignment,
                                std::string_view filter);
PulseReadingStyle classifyPulseCodes(std::string_view status, std::string_view alignment,
                                     std::string_view macdDirection, texts::Language language);

// The bullish, bearish or neutral word of a direction value.
std::string pulseDirectionWord(const nlohmann::json& direction, texts::Language language);
// The same for a direction text.
std::string_view pulseDirectionWordOf(std::string_view direction, texts::Language language);
// Characters 6 to 16 of a text of at least 16 characters (2025-03-04T05:06:07Z gives
// 03-04T05:06), counted in characters, never inside one; a shorter text unchanged.
std::string shortPulseTimestamp(std::string_view text);

// The word of a technical status: ALIGNED, CONFLICT, WATCH, else neutral.
std::string pulseTechnicalWord(std::string_view status, texts::Language language);

}  // namespace confirmation
