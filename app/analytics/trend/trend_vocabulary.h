#pragma once
// The Trend Tracker's two vocabularies, the service's lifecycle stage and last-hour status of a
// coin, with their labels, icons, colours and meanings, and the small labels around them. Words
// are compared exactly: an unknown word (a capitalised one too) reads as dormant or quiet.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/colors/chart_colors.h"
#include "common/texts/app_localizations.h"
#include "common/texts/language.h"

namespace trend {

// In the order the client lists them itself.
inline constexpr std::string_view kLifecycles[] = {
    "accelerating", "emerging", "reversing", "exhausting", "confirmed", "failed", "dormant"};
inline constexpr std::string_view kStatuses[] = {"flipped", "fading", "counter_trend", "building",
                                                 "choppy",  "strong", "steady",        "quiet"};

// A colour to draw; none: the theme's muted text colour.
using TrendColour = std::optional<common::Argb>;

std::string_view lifecycleLabel(std::string_view word, ::texts::Language language);
std::string_view lifecycleIcon(std::string_view word);  // a symbolic icon name
TrendColour lifecycleColor(std::string_view word, const common::ColorSet& colours);
std::string_view lifecycleDefinition(std::string_view word, ::texts::Language language);

std::string_view statusLabel(std::string_view word, ::texts::Language language);
std::string_view statusIcon(std::string_view word);
TrendColour statusColor(std::string_view word, const common::ColorSet& colours);
std::string_view statusDescription(std::string_view word, ::texts::Language language);

std::string_view directionLabel(std::string_view word, ::texts::Language language);

// The trend table's own label of the macro word, else the word with blanks for "_".
std::string macroTrendLabel(std::string_view word, const ::texts::AppLocalizations& l10n);

// Rising colour above 0, falling below, muted at 0 and for what is no number.
TrendColour scoreSignColor(double value, const common::ColorSet& colours);

}  // namespace trend
