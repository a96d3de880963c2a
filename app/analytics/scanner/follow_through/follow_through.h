#pragma once
// The measured follow-through of a confirmed breakout as plain values: which episode and summary
// of the replay answer belong to the selected event, the words and colours of a window's
// outcome, the button's label, and the dialog's content line by line. The server measures
// everything; this only reads and words it, and never fails on a malformed value: lists that
// are no lists are empty, items that are no objects are skipped, and a figure, count or time
// that cannot be shown reads "—". No GTK.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/colors/chart_colors.h"
#include "common/texts/language.h"
#include "common/texts/text_row.h"

namespace scanner {

inline constexpr char kFollowThroughDash[] = "—";
// The server measures three windows per episode and sums them per direction; a longer list is
// cut so that a bad answer cannot grow the dialog without end.
inline constexpr std::size_t kFollowThroughWindowLimit = 12;
inline constexpr std::size_t kFollowThroughSummaryRowLimit = 24;

// The selected event's episode and the replay window's summary as the replay reads them
// (replayFollowThroughEpisode, replayFollowThroughSummary), copied so that the line and its
// dialog outlive the answer they came from.
struct FollowThroughPick {
  std::optional<nlohmann::json> episode;
  std::optional<nlohmann::json> summary;
  friend bool operator==(const FollowThroughPick&, const FollowThroughPick&) = default;
};
FollowThroughPick followThroughPick(const nlohmann::json& answer,
                                    const nlohmann::json& observation);

// The objects of a "windows" value, in order; empty for a value that is no list.
std::vector<const nlohmann::json*> followThroughWindowList(const nlohmann::json& value);

enum class FollowThroughTone { Rising, Falling, Caution, Secondary };

// The outcome of a window (upper-cased text of the value); any other value reads "Reference
// price / ATR unavailable" in the secondary text colour.
const ::texts::TextRow& followThroughStatusRow(const nlohmann::json& status);
std::string followThroughStatusLabel(const nlohmann::json& status, ::texts::Language language);
FollowThroughTone followThroughStatusTone(const nlohmann::json& status);
// The tone's colour in a dark or a light theme, through the member's rising colour and palette;
// none for the secondary text colour, which the theme gives.
std::optional<common::Argb> followThroughToneColour(FollowThroughTone tone,
                                                    const common::ColorSet& colours, bool dark);
std::optional<common::Argb> followThroughStatusColor(const nlohmann::json& status,
                                                     const common::ColorSet& colours, bool dark);

// "30m", "1h" or "4h" for 30, 60 or 240 minutes; "—" for anything else.
std::string followThroughWindowName(const nlohmann::json& minutes);
// Milliseconds since the epoch (cut to a whole number) on the zone's clocks:
// "2025-03-01 08:00:00 +08:00 (Asia/Kuala_Lumpur)". "—" for a value that is no finite number,
// a zone the database lacks, or an instant beyond the years the zone database can tell.
std::string followThroughTime(const nlohmann::json& value, std::string_view timeZoneName);
// Seven significant digits ("65000.00", "0.0001234500"); "—" without a finite number.
std::string followThroughNumber(const nlohmann::json& value);
// Exactly two decimals ("12.50"); "—" without a finite number.
std::string followThroughTwoDecimals(const nlohmann::json& value);

// "Measured follow-through", and " · 1h: " with the outcome of the episode's first 60-minute
// window when it has one.
std::string followThroughButtonLabel(const std::optional<nlohmann::json>& episode,
                                     ::texts::Language language);

struct FollowThroughLine {
  std::string label;
  std::string value;
  friend bool operator==(const FollowThroughLine&, const FollowThroughLine&) = default;
};

struct FollowThroughSection {
  std::string title;
  std::optional<FollowThroughTone> tone;  // none: drawn without a status colour
  std::optional<std::string> note;        // a message above the lines
  std::vector<FollowThroughLine> lines;
};

// What the dialog shows, top to bottom.
struct FollowThroughDialogContent {
  std::string title;
  std::string caveat;
  std::optional<std::string> message;    // no window: before the replay window, or nothing picked
  std::vector<FollowThroughLine> facts;  // direction, times, level, price and ATR
  std::vector<FollowThroughSection> windows;
  std::string summaryHeading;
  // The summary rows of the episode's direction (all of them without one).
  std::vector<FollowThroughSection> summary;
  std::string explanation;
  std::string close;
};
FollowThroughDialogContent followThroughDialog(const std::optional<nlohmann::json>& episode,
                                               const std::optional<nlohmann::json>& summary,
                                               ::texts::Language language,
                                               std::string_view timeZoneName);

}  // namespace scanner
