#pragma once
// The rows of the Validation view's evidence panels (held-out, one per walk-forward fold, the
// current and the rolling forward performance) with their code tables, and the length of the
// rolling window.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/forecast/forecast_colors.h"
#include "analytics/forecast/forecast_metric_table.h"
#include "common/places/time_zone_location.h"
#include "common/texts/language.h"

namespace forecast {

// Fold panels and evidence-failure lines past these are not built from an answer.
inline constexpr std::size_t kMaxFoldPanels = 12;
inline constexpr std::size_t kMaxEvidenceFailureLines = 12;

struct EvidenceContext {
  ::texts::Language language = ::texts::Language::English;
  const ForecastTheme* theme = nullptr;
  const common::TimeZoneLocation* zone = nullptr;
  std::string zoneName = "UTC";
};

enum class EvidenceKind { HeldOut, Fold, Forward };

// `evidenceKey` is "validation", "forward_validation" or "forward_policy_validation".
std::vector<ForecastMetricRow> buildEvidenceRows(const HorizonRecords& records,
                                                 const std::vector<std::int64_t>& horizons,
                                                 std::string_view evidenceKey,
                                                 const EvidenceContext& context,
                                                 bool forwardMode = false,
                                                 std::optional<std::size_t> foldIndex = {});

// The first record's positive `window_days` (answer order), else the answer's
// `validation_window_days`, else 14; whole days.
std::int64_t forecastWindowDays(const std::vector<const nlohmann::json*>& records,
                                const nlohmann::json* payload);

std::string_view calibrationStatusLabel(const nlohmann::json& code, ::texts::Language language);
std::string_view foldFailureLabel(const nlohmann::json& code, ::texts::Language language);
std::string evidenceFailuresText(const nlohmann::json& evidence, ::texts::Language language);
// Lower is better: rising below the baseline, falling above it, muted otherwise.
Argb compareToBaselineColour(const nlohmann::json& value, const nlohmann::json& baseline,
                             const ForecastTheme& theme);

}  // namespace forecast
