/*
 * Checks the feed's JSON body and unpacks it into a BreakoutFeedAnswer. Only a body that is no
 * object, or a coin list of a wrong type, fails the whole reading; unusable choices fall back to
 * the built-in lists, and unusable rows are skipped. The same built-in lists fill the answer used
 * before any has arrived.
 */
#include "analytics/scanner/feed/breakout_feed_answer.h"

#include <array>

#include "common/json_fields.h"

namespace scanner {
namespace {

using nlohmann::json;

// The default...Choices functions return spans over these arrays, so they must keep static
// storage.
const std::array<int, 3> kWindows{6, 24, 72};
const std::array<std::string, 10> kTimeframes{"5m", "15m", "30m", "1h",  "2h",
                                              "4h", "6h",  "8h",  "12h", "1d"};
const std::array<std::string, 3> kDirections{"ALL", "LONG", "SHORT"};
const std::array<std::string, 9> kStatuses{"ALL",    "FRESH",    "HOLDING", "RETESTING", "EXTENDED",
                                           "FAILED", "REVERSED", "EXPIRED", "PENDING"};

// The server's list replaces the built-in one whole; the two are never merged.
std::vector<std::string> textChoices(const json& body, const char* key,
                                     std::span<const std::string> fallback) {
  auto choices = common::textList(common::memberOrNull(body, key));
  if (choices.empty()) return {fallback.begin(), fallback.end()};
  return choices;
}

std::vector<int> windowChoices(const json& body) {
  std::vector<int> windows;
  const auto& list = common::memberOrNull(body, "window_choices");
  if (list.is_array())
    for (const auto& entry : list) {
      // The upper limit, 8784 hours, also keeps the narrowing to int exact. [0, 24, 9000] leaves
      // just 24.
      const auto hours = common::asIntOrZero(entry);
      // A window of no hours, or one the server cannot mean, is never asked for.
      if (hours > 0 && hours <= 24 * 366) windows.push_back(static_cast<int>(hours));
    }
  // Reached also when every entry was rejected, so the control has at least one window to offer.
  if (windows.empty()) windows.assign(kWindows.begin(), kWindows.end());
  return windows;
}

}  // namespace

std::span<const int> defaultBreakoutWindowChoices() { return kWindows; }
std::span<const std::string> defaultBreakoutTimeframeChoices() { return kTimeframes; }
std::span<const std::string> defaultBreakoutDirectionChoices() { return kDirections; }
std::span<const std::string> defaultBreakoutStatusChoices() { return kStatuses; }

BreakoutFeedAnswer emptyBreakoutFeedAnswer() {
  BreakoutFeedAnswer answer;
  answer.windowChoices.assign(kWindows.begin(), kWindows.end());
  answer.timeframeChoices.assign(kTimeframes.begin(), kTimeframes.end());
  answer.directionChoices.assign(kDirections.begin(), kDirections.end());
  answer.statusChoices.assign(kStatuses.begin(), kStatuses.end());
  return answer;
}

platform::Result<BreakoutFeedAnswer> readBreakoutFeedAnswer(json body) {
  if (!body.is_object())
    return std::unexpected(platform::Failure::plain("the answer is not a JSON object"));
  const auto& symbols = common::memberOrNull(body, "available_symbols");
  // A missing list passes, but a wrong type must fail here: BreakoutFeedLoad::apply switches to
  // "ALL" when the chosen coin is not among these symbols.
  if (!symbols.is_null() && !symbols.is_array())
    return std::unexpected(platform::Failure::plain("available_symbols is not a list"));
  BreakoutFeedAnswer answer;
  answer.availableSymbols = common::textList(symbols);
  answer.lastUpdated = common::textForm(common::memberOrNull(body, "last_updated"));
  answer.longCount = common::asIntOrZero(common::memberOrNull(body, "long"));
  answer.shortCount = common::asIntOrZero(common::memberOrNull(body, "short"));
  answer.windowChoices = windowChoices(body);
  answer.timeframeChoices = textChoices(body, "min_timeframe_choices", kTimeframes);
  answer.directionChoices = textChoices(body, "direction_choices", kDirections);
  answer.statusChoices = textChoices(body, "lifecycle_status_choices", kStatuses);
  // Looked up with find on the body itself, since the rows are moved out and that needs mutable
  // access. A missing or mistyped "data" gives an answer without rows.
  if (auto data = body.find("data"); data != body.end() && data->is_array())
    for (auto& row : *data) {
      // The limit counts kept rows, so skipped entries that are not objects use up no place.
      if (answer.rows.size() == kMaxBreakoutEpisodes) break;
      if (row.is_object()) answer.rows.push_back(std::move(row));
    }
  return answer;
}

}  // namespace scanner
