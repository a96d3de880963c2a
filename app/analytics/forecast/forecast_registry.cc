/*
 * Turns the server's registry answer into capped records, then turns those records into the texts
 * and colours a screen draws; the two halves meet only in the record types. Reading runs from
 * readForecastRegistry through coinOf to horizonOf and versionOf, where codes and texts are cut
 * and lists are capped on the way in. A missing or wrongly typed field becomes null, empty or none
 * instead of an error, so the view functions have to cope with such values. Nothing is kept
 * between calls.
 */
#include "analytics/forecast/forecast_registry.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <utility>

#include "analytics/forecast/forecast_colors.h"
#include "analytics/forecast/forecast_format.h"
#include "analytics/forecast/forecast_payload.h"
#include "analytics/forecast/forecast_registry_texts.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/texts/placeholder_format.h"

namespace forecast {
namespace {

namespace rt = registry_texts;
using nlohmann::json;

constexpr common::Argb kGreen = 0xFF4CAF50;
constexpr common::Argb kRed = 0xFFFF5252;

std::string cut(std::string_view text) { return common::cutToCodePoints(text, kMaxRegistryText); }

// Hands on a reference, not a copy, so whatever a caller binds to it must not outlive the answer
// being read. The records copy what they keep.
const json& member(const json& object, std::string_view name) {
  return common::memberOrNull(object, name);
}

// A code kept as sent, bounded: a text cut, a list or an object as its cut JSON text.
json boundedCode(const json& value) {
  // The result is never a list or an object: ["A","B"] becomes one string holding that JSON text,
  // while numbers, booleans and null pass through unchanged.
  if (value.is_string()) return cut(value.get_ref<const std::string&>());
  if (value.is_structured()) return cut(value.dump());
  return value;
}

std::optional<std::string> shownAsSent(const json& value) {
  if (value.is_null()) return std::nullopt;
  return cut(common::textOrJson(value));
}

// Anything but a list reads as empty. An entry that is not text is kept as its JSON text, not
// dropped.
std::vector<std::string> textList(const json& value) {
  std::vector<std::string> out;
  if (!value.is_array()) return out;
  for (const auto& entry : value) {
    if (out.size() == kMaxRegistryListItems) break;
    out.push_back(cut(common::textOrJson(entry)));
  }
  return out;
}

// The objects of a list, at most `cap`.
std::vector<const json*> objectsOf(const json& value, std::size_t cap) {
  // The pointers lead into `value`, so they hold only while the answer lives unchanged. The cap
  // counts the objects kept, not the entries seen: with a cap of 2, [1, {a}, 2, {b}, {c}] gives
  // {a} and {b}.
  std::vector<const json*> out;
  if (!value.is_array()) return out;
  for (const auto& entry : value) {
    if (out.size() == cap) break;
    if (entry.is_object()) out.push_back(&entry);
  }
  return out;
}

// A negative count reads 0 as well, so the counts line never shows a minus sign.
int countOf(const json& counts, std::string_view name) {
  const auto value = countValue(member(counts, name));
  return value && *value >= 0 ? *value : 0;
}

// The type is tested first because get_ref throws on a value that is not a string; a null or a
// number simply does not match.
bool isCode(const json& value, std::string_view code) {
  return value.is_string() && value.get_ref<const std::string&>() == code;
}

// The whole text has to be the number: from_chars stops at the first character that does not fit,
// and `end` then falls short. "60" gives 60; "60m", "+60", an empty text and a number beyond 64
// bits give none.
std::optional<std::int64_t> wholeNumber(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

RegistryHorizon horizonOf(const json& entry, std::int64_t minutes) {
  RegistryHorizon h;
  h.minutes = minutes;
  h.quality = boundedCode(member(entry, "quality"));
  h.variant = boundedCode(member(entry, "variant"));
  h.driftStatus = boundedCode(member(entry, "drift_status"));
  h.driftedFeatures = textList(member(entry, "drifted_features"));
  h.inputs = textList(member(entry, "inputs"));
  // Read apart from textList because the failures stay JSON codes, which evidenceCheckLabel
  // translates when the card is drawn.
  const auto& failures = member(entry, "failures");
  if (failures.is_array())
    for (const auto& failure : failures) {
      if (h.failures.size() == kMaxRegistryListItems) break;
      h.failures.push_back(boundedCode(failure));
    }
  const auto& advantage = member(entry, "advantage_established");
  // Only an explicit false sets the flag. A missing field, null or the text "false" leaves it off,
  // so registryHorizonView does not name a failed check that the answer never stated.
  h.advantageNotEstablished = advantage.is_boolean() && !advantage.get<bool>();
  h.brierSkill = member(entry, "brier_skill");
  h.maeSkill = member(entry, "mae_skill");
  h.trainEffectiveN = shownAsSent(member(entry, "train_effective_n"));
  h.calibrationEffectiveN = shownAsSent(member(entry, "calibration_effective_n"));
  h.heldOutN = shownAsSent(member(entry, "held_out_n"));
  if (const auto& kept = member(entry, "retained_from"); !kept.is_null())
    h.retainedFrom = boundedCode(kept);
  return h;
}

RegistryVersion versionOf(const json& entry) {
  RegistryVersion v;
  v.version = boundedCode(member(entry, "version"));
  v.trainedAt = shownAsSent(member(entry, "trained_at")).value_or("");
  const auto& active = member(entry, "active");
  v.active = active.is_boolean() && active.get<bool>();
  const auto& quality = member(entry, "quality");
  if (quality.is_object()) {
    for (const auto& [key, code] : quality.items()) {
      if (v.quality.size() == kMaxRegistryListItems) break;
      v.quality.emplace_back(cut(key), boundedCode(code));
    }
    // The decoded object keeps its keys in text order; horizons read shortest first.
    std::stable_sort(v.quality.begin(), v.quality.end(), [](const auto& a, const auto& b) {
      // As text the keys come as "1440", "240", "60"; compared as numbers they become 60, 240,
      // 1440. Keys that are not whole numbers go last and count as equal to each other, so the
      // stable sort keeps their order.
      const auto x = wholeNumber(a.first), y = wholeNumber(b.first);
      if (x && y) return *x < *y;
      return x.has_value() && !y.has_value();
    });
  }
  return v;
}

RegistryCoin coinOf(const json& entry) {
  RegistryCoin coin;
  coin.symbol = shownAsSent(member(entry, "symbol")).value_or("");
  coin.activeVersion = boundedCode(member(entry, "active_version"));
  coin.trainedAt = shownAsSent(member(entry, "trained_at"));
  // The cap is applied before the minutes are parsed, so an entry skipped for unreadable minutes
  // still uses up one of the places.
  for (const auto* horizon : objectsOf(member(entry, "horizons"), kMaxRegistryHorizons))
    if (const auto minutes = parseHorizonMinutes(member(*horizon, "horizon_minutes")))
      coin.horizons.push_back(horizonOf(*horizon, *minutes));
  for (const auto* version : objectsOf(member(entry, "versions"), kMaxRegistryVersions))
    coin.versions.push_back(versionOf(*version));
  // The braces fill RegistryEvent in the order of its fields; reordering them in the header means
  // reordering them here.
  for (const auto* event : objectsOf(member(entry, "events"), kMaxRegistryEvents))
    if (const auto minutes = parseHorizonMinutes(member(*event, "horizon_minutes")))
      coin.events.push_back({shownAsSent(member(*event, "created_at")).value_or(""), *minutes,
                             boundedCode(member(*event, "event_type"))});
  return coin;
}

// The separator goes in once `out` holds something, so {"a", "b"} with ", " gives "a, b" and an
// empty list gives an empty text.
std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
  std::string out;
  for (const auto& part : parts) {
    if (!out.empty()) out += separator;
    out += part;
  }
  return out;
}

// The span only views the caller's braced list, which lives until the caller's full expression
// ends. The filled text comes back as its own string.
std::string fill(const rt::TextRow& row, texts::Language language,
                 std::initializer_list<texts::TextParam> params) {
  return texts::fillPlaceholders(row.form(language), std::span(params.begin(), params.size()));
}

common::Argb risingColour(const RegistryPalette& palette) {
  return common::upColor(palette.colours, kGreen, kRed);
}

// The registry draws drift as the forecast panels do, with its own muted colour.
common::Argb driftColour(const json& code, const RegistryPalette& palette) {
  // The other theme fields keep their defaults, so only these two carry the registry's palette
  // into driftStatusColor.
  ForecastTheme theme;
  theme.colors = palette.colours;
  theme.mutedText = palette.muted;
  return driftStatusColor(code, theme);
}

}  // namespace

ForecastRegistry readForecastRegistry(const json& answer) {
  ForecastRegistry registry;
  for (const auto* entry : objectsOf(member(answer, "data"), kMaxRegistryCoins))
    registry.coins.push_back(coinOf(*entry));
  const auto& counts = member(answer, "counts");
  // Filled by position in the order promising, drift, horizons. All three are ints, so a swap
  // would compile unnoticed.
  registry.counts = {countOf(counts, "promising"), countOf(counts, "drift"),
                     countOf(counts, "horizons")};
  return registry;
}

std::string registryCountsLine(const RegistryCounts& counts, texts::Language language) {
  // The names on the left must match the placeholders of kCounts in each language.
  return fill(
      rt::kCounts, language,
      {{"promising", counts.promising}, {"drift", counts.drift}, {"horizons", counts.horizons}});
}

RegistryHorizonView registryHorizonView(const RegistryHorizon& h, texts::Language language,
                                        const RegistryPalette& palette) {
  RegistryHorizonView view;
  const bool promising = isCode(h.quality, "PROMISING");
  const std::string minutes = formatMinutesShort(h.minutes);
  // The key holds the minutes but not the coin, so it tells horizons apart only within one coin:
  // two coins with a 240-minute horizon share the same key.
  view.key = "forecast-registry-horizon-" + std::to_string(h.minutes);
  view.heading = minutes + " · " + std::string(modelFamilyLabel(h.variant, language));
  view.quality = {std::string(forecastQualityLabel(h.quality, language)),
                  promising ? risingColour(palette) : palette.muted};
  view.drift = {std::string(driftStatusLabel(h.driftStatus, language)),
                driftColour(h.driftStatus, palette)};

  const std::string missing(kMissingValue);
  view.lines.push_back({fill(rt::kHeldOutSkill, language,
                             {{"brier", formatForecastNumber(h.brierSkill)},
                              {"mae", formatForecastNumber(h.maeSkill)}}),
                        std::nullopt});
  view.lines.push_back({fill(rt::kTargets, language,
                             {{"train", h.trainEffectiveN.value_or(missing)},
                              {"calibration", h.calibrationEffectiveN.value_or(missing)},
                              {"heldOut", h.heldOutN.value_or(missing)}}),
                        std::nullopt});
  // A missing list and an empty one look the same here, and both read "Candles only".
  const std::string inputs =
      h.inputs.empty() ? std::string(rt::kCandlesOnly.form(language)) : joined(h.inputs, ", ");
  view.lines.push_back({fill(rt::kInputs, language, {{"inputs", inputs}}), std::nullopt});
  if (h.retainedFrom)
    view.lines.push_back(
        {fill(rt::kKeptFrom, language, {{"version", shortVersionId(*h.retainedFrom)}}),
         std::nullopt});

  std::vector<std::string> checks;
  for (const auto& failure : h.failures) checks.push_back(evidenceCheckLabel(failure, language));
  // Names the interval check itself when the answer lists no failure, the grade is not PROMISING
  // and the advantage is explicitly not established. One listed failure is enough to leave it out.
  if (checks.empty() && !promising && h.advantageNotEstablished)
    checks.push_back(evidenceCheckLabel(json("ADVANTAGE_INTERVAL"), language));
  if (!checks.empty())
    view.lines.push_back(
        {fill(rt::kFailingChecks, language, {{"checks", joined(checks, " · ")}}), std::nullopt});

  // The line names the status again and takes its colour, while the lines above leave the colour
  // to the body.
  if (!h.driftedFeatures.empty())
    view.lines.push_back({fill(rt::kDriftedInputs, language,
                               {{"status", driftStatusLabel(h.driftStatus, language)},
                                {"inputs", joined(h.driftedFeatures, ", ")}}),
                          driftColour(h.driftStatus, palette)});
  return view;
}

RegistryCoinView registryCoinView(const RegistryCoin& coin, texts::Language language,
                                  const RegistryPalette& palette) {
  RegistryCoinView view;
  // Built from the symbol as sent, not the cleaned one, so changes to displayText do not alter the
  // key.
  view.key = "forecast-registry-" + coin.symbol;
  view.symbol = common::displayText(coin.symbol);
  for (const auto& h : coin.horizons) {
    const bool promising = isCode(h.quality, "PROMISING");
    // A promising horizon shows its grade in the rising colour. The others show their model family
    // in the drift colour, so drift stays visible on the folded tile.
    view.chips.push_back({formatMinutesShort(h.minutes) + " · " +
                              std::string(promising ? forecastQualityLabel(h.quality, language)
                                                    : modelFamilyLabel(h.variant, language)),
                          promising ? risingColour(palette) : driftColour(h.driftStatus, palette)});
    view.horizons.push_back(registryHorizonView(h, language, palette));
  }
  view.activeLine = fill(rt::kActiveLine, language,
                         {{"version", shortVersionId(coin.activeVersion)},
                          {"trained", coin.trainedAt.value_or(std::string(kMissingValue))}});
  for (const auto& v : coin.versions) {
    std::string line = shortVersionId(v.version) + "  " + v.trainedAt;
    if (v.active) line += "  ●";
    std::vector<std::string> grades;
    // The minutes are the key as sent, which need not be a number, so they only get an "m": "240"
    // reads "240m" here, not "4h" as in the chips.
    for (const auto& [minutes, code] : v.quality)
      grades.push_back(minutes + "m " + std::string(forecastQualityLabel(code, language)));
    if (!grades.empty()) line += "  " + joined(grades, " · ");
    view.versionLines.push_back(std::move(line));
  }
  for (const auto& e : coin.events)
    view.eventLines.push_back(e.createdAt + "  " + formatMinutesShort(e.minutes) + " " +
                              registryEventLabel(e.eventType, language));
  if (view.eventLines.empty()) view.eventLines.emplace_back(rt::kNoEvents.form(language));
  return view;
}

}  // namespace forecast
