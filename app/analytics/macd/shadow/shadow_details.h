#pragma once
// What a shadow book's details dialog shows, as plain values: the first line (name, badges,
// profiles), the eight figures, and the guard split, trigger funnel and comparison with the
// control book when the book carries them as objects. Server texts stay plain text and are cut
// to bounded lengths; at most kShadowBlockersShown blockers are listed.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/texts/language.h"

namespace macd {

inline constexpr std::size_t kShadowBlockersShown = 50;
inline constexpr std::size_t kShadowDetailsTextLimit = 160;

struct ShadowMetricItem {
  std::string label;
  std::string value;
  int tone = 0;  // +1 rising colour, -1 falling colour, 0 none (the text's own colour)
  bool operator==(const ShadowMetricItem&) const = default;
};
ShadowMetricItem shadowMetricItem(std::string label, std::string value, int tone = 0);

struct ShadowBookDetails {
  std::string key;    // "book_key"
  std::string label;  // the book link's text
  bool live = false;
  bool notRunning = false;
  bool wholeRecord = false;
  std::string profiles;  // "confirm / trend", "—" for a missing one
  std::vector<ShadowMetricItem> figures;
  std::optional<std::string> guardSplit;
  std::optional<std::string> funnel;
  std::optional<std::string> versusControl;  // with its label: "vs control: ..."
};
ShadowBookDetails shadowBookDetails(const nlohmann::json& book, ::texts::Language language);

// "3 of 40 triggers opened · Blocked by: No confirmed trigger 25 · Market too choppy 12".
std::string shadowFunnelText(const nlohmann::json& funnel, ::texts::Language language);
// "entered first 7 of 10 · median lead +12 min", or "no shared moves yet" without pairs.
std::string shadowSharedMovesText(const nlohmann::json& versus, ::texts::Language language);
// The median lead in whole minutes: "+13" for 12.6, "0", "-4"; "—" when missing.
std::string shadowLeadText(const nlohmann::json& minutes);

}  // namespace macd
