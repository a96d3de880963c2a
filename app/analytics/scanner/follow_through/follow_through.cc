/*
 * Words the server's follow-through measurements for a button and a dialog. followThroughPick
 * copies the episode and summary out of the replay answer; followThroughButtonLabel and
 * followThroughDialog then read those copies, the dialog building one section per window and per
 * summary row. Every figure passes through small readers that turn a missing or malformed value
 * into a dash, so the builders need no error path. An outcome is first mapped to its text row, and
 * both the label and the tone follow from that row.
 */
#include "analytics/scanner/follow_through/follow_through.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "analytics/macd/direction_words.h"
#include "analytics/scanner/follow_through/follow_through_texts.h"
#include "analytics/scanner/replay/replay_observations.h"
#include "common/json_fields.h"
#include "common/places/time_zone_location.h"
#include "common/text_utilities.h"
#include "common/values/number_text.h"

namespace scanner {
namespace {

namespace ft = follow_through_texts;
using nlohmann::json;

// Server words and counts are shown as sent; a longer one is cut rather than widening the dialog.
constexpr std::size_t kWordLimit = 40;
// Far beyond the years 1 to 9999 the zone database can tell, and well inside an int64.
constexpr double kFarMilliseconds = 1e17;

std::string word(const ::texts::TextRow& row, ::texts::Language language) {
  return std::string(row.form(language));
}

// Normalises the server's words before they are compared, so " continued " and "CONTINUED" match.
// A value without a text form gives an empty string, which equals none of the known words.
std::string upperText(const json& value) {
  const auto text = common::textForm(value);
  return text ? common::asciiUpper(common::trimAscii(*text)) : std::string();
}

// The gate for every figure, time and window length here. Only a JSON number passes: the text "60"
// is refused, and so is a number that is infinite or not a number.
std::optional<double> finiteNumber(const json& value) {
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  if (!std::isfinite(number)) return std::nullopt;
  return number;
}

// Tells whether the server sent something at all, not whether it can be shown; a malformed value
// still counts as present.
bool hasValue(const json& object, std::string_view key) {
  return !common::memberOrNull(object, key).is_null();
}

// Shows the member's text instead of going through finiteNumber, so a count is not reformatted.
// The cut is by code points, so it cannot split a multi-byte character.
std::string countText(const json& row, std::string_view key) {
  const auto text = common::memberText(row, key);
  return text ? common::cutToCodePoints(*text, kWordLimit) : std::string(kFollowThroughDash);
}

// Cut after localising, because a text that is no direction word comes back as it was sent and may
// be long.
std::string directionWord(const json& value, ::texts::Language language) {
  return common::cutToCodePoints(macd::localizeDirection(value, language), kWordLimit);
}

// The factor brings the value to percent: 1 for one already in percent, so 1.25 gives "1.25%", and
// 100 for a fraction, so 0.625 gives "62.50%".
std::string percentText(const json& value, double factor) {
  const auto number = finiteNumber(value);
  if (!number) return kFollowThroughDash;
  return values::fixedText(*number * factor, 2) + "%";
}

// Builds one window's block. Label, tone and lines are each derived from the window alone, so a
// malformed member costs only its own line.
FollowThroughSection windowSection(const json& window, ::texts::Language language,
                                   std::string_view zone) {
  const auto& status = common::memberOrNull(window, "status");
  FollowThroughSection section;
  section.title = followThroughWindowName(common::memberOrNull(window, "minutes")) + " · " +
                  followThroughStatusLabel(status, language);
  section.tone = followThroughStatusTone(status);
  // Only the value true marks a complete window; the text "true" does not.
  if (common::memberOrNull(window, "mature") != json(true))
    section.note = word(ft::kIncomplete, language);
  const auto at = [&](std::string_view key) {
    return followThroughTime(common::memberOrNull(window, key), zone);
  };
  // Three cases: a reclaim was reported, the window was observed without one, or nothing was
  // observed and the dash stays. Presence is tested rather than the formatted time, so a reclaim
  // time that cannot be shown reads as a dash and not as "no reclaim".
  std::string reclaim = kFollowThroughDash;
  if (hasValue(window, "level_reclaimed_at_ms"))
    reclaim = at("level_reclaimed_at_ms");
  else if (hasValue(window, "observed_until_ms"))
    reclaim = word(ft::kNoReclaim, language);
  section.lines = {
      {word(ft::kLastCandle, language), at("observed_until_ms")},
      {word(ft::kFirstTouch, language), at("first_touch_at_ms")},
      {word(ft::kMove, language),
       percentText(common::memberOrNull(window, "directional_return_pct"), 1)},
      {word(ft::kFavourable, language),
       followThroughTwoDecimals(common::memberOrNull(window, "mfe_atr"))},
      {word(ft::kAdverse, language),
       followThroughTwoDecimals(common::memberOrNull(window, "mae_atr"))},
      {word(ft::kReclaim, language), std::move(reclaim)},
  };
  return section;
}

// Sets no tone, as a summary row counts outcomes and has none of its own.
FollowThroughSection summarySection(const json& row, ::texts::Language language) {
  FollowThroughSection section;
  section.title = directionWord(common::memberOrNull(row, "direction"), language) + " · " +
                  followThroughWindowName(common::memberOrNull(row, "minutes"));
  // Only the value true brings the note; a missing member or the text "true" does not.
  if (common::memberOrNull(row, "insufficient_evidence") == json(true))
    section.note = word(ft::kSmallSample, language);
  // The rate arrives as a fraction, hence the factor 100: 0.58 reads "58.00%". The move in
  // windowSection is already in percent.
  section.lines = {
      {word(ft::kRate, language), percentText(common::memberOrNull(row, "continuation_rate"), 100)},
      {word(ft::kContinued, language), countText(row, "continued")},
      {word(ft::kReversed, language), countText(row, "reversed")},
      {word(ft::kUnresolved, language), countText(row, "unresolved")},
      {word(ft::kEligible, language), countText(row, "eligible")},
      {word(ft::kExcluded, language), countText(row, "excluded")},
  };
  return section;
}

}  // namespace

// The two lookups are independent, so a summary can be there without an episode and the other way
// round.
FollowThroughPick followThroughPick(const json& answer, const json& observation) {
  FollowThroughPick pick;
  if (const auto* episode = replay::replayFollowThroughEpisode(observation, answer))
    pick.episode = *episode;
  if (const auto* summary = replay::replayFollowThroughSummary(answer)) pick.summary = *summary;
  return pick;
}

// The pointers refer into the value passed in. It must outlive the list and stay unchanged
// meanwhile, so never pass a temporary whose result is kept.
std::vector<const json*> followThroughWindowList(const json& value) {
  std::vector<const json*> out;
  if (!value.is_array()) return out;
  for (const auto& item : value)
    if (item.is_object()) out.push_back(&item);
  return out;
}

// The row returned is also the outcome's identity: followThroughStatusTone compares its address. A
// new outcome needs a branch here, and one there if it is to have a colour.
const ::texts::TextRow& followThroughStatusRow(const json& status) {
  const auto text = upperText(status);
  if (text == "CONTINUED") return ft::kContinued;
  if (text == "REVERSED") return ft::kReversed;
  if (text == "UNRESOLVED") return ft::kUnresolved;
  if (text == "PENDING") return ft::kPending;
  if (text == "AMBIGUOUS") return ft::kAmbiguous;
  if (text == "DATA_GAP") return ft::kDataGap;
  return ft::kUnavailable;
}

std::string followThroughStatusLabel(const json& status, ::texts::Language language) {
  return word(followThroughStatusRow(status), language);
}

// Comparing addresses works because followThroughStatusRow returns the constant rows themselves; a
// copied row would match nothing. Unresolved, pending and unavailable outcomes end in the
// secondary tone.
FollowThroughTone followThroughStatusTone(const json& status) {
  const auto& row = followThroughStatusRow(status);
  if (&row == &ft::kContinued) return FollowThroughTone::Rising;
  if (&row == &ft::kReversed) return FollowThroughTone::Falling;
  if (&row == &ft::kAmbiguous || &row == &ft::kDataGap) return FollowThroughTone::Caution;
  return FollowThroughTone::Secondary;
}

std::optional<common::Argb> followThroughToneColour(FollowThroughTone tone,
                                                    const common::ColorSet& colours, bool dark) {
  // Both defaults go to upColor and to downColor, since which of the two means rising depends on
  // the member's setting.
  const common::Argb green = dark ? 0xFF66BB6A : 0xFF2E7D32;
  const common::Argb red = dark ? 0xFFE57373 : 0xFFC62828;
  switch (tone) {
    case FollowThroughTone::Rising:
      return common::upColor(colours, green, red);
    case FollowThroughTone::Falling:
      return common::downColor(colours, green, red);
    case FollowThroughTone::Caution:
      return common::resolveTokenColour(colours, common::ChartColor::Caution,
                                        dark ? 0xFFFFD54F : 0xFFFF6F00);
    // Listed instead of a default label, so that a compiler can warn when a tone is added without
    // a case.
    case FollowThroughTone::Secondary:
      break;
  }
  return std::nullopt;
}

std::optional<common::Argb> followThroughStatusColor(const json& status,
                                                     const common::ColorSet& colours, bool dark) {
  return followThroughToneColour(followThroughStatusTone(status), colours, dark);
}

// An empty optional equals no number, so a missing or malformed length falls through to the dash
// without a check. 60 and 60.0 both give "1h"; 45 gives the dash.
std::string followThroughWindowName(const json& minutes) {
  const auto number = finiteNumber(minutes);
  if (number == 30.0) return "30m";
  if (number == 60.0) return "1h";
  if (number == 240.0) return "4h";
  return kFollowThroughDash;
}

std::string followThroughTime(const json& value, std::string_view timeZoneName) {
  const auto number = finiteNumber(value);
  // Must come before the cast: converting a double outside the range of int64 is undefined
  // behaviour.
  if (!number || std::fabs(*number) > kFarMilliseconds) return kFollowThroughDash;
  const auto milliseconds = static_cast<std::int64_t>(*number);  // cut toward zero
  // Integer division cuts toward zero, which is a second too late before 1970. For -1500 ms it
  // gives -1 with a remainder of -500, and the step down gives -2; -2000 ms has no remainder and
  // stays -2.
  auto seconds = milliseconds / 1000;
  if (milliseconds % 1000 < 0) --seconds;  // the second the instant falls in
  // UTC needs no database; any other zone must be one the database has.
  auto location = timeZoneName == "UTC"
                      ? platform::Result<common::TimeZoneLocation>(common::TimeZoneLocation::utc())
                      : common::timeZoneLocation(timeZoneName);
  // An unknown zone gives the dash and not UTC, so a time is never shown on clocks other than
  // those named beside it.
  if (!location) return kFollowThroughDash;
  const auto wall = location->wallClockAt(seconds);
  if (!wall) return kFollowThroughDash;
  // The offset at that instant: the same wall clock read as UTC, minus the instant.
  const auto asUtc = common::TimeZoneLocation::utc().instantOf(*wall);
  if (!asUtc) return kFollowThroughDash;
  // For 2025-03-01 00:00:00 UTC in Kuala Lumpur the wall clock reads 08:00:00; read as UTC that is
  // 28800 seconds later, so 480 minutes and "+08:00". Seconds in an offset are dropped.
  const auto offsetMinutes = (*asUtc - seconds) / 60;
  // The sign is printed once, by itself, so hours and minutes need the magnitude. For -210, 210 /
  // 60 and 210 % 60 give "-03:30"; dividing -30 itself would give an hour of 0 and lose the sign.
  // llabs also yields the long long that %lld expects.
  const auto magnitude = std::llabs(offsetMinutes);
  // A date with a four-digit year and its offset take 26 characters. The zone name has no fixed
  // length, so it is appended outside the buffer.
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d %c%02lld:%02lld", wall->year,
                wall->month, wall->day, wall->hour, wall->minute, wall->second,
                offsetMinutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
  return std::string(text) + " (" + std::string(timeZoneName) + ")";
}

std::string followThroughNumber(const json& value) {
  const auto number = finiteNumber(value);
  return number ? values::precisionText(*number, 7) : std::string(kFollowThroughDash);
}

std::string followThroughTwoDecimals(const json& value) {
  const auto number = finiteNumber(value);
  return number ? values::fixedText(*number, 2) : std::string(kFollowThroughDash);
}

// The window is found by its length, not its place in the list, and the search stops at the first
// match. An episode without a 60-minute window leaves the plain title.
std::string followThroughButtonLabel(const std::optional<json>& episode,
                                     ::texts::Language language) {
  auto label = word(ft::kTitle, language);
  if (!episode) return label;
  for (const auto* window : followThroughWindowList(common::memberOrNull(*episode, "windows")))
    if (finiteNumber(common::memberOrNull(*window, "minutes")) == 60.0)
      return label + " · 1h: " +
             followThroughStatusLabel(common::memberOrNull(*window, "status"), language);
  return label;
}

FollowThroughDialogContent followThroughDialog(const std::optional<json>& episode,
                                               const std::optional<json>& summary,
                                               ::texts::Language language,
                                               std::string_view timeZoneName) {
  FollowThroughDialogContent content;
  content.title = word(ft::kTitle, language);
  content.caveat = word(ft::kCaveat, language);
  content.summaryHeading = word(ft::kSummaryHeading, language);
  content.explanation = word(ft::kExplanation, language);
  content.close = word(ft::kClose, language);

  // A null value stands in for a missing episode, so the lookups below run the same way for both
  // and simply find nothing.
  static const json kNone;
  const json& shown = episode ? *episode : kNone;
  const auto windows = followThroughWindowList(common::memberOrNull(shown, "windows"));
  // The message and the facts exclude each other. An episode without windows gets no facts; unless
  // its status is LEFT_CENSORED, it reads the same as no selection.
  if (windows.empty()) {
    content.message = upperText(common::memberOrNull(shown, "status")) == "LEFT_CENSORED"
                          ? word(ft::kBeforeWindow, language)
                          : word(ft::kNothingSelected, language);
  } else {
    const auto at = [&](std::string_view key) {
      return followThroughTime(common::memberOrNull(shown, key), timeZoneName);
    };
    const auto number = [&](std::string_view key) {
      return followThroughNumber(common::memberOrNull(shown, key));
    };
    // Level, price and ATR keep seven significant digits rather than two decimals, so that a coin
    // priced at 0.00012345 does not read "0.00".
    content.facts = {
        {word(ft::kDirection, language),
         directionWord(common::memberOrNull(shown, "direction"), language)},
        {word(ft::kFirstConfirmation, language), at("confirmed_at_ms")},
        {word(ft::kMeasuredAsOf, language), at("as_of_ms")},
        {word(ft::kBreakoutLevel, language), number("original_level")},
        {word(ft::kReferencePrice, language), number("reference_price")},
        {word(ft::kAtr, language), number("atr")},
    };
    // Windows beyond the limit are dropped from the end; the server's order is kept.
    for (std::size_t i = 0; i < windows.size() && i < kFollowThroughWindowLimit; ++i)
      content.windows.push_back(windowSection(*windows[i], language, timeZoneName));
  }

  // The summary rows of the episode's direction; all of them when it has none.
  const auto direction = upperText(common::memberOrNull(shown, "direction"));
  // Runs whether or not there were windows, so an episode from before the replay window still
  // narrows the summary by its direction.
  if (summary)
    for (const auto* row : followThroughWindowList(common::memberOrNull(*summary, "windows"))) {
      // The limit counts rows kept, not rows read: of 30 rows split evenly between two directions,
      // an episode of one direction gets its 15 wherever they stand.
      if (content.summary.size() == kFollowThroughSummaryRowLimit) break;
      // Compares the server's words, not the localised ones, so the result is the same in every
      // language. A row without a direction is left out when the episode has one.
      if (!direction.empty() && upperText(common::memberOrNull(*row, "direction")) != direction)
        continue;
      content.summary.push_back(summarySection(*row, language));
    }
  return content;
}

}  // namespace scanner
