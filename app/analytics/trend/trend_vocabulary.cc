/*
 * Turns the words of the trend service into what the views draw. Two constant tables hold a row
 * per lifecycle stage and per status, and find() picks the row for the lifecycle and status
 * functions, which each return one part of it. Texts are resolved to a language at the call, and
 * colours are resolved against the caller's colour set. Nothing here keeps state, so the functions
 * can be called in any order.
 */
#include "analytics/trend/trend_vocabulary.h"

#include <algorithm>
#include <cmath>

#include "analytics/trend/trend_texts.h"
#include "common/values/table_value_format.h"

namespace trend {
namespace {

using common::ChartColor;

// A vocabulary row. The label and meaning are pointers to text rows rather than finished strings,
// so one constant table serves every language.
struct Word {
  std::string_view word;
  const ::texts::TextRow* label;
  const ::texts::TextRow* meaning;
  std::string_view icon;
  std::optional<ChartColor> token;  // none with no colour: muted
  common::Argb colour;              // the token's fallback; 0: muted
};

// The last row is also every unknown word's.
constexpr Word kLifecycleWords[] = {
    {"accelerating", &texts::kAccelerating, &texts::kAcceleratingMeaning, "go-up-symbolic",
     ChartColor::Info, 0xFF03A9F4},
    {"emerging", &texts::kEmerging, &texts::kEmergingMeaning, "network-wireless-symbolic",
     ChartColor::Info, 0xFF00BCD4},
    {"reversing", &texts::kReversing, &texts::kReversingMeaning, "media-playlist-repeat-symbolic",
     ChartColor::Warning, 0xFFFF5722},
    {"exhausting", &texts::kExhausting, &texts::kExhaustingMeaning, "go-down-symbolic",
     ChartColor::Caution, 0xFFFFA000},
    {"confirmed", &texts::kConfirmed, &texts::kConfirmedMeaning, "emblem-ok-symbolic", std::nullopt,
     0},
    {"failed", &texts::kFailed, &texts::kFailedMeaning, "window-close-symbolic", std::nullopt, 0},
    {"dormant", &texts::kDormant, &texts::kDormantMeaning, "list-remove-symbolic", std::nullopt, 0},
};

// "quiet" has to stay the last row, because find() returns that row for a word it doesn't know. A
// new status goes above it, and also into kStatuses in the header.
constexpr Word kStatusWords[] = {
    {"flipped", &texts::kFlipped, &texts::kFlippedMeaning, "view-refresh-symbolic",
     ChartColor::Warning, 0xFFFF5722},
    {"fading", &texts::kFading, &texts::kFadingMeaning, "content-loading-symbolic",
     ChartColor::Caution, 0xFFFFA000},
    {"counter_trend", &texts::kCounterTrend, &texts::kCounterTrendMeaning, "mail-forward-symbolic",
     ChartColor::Special, 0xFFE040FB},
    {"building", &texts::kBuilding, &texts::kBuildingMeaning, "weather-storm-symbolic",
     ChartColor::Info, 0xFF03A9F4},
    {"choppy", &texts::kChoppy, &texts::kChoppyMeaning, "weather-windy-symbolic",
     ChartColor::Neutral, 0xFF607D8B},
    {"strong", &texts::kStrong, &texts::kStrongMeaning, "emblem-ok-symbolic", ChartColor::Special,
     0xFF536DFE},
    {"steady", &texts::kSteady, &texts::kSteadyMeaning, "list-remove-symbolic", std::nullopt, 0},
    {"quiet", &texts::kQuiet, &texts::kQuietMeaning, "media-playback-pause-symbolic", std::nullopt,
     0},
};

// Scans the rows in order and returns the first exact match. N comes from the array itself, so the
// fallback index follows the table's length: with the 8 status rows an empty or unknown word gives
// words[7], "quiet". The result refers to a constant table and so stays valid after the call.
template <std::size_t N>
const Word& find(const Word (&words)[N], std::string_view word) {
  for (const auto& w : words)
    if (w.word == word) return w;
  return words[N - 1];
}

TrendColour paint(const Word& w, const common::ColorSet& colours) {
  // A row without a token ends here, so its colour of 0 is never passed on as a real fallback. The
  // caller gets no value and draws the muted colour.
  if (!w.token) return std::nullopt;
  return common::resolveTokenColour(colours, *w.token, w.colour);
}

}  // namespace

std::string_view lifecycleLabel(std::string_view word, ::texts::Language language) {
  return find(kLifecycleWords, word).label->form(language);
}
std::string_view lifecycleIcon(std::string_view word) { return find(kLifecycleWords, word).icon; }
TrendColour lifecycleColor(std::string_view word, const common::ColorSet& colours) {
  // These two stages take the rising and falling colours, which depend on the colour set. They
  // must be tested before the table is used: their rows have no token, so paint() would make them
  // muted.
  if (word == "confirmed") return common::upColor(colours, 0xFF009688, 0xFFF44336);
  if (word == "failed") return common::downColor(colours, 0xFF4CAF50, 0xFFFF5252);
  return paint(find(kLifecycleWords, word), colours);
}
std::string_view lifecycleDefinition(std::string_view word, ::texts::Language language) {
  return find(kLifecycleWords, word).meaning->form(language);
}

std::string_view statusLabel(std::string_view word, ::texts::Language language) {
  return find(kStatusWords, word).label->form(language);
}
std::string_view statusIcon(std::string_view word) { return find(kStatusWords, word).icon; }
TrendColour statusColor(std::string_view word, const common::ColorSet& colours) {
  return paint(find(kStatusWords, word), colours);
}
std::string_view statusDescription(std::string_view word, ::texts::Language language) {
  return find(kStatusWords, word).meaning->form(language);
}

std::string_view directionLabel(std::string_view word, ::texts::Language language) {
  // Only these two upper-case words have a label of their own. "long" in small letters, an empty
  // word and any other word read as neutral.
  if (word == "LONG") return texts::kLong.form(language);
  if (word == "SHORT") return texts::kShort.form(language);
  return texts::kNeutral.form(language);
}

std::string macroTrendLabel(std::string_view word, const ::texts::AppLocalizations& l10n) {
  // The lookup takes a JSON value, hence the wrapped string. When it finds no label the word
  // itself is shown, so "range_bound" would become "range bound".
  if (auto label = values::translateStateColumn(l10n, "trend_states", "trend",
                                                nlohmann::json(std::string(word))))
    return *label;
  std::string plain(word);
  std::replace(plain.begin(), plain.end(), '_', ' ');
  return plain;
}

TrendColour scoreSignColor(double value, const common::ColorSet& colours) {
  // NaN has to be caught before the sign test: NaN > 0 is false, so it would otherwise get the
  // falling colour. Infinities are muted too. 0.4 gives the rising colour and -0.4 the falling
  // one.
  if (!std::isfinite(value) || value == 0) return std::nullopt;
  return value > 0 ? common::upColor(colours, 0xFF4CAF50, 0xFFFF5252)
                   : common::downColor(colours, 0xFF4CAF50, 0xFFFF5252);
}

}  // namespace trend
