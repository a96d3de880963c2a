/*
 * Keeps one request per key, settles its entry when the answer comes, and holds the readers and
 * the formatter for the numbers in such answers. entryFor() starts a request once, the callback
 * fills in the entry, and then the listeners are told. The id given to each start decides whether
 * a callback may still write.
 */
#include "analytics/trend/choice_requests.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "common/json_fields.h"

namespace trend {

const ChoiceRequests::Entry& ChoiceRequests::entryFor(const std::string& key, const Start& start) {
  if (auto found = entries_.find(key); found != entries_.end()) return found->second.entry;
  const auto id = ++nextId_;
  // Stored before start() runs, so a callback that runs at once finds its entry.
  entries_[key].id = id;
  auto call = start([this, key, id](platform::Result<nlohmann::json> answer) {
    auto found = entries_.find(key);
    // The id differs when the key was dropped and then asked for again.
    if (found == entries_.end() || found->second.id != id) return;  // dropped meanwhile
    auto& entry = found->second.entry;
    if (answer && answer->is_object()) {
      entry.phase = Phase::Finished;
      entry.answer = std::move(*answer);
    } else {
      entry.phase = Phase::Failed;
    }
    changed_.notify();
  });
  // The callback may have run already; the entry is still the one started here.
  if (auto found = entries_.find(key); found != entries_.end() && found->second.id == id)
    found->second.call = std::move(call);
  return entries_.at(key).entry;
}

void ChoiceRequests::drop(const std::string& key) { entries_.erase(key); }

int readCount(const nlohmann::json& value) {
  const auto count = common::asIntOrZero(value);
  // 3,000,000,000 becomes 2,147,483,647 instead of wrapping.
  return static_cast<int>(std::clamp<std::int64_t>(count, std::numeric_limits<std::int32_t>::min(),
                                                   std::numeric_limits<std::int32_t>::max()));
}

std::optional<double> readPercent(const nlohmann::json& value) {
  if (value.is_null()) return std::nullopt;
  return common::asDoubleOrZero(value);
}

// With one decimal, -0.04 is first written as "-0.0" and returned as "0.0", while -0.06 stays
// "-0.1".
std::string fixedDecimals(double value, int decimals) {
  if (!std::isfinite(value)) return "-";
  std::array<char, 64> buffer{};
  auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed, decimals);
  // A value such as 1e70 needs more than the 64 characters and gives the dash too.
  if (error != std::errc()) return "-";
  std::string text(buffer.data(), end);
  // No "-0.0" for a value that rounds to zero.
  if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

}  // namespace trend
