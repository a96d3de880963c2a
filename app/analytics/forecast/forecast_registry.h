#pragma once
// The forecast model registry as the administrators read it: the server's answer read into
// bounded records (so one answer cannot build an unbounded page), and the texts and colours of
// the counts line, a coin's card and a horizon's section, as plain values a screen draws and a
// test reads without a window.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/colors/chart_colors.h"
#include "common/texts/language.h"

namespace forecast {

// Taken from the answer at most; the rest is left out.
inline constexpr std::size_t kMaxRegistryCoins = 200;
inline constexpr std::size_t kMaxRegistryHorizons = 16;   // per coin
inline constexpr std::size_t kMaxRegistryVersions = 20;   // per coin
inline constexpr std::size_t kMaxRegistryEvents = 50;     // per coin
inline constexpr std::size_t kMaxRegistryListItems = 40;  // inputs, failures, a version's grades
// Characters of a text shown as sent (symbols, times, inputs, unknown codes).
inline constexpr std::size_t kMaxRegistryText = 120;

struct RegistryHorizon {
  std::int64_t minutes = 0;
  // Codes as sent (a text cut to kMaxRegistryText; null when missing).
  nlohmann::json quality;
  nlohmann::json variant;
  nlohmann::json driftStatus;
  std::vector<std::string> driftedFeatures;
  std::vector<std::string> inputs;
  std::vector<nlohmann::json> failures;
  bool advantageNotEstablished = false;  // `advantage_established` is exactly false
  nlohmann::json brierSkill;
  nlohmann::json maeSkill;
  // As sent; none when missing.
  std::optional<std::string> trainEffectiveN;
  std::optional<std::string> calibrationEffectiveN;
  std::optional<std::string> heldOutN;
  std::optional<nlohmann::json> retainedFrom;
};

struct RegistryVersion {
  nlohmann::json version;
  std::string trainedAt;
  bool active = false;
  // Horizon minutes (the key as sent) and a quality code, numeric keys in numeric order.
  std::vector<std::pair<std::string, nlohmann::json>> quality;
};

struct RegistryEvent {
  std::string createdAt;
  std::int64_t minutes = 0;
  nlohmann::json eventType;
};

struct RegistryCoin {
  std::string symbol;
  nlohmann::json activeVersion;
  std::optional<std::string> trainedAt;
  std::vector<RegistryHorizon> horizons;
  std::vector<RegistryVersion> versions;
  std::vector<RegistryEvent> events;
};

struct RegistryCounts {
  int promising = 0;
  int drift = 0;
  int horizons = 0;
};

struct ForecastRegistry {
  std::vector<RegistryCoin> coins;
  RegistryCounts counts;
};

// Entries that are not objects, horizons and events without whole minutes, and whatever lies
// beyond the caps are left out; a count that is not a whole number from 0 to 2^31 − 1 reads 0.
ForecastRegistry readForecastRegistry(const nlohmann::json& answer);

// The colours a registry draws with: the member's rising colour and overrides, and the theme's
// muted (secondary text) colour.
struct RegistryPalette {
  common::ColorSet colours;
  common::Argb muted = 0xFF9E9E9E;
};

struct RegistryChip {
  std::string text;
  common::Argb colour = 0;
  bool operator==(const RegistryChip&) const = default;
};

struct RegistryLine {
  std::string text;
  std::optional<common::Argb> colour;  // none: the body's own
  bool operator==(const RegistryLine&) const = default;
};

struct RegistryHorizonView {
  std::string key;      // "forecast-registry-horizon-" + minutes
  std::string heading;  // "4h · Linear baseline", bold
  RegistryChip quality;
  RegistryChip drift;
  // Skill, targets, inputs, then the kept-from, failing-checks and drifted-inputs lines when
  // they apply.
  std::vector<RegistryLine> lines;
};

struct RegistryCoinView {
  std::string key;                  // "forecast-registry-" + symbol as sent
  std::string symbol;               // cleaned by displayText
  std::vector<RegistryChip> chips;  // one per horizon, the tile's subtitle
  std::string activeLine;
  std::vector<RegistryHorizonView> horizons;
  std::vector<std::string> versionLines;
  std::vector<std::string> eventLines;  // "No registry events yet." alone when there are none
};

// "3 PROMISING · 1 drifting · 9 horizons".
std::string registryCountsLine(const RegistryCounts& counts, texts::Language language);
RegistryHorizonView registryHorizonView(const RegistryHorizon& horizon, texts::Language language,
                                        const RegistryPalette& palette);
RegistryCoinView registryCoinView(const RegistryCoin& coin, texts::Language language,
                                  const RegistryPalette& palette);

}  // namespace forecast
