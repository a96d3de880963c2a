/*
 * Turns one episode's JSON into a plan of finished texts and colours, so whoever draws the card
 * needs no further look at the JSON. breakoutEpisodePlan reads the pills first, then appends the
 * metrics in display order through one local helper, then sets the detection line and the
 * confidence. The small formatters above it each settle how a missing or odd value looks. Nothing
 * is kept between calls.
 */
#include "analytics/scanner/feed/breakout_episode.h"

#include "analytics/macd/direction_words.h"
#include "analytics/scanner/feed/breakout_feed_texts.h"
#include "analytics/scanner/feed/breakout_feed_words.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/values/number_text.h"
#include "common/values/table_value_format.h"

namespace scanner {
namespace {

namespace ft = feed_texts;
using nlohmann::json;

// Stands for a missing ratio, confidence or detection time; numberCell uses a plain hyphen
// instead.
constexpr char kDash[] = "—";

// An explicit null counts as absent, so the optional metrics are left out in both cases.
bool present(const json& episode, const char* key) {
  return !common::memberOrNull(episode, key).is_null();
}

// A missing figure still takes its place, as a dash.
std::string numberCell(const char* column, const json& value) {
  // Tested before formatting, and the result is tested again, so the cell is never blank.
  if (value.is_null()) return "-";
  auto text = values::formatNumberCell(column, value);
  return text.empty() ? std::string("-") : text;
}

}  // namespace

std::string signedPercentText(const json& value) {
  const double x = common::asDoubleOrZero(value);
  // Only the plus is added here; a negative value brings its own minus from fixedText.
  return (x > 0 ? "+" : "") + values::fixedText(x, 2) + "%";
}

std::string ratioText(const json& value, int decimals) {
  if (value.is_null()) return kDash;
  return values::fixedText(common::asDoubleOrZero(value), decimals);
}

// Shows at most two units and cuts off the rest: 125 gives "2h 5m", 1500 gives "1d 1h", and 1499
// gives "1d" because its 59 spare minutes make no full hour.
std::string episodeAgeText(std::int64_t m) {
  if (m <= 59) return std::to_string(m) + "m";
  if (m >= 1440) {
    const auto d = m / 1440;
    const auto h = (m % 1440) / 60;
    return h == 0 ? std::to_string(d) + "d" : std::to_string(d) + "d " + std::to_string(h) + "h";
  }
  const auto h = m / 60;
  const auto r = m % 60;
  return r == 0 ? std::to_string(h) + "h" : std::to_string(h) + "h " + std::to_string(r) + "m";
}

BreakoutEpisodePlan breakoutEpisodePlan(const json& episode, ::texts::Language language,
                                        const common::ColorSet& colours) {
  const auto field = [&](const char* key) -> const json& {
    return common::memberOrNull(episode, key);
  };
  BreakoutEpisodePlan plan;
  plan.symbol = common::memberText(episode, "symbol").value_or("");
  plan.name = common::displayText(plan.symbol);
  plan.tappable = !plan.symbol.empty();
  plan.timeframe = common::memberText(episode, "timeframe").value_or("");
  const auto direction = common::memberText(episode, "direction").value_or("");
  // The match is exact, and any other text, even an empty one, takes the short colour. An empty
  // direction also leaves the label empty.
  plan.isLong = direction == "LONG";
  plan.directionColour = plan.isLong ? breakoutLongColour(colours) : breakoutShortColour(colours);
  if (!direction.empty())
    plan.directionLabel = macd::localizeDirection(json(direction), language, direction);
  // Upper-cased and defaulted before the label and colour are looked up, so both work from the
  // same final word.
  plan.state = common::asciiUpper(common::memberText(episode, "lifecycle_status").value_or(""));
  if (plan.state.empty()) plan.state = "PENDING";
  plan.stateLabel = lifecycleLabel(plan.state, language);
  plan.stateColour = lifecycleColour(plan.state, colours);

  // The order of the calls below is the order of the metrics. Price, level, volume and ATR are
  // added for every episode, the others only when they have something to show.
  const auto add = [&](const char* key, const ::texts::TextRow& label, std::string value) {
    plan.metrics.push_back({key, std::string(label.form(language)), std::move(value)});
  };
  add("price", ft::kPrice, numberCell("price", field("price")));
  add("breakout_level", ft::kBreakoutLevel, numberCell("breakout_level", field("breakout_level")));
  // Formatted under the "price" column, so both prices follow the same number rule.
  if (present(episode, "current_price"))
    add("current_price", ft::kCurrent, numberCell("price", field("current_price")));
  if (present(episode, "level_distance_pct"))
    add("level_distance_pct", ft::kFromLevel, signedPercentText(field("level_distance_pct")));
  if (present(episode, "age_minutes"))
    add("age_minutes", ft::kAge, episodeAgeText(common::asIntOrZero(field("age_minutes"))));
  if (present(episode, "mfe_pct")) add("mfe_pct", ft::kMfe, signedPercentText(field("mfe_pct")));
  if (present(episode, "mae_pct")) add("mae_pct", ft::kMae, signedPercentText(field("mae_pct")));
  // A single event adds no metric; the count appears from 2 on.
  if (const auto events = common::asIntOrZero(field("event_count")); events > 1)
    add("event_count", ft::kEvents, std::to_string(events));
  add("volume_expansion_ratio", ft::kVolume, ratioText(field("volume_expansion_ratio"), 2) + "x");
  add("atr_expansion_ratio", ft::kAtr, ratioText(field("atr_expansion_ratio"), 2) + "x");
  // The count goes before the names: ["1h", "4h"] gives "2 · 1h, 4h". An empty list adds nothing.
  if (const auto& aligned = field("alignment_timeframes"); aligned.is_array() && !aligned.empty()) {
    std::string list;
    for (const auto& entry : aligned) {
      if (!list.empty()) list += ", ";
      list += common::textOrJson(entry);
    }
    add("alignment_timeframes", ft::kAligned, std::to_string(aligned.size()) + " · " + list);
  }
  plan.detectedLine = std::string(ft::kDetectedAt.form(language)) + ": " +
                      common::memberText(episode, "detected_at").value_or(kDash);
  plan.confidenceText = ratioText(field("confidence"), 1);
  return plan;
}

}  // namespace scanner
